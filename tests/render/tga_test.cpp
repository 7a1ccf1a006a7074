/*
 * Builds TGA byte streams, has TGAImg read them and compares the return code, size, pixels and
 * palette with what was put in. The TgaOlvaso and TgaMaszk cases decode from memory through the
 * Dekodol helper; the TgaFajl cases write the bytes to disk and go through PalyaBetolt or Load.
 * True-colour streams store blue first, in either row order, whereas the expected pixels are top
 * row first and red first. Where pixels are compared, the return code is asserted beforehand,
 * since a refused read leaves null pointers behind. The mask cases check how far the non-empty
 * alpha reaches from the top left corner.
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
#include "render/tga_minta.h"

// Every accepted variant in both row orders decodes to the top row first,
// red first; colour-mapped pictures keep their indices and an RGB palette.
TEST(TgaOlvaso, ElfogadottValtozatokMindketSorrendben) {
    const bajtok pal = PalettaRgb();
    for (const elfogadott_eset& e : ElfogadottEsetek()) {
        for (bool felulrol : {true, false}) {
            SCOPED_TRACE(std::string(e.nev) + " " + std::to_string(e.w) + "x" + std::to_string(e.h) + "x" +
                         std::to_string(e.bpp) + (felulrol ? " felulrol" : " alulrol"));
            // A fresh object for each round, so nothing left from the previous variant can satisfy
            // the checks.
            TGAImg kep;
            ASSERT_EQ(Dekodol(kep, e.fajl(felulrol)), TGAImg::OK);
            EXPECT_EQ(kep.GetWidth(), e.w);
            EXPECT_EQ(kep.GetHeight(), e.h);
            EXPECT_EQ(kep.GetBPP(), e.bpp);
            // Decoding makes no texture, so the ID stays 0.
            EXPECT_EQ(kep.GetID(), 0u);
            PixelekEgyeznek(kep, e.vart);
            if (e.szines) {
                // Asserted, because the next line reads 768 bytes through this pointer: 256
                // entries of three bytes.
                ASSERT_NE(kep.GetPalette(), nullptr);
                EXPECT_EQ(bajtok(kep.GetPalette(), kep.GetPalette() + 768), pal);
            } else {
                EXPECT_EQ(kep.GetPalette(), nullptr);
            }
        }
    }
}

// The top bit of a packet byte selects a run, and the low seven bits plus one give the pixel
// count: 0x80 is a run of 1, 0xFF a run of 128, 0x7F means 128 literal pixels.
TEST(TgaOlvaso, RleCsomagok) {
    const bajtok p1 = {1, 2, 3, 4}, p2 = {5, 6, 7, 8};
    bajtok szazhuszonnyolc;  // 128 different BGRA pixels
    // Blue counts up while the other bytes stay 9, 8, 7, so a lost or shifted pixel shows in the
    // comparison.
    for (int i = 0; i < 128; ++i) szazhuszonnyolc.insert(szazhuszonnyolc.end(), {static_cast<std::uint8_t>(i), 9, 8, 7});
    auto ismetel = [](const bajtok& p, int n) {
        bajtok b;
        for (int i = 0; i < n; ++i) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    // Works on a copy and swaps bytes 0 and 2 of each pixel: {1, 2, 3, 4} becomes {3, 2, 1, 4}.
    // The length must be a multiple of 4, or the last swap reaches past the end.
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
    // The 16x16 case needs 256 pixels, 128 from the run and 128 literal ones, so each packet
    // carries on across eight rows. In the last case 0x81 already fills both pixels, and the seven
    // bytes after it are ignored.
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
    // 130 pixels in one row: 0xFF, 42 gives 128 times index 42, then 0x01 copies the two literal
    // indices 7 and 9.
    bajtok f = Csatol(teszt::Fejlec(teszt::SzinesFejlec(130, 1, true)), teszt::PalettaBajtok(PalettaRgb()));
    ASSERT_EQ(Dekodol(kep, Csatol(f, {0xFF, 42, 0x01, 7, 9})), TGAImg::OK);
    // Parentheses matter here: 130 elements of value 42, where braces would make two elements.
    bajtok vart(130, 42);
    vart[128] = 7;
    vart[129] = 9;
    PixelekEgyeznek(kep, vart);
}

// Bit 5 of the descriptor alone decides the row order; anything above 32 is refused.
TEST(TgaOlvaso, KepleiroBajt) {
    // kod is the plain return code: 1 for an accepted file, 64 for a descriptor the reader does
    // not take.
    struct eset {
        std::uint8_t leiro;
        int kod;
        bool forditott;
    };
    // 0x08 and 0x00 have bit 5 clear, so the rows come out reversed; 0x20 has it set and keeps
    // them. 0x28 is 40 and 0x21 is 33, both above 32, so they are refused although bit 5 is set.
    for (const eset& e : {eset{0x08, 1, true}, eset{0x00, 1, true}, eset{0x20, 1, false}, eset{0x28, 64, false},
                          eset{0x21, 64, false}, eset{0xFF, 64, false}}) {
        SCOPED_TRACE(e.leiro);
        tga_fejlec f = Igazszin(1, 2);
        f.leiro = e.leiro;
        // One column and two rows, with the same value in all four bytes of a pixel, so the swap
        // of blue and red cannot blur which row came out first.
        const bajtok b = Csatol(teszt::Fejlec(f), {1, 1, 1, 1, 2, 2, 2, 2});
        TGAImg kep;
        ASSERT_EQ(Dekodol(kep, b), e.kod);
        // A refused file has no pixels to index.
        if (e.kod != 1) continue;
        EXPECT_EQ(kep.GetImg()[0], e.forditott ? 2 : 1);
        // At width 1 and 4 bytes per pixel the second row starts at offset 4.
        EXPECT_EQ(kep.GetImg()[4], e.forditott ? 1 : 2);
    }
}

// The origin is taken off the size fields.
TEST(TgaOlvaso, OrigoLevonva) {
    // The width field 74 less the x origin 10 leaves 64 columns, so the pixels take 64 * 2 * 4 =
    // 512 bytes.
    tga_fejlec f = Igazszin(74, 2);
    f.x0 = 10;
    TGAImg kep;
    ASSERT_EQ(Dekodol(kep, Nyers(f)), TGAImg::OK);
    EXPECT_EQ(kep.GetWidth(), 64);
    EXPECT_EQ(kep.ImageSize(), 64u * 2 * 4);

    // The same object is read into again and must take the new size: 30 rows less the y origin 6
    // leave 24.
    f = Igazszin(8, 30);
    f.y0 = 6;
    ASSERT_EQ(Dekodol(kep, Nyers(f)), TGAImg::OK);
    EXPECT_EQ(kep.GetHeight(), 24);
}

TEST(TgaOlvaso, PontosHosszElfogadva) {
    // These are the shortest files that still pass. 3x5 at 24 bits is 18 header bytes and 45 pixel
    // bytes, the 9-byte rows having no padding. The refusal table takes one byte off such files
    // and expects code 8.
    for (const bajtok& b : {Nyers(Igazszin(3, 5, 24)), Nyers(Igazszin(3, 5, 32)), Nyers(teszt::SzinesFejlec(7, 3)),
                            IdMezovel(Nyers(Igazszin(2, 2)), 9)}) {
        TGAImg kep;
        EXPECT_EQ(Dekodol(kep, b), TGAImg::OK);
    }
}

// Every refusal, with its code; a refused file leaves no pixels, no palette
// and no size behind.
TEST(TgaOlvaso, ElutasitasokKodjai) {
    // The base header comes in by value, so a change made for one case does not reach the next.
    // The file body is generated from the changed header.
    auto fej = [](std::function<void(tga_fejlec&)> m, tga_fejlec f = Igazszin(4, 4)) {
        m(f);
        return Nyers(f);
    };
    // n must not exceed the length, since the unsigned subtraction would wrap round to a huge
    // size.
    auto rovidebb = [](bajtok b, std::size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    const tga_fejlec szines = teszt::SzinesFejlec(4, 4);
    const tga_fejlec szines_rle = teszt::SzinesFejlec(4, 4, true);
    const bajtok paletta(768, 0);
    tga_fejlec rle = Igazszin(2, 2, 32, 10);
    const bajtok rle_fej = teszt::Fejlec(rle);
    // 32767 * 32767 * 4 is 4294705156 bytes, more than a signed 32-bit integer holds, so a size
    // computed in int would overflow before it could be compared with the file length.
    tga_fejlec ora = Igazszin(32767, 32767);
    tga_fejlec ora_rle = Igazszin(32767, 32767, 32, 10);
    tga_fejlec ora_szines = teszt::SzinesFejlec(32767, 32767, true);
    // As run-length data these 200 bytes are runs of one pixel: 40 pixels at 32 bits (5 bytes a
    // packet), 100 with indices (2 bytes a packet), far fewer than the header claims.
    bajtok kicsi(200, 0x80);

    // kod 64 goes with variants the reader does not take (type, depth, palette layout,
    // descriptor). kod 8 goes with files that contradict themselves or run short: an empty size,
    // an origin outside the picture, a colour map flag that does not fit the type, missing data or
    // packets that overrun. Empty input gives 2.
    struct eset {
        const char* nev;
        bajtok b;
        int kod;
    };
    // The rle cases have 2x2 = 4 pixels. 0x83 is a run of 4 but only three of its pixel's four
    // bytes follow; 0x03 needs 16 literal bytes and gets 8; 0x82 fills 3 pixels and the data ends.
    // 0x84 and 0x04 stand for 5 pixels, one too many, and are refused even though their data is
    // complete. On the 4x4 indexed picture 0x90 is a run of 17 for 16 pixels.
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
        // EXPECT rather than ASSERT, so a wrong code still lets the remaining checks and cases
        // run.
        EXPECT_EQ(Dekodol(kep, e.b), e.kod);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        EXPECT_EQ(kep.ImageSize(), 0u);
        EXPECT_EQ(kep.GetWidth(), 0);
    }
    TGAImg kep;
    // A null pointer is refused whatever length is given with it.
    EXPECT_EQ(kep.Dekodol(nullptr, 100, true), TGAImg::NINCS_FAJL);
}

// The densest run-length stream, one run packet of 128 pixels after another,
// is still accepted at the bound the reader allocates by.
TEST(TgaOlvaso, RleSuruFolyam) {
    tga_fejlec f = Igazszin(128, 100, 24, 10);
    bajtok b = teszt::Fejlec(f);
    // The picture is 128 wide, so packet i is exactly row i. Four bytes stand for 384 bytes of
    // pixels, and the whole 400-byte body unpacks to 38400. The cast is needed because an int may
    // not narrow inside the braces.
    for (int i = 0; i < 100; ++i) b.insert(b.end(), {0xFF, static_cast<std::uint8_t>(i), 0, 0});
    TGAImg kep;
    ASSERT_EQ(Dekodol(kep, b), TGAImg::OK);
    // Stored as blue, top row first.
    EXPECT_EQ(kep.GetImg()[(99 * 128 + 5) * 3 + 2], 99);
    // The last pixel of row 1: the run must reach the row's end without spilling over from row 0
    // or 2. Offset 2 is blue in the decoded order.
    EXPECT_EQ(kep.GetImg()[(1 * 128 + 127) * 3 + 2], 1);
    EXPECT_EQ(kep.GetImg()[0], 0);
}

TEST(TgaMaszk, KiterjedesEsetei) {
    // c is the column and r the row, both from 0 and with r counted from the top of the picture.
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
    // Alpha up to 249 is content, 250 and above is empty. Each extent is the largest column or row
    // with content plus one, so a point at (47, 31) gives 48x32. The two are taken separately:
    // points at (0, 60) and (60, 0) give 61x61 although nothing lies at (60, 60).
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
        // The extent is in picture rows, not file rows. Stored bottom row first, row 31 of 64 is
        // file row 32, and counting in file order would give a height of 33 instead of 32.
        for (bool felulrol : {true, false}) {
            for (bool rle : {false, true}) {
                SCOPED_TRACE(std::string(e.nev) + (felulrol ? " felulrol" : " alulrol") + (rle ? " rle" : ""));
                tga_kep k = teszt::Egyszinu(e.w, e.h, 9, 9, 9, e.alap);
                // The source picture is held top row first whichever way it is written out; + 3
                // picks the alpha byte of the pixel.
                for (const pont& p : e.pontok) k.pixel[(p.r * e.w + p.c) * 4 + 3] = p.alfa;
                TGAImg kep;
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
    // This picture does have alpha; the extent stays 0 because the last argument does not ask for
    // it.
    ASSERT_EQ(Dekodol(kimarad, teszt::TgaBajtok(Minta(10, 6, 32)), false), TGAImg::OK);
    EXPECT_EQ(kimarad.MaszkW(), 0);
    EXPECT_EQ(kimarad.MaszkH(), 0);
}

TEST_F(TgaFajl, PalyaBetoltMindketSorrendAzonos) {
    // With 25 rows the middle one, row 12, is its own mirror image, so the flip is also tried on
    // an odd height.
    const tga_kep k = Minta(32, 25, 32);
    const std::string fent = Ir("fent.tga", teszt::TgaBajtok(k, true));
    const std::string lent = Ir("lent.tga", teszt::TgaBajtokRle(k, false));
    TGAImg a, b;
    ASSERT_EQ(a.PalyaBetolt(fent.c_str()), TGAImg::OK);
    ASSERT_EQ(b.PalyaBetolt(lent.c_str()), TGAImg::OK);
    EXPECT_EQ(a.GetID(), 0u);
    EXPECT_EQ(b.GetID(), 0u);
    // PalyaBetolt leaves the mask unmeasured, just as it leaves the texture ID at 0.
    EXPECT_EQ(a.MaszkW(), 0);
    PixelekEgyeznek(a, k.pixel);
    PixelekEgyeznek(b, k.pixel);
}

TEST_F(TgaFajl, HianyzoEsOlvashatatlanFajl) {
    const std::string jo = Ir("jo.tga", teszt::SzinesBajtok(2, 2, Indexek(2, 2), PalettaRgb()));
    const std::string nincs = dir + "/nincs.tga";
    const std::string ures = Ir("ures.tga", {});
    // A missing file, a folder, an empty file and a null name must end alike. The cast gives the
    // null the same type as the other elements; a bare nullptr would stop the list's type from
    // being deduced.
    for (const char* nev : {nincs.c_str(), dir.c_str(), ures.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(nev ? nev : "null");
        TGAImg kep;
        ASSERT_EQ(kep.PalyaBetolt(jo.c_str()), TGAImg::OK);
        EXPECT_EQ(kep.PalyaBetolt(nev), TGAImg::NINCS_FAJL);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        // The failed read has emptied the object, so it is filled again to give Load something to
        // drop too.
        ASSERT_EQ(kep.PalyaBetolt(jo.c_str()), TGAImg::OK);
        EXPECT_EQ(kep.Load(nev), TGAImg::NINCS_FAJL);
        EXPECT_EQ(kep.GetImg(), nullptr);
        EXPECT_EQ(kep.GetPalette(), nullptr);
        EXPECT_EQ(kep.GetID(), 0u);
    }
}

// Depths the upload cannot take are refused before any texture is made.
TEST_F(TgaFajl, MasMelysegElutasitva) {
    tga_fejlec f = Igazszin(4, 4, 16);
    const std::string ut = Ir("m16.tga", Nyers(f));
    TGAImg kep;
    EXPECT_EQ(kep.Load(ut.c_str()), TGAImg::NEM_TAMOGATOTT);
    EXPECT_EQ(kep.GetID(), 0u);
    // The read that makes no texture gives the same code, so the refusal does not depend on the
    // upload.
    EXPECT_EQ(kep.PalyaBetolt(ut.c_str()), TGAImg::NEM_TAMOGATOTT);
}

// What Load uploads, read back through a quad that covers the texture texel for texel.
