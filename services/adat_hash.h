// A fingerprint of the data the game's logic reads: the menu file, every level
// map (one-player and two-player, numbered from 1 without gaps) and how many
// levels the selector offers (its thumbnails). Two machines of a network game
// must have the same, or they leave each other's step at the first level that
// differs; the greeting carries it so that the host can refuse at once.
#pragma once

#include <cstdint>
#include <string>

// The data folder's fingerprint (FNV-1a, 64-bit), reading its files by their
// names under mappa; a file that is missing or cannot be read counts as
// such, so that the same state of a folder always gives the same hash.
std::uint64_t AdatHash(const std::string& mappa);
