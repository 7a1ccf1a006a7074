// The scaled full screen: where the picture lies in a drawable of any size and
// how pointer motion is mapped into it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "shell/meretezes.h"
#include "shell/sdl_forras.h"
#include "shell/parancssor.h"
#include "shell/winmain.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/gl_kornyezet.h"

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

TEST(Meretezes, AzSdlMozgasUzenetAKepEgysegeibenErkezik) {
    eger_lekepezes e;
    e.Beallit(KepTerulet(1920, 1080), 1.0);
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.xrel = 144;  // a tenth of the area's width
    ev.motion.yrel = -108; // a tenth of its height
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(ev, u, &e));
    EXPECT_EQ(u.message, WM_MOUSEMOVE);
    EXPECT_EQ(GET_X_LPARAM(u.lParam), 512 + 102);  // 102.4: the rest is kept
    EXPECT_EQ(GET_Y_LPARAM(u.lParam), 384 - 76);   // -76.8
    ASSERT_TRUE(SdlUzenet(ev, u, &e));
    EXPECT_EQ(GET_X_LPARAM(u.lParam), 512 + 102);  // 102.4 + 0.4
    EXPECT_EQ(GET_Y_LPARAM(u.lParam), 384 - 77);   // -76.8 - 0.8
    ASSERT_TRUE(SdlUzenet(ev, u));  // without the mapping: as SDL measured
    EXPECT_EQ(GET_X_LPARAM(u.lParam), 512 + 144);
}

}  // namespace

namespace {

// Alt+Enter reaches the window procedure as a system key: the window and the
// desktop's full screen take turns; a held key's repeats do not count.
TEST(Meretezes, AltEnterValtTeljesKepernyoEsAblakKozott) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("Zorvanta", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    const std::intptr_t alt = 1 << 29, ismetles = 1 << 30;
    auto teljes = [&] { return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0; };
    ASSERT_FALSE(teljes());
    WinProc(w, WM_SYSKEYDOWN, 13, alt);
    EXPECT_TRUE(teljes());
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_EQ(screenmode, 0);  // the desktop keeps its mode
    WinProc(w, WM_SYSKEYDOWN, 13, alt | ismetles);
    EXPECT_TRUE(teljes());
    WinProc(w, WM_KEYDOWN, 13, 1);  // Enter alone is the game's
    EXPECT_TRUE(teljes());
    WinProc(w, WM_SYSKEYDOWN, 13, alt);
    EXPECT_FALSE(teljes());
    SDL_DestroyWindow(w);
    SDL_Quit();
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
    EXPECT_FALSE(b.ablakban);
    EXPECT_FALSE(olvas({"--scaled", "--window"}, b, hiba));
    EXPECT_NE(hiba.find("cannot be used together"), std::string::npos) << hiba;
}

// The offscreen display lists no 1024 x 768 mode: the design's box and ending,
// and one more line that names the ways out.
TEST(Meretezes, ElutasitottKijelzomodnalAMasikKetUtatJavasolja) {
    const auto e = teszt::Zorvanta({"--frames", "3"});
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

namespace {

void Negyzet(float x, float y, float w, float h, float r, float g, float b) {
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x + w, y);
    glVertex2f(x + w, y + h);
    glVertex2f(x, y + h);
    glEnd();
}

// A drawable of 900 x 700 in the bottom-left corner of the test's 1024 x 768
// surface (its top at surface row 68): the picture is 900 x 675 with 12 rows
// above and 13 below, so surface rows 80..754. The uneven bars check the flip
// of GL's bottom-up rows.
TEST(Meretezes, AKepATeruletbeRajzolodikAFeketeSavokKozott) {
    GL_KORNYEZET_KELL();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    MeretezettNezet(900, 700);
    const terulet t = KepTerulet(900, 700);
    ASSERT_EQ(t.y, 12);
    ASSERT_EQ(t.h, 675);
    Negyzet(0, 0, 1024, 768, 1, 1, 1);   // the whole picture white
    Negyzet(0, 0, 16, 16, 1, 0, 0);       // its top-left corner red
    Negyzet(1008, 752, 16, 16, 0, 0, 1);  // its bottom-right corner blue
    struct eset {
        int x, y;
        std::uint8_t r, g, b;
    } esetek[] = {
        {450, 79, 0, 0, 0},     {0, 80, 255, 0, 0},    {899, 754, 0, 0, 255},
        {450, 755, 0, 0, 0},    {900, 400, 0, 0, 0},   {450, 400, 255, 255, 255},
    };
    for (const eset& e : esetek) {
        const auto p = teszt::Pixel(e.x, e.y);
        EXPECT_EQ(p[0], e.r) << e.x << "," << e.y;
        EXPECT_EQ(p[1], e.g) << e.x << "," << e.y;
        EXPECT_EQ(p[2], e.b) << e.x << "," << e.y;
    }
}

}  // namespace
