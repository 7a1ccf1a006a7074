/*
 * Builds a whole PNG in memory and writes it in one go, with the pixels left uncompressed. PngIr
 * lays the rows out as PNG scanlines, wraps them in stored deflate blocks inside a zlib stream,
 * and has Darab frame the header, data and end chunks. Only the finished bytes go to the stream
 * that SysKimenetNyit opens.
 */
#include "services/png_iro.h"

#include "state/rendszer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using bajtok = std::vector<unsigned char>;

// CRC-32 as PNG uses it, low bit first. Each table entry is one byte pushed through eight shifts,
// so the loop over the data needs a single lookup per byte.
std::uint32_t Crc(const unsigned char* p, std::size_t n) {
    static std::uint32_t tabla[256];
    static bool kesz = false;
    if (!kesz) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            tabla[i] = c;
        }
        kesz = true;
    }
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = tabla[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The zlib checksum, Adler-32. A single zero byte gives a = 1 and s = 1, so 0x00010001.
std::uint32_t Adler(const bajtok& b) {
    std::uint32_t a = 1, s = 0;
    for (unsigned char c : b) {
        a = (a + c) % 65521;
        s = (s + a) % 65521;
    }
    return (s << 16) | a;
}

// Most significant byte first: 258 goes out as 0, 0, 1, 2.
void Be32(bajtok& ki, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) ki.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Length, type, data, and the CRC of type and data.
void Darab(bajtok& ki, const char* tipus, const bajtok& adat) {
    Be32(ki, static_cast<std::uint32_t>(adat.size()));
    // An index and not a pointer, because the inserts below can move the buffer.
    const std::size_t kezdet = ki.size();
    ki.insert(ki.end(), tipus, tipus + 4);
    ki.insert(ki.end(), adat.begin(), adat.end());
    Be32(ki, Crc(ki.data() + kezdet, ki.size() - kezdet));
}

}  // namespace

bool PngIr(const char* fajl, int szel, int mag, const unsigned char* kep, bool lentrol,
           std::string& hiba) {
    if (szel < 1 || mag < 1) {
        hiba = std::string(fajl) + ": a picture needs a size";
        return false;
    }
    const std::size_t sor = static_cast<std::size_t>(szel) * 3;
    // Every row starts with its filter byte: 0, none.
    bajtok nyers;
    nyers.reserve((sor + 1) * static_cast<std::size_t>(mag));
    for (int y = 0; y < mag; ++y) {
        // With lentrol and mag = 3, y = 0 reads row 2 and y = 2 reads row 0.
        const int forras = lentrol ? mag - 1 - y : y;
        const unsigned char* p = kep + sor * static_cast<std::size_t>(forras);
        nyers.push_back(0);
        nyers.insert(nyers.end(), p, p + sor);
    }

    bajtok z = {0x78, 0x01};
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465.
    for (std::size_t i = 0; i < nyers.size(); i += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, nyers.size() - i);
        z.push_back(i + n >= nyers.size() ? 1 : 0);  // the last block says so
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        // The length again with its bits inverted, low byte first, as deflate demands: 4465 is
        // written 71 11 8E EE in hex.
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), nyers.begin() + static_cast<std::ptrdiff_t>(i),
                 nyers.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    // Taken over the raw rows, without the block headers.
    Be32(z, Adler(nyers));

    bajtok fej;
    Be32(fej, static_cast<std::uint32_t>(szel));
    Be32(fej, static_cast<std::uint32_t>(mag));
    fej.insert(fej.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filtering choice, no interlace

    bajtok ki = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Darab(ki, "IHDR", fej);
    Darab(ki, "IDAT", z);
    Darab(ki, "IEND", {});

    // Beside the target, which it replaces only once whole: a failed write
    // leaves what was there (and never removes a device such as /dev/full).
    std::string ideiglenes;
    std::FILE* f = SysKimenetNyit(fajl, ideiglenes);
    if (!f) {
        hiba = std::string(fajl) + ": " + std::strerror(errno);
        return false;
    }
    const bool irva = std::fwrite(ki.data(), 1, ki.size(), f) == ki.size();
    if (!SysKimenetLezar(f, ideiglenes, fajl, irva)) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    return true;
}
