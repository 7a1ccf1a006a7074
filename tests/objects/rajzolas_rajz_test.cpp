// The objects' drawing against real OpenGL: where the pictures land, which way
// they face, and what the gauges and the shield show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "files.h"
#include "objects/jatekos.h"
#include "objects/kijelzo.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "render/textura_index.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/kor_tamogatas.h"
#include "tamogatas/proba_texturak.h"

namespace {

using szin = std::array<std::uint8_t, 3>;

szin Szin(int x, int y) {
    const auto p = teszt::Pixel(x, y);
    return {p[0], p[1], p[2]};
}

constexpr szin FEKETE = {0, 0, 0};
constexpr std::uint8_t PIROS[3] = {255, 0, 0};
constexpr std::uint8_t ZOLD[3] = {0, 255, 0};
constexpr std::uint8_t KEK[3] = {0, 0, 255};
constexpr std::uint8_t FEHER[3] = {255, 255, 255};

struct pont_szin {
    int x, y;
    szin vart;
};

// Something drawn at the pixel (its exact colour at a picture's edge depends on
// the texture filtering).
void Rajzolt(const std::vector<std::array<int, 2>>& pontok, const char* mi) {
    for (const auto& p : pontok) {
        const szin s = Szin(p[0], p[1]);
        EXPECT_GT(s[0] + s[1] + s[2], 100) << mi << " at (" << p[0] << ", " << p[1] << ")";
    }
}

void Ellenoriz(const std::vector<pont_szin>& pontok, const char* mi) {
    for (const auto& p : pontok) {
        const szin s = Szin(p.x, p.y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(s[c], p.vart[c], 2) << mi << " at (" << p.x << ", " << p.y << ") channel " << c;
    }
}

class Rajzolas : public ::testing::Test {
protected:
    void SetUp() override { idotartam = 0.0117; }
};

TEST_F(Rajzolas, RepuloKozepreIgazitvaEsAFejlecevelElforgatva) {
    GL_KORNYEZET_KELL();
    teszt::proba_texturak tx;
    // Four quarters, alpha 0: the inverted blend draws them fully.
    tx.Kep(TX_REPULO, teszt::Negyedek(16, PIROS, ZOLD, KEK, FEHER));
    ASSERT_TRUE(tx.Betolt());
    const szin p{255, 0, 0}, z{0, 255, 0}, k{0, 0, 255}, f{255, 255, 255};

    const float t[6] = {100, 100, 64, 45, 35, 0};
    repulo r(t);
    r.Rajzol();
    // Box 68..132 x 77.5..122.5, quarters met at (100, 100).
    Ellenoriz({{84, 88, p}, {116, 88, z}, {84, 111, k}, {116, 111, f},
               {67, 100, FEKETE}, {132, 100, FEKETE}, {100, 76, FEKETE}, {100, 123, FEKETE}},
              "heading 0");
    Rajzolt({{68, 78}, {131, 78}, {68, 121}, {131, 121}}, "heading 0");

    teszt::GlAlapallapot();
    const float t90[6] = {100, 100, 64, 45, 35, 90};
    repulo r90(t90);
    r90.Rajzol();
    // A quarter turn clockwise about (100, 100): box 77.5..122.5 x 68..132; the
    // top-left quarter now lies top right, the top-right one bottom right.
    Ellenoriz({{111, 84, p}, {111, 116, z}, {88, 84, k}, {88, 116, f},
               {76, 100, FEKETE}, {123, 100, FEKETE}, {100, 67, FEKETE}, {100, 132, FEKETE}},
              "heading 90");
    Rajzolt({{78, 68}, {121, 68}, {78, 131}, {121, 131}}, "heading 90");
}

TEST_F(Rajzolas, BolygoKulsoRetegeEsKijelzoje) {
    GL_KORNYEZET_KELL();
    teszt::proba_texturak tx;
    tx.Kep(TX_BOLYGO_KULSO, teszt::Egyszinu(8, 8, 0, 0, 255, 255));
    tx.Kep(TX_BOLYGO, teszt::Egyszinu(8, 8, 255, 0, 0, 255));
    tx.Kep(TX_KIJELZO_KERET, teszt::Egyszinu(8, 8, 255, 255, 255, 0));
    tx.Kep(TX_KIJELZO_TOLTES, teszt::Egyszinu(8, 8, 255, 255, 255, 0));
    ASSERT_TRUE(tx.Betolt());

    // The circling planet's colour is (0.5, 1, 1): the outer layer shows blue,
    // the main picture adds half red over the planet's own 32 x 32.
    const float t[7] = {200, 300, 32, 32, 23, 0, 1};
    bolygo b(t);
    b.Rajzol();
    const szin kulso{0, 0, 255}, fo{128, 0, 255}, mero{230, 51, 51};
    Ellenoriz({{200, 300, fo}, {231, 331, fo}, {233, 333, kulso}, {238, 338, kulso},
               {238, 301, kulso}, {201, 338, kulso},
               {239, 338, FEKETE}, {238, 339, FEKETE}, {199, 310, FEKETE}},
              "outer layer to (239.36, 339.36)");
    // The gauge at (201.28, 293), 32 x 5, full.
    Ellenoriz({{201, 293, mero}, {232, 297, mero}, {200, 295, FEKETE}, {233, 295, FEKETE},
               {216, 292, FEKETE}, {216, 298, FEKETE}},
              "gauge");
}

TEST_F(Rajzolas, KijelzoToltesEsSzama) {
    GL_KORNYEZET_KELL();
    teszt::proba_texturak tx;
    tx.Kep(TX_KIJELZO_KERET, teszt::Egyszinu(8, 8, 64, 64, 64, 0));
    tx.Kep(TX_KIJELZO_TOLTES, teszt::Egyszinu(8, 8, 255, 255, 255, 0));
    tx.Kep(TX_BETU, teszt::Egyszinu(16, 16, 255, 255, 255, 255));
    ASSERT_TRUE(tx.Betolt());
    const szin keret{64, 64, 64}, toltes{255, 255, 255};

    struct eset {
        float szazalek;
        int utolso_toltott;  // -1: no fill at all
        int szamjegyek;      // characters drawn after the bar: digits and a space
    };
    for (const eset& e : {eset{0, -1, 2}, eset{37.5f, 89, 3}, eset{100, 190, 4}}) {
        teszt::GlAlapallapot();
        const float t[8] = {30, 670, 161, 8, 1, 1, 1, e.szazalek};
        kijelzo k(t);
        k.Rajzol();
        // The fill ends at 30 + 161 * value / 100 (37.5: at 90.375).
        std::vector<pont_szin> pontok = {{30, 674, e.utolso_toltott >= 30 ? toltes : keret},
                                         {190, 674, e.utolso_toltott >= 190 ? toltes : keret},
                                         {191, 674, FEKETE}, {30, 678, FEKETE}};
        if (e.utolso_toltott > 0) {
            pontok.push_back({e.utolso_toltott, 671, toltes});
            if (e.utolso_toltott < 190) pontok.push_back({e.utolso_toltott + 1, 671, keret});
        }
        // The number: 20 x 20 cells from x = 211, 19 apart, top at y = 670.
        const int vege = 211 + (e.szamjegyek - 1) * 19 + 20;
        pontok.insert(pontok.end(), {{200, 680, FEKETE}, {210, 680, FEKETE}, {212, 671, toltes},
                                     {vege - 1, 688, toltes}, {vege + 1, 680, FEKETE},
                                     {212, 691, FEKETE}});
        Ellenoriz(pontok, std::to_string(e.szazalek).c_str());
    }
}

TEST_F(Rajzolas, PajzsFenyeAzEnergiatolFugg) {
    GL_KORNYEZET_KELL();
    teszt::proba_texturak tx;
    // The trail's picture adds nothing, so only the glow shows.
    tx.Kep(TX_CSILLAG, teszt::Egyszinu(8, 8, 0, 0, 0, 0));
    tx.Kep(TX_PAJZS, teszt::Egyszinu(8, 8, 255, 255, 255, 255));
    ASSERT_TRUE(tx.Betolt());

    struct eset {
        float energia;
        szin vart;  // (1, 1, 0.7) x alpha, added onto black
    };
    // Alpha 0.6 + (E - 50) / 125: 0.6 at 50, 0.8 at 75, 1 at 100.
    for (const eset& e : {eset{100, {255, 255, 178}}, eset{75, {204, 204, 143}},
                          eset{50, {153, 153, 107}}, eset{49.99f, FEKETE}}) {
        teszt::GlAlapallapot();
        const float t[13] = {100, 100, 20, 20, 2, 100, 0, 3.0f, 0, 1, 1, 1, 30};
        jatekos j(t);
        j.EnergiaKijelzo()->SzazalekCsokkent(100 - e.energia);
        j.Rajzol();
        // A box 5 pixels wider on every side: 95..125.
        Ellenoriz({{95, 95, e.vart}, {124, 124, e.vart}, {110, 110, e.vart},
                   {94, 110, FEKETE}, {125, 110, FEKETE}, {110, 94, FEKETE}, {110, 125, FEKETE}},
                  std::to_string(e.energia).c_str());
    }
}

}  // namespace

namespace {

double Fenyesseg(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto lin = [](std::uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

}  // namespace

// The shield's ring with the data maker's picture, at the lowest energy that
// raises it: its brightest pixels stand at 3 : 1 or more (the contrast ratio
// the trail is measured by, bench/nyom_kontraszt.py) against black space and
// against the median nebula around the trails of the busy levels (relative
// luminance 0.055, an sRGB grey of 66).
TEST_F(Rajzolas, APajzsGyurujeEgyPillantasraLatszik) {
    GL_KORNYEZET_KELL();
    const std::filesystem::path forras = std::filesystem::path(ZV_ADAT_DIR) / "textura";
    if (!std::filesystem::exists(forras / "t15.tga")) GTEST_SKIP() << "no built data in " ZV_ADAT_DIR;
    teszt::munka_konyvtar mk("pajzs");
    std::filesystem::copy(forras, "textura");
    TexturaBetolt();
    for (const int hatter : {0, 66}) {
        const double hatter_l = Fenyesseg(hatter, hatter, hatter);
        teszt::GlAlapallapot();
        glClearColor(hatter / 255.0f, hatter / 255.0f, hatter / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const float t[13] = {500, 370, 20, 20, 2, 100, 0, 3.0f, 0, 0.941f, 0.941f, 0.745f, 30};
        jatekos j(t);
        j.EnergiaKijelzo()->SzazalekCsokkent(50);
        j.Rajzol();
        // The ring: 10 to 14 pixels from the centre of the 30 x 30 glow.
        std::vector<double> gyuru;
        for (int y = 365; y < 405; ++y)
            for (int x = 495; x < 535; ++x) {
                const double d = std::hypot(x + 0.5 - 510, y + 0.5 - 380);
                if (d < 10 || d > 14) continue;
                const auto p = teszt::Pixel(x, y);
                gyuru.push_back(Fenyesseg(p[0], p[1], p[2]));
            }
        ASSERT_GT(gyuru.size(), 100u);
        std::sort(gyuru.rbegin(), gyuru.rend());
        double legfenyesebb = 0;
        for (int i = 0; i < 10; ++i) legfenyesebb += gyuru[static_cast<std::size_t>(i)] / 10;
        EXPECT_GE((legfenyesebb + 0.05) / (hatter_l + 0.05), 3.0) << "background " << hatter;
    }
    TexturaFelszabadit();
}
