// The sound files: 16-bit PCM WAV, the one format the data maker writes and
// the game's sinks read. Reading refuses anything else with the reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct wav_hang {
    int csatornak = 1;       // 1 mono, 2 stereo (samples interleaved)
    int mintaveteles = 44100;
    std::vector<std::int16_t> mintak;

    std::size_t Keretek() const { return csatornak > 0 ? mintak.size() / static_cast<std::size_t>(csatornak) : 0; }
};

constexpr int HANG_MINTAVETELES = 44100;

// The bytes of a canonical 44-byte-header WAV file.
std::vector<std::uint8_t> WavBajtok(const wav_hang& _h);
bool WavIr(const std::string& _ut, const wav_hang& _h);
// A RIFF/WAVE file with a PCM fmt chunk of 16 bits and 1 or 2 channels, and a
// data chunk; other chunks are skipped. False with the reason in hiba.
bool WavOlvas(const std::vector<std::uint8_t>& _bajtok, wav_hang& _h, std::string& _hiba);
bool WavBetolt(const std::string& _ut, wav_hang& _h, std::string& _hiba);
