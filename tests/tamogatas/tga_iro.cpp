/*
 * Builds TGA files as byte vectors, so a test can check the reader with or without a disk.
 * TgaBajtok lays out a true-colour picture directly, and TgaBajtokRle takes that result and
 * repacks its pixels through RleKodol. Colour-mapped files go another way: SzinesFejlec fills a
 * header, Fejlec turns it into bytes, PalettaBajtok follows, then the indices. The remaining
 * functions put such bytes on disk inside a temporary directory that the caller has to remove.
 */
#include "tamogatas/tga_iro.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace teszt {

// The result has 32 bits per pixel; a caller who wants 24 has to change bpp and rebuild pixel
// together, since the writers step through pixel by bpp / 8.
tga_kep Egyszinu(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    tga_kep k;
    k.w = w;
    k.h = h;
    k.bpp = 32;
    k.pixel.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        k.pixel.push_back(r);
        k.pixel.push_back(g);
        k.pixel.push_back(b);
        k.pixel.push_back(a);
    }
    return k;
}

std::vector<std::uint8_t> TgaBajtok(const tga_kep& k, bool felulrol, bool rle) {
    const int bajt = k.bpp / 8;
    std::vector<std::uint8_t> f(18, 0);
    f[2] = rle ? 10 : 2;
    f[12] = static_cast<std::uint8_t>(k.w & 0xFF);
    // Sizes are stored low byte first: a width of 300 (0x012C) becomes 0x2C, 0x01.
    f[13] = static_cast<std::uint8_t>(k.w >> 8);
    f[14] = static_cast<std::uint8_t>(k.h & 0xFF);
    f[15] = static_cast<std::uint8_t>(k.h >> 8);
    f[16] = static_cast<std::uint8_t>(k.bpp);
    f[17] = felulrol ? 0x20 : (k.bpp == 32 ? 0x08 : 0);
    // Stored pixels: BGR(A), rows in file order.
    std::vector<std::uint8_t> sorok;
    for (int i = 0; i < k.h; ++i) {
        // Bottom-up files start with the last row of the picture: with h = 3 the rows are taken as
        // 2, 1, 0.
        const int sor = felulrol ? i : k.h - 1 - i;
        for (int c = 0; c < k.w; ++c) {
            const std::uint8_t* p = &k.pixel[(static_cast<std::size_t>(sor) * k.w + c) * bajt];
            sorok.push_back(p[2]);
            sorok.push_back(p[1]);
            sorok.push_back(p[0]);
            if (bajt == 4) sorok.push_back(p[3]);
        }
    }
    if (!rle) {
        f.insert(f.end(), sorok.begin(), sorok.end());
        return f;
    }
    // Raw packets of up to 128 pixels; enough for tests that only need type 10.
    const std::size_t db = sorok.size() / bajt;
    // The count byte holds the number of pixels less one. 300 pixels give packets of 128, 128 and
    // 44 with count bytes 127, 127 and 43, cut without regard to row ends.
    for (std::size_t i = 0; i < db; i += 128) {
        const std::size_t n = db - i < 128 ? db - i : 128;
        f.push_back(static_cast<std::uint8_t>(n - 1));
        f.insert(f.end(), sorok.begin() + i * bajt, sorok.begin() + (i + n) * bajt);
    }
    return f;
}

std::vector<std::uint8_t> Fejlec(const tga_fejlec& f) {
    std::vector<std::uint8_t> b(18u + f.id_hossz, 0);
    auto szo = [&b](int hely, std::uint16_t v) {
        b[hely] = static_cast<std::uint8_t>(v & 0xFF);
        b[hely + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    b[0] = f.id_hossz;
    b[1] = f.szinterkep;
    b[2] = f.tipus;
    szo(3, f.terkep_kezdet);
    szo(5, f.terkep_hossz);
    b[7] = f.terkep_bit;
    szo(8, f.x0);
    szo(10, f.y0);
    szo(12, f.w);
    szo(14, f.h);
    b[16] = f.bpp;
    b[17] = f.leiro;
    // Non-zero letters, so an ID field read as palette or pixels by mistake shows up.
    for (int i = 0; i < f.id_hossz; ++i) b[18 + i] = static_cast<std::uint8_t>('a' + i % 26);
    return b;
}

tga_fejlec SzinesFejlec(int w, int h, bool rle, bool felulrol) {
    tga_fejlec f;
    f.szinterkep = 1;
    f.tipus = rle ? 9 : 1;
    f.terkep_hossz = 256;
    f.terkep_bit = 24;
    f.w = static_cast<std::uint16_t>(w);
    f.h = static_cast<std::uint16_t>(h);
    f.bpp = 8;
    f.leiro = felulrol ? 0x20 : 0;
    return f;
}

std::vector<std::uint8_t> PalettaBajtok(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> b(768, 0);
    // Missing entries stay black, an incomplete last triple is dropped, and entries beyond 256 are
    // ignored.
    for (std::size_t i = 0; i + 2 < rgb.size() && i < 768; i += 3) {
        b[i] = rgb[i + 2];
        b[i + 1] = rgb[i + 1];
        b[i + 2] = rgb[i];
    }
    return b;
}

std::vector<std::uint8_t> SzinesBajtok(int w, int h, const std::vector<std::uint8_t>& index,
                                       const std::vector<std::uint8_t>& paletta_rgb, bool felulrol, bool rle) {
    std::vector<std::uint8_t> f = Fejlec(SzinesFejlec(w, h, rle, felulrol));
    const std::vector<std::uint8_t> p = PalettaBajtok(paletta_rgb);
    f.insert(f.end(), p.begin(), p.end());
    std::vector<std::uint8_t> sorok;
    for (int i = 0; i < h; ++i) {
        const int sor = felulrol ? i : h - 1 - i;
        // `index` must hold at least w * h bytes, as nothing here checks its length.
        sorok.insert(sorok.end(), index.begin() + sor * w, index.begin() + (sor + 1) * w);
    }
    // Packed after the rows are in file order, so a run may continue from one stored row into the
    // next.
    if (rle) sorok = RleKodol(sorok, 1);
    f.insert(f.end(), sorok.begin(), sorok.end());
    return f;
}

// Greedy: a run if the next pixel is equal, otherwise a raw packet. A A B C C becomes 0x81 A, 0x00
// B, 0x81 C. `meret` must not be 0; leftover bytes short of a pixel are dropped.
std::vector<std::uint8_t> RleKodol(const std::vector<std::uint8_t>& pixelek, int meret) {
    const std::size_t db = pixelek.size() / meret;
    auto egyenlo = [&](std::size_t a, std::size_t b) {
        return std::equal(pixelek.begin() + a * meret, pixelek.begin() + (a + 1) * meret,
                          pixelek.begin() + b * meret);
    };
    std::vector<std::uint8_t> ki;
    std::size_t i = 0;
    while (i < db) {
        std::size_t n = 1;
        while (i + n < db && n < 128 && egyenlo(i, i + n)) ++n;
        if (n >= 2) {
            // The high bit marks a run and the low seven hold the count less one, so 128 pixels
            // give 0xFF.
            ki.push_back(static_cast<std::uint8_t>(0x80 | (n - 1)));
            ki.insert(ki.end(), pixelek.begin() + i * meret, pixelek.begin() + (i + 1) * meret);
            i += n;
            continue;
        }
        // Raw until the next pair of equal pixels.
        n = 1;
        while (i + n < db && n < 128 && !(i + n + 1 < db && egyenlo(i + n, i + n + 1))) ++n;
        ki.push_back(static_cast<std::uint8_t>(n - 1));
        ki.insert(ki.end(), pixelek.begin() + i * meret, pixelek.begin() + (i + n) * meret);
        i += n;
    }
    return ki;
}

std::vector<std::uint8_t> TgaBajtokRle(const tga_kep& k, bool felulrol) {
    std::vector<std::uint8_t> nyers = TgaBajtok(k, felulrol, false);
    // TgaBajtok writes no ID field, so the pixels begin right at byte 18.
    std::vector<std::uint8_t> f(nyers.begin(), nyers.begin() + 18);
    f[2] = 10;
    const std::vector<std::uint8_t> pixelek(nyers.begin() + 18, nyers.end());
    const std::vector<std::uint8_t> csomagok = RleKodol(pixelek, k.bpp / 8);
    f.insert(f.end(), csomagok.begin(), csomagok.end());
    return f;
}

bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok) {
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    if (!f) return false;
    // Buffered bytes may fail to reach the disk only at fclose, so both results count. Empty input
    // succeeds and leaves an empty file.
    const bool ok = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    return std::fclose(f) == 0 && ok;
}

std::string UjKonyvtar() {
    // Where the test runner wants temporary files, as gtest's TempDir finds it.
    const char* alap = std::getenv("TEST_TMPDIR");
    if (!alap || !*alap) alap = std::getenv("TMPDIR");
    std::string minta = alap && *alap ? alap : "/tmp";
    if (minta.empty() || minta.back() != '/') minta += '/';
    minta += "zorvanta_XXXXXX";
    // mkdtemp overwrites the X's in place and needs a writable, zero-terminated buffer.
    std::vector<char> nev(minta.begin(), minta.end());
    nev.push_back('\0');
    if (!mkdtemp(nev.data())) return std::string();
    return std::string(nev.data());
}

void KonyvtarTorol(const std::string& ut) {
    std::error_code hiba;
    // An empty path, which UjKonyvtar returns on failure, is skipped; errors from the removal are
    // ignored.
    if (!ut.empty()) std::filesystem::remove_all(ut, hiba);
}

}  // namespace teszt
