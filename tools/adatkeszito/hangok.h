// The game's sounds from their sources: data/hangok/NAME.txt for every effect
// the game announces, data/zene/NAME.txt for every bed, each rendered and
// written as hang/NAME.wav and zene/NAME.wav.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hang/wav.h"

namespace adat {

struct hangkeszlet {
    std::vector<std::string> hatas_nevek;
    std::vector<wav_hang> hatasok;  // in the game's order of effects
    // The further takes of the effects that have them (NAME_2, NAME_3...).
    std::vector<std::string> valtozat_nevek;
    std::vector<wav_hang> valtozatok;
    std::vector<std::string> zene_nevek;
    std::vector<wav_hang> zenek;
};

// Reads and renders every source. The sources must be exactly the game's
// effects and beds: one missing, or one the game does not know, is refused.
bool HangokKeszit(const std::filesystem::path& _forras, hangkeszlet& _ki, std::string& _hiba);
// Writes them below the data folder, and removes sound files of the same
// folders that no source makes any more.
bool HangokIr(const hangkeszlet& _k, const std::filesystem::path& _ki, std::string& _hiba);
// Every effect after another with a pause between, then a stretch of each
// bed, in one stereo file for listening to.
bool HanglapIr(const hangkeszlet& _k, const std::string& _ut, std::string& _hiba);

}  // namespace adat
