// The options screen on the SDL platform, its keys through SDL's real queue:
// opened from the menu, a volume changed, player 1's left turn bound to J,
// the scaled full screen switched to a window, left again; the settings file
// keeps the player's comment, and in the round that follows a live J turns
// the craft while the Left arrow no longer does.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files.h"
#include "game/jatek.h"
#include "render/megjelenites.h"
#include "services/beallitasok.h"
#include "services/parancssor.h"
#include "shell/beallitas_inditas.h"
#include "shell/naplo.h"
#include "shell/sdl/sdl_platform.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/beallitas_kapu.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/null_platform.h"

namespace {

// The SDL platform with a look at the game after each pass's swap.
struct figyelt_sdl : sdl_platform {
    std::function<void()> csere;
    void Csere() override {
        sdl_platform::Csere();
        if (csere) csere();
    }
};

void Billentyu(SDL_Keycode k) {
    for (Uint32 t : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = t;
        e.key.type = t;
        e.key.state = t == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
}

void Le(SDL_Keycode k, bool le) {
    SDL_Event e{};
    e.type = e.key.type = le ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = le ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

int Varo() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT); }

TEST(SdlBeallitasok, ElokulcsokkalAJBalraFordit) {
    GL_KORNYEZET_KELL();
    teszt::ShellAlapra();
    const std::string elozo = std::filesystem::current_path().string();
    const char* r = getenv("XDG_CONFIG_HOME");
    const std::string regi = r ? r : "";
    const std::string mappa = teszt::UjKonyvtar("beallitas_sdl");
    setenv("XDG_CONFIG_HOME", mappa.c_str(), 1);
    const std::string fajl = mappa + "/zorvanta/zorvanta.conf";
    std::filesystem::create_directories(mappa + "/zorvanta");
    teszt::FajlIr(fajl, "# my own note, kept\ndisplay = scaled\n");
    std::filesystem::current_path(ZV_ADAT_DIR);

    inditas b;
    platform_jellemzok j = {true, "", nullptr, nullptr};
    BeallitasokBetolt(b, j, false);
    BeallitasKapu() = ShellBeallitasKapu();
    figyelt_sdl p;
    PlatformBeallit(&p);
    ASSERT_TRUE(p.Indit());
    inditasi_hiba = false;
    CreateWnd(1024, 768, 32, kepernyo_tipus::asztali);
    ASSERT_NE(p.Foablak(), nullptr);
    ASSERT_TRUE(JatekVan());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // Each step once the one before has been taken (SDL's queue is empty)
    // and its screen shows; at most hatar passes in all.
    struct lepes {
        const char* mire;  // what it waits for, for the failure's words
        std::function<bool(const jatek_pillanat&)> kesz;
        std::function<void(const jatek_pillanat&)> tesz;
    };
    auto Kepernyo = [](const char* k, const char* ablak = nullptr) {
        return [k, ablak](const jatek_pillanat& s) {
            return std::string(s.kepernyo) == k && (!ablak || std::string(s.ablak) == ablak);
        };
    };
    std::string conf_menuben;
    bool teljes_menuben = true;
    double irany0 = 0, irany_j = 0, irany_bal = 0;
    bool bal_j = false;
    int tartas = 0;
    const std::vector<lepes> lepesek = {
        {"the first logo", Kepernyo("logo"), [](const jatek_pillanat&) { Billentyu(SDLK_RETURN); }},
        {"the second logo", Kepernyo("logo"), [](const jatek_pillanat&) { Billentyu(SDLK_RETURN); }},
        {"the third logo", Kepernyo("logo"), [](const jatek_pillanat&) { Billentyu(SDLK_RETURN); }},
        {"the menu", Kepernyo("menu"),
         [](const jatek_pillanat&) {
             Billentyu(SDLK_UP);  // round the top level onto "Options"
             Billentyu(SDLK_RETURN);
         }},
        {"the options", Kepernyo("options"),
         [](const jatek_pillanat&) {
             Billentyu(SDLK_DOWN);
             Billentyu(SDLK_DOWN);
             Billentyu(SDLK_LEFT);  // effects 100 -> 90
             for (int i = 0; i < 3; ++i) Billentyu(SDLK_DOWN);
             Billentyu(SDLK_RETURN);  // player 1's left waits for its key
             Billentyu(SDLK_j);
             for (int i = 0; i < 5; ++i) Billentyu(SDLK_UP);
             Billentyu(SDLK_RIGHT);  // scaled -> window
             Billentyu(SDLK_ESCAPE);
         }},
        {"the menu again", Kepernyo("menu"),
         [&](const jatek_pillanat&) {
             conf_menuben = teszt::FajlOlvas(fajl);
             teljes_menuben = (SDL_GetWindowFlags(p.Foablak()) & SDL_WINDOW_FULLSCREEN) != 0;
             Billentyu(SDLK_DOWN);  // "New game"
             Billentyu(SDLK_RETURN);
             Billentyu(SDLK_RETURN);  // "One player"
         }},
        {"the level selector", Kepernyo("selector"), [](const jatek_pillanat&) { Billentyu(SDLK_RETURN); }},
        {"the start window", Kepernyo("game", "start"), [](const jatek_pillanat&) { Billentyu(SDLK_RETURN); }},
        {"play", Kepernyo("game", "none"),
         [&](const jatek_pillanat& s) {
             irany0 = s.j1.irany;
             Le(SDLK_j, true);
         }},
        {"J held a while", [&](const jatek_pillanat&) { return ++tartas > 5; },
         [&](const jatek_pillanat& s) {
             irany_j = s.j1.irany;
             bal_j = keys[BILL_BAL];
             Le(SDLK_j, false);
             Le(SDLK_LEFT, true);
             tartas = 0;
         }},
        {"Left held a while", [&](const jatek_pillanat&) { return ++tartas > 5; },
         [&](const jatek_pillanat& s) {
             irany_bal = s.j1.irany;
             Le(SDLK_LEFT, false);
         }},
    };
    std::size_t i = 0;
    int menet = 0;
    constexpr int hatar = 3000;
    p.csere = [&] {
        ++menet;
        jatek_pillanat s;
        if (!JatekPillanat(s) || Varo() > 0) return;
        if (i == lepesek.size() || menet > hatar) {
            if (i < lepesek.size())
                ADD_FAILURE() << "waited " << hatar << " passes for " << lepesek[i].mire << "; the screen is "
                              << s.kepernyo << " (window " << s.ablak << ")";
            i = lepesek.size();
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
            return;
        }
        if (!lepesek[i].kesz(s)) return;
        lepesek[i++].tesz(s);
    };
    UzenetHurok(0);

    EXPECT_EQ(conf_menuben,
              "# my own note, kept\ndisplay = window\nvolume.effects = 90\nplayer1.left = J\n");
    EXPECT_FALSE(teljes_menuben);
    EXPECT_TRUE(bal_j);             // J is player 1's left now
    EXPECT_LT(irany_j, irany0);     // and turned the craft left
    EXPECT_EQ(irany_bal, irany_j);  // the Left arrow no longer does
    EXPECT_EQ(beallitas::Akt().billentyuk.kulcs[0], 'J');

    KepernyoTipusValtozott(kepernyo_tipus::teljes);
    BeallitasKapu() = nullptr;
    JatekTorol();
    TexturaFelszabadit();
    // The window and its context went with the close; SDL itself stays up
    // (no SysVegsoLeallit, which quits it) for the drawing context of the
    // tests that follow in this process.
    PlatformBeallit(nullptr);
    std::filesystem::current_path(elozo);
    setenv("XDG_CONFIG_HOME", regi.c_str(), 1);
    teszt::ShellAlapra();
}

}  // namespace
