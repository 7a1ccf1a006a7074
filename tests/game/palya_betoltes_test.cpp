/*
 * Writes small level maps as TGA files into the fixture's working folder, has alkalmazas load them
 * by number and checks what lands in its object lists. A test paints cells with Kepont, saves them
 * with PalyaIr and calls ListaBetolt; Elemek then turns a list into a vector that can be indexed.
 * Maps the game must refuse go through UjJatek inside KilepoUzenetekAlatt, which yields the exit
 * codes and the error text. The fixture holds the clock at ORA, so places drawn from a clock seed
 * can be computed again here.
 */
#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "game/palya_betoltes_teszt.h"
#include "tamogatas/kor_tamogatas.h"
#include "tamogatas/null_platform.h"

namespace {

// One cell colour and the object expected from it; an irany below zero leaves the heading
// unchecked.
struct cella_eset {
    std::uint8_t r, g, b, a;
    int tipus;  // 0: nothing
    float w, h, irany;
};

// Cell (5, 7) must give an object at 5 * 32 = 160 and 7 * 32 = 224. Near misses such as 254,0,0
// must give nothing, so a colour has to match exactly, while alpha plays no part: 255,0,0 with
// alpha 0 is still type 3.
TEST_F(PalyaBetoltes, ACellaSzineDontiElAzObjektumot) {
    const cella_eset esetek[] = {
        {255, 0, 0, 255, 3, 32, 32, 0},    {255, 0, 0, 0, 3, 32, 32, 0},
        {0, 0, 255, 255, 3, 32, 32, 90},   {255, 255, 0, 255, 22, 32, 32, 0},
        {0, 255, 0, 255, 23, 32, 32, 0},   {0, 255, 255, 255, 35, 64, 45, -1},
        {255, 0, 1, 255, 0, 0, 0, 0},      {254, 0, 0, 255, 0, 0, 0, 0},
        {0, 0, 0, 255, 0, 0, 0, 0},        {255, 255, 255, 255, 0, 0, 0, 0},
        {0, 254, 255, 255, 0, 0, 0, 0},    {255, 0, 255, 255, 0, 0, 0, 0},
    };
    int n = 1;
    for (const auto& e : esetek) {
        teszt::tga_kep k = teszt::UresPalya();
        teszt::Kepont(k, 5, 7, e.r, e.g, e.b, e.a);
        ASSERT_TRUE(teszt::PalyaIr(n, k));
        alkalmazas a;
        a.ListaBetolt(n);
        EXPECT_EQ(a.AktPalya(), n);
        const auto v = Elemek(a.Terep_lista());
        const std::string nev = std::to_string(e.r) + "," + std::to_string(e.g) + "," + std::to_string(e.b);
        if (e.tipus == 0) {
            EXPECT_TRUE(v.empty()) << nev;
        } else {
            ASSERT_EQ(v.size(), 1u) << nev;
            EXPECT_EQ(v[0]->Tipus(), e.tipus) << nev;
            EXPECT_EQ(v[0]->X(), 160) << nev;
            EXPECT_EQ(v[0]->Y(), 224) << nev;
            EXPECT_EQ(v[0]->W(), e.w) << nev;
            EXPECT_EQ(v[0]->H(), e.h) << nev;
            if (e.irany >= 0) {
                EXPECT_EQ(v[0]->Irany(), e.irany) << nev;
            }
        }
        ++n;
    }
}

// The cell at (31, 23) is painted first, yet comes third in the list: the order follows the map's
// rows, not the Kepont calls.
TEST_F(PalyaBetoltes, AzObjektumokSoronkentBalrolJobbraKerulnekAListaba) {
    teszt::tga_kep k = teszt::UresPalya();
    teszt::Kepont(k, 31, 23, 0, 255, 255);
    teszt::Kepont(k, 3, 2, 255, 255, 0);
    teszt::Kepont(k, 4, 2, 0, 0, 255);
    teszt::Kepont(k, 0, 24, 255, 0, 0);  // the tint pixel is a cell too, below the screen
    ASSERT_TRUE(teszt::PalyaIr(1, k));
    alkalmazas a;
    a.ListaBetolt(1);
    const auto v = Elemek(a.Terep_lista());
    ASSERT_EQ(v.size(), 4u);
    // Cell indexes times 32: (3, 2) gives 96, 64 and (31, 23) gives 992, 736. Row 24 lands at 768.
    const struct { int tipus; float x, y; } vart[] = {{22, 96, 64}, {3, 128, 64}, {35, 992, 736}, {3, 0, 768}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i]->Tipus(), vart[i].tipus) << i;
        EXPECT_EQ(v[i]->X(), vart[i].x) << i;
        EXPECT_EQ(v[i]->Y(), vart[i].y) << i;
    }
    const float h = v[2]->Irany();
    EXPECT_EQ(h, static_cast<int>(h));
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 360);
}

// An empty map still gets its scenery: 800 + 20 squares of type 2 and 10 nebulae of type 4 make
// 830, and 30 of type 9, 7 of type 16 and one more make 38. Other tests index the lists by these
// positions, so a new count or order breaks them too.
TEST_F(PalyaBetoltes, HatterEsTargyakSzamaEsFajtaja) {
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
    alkalmazas a;
    a.ListaBetolt(1);
    const auto h = Elemek(a.Hatter_lista());
    ASSERT_EQ(h.size(), 830u);
    for (int i = 0; i < 830; ++i) {
        EXPECT_EQ(h[i]->Tipus(), i < 820 ? 2 : 4) << i;
        EXPECT_EQ(h[i]->W(), h[i]->H()) << i;
        // Limits the side must stay under: a nebula's is 100 + draw % 412, so 511 at most.
        const float legfeljebb = i < 800 ? 6 : i < 820 ? 20 : 512;
        EXPECT_LT(h[i]->W(), legfeljebb) << i;
    }
    const auto t = Elemek(a.FvTargy_lista());
    ASSERT_EQ(t.size(), 38u);
    for (int i = 0; i < 37; ++i) EXPECT_EQ(t[i]->Tipus(), i < 30 ? 9 : 16) << i;
    EXPECT_GE(t[37]->Tipus(), 17);
    EXPECT_LE(t[37]->Tipus(), 21);
    EXPECT_EQ(t[0]->W(), 30);
    EXPECT_EQ(t[30]->W(), 50);
    EXPECT_EQ(t[37]->W(), 28);

    a.ListaTorol();
    EXPECT_TRUE(a.Hatter_lista()->Ures());
    EXPECT_TRUE(a.FvTargy_lista()->Ures());
    EXPECT_TRUE(a.Terep_lista()->Ures());
}

// The generator is reseeded from the clock before the nebulae, the energy items
// and the large ones: within one second they all start from the same numbers.
TEST_F(PalyaBetoltes, AzUjravetesekAzOraMasodperceibolIndulnak) {
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
    alkalmazas a;
    a.ListaBetolt(1);
    const auto h = Elemek(a.Hatter_lista());
    const auto t = Elemek(a.FvTargy_lista());
    // Element 0 is the first of type 9 and element 30 the first of type 16; equal places mean that
    // both runs began with the same draws.
    EXPECT_EQ(t[30]->X(), t[0]->X());
    EXPECT_EQ(t[30]->Y(), t[0]->Y());
    // Nebulae are shifted by -200 on both axes: if the first draw % 1024 were 300, nebula 820
    // would stand at 100 and item 0 at 300.
    EXPECT_EQ(t[0]->X(), h[820]->X() + 200);
    EXPECT_EQ(t[0]->Y(), h[820]->Y() + 200);

    // The same seed replays the loader's draws. A nebula takes seven, in this order: x, y, size,
    // three colours and one in the constructor. One draw more or less in the loader would shift
    // the nebulae after it.
    VeletlenVet(static_cast<unsigned>(ORA));
    for (int i = 820; i < 830; ++i) {
        const int x = Veletlen() % 1024;
        const int y = Veletlen() % 768;
        const int s = 100 + Veletlen() % 412;
        for (int c = 0; c < 4; ++c) (void)Veletlen();  // the colours, then the constructor's own
        EXPECT_EQ(h[i]->X(), x - 200) << i;
        EXPECT_EQ(h[i]->Y(), y - 200) << i;
        EXPECT_EQ(h[i]->W(), s) << i;
    }
}

// Maps smaller than the screen are read as far as they go, never past their pixels.
TEST_F(PalyaBetoltes, KisTerkepNemOlvasTulAKepen) {
    // Each map has its object in its last pixel, (31, 9) or (0, 0), so finding it shows that the
    // rows present are read to the end. Neither map reaches row 24 with the tint pixel, and the
    // scenery still has its full count.
    teszt::tga_kep k10 = teszt::UresPalya(32, 10);
    teszt::Kepont(k10, 31, 9, 255, 0, 0);
    teszt::tga_kep k1 = teszt::UresPalya(1, 1);
    teszt::Kepont(k1, 0, 0, 0, 0, 255);
    int n = 1;
    for (const auto* k : {&k10, &k1}) {
        ASSERT_TRUE(teszt::PalyaIr(n, *k));
        alkalmazas a;
        a.ListaBetolt(n);
        EXPECT_EQ(Elemek(a.Terep_lista()).size(), 1u) << n;
        EXPECT_EQ(Elemek(a.Hatter_lista()).size(), 830u) << n;
        EXPECT_EQ(Elemek(a.FvTargy_lista()).size(), 38u) << n;
        ++n;
    }
}

struct rossz_terkep_eset {
    const char* nev;
    std::vector<std::uint8_t> fajl;
    const char* miert;
};

// A map that cannot be decoded into cells, or is larger than a level map may
// be, ends the game as a missing one does; it is never a level without
// objects, which the first Enter would win and record.
TEST_F(PalyaBetoltes, RosszTerkepSzintHibavalAllLe) {
    // Complete for its own depth, 32 * 25 * 3 = 2400 bytes, so the refusal comes from the depth
    // and not from missing pixels.
    teszt::tga_kep k24 = teszt::UresPalya();
    k24.bpp = 24;
    k24.pixel.assign(32 * 25 * 3, 0);
    teszt::tga_kep meteor = teszt::UresPalya();
    teszt::Kepont(meteor, 2, 12, 255, 0, 0);
    auto csonka = [](std::vector<std::uint8_t> b) {
        b.resize(b.size() / 2);
        return b;
    };
    const std::vector<std::uint8_t> szines(32 * 25, 1);
    const std::vector<std::uint8_t> paletta(768, 255);
    constexpr int N = 512;  // a square of the most cells a map may have
    static_assert(N * N == alkalmazas::PALYA_CELLAK);
    const char* dekodolhatatlan = "cannot be read: it is not a whole 32-bit TGA picture";
    const char* nagy = "cells; a level map may have at most 262144 cells";
    // The oversize maps pass the limit of 262144 narrowly: 10486 columns of 25 rows make 262150
    // cells, and 8193 rows of 32 columns make 262176.
    const rossz_terkep_eset esetek[] = {
        {"empty", {}, dekodolhatatlan},
        {"cut short", csonka(teszt::TgaBajtok(meteor)), dekodolhatatlan},
        {"run-length cut short", csonka(teszt::TgaBajtok(meteor, true, true)), dekodolhatatlan},
        {"not a picture", {'l', 'e', 'v', 'e', 'l', ' ', '1', '\n'}, dekodolhatatlan},
        {"24-bit", teszt::TgaBajtok(k24), dekodolhatatlan},
        {"colour-mapped", teszt::SzinesBajtok(32, 25, szines, paletta), dekodolhatatlan},
        {"too wide", teszt::TgaBajtok(teszt::UresPalya(N * N / 25 + 1, 25)), nagy},
        {"too high", teszt::TgaBajtok(teszt::UresPalya(32, N * N / 32 + 1)), nagy},
        // A header of random bytes: no size to speak of, so no picture.
        {"negative size", teszt::Fejlec({0, 0, 2, 0, 0, 0, 0, 0, 0xc79d, 0x5ab2, 32, 0x20}), dekodolhatatlan},
        // Judged by the header alone: nothing is allocated for what it claims.
        {"too large, header only", teszt::Fejlec({0, 0, 2, 0, 0, 0, 0, 0, 30000, 30000, 32, 0x20}), nagy},
    };
    std::filesystem::create_directories("palya");
    int n = 1;
    for (const auto& e : esetek) {
        ASSERT_TRUE(teszt::FajlIr("palya/p" + std::to_string(n) + ".tga", e.fajl)) << e.nev;
        alkalmazas a;
        std::string hiba;
        EXPECT_EQ(teszt::KilepoUzenetekAlatt([&] { a.UjJatek(n); }, hiba), std::vector<int>{1}) << e.nev;
        EXPECT_TRUE(std::regex_search(hiba, std::regex(std::string("Level Error: The level map palya/p") +
                                                        std::to_string(n) + "\\.tga .*" + e.miert)))
            << e.nev << ": " << hiba;
        // Nothing of the map is loaded: the loop ends before the round runs.
        EXPECT_TRUE(a.Terep_lista()->Ures()) << e.nev;
        ++n;
    }
    // The largest map allowed is read whole.
    teszt::tga_kep legnagyobb = teszt::UresPalya(N, N);
    // With just the last pixel set, the object at 32 * 511 = 16352 appears only if the reading
    // reached the end.
    teszt::Kepont(legnagyobb, N - 1, N - 1, 255, 0, 0);
    ASSERT_TRUE(teszt::PalyaIr(n, legnagyobb));
    alkalmazas a;
    a.ListaBetolt(n);
    const auto v = Elemek(a.Terep_lista());
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->X(), 32 * (N - 1));
    // The cap is on the cells, not on each side: a long strip plays.
    teszt::tga_kep csik = teszt::UresPalya(600, 25);
    // 600 columns is more than N, but 600 * 25 = 15000 cells is far below the limit.
    teszt::Kepont(csik, 599, 24, 255, 0, 0);
    ASSERT_TRUE(teszt::PalyaIr(n + 1, csik));
    alkalmazas b;
    b.ListaBetolt(n + 1);
    const auto w = Elemek(b.Terep_lista());
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->X(), 32 * 599);
}

// Map 2 exists for both modes, and only the one written with true has an object, so a count of one
// tells which file was read. MultiplayerBe has to come before ListaBetolt.
TEST_F(PalyaBetoltes, KetjatekosMapaAMultiPalyakKozul) {
    teszt::tga_kep k = teszt::UresPalya();
    teszt::Kepont(k, 1, 1, 255, 0, 0);
    ASSERT_TRUE(teszt::PalyaIr(2, k, true));
    ASSERT_TRUE(teszt::PalyaIr(2, teszt::UresPalya()));
    alkalmazas a;
    a.MultiplayerBe(true);
    a.ListaBetolt(2);
    EXPECT_EQ(Elemek(a.Terep_lista()).size(), 1u);
}

// A flyer knows the application: its shots land in the world list.
TEST_F(PalyaBetoltes, ARepuloLoveseiAVilagListabaKerulnek) {
    teszt::tga_kep k = teszt::UresPalya();
    teszt::Kepont(k, 10, 10, 0, 255, 255);
    ASSERT_TRUE(teszt::PalyaIr(1, k));
    alkalmazas a;
    a.ListaBetolt(1);
    a.Terep_lista()->ListaMozgat();  // starts the flyer's pause
    // The fixture holds the clock still, so the pause can end only when the test moves it.
    teszt::OraLeptet(10);
    bool lovedek = false;
    for (int i = 0; i < 200 && !lovedek; ++i) {
        a.Terep_lista()->ListaMozgat();
        for (terep* o : Elemek(a.Terep_lista())) lovedek = lovedek || o->Tipus() == 36;
    }
    EXPECT_TRUE(lovedek);
}

struct hianyzo_eset {
    bool multi;
    int palya;
    const char* minta;
};

// No map is written here. Each mode must look in its own folder, name the path it missed and exit
// once, with code 1.
TEST_F(PalyaBetoltes, HianyzoTerkepUzenettelEsEgyesKoddalAllLe) {
    const hianyzo_eset esetek[] = {{false, 7, "Level Error: .*palya/p7\\.tga"},
                                   {true, 3, "Level Error: .*multi_palya/p3\\.tga"}};
    for (const auto& e : esetek) {
        alkalmazas a;
        a.MultiplayerBe(e.multi);
        std::string hiba;
        EXPECT_EQ(teszt::KilepoUzenetekAlatt([&] { a.UjJatek(e.palya); }, hiba), std::vector<int>{1});
        EXPECT_TRUE(std::regex_search(hiba, std::regex(e.minta))) << hiba;
    }
}

}  // namespace
