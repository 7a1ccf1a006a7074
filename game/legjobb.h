// The best scores: for each one-player level, the highest score a round of it
// has reached. A file of their own beside the progress file ("legjobb.dat"),
// so that kod.dat keeps its format: little-endian int32 count, then one pair
// of little-endian int32s per level (its number, its best score).
#pragma once

#include <map>
#include <string>

#include "game/haladas.h"

namespace legjobb {

using pontok = std::map<int, int>;  // level number -> best score

// The file beside the progress file _haladas (in its folder).
std::string Fajl(const char* _haladas);

// As haladas::Olvas: only a regular file, never past its size; pairs with a
// level number below 1 are skipped, a level given twice keeps its higher score.
haladas::allapot Olvas(const char* fajl, pontok& p);

// Records p together with what the file holds now (the higher score of each
// level), under the lock "<fajl>.lock", rewritten whole through a temporary
// file; a file that cannot be read is left alone (olvashatatlan). On rendben p
// becomes the union.
haladas::allapot Ment(const char* fajl, pontok& p);

}  // namespace legjobb
