// The message loop: one message per pass, the frame time, and the ways it ends.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "files.h"
#include "shell/ora.h"
#include "shell/sdl_forras.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "tamogatas/lista_forras.h"

namespace {

// What every pass left behind, as the frame hook sees it.
struct menet {
    bool bal_nyil;
    bool bal_gomb;
    double idotartam;
    bool ablak;
    pont mutato;
    bool enter;
};
std::vector<menet> menetek;

void Feljegyez() {
    menetek.push_back({keys[37], bal_eger, idotartam, hwnd != nullptr, pt, keys[13]});
}

// A clock read from a script; the first reading is the one before the loop.
std::vector<std::uint64_t> orajarat;
std::size_t ora_kov = 0;
std::uint64_t SzkriptOra() {
    return ora_kov < orajarat.size() ? orajarat[ora_kov++] : orajarat.back();
}
std::uint64_t Ezer() { return 1000; }

class HurokTest : public testing::Test {
protected:
    void SetUp() override {
        menetek.clear();
        BemenetTorol();
        UzenetSorTorol();
        alk = nullptr;
        hwnd = nullptr;
        screenmode = 0;
        menet_horog = Feljegyez;
    }
    void TearDown() override {
        menet_horog = nullptr;
        OraAlap();
        UzenetSorTorol();
        BemenetTorol();
    }
    // A window of the offscreen driver, for the ways the loop ends by closing it.
    static SDL_Window* Ablak() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
        return SDL_CreateWindow("Zorvanta", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    }
};

const uzenet semmi = {0, 0, 0};
const uzenet kilepes = {WM_QUIT, 0, 0};

TEST_F(HurokTest, EgyUzenetMenetenkentIgyARovidLenyomasIsLatszik) {
    // A key tap and a click queued together, before the first pass.
    teszt::lista_forras f({{WM_KEYDOWN, 37, 1}, {WM_KEYUP, 37, 1}, {WM_LBUTTONDOWN, MK_LBUTTON, 0},
                           {WM_LBUTTONUP, 0, 0}, kilepes});
    EXPECT_EQ(UzenetHurok(f, 0), 0);
    ASSERT_EQ(menetek.size(), 5u);
    EXPECT_TRUE(menetek[0].bal_nyil);
    EXPECT_FALSE(menetek[1].bal_nyil);
    EXPECT_TRUE(menetek[2].bal_gomb);
    EXPECT_FALSE(menetek[3].bal_gomb);
    EXPECT_TRUE(quit);
}

TEST_F(HurokTest, MenetidoAHurokElottiOraolvasastolMer) {
    orajarat = {5000, 5010, 5035, 5035, 7035};
    ora_kov = 0;
    OraBeallit(SzkriptOra, Ezer);
    teszt::lista_forras f({semmi, semmi, semmi, kilepes});
    UzenetHurok(f, 0);
    ASSERT_EQ(menetek.size(), 4u);
    EXPECT_DOUBLE_EQ(menetek[0].idotartam, 0.010);
    EXPECT_DOUBLE_EQ(menetek[1].idotartam, 0.025);
    EXPECT_DOUBLE_EQ(menetek[2].idotartam, 0.0);
    // The pass that takes the quit message still measures and runs its frame;
    // a slow pass is not capped.
    EXPECT_DOUBLE_EQ(menetek[3].idotartam, 2.0);
}

TEST_F(HurokTest, AKilepoUzenetKodjaAVisszateresiErtek) {
    teszt::lista_forras f({{WM_QUIT, 3, 0}});
    EXPECT_EQ(UzenetHurok(f, 0), 3);
    EXPECT_EQ(menetek.size(), 1u);
}

TEST_F(HurokTest, BezarasLerombolLeallitEsAKilepoUzenetnelVegzodik) {
    const struct {
        const char* nev;
        uzenet u;
    } esetek[] = {{"bezaras", {WM_CLOSE, 0, 0}},
                  {"altF4", {WM_SYSKEYDOWN, 115, (1 << 29) | 1}}};
    for (const auto& e : esetek) {
        menetek.clear();
        hwnd = Ablak();
        ASSERT_NE(hwnd, nullptr) << SDL_GetError();
        teszt::lista_forras f({e.u, semmi, semmi});
        EXPECT_EQ(UzenetHurok(f, 0), 0) << e.nev;
        // The destroy handler posted the quit message; the next pass takes it.
        ASSERT_EQ(menetek.size(), 2u) << e.nev;
        EXPECT_FALSE(menetek[0].ablak) << e.nev;
        EXPECT_EQ(hwnd, nullptr) << e.nev;
    }
}

TEST_F(HurokTest, KepkockaszamUtanUgyVegzodikMintABezaras) {
    hwnd = Ablak();
    ASSERT_NE(hwnd, nullptr) << SDL_GetError();
    teszt::lista_forras f({});
    EXPECT_EQ(UzenetHurok(f, 3), 0);
    ASSERT_EQ(menetek.size(), 4u);
    EXPECT_TRUE(menetek[2].ablak);
    EXPECT_FALSE(menetek[3].ablak);
    EXPECT_EQ(hwnd, nullptr);
}

// SDL's real queue through the real source: the pointer's backlog is one pass,
// so Enter after a second of 1000 Hz reports is taken in the second pass.
TEST_F(HurokTest, EgerTorlodasUtanABillentyuAMasodikMenetben) {
    hwnd = Ablak();
    ASSERT_NE(hwnd, nullptr) << SDL_GetError();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<SDL_Event> esemenyek(1000);
    for (SDL_Event& e : esemenyek) {
        e.type = SDL_MOUSEMOTION;
        e.motion.xrel = 1;
        e.motion.yrel = -1;
    }
    esemenyek.resize(1003);
    esemenyek[1000].type = esemenyek[1000].key.type = SDL_KEYDOWN;
    esemenyek[1000].key.keysym.sym = SDLK_RETURN;
    esemenyek[1001].type = esemenyek[1001].key.type = SDL_KEYUP;
    esemenyek[1001].key.keysym.sym = SDLK_RETURN;
    esemenyek[1002].type = SDL_QUIT;
    for (SDL_Event& e : esemenyek) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    pt = {0, 0};
    sdl_forras sdl;
    EXPECT_EQ(UzenetHurok(sdl, 0), 0);
    // Move, Enter down, Enter up, the close, the quit message.
    ASSERT_EQ(menetek.size(), 5u);
    EXPECT_EQ(menetek[0].mutato.x, 512 + 1000);
    EXPECT_EQ(menetek[0].mutato.y, 384 - 1000);
    EXPECT_TRUE(menetek[1].enter);
    EXPECT_FALSE(menetek[2].enter);
    EXPECT_EQ(hwnd, nullptr);
}

TEST_F(HurokTest, AlkalmazasNelkulNemFutKepkocka) {
    // Start-up failed before the game existed: a pointer move and the waiting
    // quit message must not reach an empty application.
    PostQuitMessage(0);
    teszt::lista_forras f({{WM_MOUSEMOVE, 0, MAKELPARAM(600, 300)}});
    EXPECT_EQ(UzenetHurok(f, 0), 0);
    EXPECT_EQ(menetek.size(), 1u);
    EXPECT_EQ(alk, nullptr);
}

}  // namespace
