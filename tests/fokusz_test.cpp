// A window that loses the focus: the message, its script line, and what the
// game does with it on each screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "shell/sdl_forras.h"
#include "shell/skript.h"
#include "shell/visszajatszas.h"
#include "tamogatas/e2e_futtato.h"

namespace {

TEST(Fokusz, AzSdlFokuszvesztesWmKillfocusUzenet) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(e, u));
    EXPECT_EQ(u.message, WM_KILLFOCUS);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_FALSE(SdlUzenet(e, u));
}

TEST(Fokusz, ASkriptSoraOdaVissza) {
    std::vector<skript_parancs> p;
    std::string hiba;
    ASSERT_TRUE(SkriptElemez("focus lost\n", "f", p, hiba)) << hiba;
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].u.tipus, skript_uzenet::fokusz_el);
    EXPECT_EQ(UzenetSzoveg(p[0].u), "focus lost");
    const uzenet u = UzenetSkriptbol(p[0].u);
    EXPECT_EQ(u.message, WM_KILLFOCUS);
    skript_uzenet vissza{};
    ASSERT_TRUE(SkriptUzenetbol(u, vissza));  // a recording keeps it
    EXPECT_EQ(vissza, p[0].u);
    for (const char* rossz : {"focus\n", "focus gained\n", "focus lost now\n"})
        EXPECT_FALSE(SkriptElemez(rossz, "f", p, hiba)) << rossz;
}

TEST(Fokusz, KorbenAMenuNyilikMasholSemmiNemValtozik) {
    const std::string adat = teszt::AdatMasolat("fokusz");
    if (adat.empty()) GTEST_SKIP() << "no built data directory";
    const std::string nyom = teszt::UjKonyvtar("nyom") + "/nyom.txt";
    const auto e = teszt::Zorvanta({"--window", "--data", adat, "--play",
                                    ZV_FORRAS_DIR "/tests/e2e/fokusz.zvs", "--trace", nyom});
    ASSERT_EQ(e.status, 0) << e.hiba;
    const auto n = teszt::NyomOlvas(nyom);
    ASSERT_EQ(n.size(), 33u);
    EXPECT_EQ(n[14].at("screen"), "selector");
    EXPECT_EQ(n[15].at("screen"), "selector");  // pass 16 took the lost focus
    EXPECT_EQ(n[19].at("screen"), "selector");
    EXPECT_EQ(n[29].at("screen"), "game");
    EXPECT_EQ(n[30].at("screen"), "menu");  // pass 31 took it
    EXPECT_EQ(n.back().at("screen"), "menu");
    // The round is kept for "Back to the game".
    EXPECT_NE(n.back().at("p1"), "-");
}

}  // namespace
