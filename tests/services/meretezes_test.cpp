// The scaled full screen: where the picture lies in a drawable of any size and
// how pointer motion is mapped into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/meretezes.h"
#include "services/parancssor.h"
#include "tamogatas/e2e_futtato.h"

namespace {

TEST(Meretezes, ALegnagyobbKozepre4_3TeruletAFeketeSavokKozott) {
    struct eset {
        int w, h;
        terulet t;
    } esetek[] = {
        {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
        {1024, 768, {0, 0, 1024, 768}},      // the picture's own size
        {1280, 1024, {0, 32, 1280, 960}},    // 5:4: bars above and below
        {2560, 1600, {213, 0, 2133, 1600}},
        {1366, 768, {171, 0, 1024, 768}},
        {0, 0, {0, 0, 1, 1}},                // a collapsed window
    };
    for (const eset& e : esetek) {
        const terulet t = KepTerulet(e.w, e.h);
        EXPECT_EQ(t.x, e.t.x) << e.w << "x" << e.h;
        EXPECT_EQ(t.y, e.t.y) << e.w << "x" << e.h;
        EXPECT_EQ(t.w, e.t.w) << e.w << "x" << e.h;
        EXPECT_EQ(t.h, e.t.h) << e.w << "x" << e.h;
    }
}

// The first window: the game's size where the usable area holds it with its
// frame, the largest 4:3 client area otherwise; centred on the screen, moved
// inside the usable area (frame and all) where it would stick out.
TEST(Meretezes, AzElsoAblakAKepernyoHasznalhatoTeruletereFer) {
    struct eset {
        const char* nev;
        asztal a;
        terulet t;
    } esetek[] = {
        {"1920 x 1080", {1920, 1080, {0, 0, 1920, 1040}, 8, 31, 8, 8}, {448, 156, 1024, 768}},
        {"1280 x 1024, no frame known", {1280, 1024, {0, 0, 1280, 1024}, 0, 0, 0, 0}, {128, 128, 1024, 768}},
        {"1366 x 768, a panel above", {1366, 768, {0, 32, 1366, 736}, 0, 0, 0, 0}, {193, 32, 981, 736}},
        {"1366 x 768, a panel below, a frame", {1366, 768, {0, 0, 1366, 728}, 4, 26, 4, 4}, {218, 26, 930, 698}},
        {"1024 x 768 exactly, a frame", {1024, 768, {0, 0, 1024, 768}, 1, 20, 1, 1}, {14, 20, 996, 747}},
        {"nothing usable said", {1366, 768, {0, 0, 0, 0}, 0, 0, 0, 0}, {171, 0, 1024, 768}},
        {"no screen said", {0, 0, {0, 0, 0, 0}, 0, 0, 0, 0}, {0, 0, 1024, 768}},
        {"a tiny screen", {40, 30, {0, 0, 40, 30}, 0, 0, 0, 0}, {0, 0, 64, 48}},
        // A large screen: a whole multiple of the game's size, a tenth of the area left around it.
        {"3840 x 2160", {3840, 2160, {0, 0, 3840, 2112}, 8, 31, 8, 8}, {896, 312, 2048, 1536}},
        {"2560 x 1440: no room for twice", {2560, 1440, {0, 0, 2560, 1400}, 0, 0, 0, 0}, {768, 336, 1024, 768}},
        {"5120 x 2880", {5120, 2880, {0, 0, 5120, 2880}, 0, 0, 0, 0}, {1024, 288, 3072, 2304}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const terulet t = ElsoFoablak(e.a, 1024, 768);
        EXPECT_EQ(t.x, e.t.x);
        EXPECT_EQ(t.y, e.t.y);
        EXPECT_EQ(t.w, e.t.w);
        EXPECT_EQ(t.h, e.t.h);
    }
}

TEST(Meretezes, AKepSarkai1920x1080Eseten) {
    const terulet t = KepTerulet(1920, 1080);
    // The picture's corners (0, 0) and (1024, 768) in drawable pixels.
    EXPECT_EQ(t.x, 240);
    EXPECT_EQ(t.y, 0);
    EXPECT_EQ(t.x + t.w, 1680);
    EXPECT_EQ(t.y + t.h, 1080);
    double x = 0, y = 0;
    JatekPont(t, 240, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    JatekPont(t, 1680, 1080, x, y);
    EXPECT_DOUBLE_EQ(x, 1024);
    EXPECT_DOUBLE_EQ(y, 768);
    JatekPont(t, 960, 540, x, y);
    EXPECT_DOUBLE_EQ(x, 512);
    EXPECT_DOUBLE_EQ(y, 384);
}

TEST(Meretezes, AzEgerMozgasaAKepEgysegeibenEsALassuMozgasNemVeszElEgyutt) {
    eger_lekepezes e;
    e.Beallit(KepTerulet(1920, 1080), 1.0);
    // Across the whole area, one pixel at a time: across the whole picture.
    int ossz_x = 0, ossz_y = 0;
    for (int i = 0; i < 1440; ++i) {
        int x = 0, y = 0;
        e.Lekepez(1, i < 1080 ? -1 : 0, x, y);
        EXPECT_LE(x, 1);
        ossz_x += x;
        ossz_y += y;
    }
    EXPECT_EQ(ossz_x, 1024);
    EXPECT_EQ(ossz_y, -768);
    // Twice the drawable pixels per window pixel: twice the units.
    e.Beallit(KepTerulet(1920, 1080), 2.0);
    int x = 0, y = 0;
    e.Lekepez(720, 0, x, y);
    EXPECT_EQ(x, 1024);
    e.Ki();
    e.Lekepez(-7, 5, x, y);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 5);
}

}  // namespace

namespace {

TEST(Meretezes, AParancssorMeretezettOpcioja) {
    auto olvas = [](std::vector<std::string> szavak, inditas& b, std::string& hiba) {
        szavak.insert(szavak.begin(), "zorvanta");
        std::vector<char*> argv;
        for (auto& s : szavak) argv.push_back(s.data());
        argv.push_back(nullptr);
        return ParancssorOlvas(static_cast<int>(szavak.size()), argv.data(), b, hiba);
    };
    inditas b;
    std::string hiba;
    ASSERT_TRUE(olvas({"--scaled"}, b, hiba)) << hiba;
    EXPECT_TRUE(b.meretezett);
    EXPECT_FALSE(b.foablakban);
    EXPECT_FALSE(olvas({"--scaled", "--window"}, b, hiba));
    EXPECT_NE(hiba.find("cannot be used together"), std::string::npos) << hiba;
}

// The offscreen display lists no 1024 x 768 mode: the usual box and ending,
// and one more line that names the ways out.
TEST(Meretezes, ElutasitottKepernyomodnalAMasikKetUtatJavasolja) {
    // Without a sound device too: a game that never ran says nothing of its sound.
    teszt::futas_mod hangtalan;
    hangtalan.kornyezet = {"SDL_AUDIODRIVER=nosuchdriver"};
    const auto e = teszt::Futtat(hangtalan, {"--frames", "3"});
    EXPECT_EQ(e.hiba.find("no sound"), std::string::npos) << e.hiba;
    EXPECT_EQ(e.status, 1) << e.hiba;  // the game never ran
    EXPECT_NE(e.hiba.find("Display Error: Your system doesn't support this screen resolution"),
              std::string::npos) << e.hiba;
    EXPECT_NE(e.hiba.find("try --scaled"), std::string::npos) << e.hiba;
    EXPECT_NE(e.hiba.find("--window"), std::string::npos) << e.hiba;
    // The scaled full screen needs no mode of its own.
    const auto m = teszt::Zorvanta({"--scaled", "--frames", "3"});
    EXPECT_EQ(m.status, 0) << m.hiba;
    EXPECT_EQ(m.hiba.find("Display Error"), std::string::npos) << m.hiba;
}

}  // namespace
