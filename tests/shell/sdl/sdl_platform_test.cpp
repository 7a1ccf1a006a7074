// The SDL platform: the mode of the refresh search, the swap interval on a
// real context, the focus and the scaled pointer in its messages, SDL's real
// queue through the shell's loop, and a whole start-up under the offscreen
// driver with Alt+Enter and Alt+F4.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files.h"
#include "game/jatek.h"
#include "render/megjelenites.h"
#include "services/beallitasok.h"
#include "services/meretezes.h"
#include "shell/naplo.h"
#include "shell/sdl/sdl_platform.h"
#include "shell/sdl/sdl_uzenet.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/null_platform.h"

namespace {

struct kereses_eset {
    const char* nev;
    std::vector<kepernyo_mod> modok;
    int index;  // -1: refused at every rate
    int hz;
};

void PrintTo(const kereses_eset& e, std::ostream* os) { *os << e.nev; }

class ModValasztTest : public testing::TestWithParam<kereses_eset> {};

// The search asks 85 Hz first, then one lower per refusal; the display's list
// decides each request.
TEST_P(ModValasztTest, AzElsoElfogadottKeresNyer) {
    const kereses_eset& e = GetParam();
    int index = -1, hz = 0;
    for (int rata = 85; rata >= 1 && index < 0; --rata)
        if ((index = ModValaszt(e.modok, 1024, 768, 32, rata)) >= 0) hz = rata;
    EXPECT_EQ(index, e.index);
    if (e.index >= 0) {
        EXPECT_EQ(hz, e.hz);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modlistak, ModValasztTest,
    testing::Values(
        // 85 down to 61 refused, 60 accepted; the other modes never match.
        kereses_eset{"csak60", {{800, 600, 32, 85}, {1024, 768, 16, 85}, {1024, 768, 32, 60}}, 2, 60},
        kereses_eset{"legmagasabbElobb", {{1024, 768, 32, 60}, {1024, 768, 32, 75}}, 1, 75},
        kereses_eset{"pont85", {{1024, 768, 32, 85}, {1024, 768, 32, 0}}, 0, 85},
        // An unknown refresh takes the very first request.
        kereses_eset{"ismeretlenFrissites", {{1024, 768, 32, 60}, {1024, 768, 32, 0}}, 1, 85},
        kereses_eset{"egyHz", {{1024, 768, 32, 1}}, 0, 1},
        kereses_eset{"felettiRataSosem", {{1024, 768, 32, 100}}, -1, 0},
        kereses_eset{"rosszMelyseg", {{1024, 768, 24, 60}, {1024, 768, 16, 0}}, -1, 0},
        kereses_eset{"rosszMeret", {{1024, 767, 32, 60}, {1280, 1024, 32, 0}}, -1, 0},
        // What the offscreen driver lists.
        kereses_eset{"urespixel", {{0, 0, 32, 0}}, -1, 0},
        kereses_eset{"nincsMod", {}, -1, 0}),
    [](const testing::TestParamInfo<kereses_eset>& i) { return std::string(i.param.nev); });

// The swap interval asked of a real context: one that waits for the display's
// refresh (-1 or 1, as the driver allows) by default, none uncapped. A driver
// with no swap control at all (GLX on Xvfb) gets none either way.
TEST(SdlPlatform, SzinkronAFrissitesreVarVagySosem) {
    GL_KORNYEZET_KELL();
    sdl_platform p;
    const bool tudja = SDL_GL_SetSwapInterval(1) == 0;
    const int ki = p.Szinkron(false);
    const int be = p.Szinkron(true);
    const int ujra_ki = p.Szinkron(false);
    EXPECT_EQ(ki, 0);
    if (tudja) {
        EXPECT_TRUE(be == -1 || be == 1) << be;
    } else {
        EXPECT_EQ(be, 0);
    }
    EXPECT_EQ(ujra_ki, 0);
}

TEST(SdlPlatform, AFokuszvesztesWmKillfocusUzenet) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(e, u));
    EXPECT_EQ(u.message, WM_KILLFOCUS);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_FALSE(SdlUzenet(e, u));
}

// Held, the motion as SDL measured it (the shell scales it); let go, where
// the pointer is in the window.
TEST(SdlPlatform, AMozgasUzenetEltolasVagyHely) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.xrel = 144;
    ev.motion.yrel = -108;
    ev.motion.x = 700;
    ev.motion.y = 20;
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(ev, u));
    EXPECT_EQ(u.message, WM_MOUSEMOVE);
    EXPECT_EQ(GET_X_LPARAM(u.lParam), 512 + 144);
    EXPECT_EQ(GET_Y_LPARAM(u.lParam), 384 - 108);
    ASSERT_TRUE(SdlUzenet(ev, u, true));
    EXPECT_EQ(GET_X_LPARAM(u.lParam), 700);
    EXPECT_EQ(GET_Y_LPARAM(u.lParam), 20);
}

// SDL's real queue through the shell's loop: the pointer's backlog is one
// pass, so Enter after a second of 1000 Hz reports is taken in the second.
TEST(SdlPlatform, EgerTorlodasUtanABillentyuAMasodikMenetben) {
    GL_KORNYEZET_KELL();
    struct sdl_sor_platform : teszt::null_platform {
        bool KovetkezoUzenet(uzenet& u, bool) override { return SdlKovetkezo(u, false); }
    } p;
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit({}, hiba)) << hiba;
    UzenetSorTorol();
    BemenetTorol();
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
    struct menet_kep {
        pont mutato;
        bool enter;
    };
    std::vector<menet_kep> menetek;
    p.csere = [&] { menetek.push_back({pt, keys[BILL_ENTER]}); };
    p.ablak = true;
    pt = {0, 0};
    EXPECT_EQ(UzenetHurok(0), 0);
    // Move, Enter down, Enter up, the close, the quit message.
    ASSERT_EQ(menetek.size(), 5u);
    EXPECT_EQ(menetek[0].mutato.x, 512 + 1000);
    EXPECT_EQ(menetek[0].mutato.y, 384 - 1000);
    EXPECT_TRUE(menetek[1].enter);
    EXPECT_FALSE(menetek[2].enter);
    EXPECT_FALSE(p.ablak);
    BemenetTorol();
    NaptarBeallit(nullptr);
}

// A whole start-up on the SDL platform in a window (offscreen), then the
// system keys its default handling knows: Alt+Enter switches to the desktop's
// full screen and back (a held key's repeats do not count), each switch the
// player's display setting from then on; Alt+F4 closes.
TEST(SdlPlatform, IndulasEsAzAltBillentyuk) {
    GL_KORNYEZET_KELL();
    const std::string elozo = std::filesystem::current_path().string();
    std::filesystem::current_path(ZV_ADAT_DIR);
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit({}, hiba)) << hiba;
    UzenetSorTorol();
    const std::string conf = teszt::UjKonyvtar("alt_enter") + "/zorvanta/zorvanta.conf";
    beallitas::AktBeallit({}, conf, true);
    auto kepernyo = [&] {
        beallitas::ertekek e;
        std::vector<std::string> u;
        beallitas::Betolt(conf, e, u);
        return beallitas::Ertek(e, "display");
    };
    sdl_platform p;
    PlatformBeallit(&p);
    ASSERT_TRUE(p.Indit());
    inditasi_hiba = false;
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    ASSERT_NE(p.Foablak(), nullptr);
    EXPECT_TRUE(JatekVan());
    EXPECT_FALSE(inditasi_hiba);
    SDL_Window* w = p.Foablak();
    auto teljes = [&] { return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0; };
    const std::intptr_t alt = 1 << 29, ismetles = 1 << 30;
    EXPECT_FALSE(teljes());
    WinProc({WM_SYSKEYDOWN, 13, alt});
    EXPECT_TRUE(teljes());
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_EQ(screenmode, 0);  // the desktop keeps its mode
    EXPECT_TRUE(Meretezett());
    EXPECT_EQ(kepernyo(), "scaled");
    WinProc({WM_SYSKEYDOWN, 13, alt | ismetles});
    EXPECT_TRUE(teljes());
    WinProc({WM_KEYDOWN, 13, 1});  // Enter alone is the game's
    EXPECT_TRUE(teljes());
    WinProc({WM_SYSKEYDOWN, 13, alt});
    EXPECT_FALSE(teljes());
    EXPECT_EQ(kepernyo(), "window");
    WinProc({WM_SYSKEYDOWN, 115, alt | 1});  // Alt+F4
    EXPECT_EQ(p.Foablak(), nullptr);
    uzenet u;
    ASSERT_TRUE(PostaKivesz(u));
    EXPECT_EQ(u.message, WM_QUIT);
    KepernyoTipusValtozott(kepernyo_tipus::teljes);
    beallitas::AktBeallit({}, "", false);
    keys[BILL_ENTER] = false;
    JatekTorol();
    TexturaFelszabadit();
    PlatformBeallit(nullptr);
    NaptarBeallit(nullptr);
    std::filesystem::current_path(elozo);
}

}  // namespace
