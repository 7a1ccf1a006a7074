/*
 * Checks the TGA reader TGAImg against files built in memory by the tga_iro helpers. The TgaOlvaso
 * tests decode byte vectors and compare pixels, palette, sizes and return codes, and the TgaMaszk
 * tests check the extent measured from the alpha channel. The TgaFajl tests go through real files
 * in a directory of their own. TgaFeltoltes builds on that fixture, needs a GL context, and
 * compares what is drawn from the uploaded texture with the source picture.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "render/tga.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/tga_iro.h"

using teszt::tga_fejlec;
using teszt::tga_kep;
using bajtok = std::vector<std::uint8_t>;

namespace {

// Every pixel different enough to show a swapped channel or a misplaced row;
// alpha stays below 250, so all of it is content.
tga_kep Minta(int w, int h, int bpp) {
    tga_kep k;
    k.w = w;
    k.h = h;
    k.bpp = bpp;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            // The values wrap at 256. Column 1 of row 0 gives 14, 5, 5 and alpha 201; the alpha
            // formula peaks at 249, one below the value the mask tests treat as empty.
            k.pixel.push_back(static_cast<std::uint8_t>(c * 13 + r * 7 + 1));
            k.pixel.push_back(static_cast<std::uint8_t>(c * 3 + r * 29 + 2));
            k.pixel.push_back(static_cast<std::uint8_t>((c * 5) ^ (r * 17)));
            if (bpp == 32) k.pixel.push_back(static_cast<std::uint8_t>(200 + (c + r) % 50));
        }
    return k;
}

bajtok Indexek(int w, int h) {
    bajtok ix;
    // 37 is odd, so the first 256 indices are all different: 5, 42, 79 and so on. Neighbours
    // therefore never match, and RleKodol makes only raw packets of them.
    for (int i = 0; i < w * h; ++i) ix.push_back(static_cast<std::uint8_t>((i * 37 + 5) % 256));
    return ix;
}

bajtok PalettaRgb() {
    bajtok p;
    for (int i = 0; i < 256; ++i) {
        // The three channels follow different formulas, so a palette with red and blue exchanged
        // does not compare equal. Entry 100 is 100, 155, 188, the last being 700 modulo 256.
        p.push_back(static_cast<std::uint8_t>(i));
        p.push_back(static_cast<std::uint8_t>(255 - i));
        p.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return p;
}

// Inserts an ID field of n bytes after the header.
bajtok IdMezovel(bajtok b, std::uint8_t n) {
    // Byte 0 tells the reader how much to skip. The file must not have an ID field yet, because
    // the old length is overwritten, not added to.
    b[0] = n;
    b.insert(b.begin() + 18, n, 0x5A);
    return b;
}

// Passes on the reader's return code; `maszk` asks it to measure the extent of the content as
// well.
int Dekodol(TGAImg& kep, const bajtok& b, bool maszk = false) { return kep.Dekodol(b.data(), b.size(), maszk); }

bajtok Csatol(bajtok a, const bajtok& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A header with exactly as many (zero) bytes behind it as an uncompressed
// picture of it needs, palette included.
bajtok Nyers(const tga_fejlec& f) {
    bajtok b = teszt::Fejlec(f);
    // The palette is 256 entries of three bytes, whatever length the header claims, so a header
    // with a wrong palette size still gets 768 bytes.
    if (f.szinterkep == 1) b.resize(b.size() + 768, 0);
    // The origin is taken off as the reader does it. Without the clamp to 0, an origin beyond the
    // size would give a negative count that turns huge as a size_t.
    const int w = std::max(f.w - f.x0, 0), h = std::max(f.h - f.y0, 0);
    b.resize(b.size() + static_cast<std::size_t>(f.bpp / 8) * w * h, 0);
    return b;
}

// The descriptor keeps its default of 0x20, so pictures made from this header are top-down unless
// the test changes it.
tga_fejlec Igazszin(int w, int h, int bpp = 32, int tipus = 2) {
    tga_fejlec f;
    f.tipus = static_cast<std::uint8_t>(tipus);
    f.w = static_cast<std::uint16_t>(w);
    f.h = static_cast<std::uint16_t>(h);
    f.bpp = static_cast<std::uint8_t>(bpp);
    return f;
}

// The ASSERT lines leave only this helper, not the test that called it. They come first because
// the last line builds a range from the pointer and the size.
void PixelekEgyeznek(const TGAImg& kep, const bajtok& vart) {
    ASSERT_NE(kep.GetImg(), nullptr);
    ASSERT_EQ(kep.ImageSize(), vart.size());
    EXPECT_EQ(bajtok(kep.GetImg(), kep.GetImg() + kep.ImageSize()), vart);
}

struct elfogadott_eset {
    const char* nev;
    int w, h, bpp;
    bool szines;
    // Builds the file in the row order asked for; `vart` is the same for both orders, as decoding
    // has to bring the top row first.
    std::function<bajtok(bool felulrol)> fajl;
    bajtok vart;  // decoded bytes, rows from the top
};

std::vector<elfogadott_eset> ElfogadottEsetek() {
    std::vector<elfogadott_eset> e;
    for (const auto& meret : {std::pair{5, 3}, std::pair{1, 1}, std::pair{4, 6}}) {
        const int w = meret.first, h = meret.second;
        for (int bpp : {24, 32}) {
            const tga_kep k = Minta(w, h, bpp);
            // The picture is captured by value, because the function is called after this loop's
            // variables are gone.
            e.push_back({"tipus 2", w, h, bpp, false, [k](bool f) { return teszt::TgaBajtok(k, f, false); }, k.pixel});
            e.push_back({"tipus 10 nyers csomagok", w, h, bpp, false,
                         [k](bool f) { return teszt::TgaBajtok(k, f, true); }, k.pixel});
            e.push_back({"tipus 2 azonositoval", w, h, bpp, false,
                         [k](bool f) { return IdMezovel(teszt::TgaBajtok(k, f, false), 7); }, k.pixel});
            // 255 is the longest ID field that its one-byte length can describe.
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
    // Only row 4 gets changing red values. Its 40 pixels make one raw packet, between two
    // stretches of 160 equal pixels that are each packed as runs of 128 and 32. Row 4 is the
    // middle of nine, so the bottom-up file has the same packet layout.
    for (int i = 0; i < 40; ++i) sav.pixel[(4 * 40 + i) * 4] = static_cast<std::uint8_t>(i);
    e.push_back({"tipus 10 futasokkal", 40, 9, 32, false, [sav](bool f) { return teszt::TgaBajtokRle(sav, f); },
                 sav.pixel});
    tga_kep sav24 = teszt::Egyszinu(50, 7, 1, 2, 3);
    sav24.bpp = 24;
    // Egyszinu filled in four bytes per pixel; the picture is rebuilt with three to match bpp =
    // 24.
    sav24.pixel.clear();
    // Blue changes every 60 pixels while a row has 50, so in the top-down file the first run
    // covers row 0 and ten pixels of row 1.
    for (int i = 0; i < 50 * 7; ++i) sav24.pixel.insert(sav24.pixel.end(), {1, 2, static_cast<std::uint8_t>(i / 60)});
    e.push_back({"tipus 10 24 bit futasokkal", 50, 7, 24, false,
                 [sav24](bool f) { return teszt::TgaBajtokRle(sav24, f); }, sav24.pixel});
    return e;
}

}  // namespace

// Every accepted variant in both row orders decodes to the top row first,
// red first; colour-mapped pictures keep their indices and an RGB palette.
TEST(TgaOlvaso, ElfogadottValtozatokMindketSorrendben) {
    const bajtok pal = PalettaRgb();
    for (const elfogadott_eset& e : ElfogadottEsetek()) {
        for (bool felulrol : {true, false}) {
            SCOPED_TRACE(std::string(e.nev) + " " + std::to_string(e.w) + "x" + std::to_string(e.h) + "x" +
                         std::to_string(e.bpp) + (felulrol ? " felulrol" : " alulrol"));
            TGAImg kep;
            ASSERT_EQ(Dekodol(kep, e.fajl(felulrol)), TGAImg::OK);
            EXPECT_EQ(kep.GetWidth(), e.w);
            EXPECT_EQ(kep.GetHeight(), e.h);
            EXPECT_EQ(kep.GetBPP(), e.bpp);
            // Decoding from memory makes no texture, so the texture name stays 0.
            EXPECT_EQ(kep.GetID(), 0u);
            PixelekEgyeznek(kep, e.vart);
            if (e.szines) {
                ASSERT_NE(kep.GetPalette(), nullptr);
                EXPECT_EQ(bajtok(kep.GetPalette(), kep.GetPalette() + 768), pal);
            } else {
                EXPECT_EQ(kep.GetPalette(), nullptr);
            }
        }
    }
}

// The packets are written out by hand here, so the reader is checked without relying on RleKodol.
// The cases cover the smallest and the largest count of both packet kinds, packets longer than a
// row, and bytes left over once the picture is full.
TEST(TgaOlvaso, RleCsomagok) {
    const bajtok p1 = {1, 2, 3, 4}, p2 = {5, 6, 7, 8};
    bajtok szazhuszonnyolc;  // 128 different BGRA pixels
    for (int i = 0; i < 128; ++i) szazhuszonnyolc.insert(szazhuszonnyolc.end(), {static_cast<std::uint8_t>(i), 9, 8, 7});
    auto ismetel = [](const bajtok& p, int n) {
        bajtok b;
        for (int i = 0; i < n; ++i) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    // The packets hold BGRA and the reader returns RGBA, so the expected bytes get their first and
    // third channels exchanged.
    auto rgba = [](bajtok bgra) {
        for (std::size_t i = 0; i < bgra.size(); i += 4) std::swap(bgra[i], bgra[i + 2]);
        return bgra;
    };
    struct eset {
        const char* nev;
        int w, h;
        bajtok csomagok;
        bajtok vart;  // in BGRA, as stored
    };
    const std::vector<eset> esetek = {
        {"0x80 egyszer ismetel", 2, 1, Csatol(Csatol({0x80}, p1), Csatol({0x80}, p2)), Csatol(p1, p2)},
        {"0xFF 128-szor ismetel", 16, 8, Csatol({0xFF}, p1), ismetel(p1, 128)},
        {"0x7F 128 pixelt masol", 16, 8, Csatol({0x7F}, szazhuszonnyolc), szazhuszonnyolc},
        {"futas es nyers sorokon at", 16, 16, Csatol(Csatol({0xFF}, p2), Csatol({0x7F}, szazhuszonnyolc)),
         Csatol(ismetel(p2, 128), szazhuszonnyolc)},
        {"utana levo bajtok nem szamitanak", 2, 1, Csatol(Csatol({0x81}, p1), {0x80, 1, 1, 1, 1, 9, 9}),
         ismetel(p1, 2)},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TGAImg kep;
        ASSERT_EQ(Dekodol(kep, Csatol(teszt::Fejlec(Igazszin(e.w, e.h, 32, 10)), e.csomagok)), TGAImg::OK);
        PixelekEgyeznek(kep, rgba(e.vart));
    }
    // Colour-mapped runs carry one index per pixel.
    TGAImg kep;
    bajtok f = Csatol(teszt::Fejlec(teszt::SzinesFejlec(130, 1, true)), teszt::PalettaBajtok(PalettaRgb()));
    // 0xFF repeats index 42 over 128 pixels and 0x01 copies the two indices 7 and 9, which fills
    // the width of 130 exactly.
    ASSERT_EQ(Dekodol(kep, Csatol(f, {0xFF, 42, 0x01, 7, 9})), TGAImg::OK);
    bajtok vart(130, 42);
    vart[128] = 7;
    vart[129] = 9;
    PixelekEgyeznek(kep, vart);
}

// Bit 5 of the descriptor alone decides the row order; anything above 32 is refused.
TEST(TgaOlvaso, KepleiroBajt) {
    struct eset {
        std::uint8_t leiro;
        // Written as a number, so the test also fails if the value behind a return code changes.
        int kod;
        bool forditott;
    };
    for (const eset& e : {eset{0x08, 1, true}, eset{0x00, 1, true}, eset{0x20, 1, false}, eset{0x28, 64, false},
                          eset{0x21, 64, false}, eset{0xFF, 64, false}}) {
        SCOPED_TRACE(e.leiro);
        tga_fejlec f = Igazszin(1, 2);
        f.leiro = e.leiro;
        const bajtok b = Csatol(teszt::Fejlec(f), {1, 1, 1, 1, 2, 2, 2, 2});
        TGAImg kep;
        ASSERT_EQ(Dekodol(kep, b), e.kod);
        if (e.kod != 1) continue;
        // Each row is one pixel of four equal bytes, so channel order plays no part. Byte 0 is the
        // top row and byte 4 the lower one: with 0x08 the first stored pixel, the ones, ends up at
        // the bottom.
        EXPECT_EQ(kep.GetImg()[0], e.forditott ? 2 : 1);
        EXPECT_EQ(kep.GetImg()[4], e.forditott ? 1 : 2);
    }
}

// The origin is taken off the size fields.
TEST(TgaOlvaso, OrigoLevonva) {
    tga_fejlec f = Igazszin(74, 2);
    // The width field says 74 and the origin 10, which leaves 64 columns; Nyers supplies data for
    // those 64 only.
    f.x0 = 10;
    TGAImg kep;
    ASSERT_EQ(Dekodol(kep, Nyers(f)), TGAImg::OK);
    EXPECT_EQ(kep.GetWidth(), 64);
    EXPECT_EQ(kep.ImageSize(), 64u * 2 * 4);

    // The same object decodes again, so the new size has to replace the one from the first read.
    f = Igazszin(8, 30);
    f.y0 = 6;
    ASSERT_EQ(Dekodol(kep, Nyers(f)), TGAImg::OK);
    EXPECT_EQ(kep.GetHeight(), 24);
}

// These files end with the last byte the picture needs. They are the counterpart of the cases in
// ElutasitasokKodjai that are one byte shorter and must be refused.
TEST(TgaOlvaso, PontosHosszElfogadva) {
    for (const bajtok& b : {Nyers(Igazszin(3, 5, 24)), Nyers(Igazszin(3, 5, 32)), Nyers(teszt::SzinesFejlec(7, 3)),
                            IdMezovel(Nyers(Igazszin(2, 2)), 9)}) {
        TGAImg kep;
        EXPECT_EQ(Dekodol(kep, b), TGAImg::OK);
    }
}

// Every refusal, with its code; a refused file leaves no pixels, no palette
// and no size behind.
TEST(TgaOlvaso, ElutasitasokKodjai) {
    // Makes one change to a good header and then lets Nyers size the data to the changed header.
    // For the uncompressed types the refusal thus comes from the changed field and not from
    // missing bytes.
    auto fej = [](std::function<void(tga_fejlec&)> m, tga_fejlec f = Igazszin(4, 4)) {
        m(f);
        return Nyers(f);
    };
    // Cuts n bytes off the end; n must not exceed the length, or the subtraction wraps around.
    auto rovidebb = [](bajtok b, std::size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    const tga_fejlec szines = teszt::SzinesFejlec(4, 4);
    const tga_fejlec szines_rle = teszt::SzinesFejlec(4, 4, true);
    const bajtok paletta(768, 0);
    tga_fejlec rle = Igazszin(2, 2, 32, 10);
    // The header of a 2 x 2 picture, so the packets after it must cover exactly four pixels of
    // four bytes.
    const bajtok rle_fej = teszt::Fejlec(rle);
    // 32767 is the largest positive signed 16-bit value. At 32 bits such a picture needs
    // 4,294,705,156 bytes, so these cases do not use Nyers but put 200 bytes or so behind the
    // header; the reader has to refuse them for lack of data.
    tga_fejlec ora = Igazszin(32767, 32767);
    tga_fejlec ora_rle = Igazszin(32767, 32767, 32, 10);
    tga_fejlec ora_szines = teszt::SzinesFejlec(32767, 32767, true);
    bajtok kicsi(200, 0x80);

    struct eset {
        const char* nev;
        bajtok b;
        int kod;
    };
    // In the packet cases 0x83 announces a run but only three of its four pixel bytes follow, and
    // 0x03 promises 16 raw bytes but gets eight. 0x82 covers three of the four pixels, while 0x84
    // and 0x04 ask for five. In the colour-mapped case 0x90 repeats 17 times on a picture of 16
    // pixels.
    const std::vector<eset> esetek = {
        {"ures adat", {}, 2},
        {"17 bajtos fejlec", rovidebb(teszt::Fejlec(Igazszin(1, 1)), 1), 8},
        {"szinterkep tipus 2", fej([](tga_fejlec& f) { f.szinterkep = 2; }), 64},
        {"tipus 0", fej([](tga_fejlec& f) { f.tipus = 0; }), 64},
        {"tipus 3 szurke", fej([](tga_fejlec& f) { f.tipus = 3; f.bpp = 8; }), 64},
        {"tipus 11 szurke rle", fej([](tga_fejlec& f) { f.tipus = 11; f.bpp = 8; }), 64},
        {"tipus 12", fej([](tga_fejlec& f) { f.tipus = 12; }), 64},
        {"tipus 0x82 (negativ)", fej([](tga_fejlec& f) { f.tipus = 0x82; }), 64},
        {"16 bejegyzeses paletta", fej([](tga_fejlec& f) { f.terkep_hossz = 16; }, szines), 64},
        {"32 bites paletta", fej([](tga_fejlec& f) { f.terkep_bit = 32; }, szines), 64},
        {"paletta 1-tol", fej([](tga_fejlec& f) { f.terkep_kezdet = 1; }, szines), 64},
        {"szelesseg 0", fej([](tga_fejlec& f) { f.w = 0; }), 8},
        {"magassag 0", fej([](tga_fejlec& f) { f.h = 0; }), 8},
        {"x origo = szelesseg", fej([](tga_fejlec& f) { f.x0 = 4; }), 8},
        {"y origo a magassag folott", fej([](tga_fejlec& f) { f.y0 = 5; }), 8},
        {"negativ szelesseg", fej([](tga_fejlec& f) { f.w = 0x8000; }), 8},
        {"leiro 0x28", fej([](tga_fejlec& f) { f.leiro = 0x28; }), 64},
        {"tipus 2 szinterkeppel",
         fej([](tga_fejlec& f) { f.szinterkep = 1; f.terkep_hossz = 256; f.terkep_bit = 24; }), 8},
        {"tipus 1 szinterkep nelkul", fej([](tga_fejlec& f) { f.szinterkep = 0; }, szines), 8},
        {"tipus 9 szinterkep nelkul", fej([](tga_fejlec& f) { f.szinterkep = 0; }, szines_rle), 8},
        {"tipus 10 szinterkeppel",
         fej([](tga_fejlec& f) { f.szinterkep = 1; f.terkep_hossz = 256; f.terkep_bit = 24; }, rle), 8},
        {"tipus 2 16 bit", fej([](tga_fejlec& f) { f.bpp = 16; }), 64},
        {"tipus 2 8 bit", fej([](tga_fejlec& f) { f.bpp = 8; }), 64},
        {"tipus 2 0 bit", fej([](tga_fejlec& f) { f.bpp = 0; }), 64},
        {"tipus 2 255 bit", fej([](tga_fejlec& f) { f.bpp = 255; }), 64},
        {"tipus 10 16 bit", fej([](tga_fejlec& f) { f.bpp = 15; }, rle), 64},
        {"tipus 1 16 bites index", fej([](tga_fejlec& f) { f.bpp = 16; }, szines), 64},
        {"tipus 9 24 bites index", fej([](tga_fejlec& f) { f.bpp = 24; }, szines_rle), 64},
        {"tipus 2 egy bajttal rovidebb", rovidebb(Nyers(Igazszin(3, 5, 24)), 1), 8},
        {"tipus 2 azonositoval egy bajttal rovidebb", rovidebb(IdMezovel(Nyers(Igazszin(3, 5)), 9), 1), 8},
        {"tipus 1 egy bajttal rovidebb", rovidebb(Nyers(szines), 1), 8},
        {"tipus 9 csonka paletta", Csatol(teszt::Fejlec(szines_rle), bajtok(767, 0)), 8},
        {"rle: fejlec utan semmi", rle_fej, 8},
        {"rle: hianyzo futas pixel", Csatol(rle_fej, {0x83, 1, 2, 3}), 8},
        {"rle: csonka nyers csomag", Csatol(rle_fej, {0x03, 1, 2, 3, 4, 5, 6, 7, 8}), 8},
        {"rle: keves csomag", Csatol(rle_fej, {0x82, 1, 2, 3, 4}), 8},
        {"rle: futas a kep vegen tul", Csatol(rle_fej, {0x84, 1, 2, 3, 4}), 8},
        {"rle: nyers a kep vegen tul", Csatol(rle_fej, {0x04, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}), 8},
        {"rle szines: futas a kep vegen tul", Csatol(Csatol(teszt::Fejlec(szines_rle), paletta), {0x90, 1}), 8},
        {"oriasi fejlec, tipus 2", Csatol(teszt::Fejlec(ora), kicsi), 8},
        {"oriasi fejlec, tipus 10", Csatol(teszt::Fejlec(ora_rle), kicsi), 8},
        {"oriasi fejlec, tipus 9", Csatol(Csatol(teszt::Fejlec(ora_szines), paletta), kicsi), 8},
        {"oriasi fejlec, tipus 1", Csatol(Csatol(teszt::Fejlec(teszt::SzinesFejlec(32767, 32767)), paletta), kicsi),
         8},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TGAImg kep;
        // A good read first, so the refusal has something to drop.
        ASSERT_EQ(Dekodol(kep, Nyers(teszt::SzinesFejlec(2, 2))), TGAImg::OK);
        EXPECT_EQ(Dekodol(kep, e.b), e.kod);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        EXPECT_EQ(kep.ImageSize(), 0u);
        EXPECT_EQ(kep.GetWidth(), 0);
    }
    TGAImg kep;
    // A null pointer counts as a missing file even when the length given with it is not 0.
    EXPECT_EQ(kep.Dekodol(nullptr, 100, true), TGAImg::NINCS_FAJL);
}

// The densest run-length stream, one run packet of 128 pixels after another,
// is still accepted at the bound the reader allocates by.
TEST(TgaOlvaso, RleSuruFolyam) {
    tga_fejlec f = Igazszin(128, 100, 24, 10);
    bajtok b = teszt::Fejlec(f);
    // Each packet is a count byte and one BGR pixel and fills one row of 128. The whole file is 18
    // + 400 bytes and decodes to 38,400.
    for (int i = 0; i < 100; ++i) b.insert(b.end(), {0xFF, static_cast<std::uint8_t>(i), 0, 0});
    TGAImg kep;
    ASSERT_EQ(Dekodol(kep, b), TGAImg::OK);
    // Stored as blue, top row first.
    EXPECT_EQ(kep.GetImg()[(99 * 128 + 5) * 3 + 2], 99);
    // The last pixel of row 1 still has that row's blue, so the packet reaches the row end and the
    // next one starts after it.
    EXPECT_EQ(kep.GetImg()[(1 * 128 + 127) * 3 + 2], 1);
    EXPECT_EQ(kep.GetImg()[0], 0);
}

// The extent is the rightmost content column plus one by the lowest content row plus one, where
// content means an alpha below 250. A point at column 47, row 31 gives 48 x 32. The two directions
// are measured apart: points at (0, 60) and (60, 0) give 61 x 61 though nothing lies in that
// corner.
TEST(TgaMaszk, KiterjedesEsetei) {
    struct pont {
        int c, r;
        std::uint8_t alfa;
    };
    struct eset {
        const char* nev;
        int w, h;
        std::vector<pont> pontok;  // on a picture of alpha 255
        std::uint8_t alap;
        int vart_w, vart_h;
    };
    const std::vector<eset> esetek = {
        {"egy pont 47,31", 64, 64, {{47, 31, 0}}, 255, 48, 32},
        {"minden alfa 250", 64, 64, {}, 250, 0, 0},
        {"alfa 249 tartalom", 16, 16, {{5, 7, 249}}, 255, 6, 8},
        {"alfa 250 ures", 16, 16, {{5, 7, 250}}, 255, 0, 0},
        {"ket pont egymastol fuggetlenul", 64, 64, {{0, 60, 0}, {60, 0, 0}}, 255, 61, 61},
        {"sarok", 8, 8, {{7, 7, 100}}, 255, 8, 8},
        {"bal felso", 8, 8, {{0, 0, 100}}, 255, 1, 1},
    };
    for (const eset& e : esetek) {
        for (bool felulrol : {true, false}) {
            for (bool rle : {false, true}) {
                SCOPED_TRACE(std::string(e.nev) + (felulrol ? " felulrol" : " alulrol") + (rle ? " rle" : ""));
                tga_kep k = teszt::Egyszinu(e.w, e.h, 9, 9, 9, e.alap);
                // Only the alpha byte changes; for the point at 47, 31 on a 64-wide picture that
                // is byte (31 * 64 + 47) * 4 + 3 = 8127.
                for (const pont& p : e.pontok) k.pixel[(p.r * e.w + p.c) * 4 + 3] = p.alfa;
                TGAImg kep;
                // The expected extent is the same for both row orders and both encodings, since it
                // refers to the decoded picture with its top row first.
                ASSERT_EQ(Dekodol(kep, rle ? teszt::TgaBajtokRle(k, felulrol) : teszt::TgaBajtok(k, felulrol), true),
                          TGAImg::OK);
                EXPECT_EQ(kep.MaszkW(), e.vart_w);
                EXPECT_EQ(kep.MaszkH(), e.vart_h);
            }
        }
    }
}

// No alpha byte: all of the picture counts. Without the mask request nothing is measured.
TEST(TgaMaszk, AlfaNelkulEgeszKep) {
    TGAImg kep24, szines, kimarad;
    ASSERT_EQ(Dekodol(kep24, teszt::TgaBajtok(Minta(10, 6, 24), false), true), TGAImg::OK);
    EXPECT_EQ(kep24.MaszkW(), 10);
    EXPECT_EQ(kep24.MaszkH(), 6);
    ASSERT_EQ(Dekodol(szines, teszt::SzinesBajtok(9, 4, Indexek(9, 4), PalettaRgb(), true, true), true), TGAImg::OK);
    EXPECT_EQ(szines.MaszkW(), 9);
    EXPECT_EQ(szines.MaszkH(), 4);
    // Minta keeps its alpha below 250, so a measurement would give 10 x 6; the zeros show that
    // none was made.
    ASSERT_EQ(Dekodol(kimarad, teszt::TgaBajtok(Minta(10, 6, 32)), false), TGAImg::OK);
    EXPECT_EQ(kimarad.MaszkW(), 0);
    EXPECT_EQ(kimarad.MaszkH(), 0);
}

// Gives each test a new directory and removes it afterwards. If the directory cannot be made, the
// fatal assertion in SetUp skips the test body; TearDown still runs, and KonyvtarTorol accepts the
// empty path.
class TgaFajl : public testing::Test {
protected:
    void SetUp() override {
        dir = teszt::UjKonyvtar();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { teszt::KonyvtarTorol(dir); }
    // Returns the path even if writing failed; the failure is recorded and the test goes on.
    std::string Ir(const char* nev, const bajtok& b) {
        const std::string ut = dir + "/" + nev;
        EXPECT_TRUE(teszt::FajlIr(ut, b));
        return ut;
    }
    std::string dir;
};

TEST_F(TgaFajl, PalyaBetoltMindketSorrendAzonos) {
    const tga_kep k = Minta(32, 25, 32);
    const std::string fent = Ir("fent.tga", teszt::TgaBajtok(k, true));
    // This copy differs in row order and also in encoding, yet both files must decode to the same
    // pixels.
    const std::string lent = Ir("lent.tga", teszt::TgaBajtokRle(k, false));
    TGAImg a, b;
    ASSERT_EQ(a.PalyaBetolt(fent.c_str()), TGAImg::OK);
    ASSERT_EQ(b.PalyaBetolt(lent.c_str()), TGAImg::OK);
    EXPECT_EQ(a.GetID(), 0u);
    EXPECT_EQ(b.GetID(), 0u);
    // All of this picture is content, so 0 means that PalyaBetolt does not ask for the mask.
    EXPECT_EQ(a.MaszkW(), 0);
    PixelekEgyeznek(a, k.pixel);
    PixelekEgyeznek(b, k.pixel);
}

TEST_F(TgaFajl, HianyzoEsOlvashatatlanFajl) {
    // A colour-mapped file, so that each failed read below has a palette to drop as well as
    // pixels.
    const std::string jo = Ir("jo.tga", teszt::SzinesBajtok(2, 2, Indexek(2, 2), PalettaRgb()));
    const std::string nincs = dir + "/nincs.tga";
    const std::string ures = Ir("ures.tga", {});
    // Four ways to have nothing to read: a missing file, a directory, an empty file and a null
    // name. The pointers borrow from the strings above, which must outlive the loop.
    for (const char* nev : {nincs.c_str(), dir.c_str(), ures.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(nev ? nev : "null");
        TGAImg kep;
        ASSERT_EQ(kep.PalyaBetolt(jo.c_str()), TGAImg::OK);
        EXPECT_EQ(kep.PalyaBetolt(nev), TGAImg::NINCS_FAJL);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        // Loaded again because the failed PalyaBetolt has just emptied the object, and Load needs
        // something to drop too.
        ASSERT_EQ(kep.PalyaBetolt(jo.c_str()), TGAImg::OK);
        EXPECT_EQ(kep.Load(nev), TGAImg::NINCS_FAJL);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        EXPECT_EQ(kep.GetID(), 0u);
    }
}

// Depths the upload cannot take are refused before any texture is made.
TEST_F(TgaFajl, MasMelysegElutasitva) {
    // Nyers adds the two bytes per pixel that this depth calls for, so the file is complete and
    // only the depth can be the reason for refusal.
    tga_fejlec f = Igazszin(4, 4, 16);
    const std::string ut = Ir("m16.tga", Nyers(f));
    TGAImg kep;
    EXPECT_EQ(kep.Load(ut.c_str()), TGAImg::NEM_TAMOGATOTT);
    EXPECT_EQ(kep.GetID(), 0u);
    EXPECT_EQ(kep.PalyaBetolt(ut.c_str()), TGAImg::NEM_TAMOGATOTT);
}

// What Load uploads, read back through a quad that covers the texture texel for texel.
class TgaFeltoltes : public TgaFajl {
protected:
    // Returns the drawn pixels row by row, so column c of row r is p[r * width + c]. The quad is
    // given in picture pixels, which relies on a projection where one unit is one pixel.
    std::vector<std::array<std::uint8_t, 4>> Rajzol(const TGAImg& kep) {
        glBindTexture(GL_TEXTURE_2D, kep.GetID());
        // GL's default minifying filter expects mipmaps, and a texture without them would not be
        // drawn properly. GL_NEAREST also keeps neighbouring texels from mixing, so exact
        // comparison is possible.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2d(0, 0);
        glTexCoord2f(1, 0);
        glVertex2d(kep.GetWidth(), 0);
        glTexCoord2f(1, 1);
        glVertex2d(kep.GetWidth(), kep.GetHeight());
        glTexCoord2f(0, 1);
        glVertex2d(0, kep.GetHeight());
        glEnd();
        std::vector<std::array<std::uint8_t, 4>> p;
        for (int r = 0; r < kep.GetHeight(); ++r)
            for (int c = 0; c < kep.GetWidth(); ++c) p.push_back(teszt::Pixel(c, r));
        return p;
    }
};

TEST_F(TgaFeltoltes, IgazszinMindenSzelesseggel) {
    GL_KORNYEZET_KELL();
    for (int bpp : {24, 32}) {
        // At 24 bits, widths 1, 3, 5 and 7 give rows of 3, 9, 15 and 21 bytes, none a multiple of
        // 4. With an unpack alignment of 4, GL would step 12 bytes for a 9-byte row and shear the
        // picture, so Load has to deal with the alignment itself.
        for (int w : {1, 3, 5, 7, 8}) {
            SCOPED_TRACE(std::to_string(bpp) + " bit, szelesseg " + std::to_string(w));
            teszt::GlAlapallapot();
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // what a fresh context has
            const tga_kep k = Minta(w, 5, bpp);
            const std::string ut = Ir("t.tga", teszt::TgaBajtok(k, false));
            TGAImg kep;
            ASSERT_EQ(kep.Load(ut.c_str()), TGAImg::OK);
            ASSERT_NE(kep.GetID(), 0u);
            // Load measures the mask without being asked. The full size is expected at both
            // depths: 24 bits has no alpha, and at 32 Minta's alpha is content everywhere.
            EXPECT_EQ(kep.MaszkW(), w);
            EXPECT_EQ(kep.MaszkH(), 5);
            const auto p = Rajzol(kep);
            for (int i = 0; i < w * 5; ++i)
                for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(p[i][ch], k.pixel[i * (bpp / 8) + ch]) << i << " " << ch;
            // glDeleteTextures takes a pointer to the name, hence the copy in a variable.
            const GLuint id = kep.GetID();
            glDeleteTextures(1, &id);
        }
    }
}

TEST_F(TgaFeltoltes, SzinesAPalettanAt) {
    GL_KORNYEZET_KELL();
    const bajtok ix = Indexek(5, 3), pal = PalettaRgb();
    const std::string ut = Ir("s.tga", teszt::SzinesBajtok(5, 3, ix, pal, false, true));
    TGAImg kep;
    ASSERT_EQ(kep.Load(ut.c_str()), TGAImg::OK);
    ASSERT_NE(kep.GetID(), 0u);
    EXPECT_EQ(kep.GetBPP(), 8);
    // After the upload the object still holds the indices at 8 bits; the colours appear only in
    // the texture.
    PixelekEgyeznek(kep, ix);
    EXPECT_EQ(kep.MaszkW(), 5);
    EXPECT_EQ(kep.MaszkH(), 3);
    const auto p = Rajzol(kep);
    // The first pixel has index 5, so it must be drawn as palette entry 5: 5, 250, 35.
    for (int i = 0; i < 15; ++i)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(p[i][ch], pal[ix[i] * 3 + ch]) << i << " " << ch;
    const GLuint id = kep.GetID();
    glDeleteTextures(1, &id);
}
