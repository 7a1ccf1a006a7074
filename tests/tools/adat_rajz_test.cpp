// The game's data drawn as the game draws it: the font on the screen, and
// scenes of a round, the selector and the menu put together from the built
// pictures, whose contrasts are measured.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "render/megjelenites.h"
#include "render/tga.h"
#include "tamogatas/adat_png.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/tga_iro.h"

namespace {

const std::string ADAT = ZV_ADAT_DIR;

// The text drawing on real OpenGL with the real font: "T" shows its bar at the top.
TEST(Adat, BetukeszletAKepernyon) {
    GL_KORNYEZET_KELL();
    TGAImg k;
    ASSERT_EQ(k.Load((ADAT + "/textura/t8.tga").c_str()), TGAImg::OK);
    glBindTexture(GL_TEXTURE_2D, k.GetID());
    glColor3f(1, 1, 1);
    szoveg_kiir("T?", 100, 100, 64, 64, 64);
    int legjobb = 0, hol = -1;
    for (int y = 100; y < 164; ++y) {
        int s = 0;
        for (int x = 100; x < 164; ++x) s += teszt::Pixel(x, y)[0] > 128;
        if (s > legjobb) {
            legjobb = s;
            hol = y;
        }
    }
    EXPECT_GT(legjobb, 20);
    EXPECT_LT(hol, 132) << "the bar of T should be in the upper half";
}

struct kocka {
    unsigned s = 12345;
    int operator()(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<unsigned>(n));
    }
};

void Keveres(bool inverz) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    if (inverz) {
        glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
}

void Rajz(int tex, double x, double y, double w, double h, bool inverz, float r = 1, float g = 1, float b = 1,
          float a = 1, double szog = 0, bool kozepen = false, int kiterjedes = -2) {
    Keveres(inverz);
    glColor4f(r, g, b, a);
    glBindTexture(GL_TEXTURE_2D, textura[tex].GetID());
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
    if (szog != 0) glRotatef(static_cast<float>(szog), 0, 0, 1);
    const int t = kiterjedes == -2 ? tex : kiterjedes;
    if (kozepen) {
        teglalap(-w / 2, -h / 2, w, h, t, 0);
    } else {
        teglalap(0, 0, w, h, t, 0);
    }
    glPopMatrix();
}

void Szoveg(const char* s, double x, double y, double suruseg, double meret, float r = 1, float g = 1, float b = 1) {
    glBindTexture(GL_TEXTURE_2D, textura[TX_BETU].GetID());
    glColor3f(r, g, b);
    szoveg_kiir(s, x, y, suruseg, meret, meret);
}

void Kijelzo(double x, double y, double w, double h, float r, float g, float b, double szazalek, bool szammal) {
    glColor3f(r, g, b);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textura[i == 0 ? TX_KIJELZO_KERET : TX_KIJELZO_TOLTES].GetID());
        glPushMatrix();
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
        teglalap(0, 0, i == 0 ? w : szazalek / 100 * w, h, i == 0 ? TX_KIJELZO_KERET : TX_KIJELZO_TOLTES, 0);
        glPopMatrix();
    }
    if (szammal) {
        char t[100];
        std::snprintf(t, sizeof t, "%d ?", static_cast<int>(szazalek));
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        Szoveg(t, x + w + 20, y, 19, 20);
    }
}

void Korvonal(double x, double y, double w, double h, float v) {
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(v, v, v);
    glPushMatrix();
    glTranslatef(static_cast<float>(x - 1), static_cast<float>(y - 1), 0);
    teglalap(0, 0, w + 2, h + 2, -1, 0);
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Kiment(const char* nev) {
    const char* hova = std::getenv("ZV_KEPEK");
    if (hova) {
        EXPECT_TRUE(teszt::PngIr(std::string(hova) + "/" + nev, 1024, 768, teszt::Kep()));
    }
}

int Fenyesseg(int x, int y) {
    const auto p = teszt::Pixel(x, y);
    return p[0] + p[1] + p[2];
}

class Jelenet : public ::testing::Test {
protected:
    void SetUp() override {
        GL_KORNYEZET_KELL();
        // The game finds its data by relative names.
        char hol[4096];
        ASSERT_NE(getcwd(hol, sizeof hol), nullptr);
        regi = hol;
        ASSERT_EQ(chdir(ADAT.c_str()), 0);
        TexturaBetolt();
        ASSERT_EQ(textura_db, TEXTURA_SZAM);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        TexturaFelszabadit();
        if (!regi.empty()) {
            EXPECT_EQ(chdir(regi.c_str()), 0);
        }
    }
    std::string regi;
};

// A round of level 12 with its start window: background, world, items, a trail with
// the shield up, explosions of both kinds, gauges, score and window text.
TEST_F(Jelenet, Jatek) {
    kocka k;
    TGAImg terkep;
    ASSERT_EQ(terkep.PalyaBetolt("palya/p12.tga"), TGAImg::OK);
    const unsigned char* t = terkep.GetImg() + 24 * 32 * 4;
    const float tr = t[0] / 255.0f, tg = t[1] / 255.0f, tb = t[2] / 255.0f;
    for (int i = 0; i < 820; ++i) {
        const int x = k(1024), y = k(768), s = k(i < 800 ? 6 : 20);
        Rajz(TX_CSILLAG, x, y, s, s, false);
    }
    for (int i = 0; i < 10; ++i) {
        const int x = k(1024), y = k(768), s = 100 + k(412);
        const float r = k(1000) / 1000.0f + tr - 0.5f, g = k(1000) / 1000.0f + tg - 0.5f, b = k(1000) / 1000.0f + tb - 0.5f;
        Rajz(TX_KOD, x - 200, y - 200, s, s, false, r, g, b, 1);
    }
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            const unsigned char* q = terkep.GetImg() + (r * 32 + c) * 4;
            const float x = 32.0f * c, y = 32.0f * r;
            if ((q[0] == 255 && q[1] == 0 && q[2] == 0) || (q[0] == 0 && q[1] == 0 && q[2] == 255)) {
                Rajz(TX_METEOR, x, y, 32, 32, true);
            } else if (q[0] == 255 && q[2] == 0 ? q[1] == 255 : (q[0] == 0 && q[1] == 255 && q[2] == 0)) {
                const bool sarga = q[0] == 255;
                const float pr = sarga ? 1.0f : 0.5f, pg = 1, pb = sarga ? 0.0f : 1.0f;
                Kijelzo(x + 32 * 0.04, y - 7, 32, 5, 0.9f, 0.2f, 0.2f, 70, false);
                Rajz(TX_BOLYGO_KULSO, x, y, 32 * 1.23, 32 * 1.23, false, pr, pg, pb, 1, 0, false, -1);
                Rajz(TX_BOLYGO, x, y, 32, 32, false, pr, pg, pb);
            } else if (q[0] == 0 && q[1] == 255 && q[2] == 255) {
                Rajz(TX_REPULO, x, y, 64, 45, true, 1, 1, 1, 1, k(360), true);
            }
        }
    }
    for (int i = 0; i < 4; ++i) Rajz(TX_CSILLAG, 300 + 40 * i, 150 + 12 * i, 25, 25, false, 1, 1, 0.5f);
    for (int i = 0; i < 30; ++i) Rajz(TX_ENERGIA, k(1024), k(768), 30, 30, true);
    for (int i = 0; i < 7; ++i) Rajz(TX_NAGY_ENERGIA, k(1024), k(768), 50, 50, true);
    for (int i = 0; i < 5; ++i) Rajz(TX_LASSABB + i, 620 + 40 * i, 690, 28, 28, true);
    // The craft's trail curving up from its start, brightest at its head.
    double x = 20, y = 400, irany = 0;
    for (int i = 0; i < 60; ++i) {
        x += std::cos(irany / 180 * 3.14159265) * 3;
        y += std::sin(irany / 180 * 3.14159265) * 3;
        irany -= 1.2;
        const float feny = static_cast<float>(std::exp(-(59 - i) * 0.06));
        Rajz(TX_CSILLAG, x, y, 20, 20, false, 0.941f, 0.941f, 0.745f, feny);
    }
    Rajz(TX_PAJZS, x - 5, y - 5, 30, 30, false, 1, 1, 0.7f, 0.6f);
    for (int i = 0; i < 50; ++i) {
        const double e = 0.6, m = k(80) * (1 - 0.4 * e);
        Rajz(TX_ROBBANAS, 700 + (k(4) - 2) * 14, 300 + (k(4) - 2) * 14, m, m, false, 1 - 0.1f * 0.4f, 1 - 0.55f * 0.4f, 0.2f * 0.4f,
             static_cast<float>(e));
        const double m2 = k(10);
        Rajz(TX_ROBBANAS_METEOR, 200 + (k(6) - 3) * 25, 600 + (k(6) - 3) * 25, m2, m2, true, 0.95f, 0.7f, 0.1f, 0.3f);
    }
    Kijelzo(30, 670, 161, 8, 0.9f, 0.2f, 0.2f, 80, true);
    Kijelzo(30, 700, 161, 8, 0.258f, 0.7803f, 1.0f, 64, true);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    Szoveg("128 ?", 30, 30, 19, 40, 0.941f, 0.941f, 0.745f);
    // The start window.
    Rajz(TX_ABLAK, 304, 261, 416, 246, true);
    Korvonal(304, 261, 416, 246, 0.184f);
    Szoveg("Press enter to start the game! ", 320, 290, 12, 23);
    Szoveg("Turn to left: Left cursor ", 340, 380, 10, 19, 0.559f, 1, 0.5f);
    Szoveg("Turn to right: Right cursor ", 340, 410, 10, 19, 0.559f, 1, 0.5f);
    Kiment("jatek.png");
    // The panel covers what lies under it: its inside stays a dark blue.
    const auto panel = teszt::Pixel(600, 480);
    EXPECT_GT(panel[2], panel[0]);
    EXPECT_LT(Fenyesseg(600, 480), 300);
    // The heading line is white text.
    int feher = 0;
    for (int yy = 290; yy < 313; ++yy)
        for (int xx = 320; xx < 700; ++xx) feher += Fenyesseg(xx, yy) > 600;
    EXPECT_GT(feher, 200);
}

// Relative luminance of a pixel read back (sRGB).
double Luminancia(const std::array<std::uint8_t, 4>& p) {
    auto lin = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
}

// Player 2's trail, as the game leaves it at the start of a round (energy 0, no
// glow), over a flat green as bright as the green nebulae: it still reads as a
// line several pixels wide, at the 3 : 1 contrast a graphic needs, near its head.
TEST_F(Jelenet, ZoldCsikZoldKodon) {
    glClearColor(0.1f, 0.42f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const double hatter = Luminancia(teszt::Pixel(10, 10));
    // 40 segments 3 px apart heading right; the newest (right end) faded once.
    const int db = 40;
    for (int i = 0; i < db; ++i) {
        const float feny = static_cast<float>(std::pow(1 - 0.0117 * 5, db - i));
        if (feny <= 0.1f) continue;
        Rajz(TX_CSILLAG, 300 + 3 * i, 390, 20, 20, false, 0.123f, 0.765f, 0.321f, feny);
    }
    const int fej = 300 + 3 * (db - 1) + 10;
    for (int x : {fej - 4, fej - 15, fej - 30}) {
        SCOPED_TRACE(x);
        int szeles = 0;
        for (int y = 385; y < 415; ++y)
            szeles += (Luminancia(teszt::Pixel(x, y)) + 0.05) / (hatter + 0.05) >= 3.0;
        EXPECT_GE(szeles, 5);
    }
    Kiment("csik.png");
}

// The level selector with its thumbnails, ticks, arrows and cursor.
TEST_F(Jelenet, Valaszto) {
    ASSERT_GE(p_textura_db, 12);
    Rajz(TX_CSIK, 10, 100, 887, 3, true);
    Rajz(TX_CIM, 40, 50, 230, 24, true);
    Rajz(TX_FEL_NYIL, 900, 175, 22, 22, true);
    Rajz(TX_LE_NYIL, 900, 650, 22, 22, true);
    Rajz(TX_SAV, 900, 197, 22, 453, true);
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + 295 * (i % 3), y = 210 + 232.5 * (i / 3);
        Keveres(true);
        glColor3f(1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, p_textura[i].GetID());
        glPushMatrix();
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
        teglalap(0, 0, 250, 187.5, i, 1);
        glPopMatrix();
        Korvonal(x, y, 250, 187.5, i == 4 ? 1.0f : 0.184f);
        if (i == 0 || i == 1) Rajz(TX_PIPA, x + 250 - 15, y + 187.5 - 15, 30, 30, true);
    }
    Rajz(TX_KURZOR, 500, 520, 23, 28, true);
    Kiment("valaszto.png");
    // The miniature fills its frame: no black band at the bottom of the thumbnail.
    EXPECT_GT(Fenyesseg(30 + 125, 210 + 185), 0);
    EXPECT_GT(Fenyesseg(30 + 248, 210 + 100), 0);
}

// The menu: backdrop box with drifting meteors and items, the demo craft's trail, title and items.
TEST_F(Jelenet, Menu) {
    kocka k;
    Rajz(TX_KIS_HATTER, 458, 254, 439, 408, true);
    for (int i = 0; i < 3; ++i) Rajz(TX_METEOR, 458 + 25 * i + 60, 400, 25, 25, true);
    for (int i = 0; i < 3; ++i) Rajz(TX_METEOR, 658, 500 + 25 * i, 25, 25, true);
    for (int i = 0; i < 8; ++i) Rajz(TX_ENERGIA, 458 + k(400), 254 + k(370), 30, 30, true);
    for (int i = 0; i < 3; ++i) Rajz(TX_NAGY_ENERGIA, 458 + k(390), 254 + k(350), 50, 50, true);
    Rajz(TX_GYORSABB, 800, 300, 22, 22, true);
    for (int i = 0; i < 40; ++i) {
        const float feny = static_cast<float>(std::exp(-(39 - i) * 0.08));
        Rajz(TX_CSILLAG, 478 + i * 2.8, 454 - i * 1.0, 20, 20, false, 0.941f, 0.941f, 0.745f, feny);
    }
    Rajz(TX_CSIK, 10, 100, 887, 3, true);
    Rajz(TX_CIM, 40, 50, 230, 24, true);
    const char* pontok[] = {"New game\n", "Back to the game\n", "Quit\n"};
    for (int a = 0; a < 3; ++a) {
        glEnable(GL_TEXTURE_2D);
        if (a == 0) {
            Szoveg(pontok[a], 30, 350 + 30 * a, 12, 21, 0.454f, 0.278f, 0.278f);
        } else {
            Szoveg(pontok[a], 30, 350 + 30 * a, 12, 21);
        }
    }
    Rajz(TX_KURZOR, 80, 392, 23, 28, true);
    Kiment("menu.png");
    // Inside the box the backdrop is dark but not black; the screen outside stays black.
    EXPECT_GT(Fenyesseg(470, 640), 0);
    EXPECT_EQ(Fenyesseg(300, 640), 0);
}

// ---- the maker -----------------------------------------------------------------


}  // namespace
