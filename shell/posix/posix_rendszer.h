// The POSIX system's files, sockets and data location, for the platforms that
// run on it (shell/sdl, the tests' null platform) and the programs without one.
#pragma once

#include <string>

#include "net/foglalat_felulet.h"
#include "services/adat_hely_felulet.h"
#include "state/fajl_felulet.h"

fajl_felulet& PosixFajlok();
foglalat_felulet& PosixFoglalatok();
adat_hely_felulet& PosixAdatHely();
// Puts all three in force, for a program that runs the game's code without a
// platform (the tests, the benchmarks, the tools).
void PosixBeallit();

// The data location's own steps on POSIX.
// Whether a file can be created in the folder, by creating (and removing) one:
// permission bits say nothing to root, a read-only mount or an immutable folder
// stops root as well.
bool MappaIrhato(const std::string& mappa);
// The user's home: $HOME, else the password database's entry.
std::string Otthon();
