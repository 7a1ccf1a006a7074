/*
 * Converts between samples in memory and the bytes of a WAV file. Writing builds the whole file in
 * a buffer and then stores it in one go. Reading walks the chunks in order, takes the format from
 * fmt and returns at the first data chunk, so the format must come before the samples.
 */
#include "hang/wav.h"

#include <cstdio>

namespace {

// Low byte first, whatever the machine's own order: 0x1234 in two bytes goes out as 34 12.
void Szo(std::vector<std::uint8_t>& b, std::uint32_t v, int bajt) {
    for (int i = 0; i < bajt; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Does no bounds check; the caller must have made sure that p + bajt is within b. The same holds
// for Jel and its four bytes.
std::uint32_t Olvas(const std::vector<std::uint8_t>& b, std::size_t p, int bajt) {
    std::uint32_t v = 0;
    for (int i = 0; i < bajt; ++i) v |= static_cast<std::uint32_t>(b[p + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

bool Jel(const std::vector<std::uint8_t>& b, std::size_t p, const char* jel) {
    for (int i = 0; i < 4; ++i)
        if (b[p + static_cast<std::size_t>(i)] != static_cast<std::uint8_t>(jel[i])) return false;
    return true;
}

}  // namespace

std::vector<std::uint8_t> WavBajtok(const wav_hang& _h) {
    const std::uint32_t adat = static_cast<std::uint32_t>(_h.mintak.size() * 2);
    const std::uint32_t csat = static_cast<std::uint32_t>(_h.csatornak);
    const std::uint32_t ms = static_cast<std::uint32_t>(_h.mintaveteles);
    std::vector<std::uint8_t> b;
    b.reserve(44 + adat);
    for (const char c : {'R', 'I', 'F', 'F'}) b.push_back(static_cast<std::uint8_t>(c));
    // Counts what follows this field, the 44-byte header less its first 8 bytes, plus the samples:
    // 100 mono samples give 236 in a file of 244 bytes.
    Szo(b, 36 + adat, 4);
    for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) b.push_back(static_cast<std::uint8_t>(c));
    Szo(b, 16, 4);
    Szo(b, 1, 2);  // PCM
    Szo(b, csat, 2);
    Szo(b, ms, 4);
    // Bytes a second, then bytes a frame: 176400 and 4 for stereo at 44100.
    Szo(b, ms * csat * 2, 4);
    Szo(b, csat * 2, 2);
    Szo(b, 16, 2);
    for (const char c : {'d', 'a', 't', 'a'}) b.push_back(static_cast<std::uint8_t>(c));
    Szo(b, adat, 4);
    for (const std::int16_t m : _h.mintak) Szo(b, static_cast<std::uint16_t>(m), 2);
    return b;
}

bool WavIr(const std::string& _ut, const wav_hang& _h) {
    const std::vector<std::uint8_t> b = WavBajtok(_h);
    std::FILE* f = std::fopen(_ut.c_str(), "wb");
    if (!f) return false;
    const bool jo = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // The file is closed even after a short write, and a failing close counts as failure, since
    // buffered bytes may only reach the disk then.
    return std::fclose(f) == 0 && jo;
}

bool WavOlvas(const std::vector<std::uint8_t>& b, wav_hang& _h, std::string& _hiba) {
    // The length is tested first, so the marks are not read past the end.
    if (b.size() < 12 || !Jel(b, 0, "RIFF") || !Jel(b, 8, "WAVE")) {
        _hiba = "not a RIFF/WAVE file";
        return false;
    }
    bool fmt = false;
    std::size_t p = 12;
    while (p + 8 <= b.size()) {
        const std::uint32_t meret = Olvas(b, p + 4, 4);
        const std::size_t eleje = p + 8;
        // Compared by subtraction, which cannot wrap because the loop ensures eleje <= b.size();
        // adding a huge meret could overflow where size_t is 32 bits.
        if (meret > b.size() - eleje) {
            _hiba = "a chunk runs past the end of the file";
            return false;
        }
        if (Jel(b, p, "fmt ")) {
            if (meret < 16) {
                _hiba = "the fmt chunk is too short";
                return false;
            }
            const std::uint32_t forma = Olvas(b, eleje, 2);
            const std::uint32_t csat = Olvas(b, eleje + 2, 2);
            const std::uint32_t bitek = Olvas(b, eleje + 14, 2);
            if (forma != 1 || bitek != 16 || (csat != 1 && csat != 2)) {
                _hiba = "not 16-bit PCM with one or two channels";
                return false;
            }
            _h.csatornak = static_cast<int>(csat);
            _h.mintaveteles = static_cast<int>(Olvas(b, eleje + 4, 4));
            // A rate too large for an int turns negative in the cast and is refused here too.
            if (_h.mintaveteles <= 0) {
                _hiba = "no sample rate";
                return false;
            }
            fmt = true;
        } else if (Jel(b, p, "data")) {
            if (!fmt) {
                _hiba = "the data chunk comes before the fmt chunk";
                return false;
            }
            // Only whole frames are kept: 10 bytes of stereo make 2 frames, or 4 samples, and the
            // last 2 bytes are dropped.
            const std::size_t keret = static_cast<std::size_t>(_h.csatornak) * 2;
            const std::size_t db = meret / keret * static_cast<std::size_t>(_h.csatornak);
            _h.mintak.resize(db);
            for (std::size_t i = 0; i < db; ++i)
                _h.mintak[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(Olvas(b, eleje + 2 * i, 2)));
            return true;
        }
        // Chunks start at even offsets, so an odd one has a pad byte: a size of 5 moves on by 6.
        p = eleje + meret + (meret & 1);
    }
    _hiba = fmt ? "no data chunk" : "no fmt chunk";
    return false;
}
