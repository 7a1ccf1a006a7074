// Pictures and byte strings for the TGA reader's tests, and a fixture with a
// folder for the files they write.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "render/tga.h"
#include "tamogatas/tga_iro.h"

using teszt::tga_fejlec;
using teszt::tga_kep;
using bajtok = std::vector<std::uint8_t>;

namespace {

// Every pixel different enough to show a swapped channel or a misplaced row;
// alpha stays below 250, so all of it is content.
inline tga_kep Minta(int w, int h, int bpp) {
    tga_kep k;
    k.w = w;
    k.h = h;
    k.bpp = bpp;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            // The channels weigh column and row differently, and the casts wrap modulo 256. Column
            // 1 of row 0 gives 14, 5, 5; column 1 of row 1 gives 21, 34, 20.
            k.pixel.push_back(static_cast<std::uint8_t>(c * 13 + r * 7 + 1));
            k.pixel.push_back(static_cast<std::uint8_t>(c * 3 + r * 29 + 2));
            k.pixel.push_back(static_cast<std::uint8_t>((c * 5) ^ (r * 17)));
            if (bpp == 32) k.pixel.push_back(static_cast<std::uint8_t>(200 + (c + r) % 50));
        }
    return k;
}

// Palette indices, one byte a pixel: 5, 42, 79 and so on. The step 37 is odd, so no index repeats
// within the first 256 pixels and a misplaced pixel shows.
inline bajtok Indexek(int w, int h) {
    bajtok ix;
    for (int i = 0; i < w * h; ++i) ix.push_back(static_cast<std::uint8_t>((i * 37 + 5) % 256));
    return ix;
}

// 256 entries of three bytes, 768 in all, each entry distinct by its first byte. Entry 2 is 2,
// 253, 14; the third byte wraps, so entry 40 has 280 - 256 = 24.
inline bajtok PalettaRgb() {
    bajtok p;
    for (int i = 0; i < 256; ++i) {
        p.push_back(static_cast<std::uint8_t>(i));
        p.push_back(static_cast<std::uint8_t>(255 - i));
        p.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return p;
}

// Inserts an ID field of n bytes after the header.
inline bajtok IdMezovel(bajtok b, std::uint8_t n) {
    // Byte 0 of a TGA header holds the length of the ID field, which starts right after the 18
    // header bytes. Both must change together, or a reader would take the filler for palette or
    // pixels. The input needs at least 18 bytes.
    b[0] = n;
    b.insert(b.begin() + 18, n, 0x5A);
    return b;
}

// Decodes straight from memory, without a file, and passes on the reader's result code.
inline int Dekodol(TGAImg& kep, const bajtok& b, bool maszk = false) { return kep.Dekodol(b.data(), b.size(), maszk); }

// The first argument is taken by value, so the caller's bytes stay as they were.
inline bajtok Csatol(bajtok a, const bajtok& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A header with exactly as many (zero) bytes behind it as an uncompressed
// picture of it needs, palette included.
inline bajtok Nyers(const tga_fejlec& f) {
    bajtok b = teszt::Fejlec(f);
    if (f.szinterkep == 1) b.resize(b.size() + 768, 0);
    // The origin is subtracted from the size: w 5, x0 2, h 3, y0 0 at 32 bits gives 4 * 3 * 3 = 36
    // bytes. An origin beyond the size counts as zero pixels; a negative difference would turn
    // into a huge size in the resize below.
    const int w = std::max(f.w - f.x0, 0), h = std::max(f.h - f.y0, 0);
    b.resize(b.size() + static_cast<std::size_t>(f.bpp / 8) * w * h, 0);
    return b;
}

// The casts cut values to the header's field widths, so a width of 65536 would become 0. Fields
// not set here keep the defaults of tga_fejlec.
inline tga_fejlec Igazszin(int w, int h, int bpp = 32, int tipus = 2) {
    tga_fejlec f;
    f.tipus = static_cast<std::uint8_t>(tipus);
    f.w = static_cast<std::uint16_t>(w);
    f.h = static_cast<std::uint16_t>(h);
    f.bpp = static_cast<std::uint8_t>(bpp);
    return f;
}

// The null and size checks come first because the last line builds a range from the raw pointer. A
// failed ASSERT leaves only this helper; the calling test goes on.
inline void PixelekEgyeznek(const TGAImg& kep, const bajtok& vart) {
    ASSERT_NE(kep.GetImg(), nullptr);
    ASSERT_EQ(kep.ImageSize(), vart.size());
    EXPECT_EQ(bajtok(kep.GetImg(), kep.GetImg() + kep.ImageSize()), vart);
}

// One accepted file and what it must decode to. fajl builds the bytes in either row order while
// vart stays the same, so both orders are held to one result. For a colour-mapped case (szines)
// vart holds palette indices, not colours.
struct elfogadott_eset {
    const char* nev;
    int w, h, bpp;
    bool szines;
    std::function<bajtok(bool felulrol)> fajl;
    bajtok vart;  // decoded bytes, rows from the top
};

// Builds 38 cases: twelve for each of three sizes, then two with long runs. The lambdas capture by
// value, since they are called after the local pictures are gone.
inline std::vector<elfogadott_eset> ElfogadottEsetek() {
    std::vector<elfogadott_eset> e;
    for (const auto& meret : {std::pair{5, 3}, std::pair{1, 1}, std::pair{4, 6}}) {
        const int w = meret.first, h = meret.second;
        for (int bpp : {24, 32}) {
            const tga_kep k = Minta(w, h, bpp);
            e.push_back({"tipus 2", w, h, bpp, false, [k](bool f) { return teszt::TgaBajtok(k, f, false); }, k.pixel});
            e.push_back({"tipus 10 nyers csomagok", w, h, bpp, false,
                         [k](bool f) { return teszt::TgaBajtok(k, f, true); }, k.pixel});
            e.push_back({"tipus 2 azonositoval", w, h, bpp, false,
                         [k](bool f) { return IdMezovel(teszt::TgaBajtok(k, f, false), 7); }, k.pixel});
            e.push_back({"tipus 10 azonositoval", w, h, bpp, false,
                         [k](bool f) { return IdMezovel(teszt::TgaBajtok(k, f, true), 255); }, k.pixel});
        }
        const bajtok ix = Indexek(w, h);
        const bajtok pal = PalettaRgb();
        e.push_back({"tipus 1", w, h, 8, true, [=](bool f) { return teszt::SzinesBajtok(w, h, ix, pal, f, false); },
                     ix});
        e.push_back({"tipus 9", w, h, 8, true, [=](bool f) { return teszt::SzinesBajtok(w, h, ix, pal, f, true); },
                     ix});
        e.push_back({"tipus 1 azonositoval", w, h, 8, true,
                     [=](bool f) { return IdMezovel(teszt::SzinesBajtok(w, h, ix, pal, f, false), 3); }, ix});
        e.push_back({"tipus 9 azonositoval", w, h, 8, true,
                     [=](bool f) { return IdMezovel(teszt::SzinesBajtok(w, h, ix, pal, f, true), 3); }, ix});
    }
    // Long runs: packets across row ends.
    tga_kep sav = teszt::Egyszinu(40, 9, 10, 20, 30, 40);
    // Row 4 gets a changing first channel between plain rows, so runs must stop and start again.
    // The 160 equal pixels before it exceed the 128 that one TGA packet can hold.
    for (int i = 0; i < 40; ++i) sav.pixel[(4 * 40 + i) * 4] = static_cast<std::uint8_t>(i);
    e.push_back({"tipus 10 futasokkal", 40, 9, 32, false, [sav](bool f) { return teszt::TgaBajtokRle(sav, f); },
                 sav.pixel});
    tga_kep sav24 = teszt::Egyszinu(50, 7, 1, 2, 3);
    sav24.bpp = 24;
    sav24.pixel.clear();
    // The third channel changes every 60 pixels while a row has 50, so the first stretch of equal
    // pixels ends in row 1, at column 9.
    for (int i = 0; i < 50 * 7; ++i) sav24.pixel.insert(sav24.pixel.end(), {1, 2, static_cast<std::uint8_t>(i / 60)});
    e.push_back({"tipus 10 24 bit futasokkal", 50, 7, 24, false,
                 [sav24](bool f) { return teszt::TgaBajtokRle(sav24, f); }, sav24.pixel});
    return e;
}

}  // namespace

namespace {

// Gives each test a new folder and deletes it with its contents afterwards.
class TgaFajl : public testing::Test {
protected:
    void SetUp() override {
        dir = teszt::UjKonyvtar();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { teszt::KonyvtarTorol(dir); }
    std::string Ir(const char* nev, const bajtok& b) {
        const std::string ut = dir + "/" + nev;
        // EXPECT, because ASSERT cannot be used in a function that returns a value; the path comes
        // back even if the write failed.
        EXPECT_TRUE(teszt::FajlIr(ut, b));
        return ut;
    }
    std::string dir;
};

}  // namespace
