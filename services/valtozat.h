// The game's name, version and the commit it was built from, for --version.
#pragma once

#include <string>

// "zorvanta 1.1 (commit 0123456789ab)", or without the commit where the
// sources did not say; one line with its newline.
std::string Valtozat();
// The parts of that line: the version ("1.1") and the commit, empty where the
// sources did not say.
const char* ValtozatSzam();
const char* ValtozatCommit();
