#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "shell/i_rendszer.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

struct kereses_eset {
    const char* nev;
    std::vector<kepernyo_mod> modok;
    int index;  // -1: refused at every rate
    int hz;
};

void PrintTo(const kereses_eset& e, std::ostream* os) { *os << e.nev; }

class FrissitesKeresTest : public testing::TestWithParam<kereses_eset> {};

TEST_P(FrissitesKeresTest, AzElsoElfogadottKeresNyer) {
    const kereses_eset& e = GetParam();
    int hz = -7;
    EXPECT_EQ(FrissitesKeres(e.modok, 1024, 768, 32, &hz), e.index);
    if (e.index >= 0) {
        EXPECT_EQ(hz, e.hz);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modlistak, FrissitesKeresTest,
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

// What the display layer and the message box saw.
std::vector<kepernyo_mod> kijelzo_modok;
int visszaallitasok = 0;
std::vector<std::string> dobozok;

std::vector<kepernyo_mod> HamisModok() { return kijelzo_modok; }
void HamisVisszaallit() { ++visszaallitasok; }
void HamisDoboz(const char* szoveg, const char* cim) {
    dobozok.push_back(std::string(cim) + "|" + szoveg);
}

class KijelzoTest : public testing::Test {
protected:
    void SetUp() override {
        visszaallitasok = 0;
        dobozok.clear();
        UzenetSorTorol();
        SysKijelzoBeallit({HamisModok, HamisVisszaallit});
        SysHivasokBeallit({nullptr, HamisDoboz, nullptr});
        hwnd = nullptr;
        hglrc = nullptr;
    }
    void TearDown() override {
        SysKijelzoAlap();
        SysHivasokAlap();
        UzenetSorTorol();
        screenmode = 0;
    }
    // The quit messages waiting, each with its code.
    static std::vector<int> Kilepesek() {
        std::vector<int> k;
        uzenet u;
        while (PeekMessage(u, nullptr))
            if (u.message == WM_QUIT) k.push_back(static_cast<int>(u.wParam));
        return k;
    }
};

TEST_F(KijelzoTest, MindenRatanElutasitvaEgyszerSzolEsNemAllitVissza) {
    kijelzo_modok = {{1024, 768, 16, 60}, {800, 600, 32, 0}, {0, 0, 0, -1}};
    screenmode = 1;  // as CreateWnd sets it before the switch
    SysSetDisplayMode(1024, 768, 32);
    EXPECT_EQ(screenmode, 0);
    EXPECT_EQ(SysValasztottMod(), -1);
    EXPECT_EQ(dobozok, std::vector<std::string>{
                           "Display Error|Your system doesn't support this screen resolution"});
    EXPECT_EQ(visszaallitasok, 0);
    EXPECT_EQ(Kilepesek(), std::vector<int>{0});
    // A later shutdown (the window's destruction) still leaves the display alone.
    SysShutdown();
    EXPECT_EQ(visszaallitasok, 0);
    EXPECT_EQ(Kilepesek(), std::vector<int>{0});
    EXPECT_EQ(dobozok.size(), 1u);
}

TEST_F(KijelzoTest, Elfogadva60HzenEsMindenLeallasVisszaallit) {
    kijelzo_modok = {{640, 480, 32, 85}, {1024, 768, 32, 60}, {1024, 768, 32, 59}};
    screenmode = 1;
    SysSetDisplayMode(1024, 768, 32);
    EXPECT_EQ(screenmode, 1);
    EXPECT_EQ(SysValasztottMod(), 1);
    EXPECT_TRUE(dobozok.empty());
    EXPECT_TRUE(Kilepesek().empty());
    SysShutdown();
    EXPECT_EQ(visszaallitasok, 1);
    SysShutdown();
    EXPECT_EQ(visszaallitasok, 2);
    EXPECT_EQ(Kilepesek(), (std::vector<int>{0, 0}));
}

// The swap interval asked of a real context: one that waits for the display's
// refresh (-1 or 1, as the driver allows) by default, none uncapped. A driver
// with no swap control at all (GLX on Xvfb) gets none either way.
TEST(SzinkronTest, AFrissitesreVarVagySosem) {
    GL_KORNYEZET_KELL();
    const bool tudja = SDL_GL_SetSwapInterval(1) == 0;
    const int ki = SzinkronBeallit(false);
    const int be = SzinkronBeallit(true);
    const int ujra_ki = SzinkronBeallit(false);
    EXPECT_EQ(ki, 0);
    if (tudja) {
        EXPECT_TRUE(be == -1 || be == 1) << be;
    } else {
        EXPECT_EQ(be, 0);
    }
    EXPECT_EQ(ujra_ki, 0);
}

// The game's fatal exits (menu quit, missing map, unwritable progress file)
// go through SysKilep: the display and the context must not be left behind.
std::vector<kepernyo_mod> Mod60() { return {{1024, 768, 32, 60}}; }
void VisszaallitasJelzo() {
    std::fprintf(stderr, "visszaallitva, kontextus %s\n", hglrc ? "megvan" : "elengedve");
}

TEST(KilepesTest, SysKilepVisszaallitjaAKijelzotEsMegtartjaAKodot) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto kilep = [](int kod) {
        // A real context, made current, as the game has it when it quits.
        SysMeghajtoMegtart();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            hwnd = SDL_CreateWindow("k", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (hwnd) hglrc = SDL_GL_CreateContext(hwnd);
        }
        if (!hglrc) std::fprintf(stderr, "nincs kontextus\n");
        SysKijelzoBeallit({Mod60, VisszaallitasJelzo});
        SysHivasokBeallit({nullptr, nullptr, SysVegsoLeallit});
        screenmode = 1;
        SysKilep(kod);
    };
    EXPECT_EXIT(kilep(1), testing::ExitedWithCode(1), "visszaallitva, kontextus elengedve");
    EXPECT_EXIT(kilep(0), testing::ExitedWithCode(0), "visszaallitva");
}

}  // namespace
