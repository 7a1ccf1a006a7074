#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files.h"
#include "game/ablak.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/jatekos.h"
#include "objects/rajz_seged.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "services/kiosztas.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// The first four numbers are a corner and a size: the panel covers x from 304 to 304 + 416 - 1 =
// 719 and y from 261 to 261 + 246 - 1 = 506, the limits the pixel checks below rely on.
const float ABLAK[6] = {304, 261, 416, 246, 29, 0};

// Every character gets its own pattern, so a wrong text shows.
bool Mintas(int kod, int cx, int cy) { return ((kod * 7 + cx * 3 + cy * 5) % 4) == 0 || (cx + cy + kod) % 7 == 0; }
// A block in the middle of every cell but the space's.
bool Kocka(int kod, int cx, int cy) { return kod != ' ' && cx >= 3 && cx <= 4 && cy >= 2 && cy <= 5; }

struct sor {
    std::string szoveg;
    double x, y, suruseg, cella;
    float r, g, b;
};

class Ablak : public testing::Test {
protected:
    void SetUp() override {
        GL_KORNYEZET_KELL();
        teszt::OraBe(100);
        ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya(), true));
    }
    // Runs after a failed ASSERT too, so the textures and the test clock do not reach the next
    // test.
    void TearDown() override {
        TexturaFelszabadit();
        teszt::OraKi();
    }
    void Font(bool (*jel)(int, int, int)) { teszt::TexturakBetolt(teszt::Betukep(jel)); }

    // The panel alone, then the lines by hand: what the window must look like.
    std::vector<std::uint8_t> Vart(const std::vector<sor>& sorok) {
        // Both pictures start from the same GL state, so nothing left by an earlier drawing can
        // make them differ.
        teszt::GlAlapallapot();
        ablak ures(ABLAK);
        ures.Rajzol();
        // The panel leaves texturing on and polygons filled, which PanelEsSzurkeKeret checks, so
        // the text needs only its font bound here.
        TexturaKot(TX_BETU);
        for (const auto& s : sorok) {
            RajzSzin(s.r, s.g, s.b);
            szoveg_kiir(s.szoveg.c_str(), s.x, s.y, s.suruseg, s.cella, s.cella);
        }
        return teszt::Kep();
    }
    std::vector<std::uint8_t> Rajz(ablak& _a) {
        teszt::GlAlapallapot();
        _a.Rajzol();
        return teszt::Kep();
    }

    // As a member it is built before SetUp writes the map and destroyed after TearDown.
    teszt::munka_konyvtar mk{"ablak"};
};

TEST_F(Ablak, PanelEsSzurkeKeret) {
    Font(Kocka);
    ablak a(ABLAK);
    teszt::GlAlapallapot();
    a.Rajzol();
    const auto panel = teszt::Pixel(500, 400);
    EXPECT_EQ(panel[0], 40);
    EXPECT_EQ(panel[1], 80);
    EXPECT_EQ(panel[2], 160);
    EXPECT_EQ(teszt::Pixel(304, 261)[2], 160);
    EXPECT_EQ(teszt::Pixel(719, 506)[2], 160);
    // A grey, untextured line just outside each edge, nothing beyond it.
    auto szurke = [](std::array<std::uint8_t, 4> p) { return p[0] == 47 && p[1] == 47 && p[2] == 47; };
    // A line along an edge may land on either of two neighbouring pixel rows or columns, so one
    // grey pixel of the two is enough on each side.
    EXPECT_TRUE(szurke(teszt::Pixel(500, 260)) || szurke(teszt::Pixel(500, 259)));
    EXPECT_TRUE(szurke(teszt::Pixel(500, 507)) || szurke(teszt::Pixel(500, 508)));
    EXPECT_TRUE(szurke(teszt::Pixel(303, 400)) || szurke(teszt::Pixel(302, 400)));
    EXPECT_TRUE(szurke(teszt::Pixel(720, 400)) || szurke(teszt::Pixel(721, 400)));
    EXPECT_EQ(teszt::Pixel(500, 256)[0], 0);
    EXPECT_EQ(teszt::Pixel(298, 400)[0], 0);
    // Left as the text needs it: textured, filled.
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint mod[2];
    glGetIntegerv(GL_POLYGON_MODE, mod);
    EXPECT_EQ(mod[0], GL_FILL);
}

TEST_F(Ablak, AzEgyJatekosAblakokSzovegeiAzAsztalSzerint) {
    Font(Mintas);
    struct eset {
        const char* nev;
        std::function<ablak*()> uj;
        std::vector<sor> sorok;
    };
    const eset esetek[] = {
        {"start", [] { return new ablak_1(ABLAK); },
         {{"Press enter to start the game! ", 320, 290, 12, 23, 1, 1, 1},
          {"Turn to left: Left cursor ", 340, 380, 10, 19, 0.559f, 1, 0.5f},
          {"Turn to right: Right cursor ", 340, 410, 10, 19, 0.559f, 1, 0.5f}}},
        {"failure", [] { return new ablak_2(ABLAK); },
         {{"You failed this map! ", 320, 300, 12, 23, 1, 0.3254f, 0.3254f},
          {"Press enter to continue! ", 340, 400, 12, 19, 1, 1, 1},
          {"Press r to play again! ", 340, 430, 12, 19, 1, 1, 1}}},
        {"success", [] { return new ablak_3(ABLAK); },
         {{"Congratulations! ", 410, 300, 12, 23, 0.559f, 1, 0.5f},
          {"You completed this map! ", 370, 340, 12, 23, 0.559f, 1, 0.5f},
          {"Press enter to continue! ", 350, 440, 12, 19, 1, 1, 1}}},
    };
    for (const auto& e : esetek) {
        // The test owns the window that uj returns; the picture is a copy, so the window can go
        // before the comparison.
        ablak* a = e.uj();
        const auto kep = Rajz(*a);
        delete a;
        EXPECT_TRUE(kep == Vart(e.sorok)) << e.nev;
    }
}

// A one-player result window adds the round's score and the level's best
// (this round's when it is higher), centred in player 1's yellow; without a
// round, the design's lines alone.
TEST_F(Ablak, AzEredmenyablakokAPontotEsALegjobbatIrjak) {
    Font(Mintas);
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
    struct eset {
        int legjobb;  // in the file beforehand, -1 none
        const char* pont_sor;
    } esetek[] = {{-1, "Score: 7   Best: 7 "}, {40, "Score: 7   Best: 40 "}, {3, "Score: 7   Best: 7 "}};
    for (const eset& e : esetek) {
        std::remove("legjobb.dat");
        if (e.legjobb >= 0) {
            ASSERT_TRUE(teszt::FajlIr("legjobb.dat", {1, 0, 0, 0, 1, 0, 0, 0, static_cast<std::uint8_t>(e.legjobb), 0, 0, 0}));
        }
        alkalmazas alk;
        alk.UjJatek(1);
        alk.Jatekos1()->PontNovel(3);
        alk.Jatekos1()->PontNovel(23);
        ASSERT_EQ(alk.Jatekos1()->Pont(), 7);
        EXPECT_EQ(PontSzoveg(&alk), e.pont_sor);
        const double x = 512 - (static_cast<double>(std::string(e.pont_sor).size() - 2) * 12 + 19) / 2;
        ablak_2 v(ABLAK);
        v.AlkBeallit(&alk);
        EXPECT_TRUE(Rajz(v) == Vart({{"You failed this map! ", 320, 300, 12, 23, 1, 0.3254f, 0.3254f},
                                     {e.pont_sor, x, 350, 12, 19, 0.941f, 0.941f, 0.745f},
                                     {"Press enter to continue! ", 340, 400, 12, 19, 1, 1, 1},
                                     {"Press r to play again! ", 340, 430, 12, 19, 1, 1, 1}}))
            << e.pont_sor;
        ablak_3 ny(ABLAK);
        ny.AlkBeallit(&alk);
        EXPECT_TRUE(Rajz(ny) == Vart({{"Congratulations! ", 410, 300, 12, 23, 0.559f, 1, 0.5f},
                                      {"You completed this map! ", 370, 340, 12, 23, 0.559f, 1, 0.5f},
                                      {e.pont_sor, x, 390, 12, 19, 0.941f, 0.941f, 0.745f},
                                      {"Press enter to continue! ", 350, 440, 12, 19, 1, 1, 1}}))
            << e.pont_sor;
    }
}

// While sound is muted a small sign stands in the bottom-right corner of every
// screen; nothing there otherwise.
TEST_F(Ablak, NemitvaAJelASarokban) {
    Font(Kocka);
    alkalmazas alk;  // the first logo
    for (const bool nema : {false, true}) {
        HangNemaJel() = nema;
        teszt::GlAlapallapot();
        alk.Fut();
        const auto hangszoro = teszt::Pixel(976, 747);
        EXPECT_EQ(hangszoro[0] > 150, nema);
        const auto x = teszt::Pixel(990 + 13, 730 + 13);  // the middle of the x's cell
        EXPECT_EQ(x[0] > 150 && x[1] < 120, nema);
    }
    HangNemaJel() = false;
}

// A one-player round writes player 1's score where a two-player round does.
TEST_F(Ablak, EgyJatekosKorbenIsLatszikAPont) {
    Font(Kocka);
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
    alkalmazas alk;
    alk.UjJatek(1);
    alk.Hatter_lista()->Torol(nullptr, true);
    alk.FvTargy_lista()->Torol(nullptr, true);
    alk.Jatekos1()->PontNovel(3);  // 2
    teszt::GlAlapallapot();
    alk.Rajzol();
    // The block in the middle of the "2" cell (40 x 40 at (30, 30)), in yellow.
    const auto p = teszt::Pixel(30 + 17, 30 + 15);
    EXPECT_GT(p[0], 150);
    EXPECT_GT(p[1], 150);
    EXPECT_LT(p[2], p[0]);
}

struct meccs_eset {
    int p1_harmas, p1_otos, p2_harmas, p2_otos;  // PontNovel(3) gives 2, PontNovel(23) gives 5
    const char* eredmeny;
    const char* pontok;
};

TEST_F(Ablak, AMeccsEredmenyAPontokatHasonlitjaOssze) {
    Font(Mintas);
    // In the first case player one gets 2 + 5 + 5 = 12 points and player two 2 + 5 = 7. The second
    // case swaps them, and the last two are draws, with and without points.
    const meccs_eset esetek[] = {{1, 2, 1, 1, "Yellow player wins the match! ", "12 : 7 ?"},
                                 {1, 1, 1, 2, "Green player wins the match! ", "7 : 12 ?"},
                                 {0, 1, 0, 1, "The match is drawn! ", "5 : 5 ?"},
                                 {0, 0, 0, 0, "The match is drawn! ", "0 : 0 ?"}};
    for (const auto& e : esetek) {
        // A new alkalmazas for each case, so no points carry over from the one before.
        alkalmazas alk;
        alk.MultiplayerBe(true);
        alk.UjJatek(1);
        jatekos* j1 = alk.Jatekos1();
        jatekos* j2 = alk.Jatekos2();
        for (int i = 0; i < e.p1_harmas; ++i) j1->PontNovel(3);
        for (int i = 0; i < e.p1_otos; ++i) j1->PontNovel(23);
        for (int i = 0; i < e.p2_harmas; ++i) j2->PontNovel(3);
        for (int i = 0; i < e.p2_otos; ++i) j2->PontNovel(23);
        ablak_4 a(ABLAK);
        // The window reaches both players through this pointer, so it must be set before drawing.
        // alk is declared first and therefore outlives the window.
        a.AlkBeallit(&alk);
        const auto kep = Rajz(a);
        const std::vector<sor> sorok = {
            {e.eredmeny, 320, 300, 12, 23, 0.559f, 1, 0.5f},
            {e.pontok, 450, 350, 12, 23, 0.941f, 0.941f, 0.745f},
            {"Press enter to continue! ", 350, 400, 12, 19, 1, 1, 1},
            {"Press r to play again! ", 350, 430, 12, 19, 1, 1, 1}};
        EXPECT_TRUE(kep == Vart(sorok)) << e.pontok;
    }
}

// The score line shows its digits and colon; its closing question mark stays undrawn.
TEST_F(Ablak, AzUtolsoKarakterNemLatszik) {
    // Kocka lights one block for each character except the space, so the number of blocks is the
    // number of characters drawn. The other windows' lines end in a space, where an undrawn last
    // character would go unnoticed.
    Font(Kocka);
    alkalmazas alk;
    alk.MultiplayerBe(true);
    alk.UjJatek(1);
    alk.Jatekos1()->PontNovel(3);
    alk.Jatekos1()->PontNovel(36);
    alk.Jatekos1()->PontNovel(35);
    alk.Jatekos2()->PontNovel(23);
    alk.Jatekos2()->PontNovel(3);
    ablak_4 a(ABLAK);
    a.AlkBeallit(&alk);
    Rajz(a);
    // Count the lit blocks along the middle of the score line.
    int blokk = 0;
    bool elozo = false;
    for (int x = 440; x < 720; ++x) {
        // The cells of this line are 23 high, so 11 is their middle row, which crosses the blocks.
        const auto p = teszt::Pixel(x, 350 + 11);
        // The score's red is 0.941 * 255, about 240, and the panel's is 40, so 200 separates text
        // from background. A block is counted where dark turns to light, however wide it is.
        const bool vilagos = p[0] > 200;
        if (vilagos && !elozo) ++blokk;
        elozo = vilagos;
    }
    EXPECT_EQ(blokk, 4);  // "15 : 7 ?": 1, 5, : and 7; no question mark
}

struct kezdo_eset {
    std::vector<std::pair<muvelet, int>> kotes;  // over the default layout
    const char* sorok[3];
};

// With moved keys the start window names them where the game's words stand;
// keys at their defaults, and keys the window does not name, change nothing.
TEST_F(Ablak, AKezdoAblakAzAthelyezettKulcsokatNevezi) {
    Font(Mintas);
    // The second case sets belep to 13, its default, and moves two keys the window does not name,
    // so the text stays. In the last, a moved key reads "Right" and not "Right cursor", and code 0
    // reads "no key".
    const kezdo_eset esetek[] = {
        {{},
         {"Press enter to start the game! ", "Turn to left: Left cursor ", "Turn to right: Right cursor "}},
        {{{muvelet::j2_bal, 'Q'}, {muvelet::vissza, 8}, {muvelet::belep, 13}},
         {"Press enter to start the game! ", "Turn to left: Left cursor ", "Turn to right: Right cursor "}},
        {{{muvelet::belep, 32}, {muvelet::j1_bal, 'J'}, {muvelet::j1_jobb, 'L'}},
         {"Press Space to start the game! ", "Turn to left: J ", "Turn to right: L "}},
        {{{muvelet::j1_bal, 39}, {muvelet::j1_jobb, 0}},
         {"Press enter to start the game! ", "Turn to left: Right ", "Turn to right: no key "}},
    };
    for (const auto& e : esetek) {
        // Each case starts again from the default layout, so bindings of the previous case are
        // gone.
        kiosztas k = AlapKiosztas();
        for (const auto& b : e.kotes) k[b.first] = b.second;
        AktKiosztasBeallit(k);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ablak_1::Szoveg(i), e.sorok[i]);
        ablak_1 a(ABLAK);
        const auto kep = Rajz(a);
        EXPECT_TRUE(kep == Vart({{e.sorok[0], 320, 290, 12, 23, 1, 1, 1},
                                 {e.sorok[1], 340, 380, 10, 19, 0.559f, 1, 0.5f},
                                 {e.sorok[2], 340, 410, 10, 19, 0.559f, 1, 0.5f}}))
            << e.sorok[0] << e.sorok[1];
    }
    // The layout outlives the test, and the test of the single player windows expects the default
    // words.
    AktKiosztasBeallit(AlapKiosztas());
}

// A two-player round's start window names player 2's keys under player 1's
// lines, the moved ones by their names; a one-player round's shows none.
TEST_F(Ablak, AKetJatekosKezdoAblakAMasodikJatekosKulcsait) {
    Font(Mintas);
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
    const struct {
        bool ketten;
        int j2_bal, j2_jobb;
        const char* sor3;
        const char* sor4;
    } esetek[] = {
        {true, 'A', 'D', "Green player, left: A ", "Green player, right: D "},
        {true, 'Q', 39, "Green player, left: Q ", "Green player, right: Right "},
        {false, 'A', 'D', nullptr, nullptr},
    };
    for (const auto& e : esetek) {
        kiosztas k = AlapKiosztas();
        k[muvelet::j2_bal] = e.j2_bal;
        k[muvelet::j2_jobb] = e.j2_jobb;
        AktKiosztasBeallit(k);
        alkalmazas alk;
        alk.MultiplayerBe(e.ketten);
        alk.UjJatek(1);
        ablak_1 a(ABLAK);
        a.AlkBeallit(&alk);
        std::vector<sor> sorok = {{"Press enter to start the game! ", 320, 290, 12, 23, 1, 1, 1},
                                  {"Turn to left: Left cursor ", 340, 380, 10, 19, 0.559f, 1, 0.5f},
                                  {"Turn to right: Right cursor ", 340, 410, 10, 19, 0.559f, 1, 0.5f}};
        if (e.sor3) {
            EXPECT_EQ(ablak_1::Szoveg(3), e.sor3);
            EXPECT_EQ(ablak_1::Szoveg(4), e.sor4);
            sorok.push_back({e.sor3, 340, 445, 10, 19, 0.45f, 0.95f, 0.6f});
            sorok.push_back({e.sor4, 340, 475, 10, 19, 0.45f, 0.95f, 0.6f});
        }
        const auto kep = Rajz(a);
        EXPECT_TRUE(kep == Vart(sorok)) << e.ketten << e.j2_bal;
    }
    AktKiosztasBeallit(AlapKiosztas());
}

// A long key name is drawn narrower so that the line ends inside the panel
// (16 pixels from its right edge, as it starts 16 from the left), every
// character still there.
TEST_F(Ablak, HosszuKulcsnevIsAPanelenBelul) {
    Font(Kocka);
    kiosztas k = AlapKiosztas();
    k[muvelet::belep] = 8;
    AktKiosztasBeallit(k);
    ASSERT_EQ(ablak_1::Szoveg(0), "Press Backspace to start the game! ");
    ablak_1 a(ABLAK);
    Rajz(a);
    // The default comes back only after the window has been built and drawn with the moved key.
    AktKiosztasBeallit(AlapKiosztas());
    int blokk = 0, utolso = 0;
    bool elozo = false;
    // The scan goes on past the panel's right edge at 720, so a line running out of it would be
    // seen. The grey frame, at 47, stays below the limit of 200 and is not counted.
    for (int x = 304; x < 1024; ++x) {
        const bool vilagos = teszt::Pixel(x, 290 + 10)[0] > 200;
        if (vilagos && !elozo) ++blokk;
        if (vilagos) utolso = x;
        elozo = vilagos;
    }
    // 5 + 9 + 2 + 5 + 3 + 5 = 29 characters in the six words.
    EXPECT_EQ(blokk, 29);  // the letters and the "!"
    // 720 - 16 = 704 is the furthest the text may reach; the lower bound catches a line squeezed
    // far more than it needs.
    EXPECT_LE(utolso, 704);
    EXPECT_GT(utolso, 660);
}

}  // namespace
