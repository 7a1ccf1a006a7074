// The picture a joined or watching machine shows while its host is late,
// drawn on a real context: the whole screen black but for one line in the
// game's font, centred; and the game's next frame as it would be without it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/ablak.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"
#include "render/rajzolo.h"
#include "shell/varakozas.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// A block in the middle of every cell but the space's.
bool Kocka(int kod, int cx, int cy) { return kod != ' ' && cx >= 3 && cx <= 4 && cy >= 2 && cy <= 5; }

const float ABLAK[6] = {304, 261, 416, 246, 29, 0};

class Varakozas : public testing::Test {
protected:
    void SetUp() override {
        GL_KORNYEZET_KELL();
        teszt::TexturakBetolt(teszt::Betukep(Kocka));
    }
    void TearDown() override { TexturaFelszabadit(); }
    teszt::munka_konyvtar mk{"varakozas"};
};

TEST_F(Varakozas, FeketeKepEgySorral) {
    // Whatever the last frame left.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    VarakozasRajzol(7);
    const auto kep = teszt::Kep();

    teszt::GlAlapallapot();
    const char* s = "Waiting for the host... 7 s ";
    const double szeles = static_cast<double>(std::strlen(s) - 2) * 12 + 23;
    TexturaKot(TX_BETU);
    RajzSzin(1, 1, 1);
    szoveg_kiir(s, 512 - szeles / 2, 384 - 23.0 / 2, 12, 23, 23);
    EXPECT_TRUE(kep == teszt::Kep()) << "not the one line on black";

    // Lit in the line's band only, and there.
    int lit = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const std::uint8_t* p = &kep[(static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)) * 4];
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
            ++lit;
            EXPECT_TRUE(y >= 372 && y < 396 && x >= 340 && x < 684) << x << "," << y;
            if (lit > 20000) return;
        }
    EXPECT_GT(lit, 100);
}

// The frame after the wait is the frame it would have been.
TEST_F(Varakozas, UtanaAKepkockaUgyanaz) {
    ablak a(ABLAK);
    teszt::GlAlapallapot();
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    a.Rajzol();
    RajzUrit();
    const auto magaban = teszt::Kep();
    teszt::GlAlapallapot();
    VarakozasRajzol(3);
    RajzAllapotFelejt();
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    a.Rajzol();
    RajzUrit();
    EXPECT_TRUE(magaban == teszt::Kep());
}

}  // namespace
