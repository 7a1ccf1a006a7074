// The one place text crosses between the game's UTF-8 and the system's wide
// characters: every path, environment value and message of the Win32 shell
// goes through here on its way to or from the wide API.
#pragma once

#include <string>
#include <vector>

// UTF-8 to UTF-16 and back; malformed input becomes U+FFFD rather than
// nothing.
std::wstring Szeles(const std::string& utf8);
std::string Utf8(const std::wstring& szeles);

// The environment variable's value in UTF-8; false when it is not set.
bool KornyezetUtf8(const char* nev, std::string& ertek);

// The process's command line as UTF-8 arguments, the program first.
std::vector<std::string> ParancssorUtf8();

// The system's text for an error code, one line, in UTF-8.
std::string RendszerHiba(unsigned long kod);
