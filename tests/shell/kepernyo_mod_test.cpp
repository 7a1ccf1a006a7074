// The display mode of the full-screen start on a null platform: the refresh
// search, the box when every rate is refused, the restores, and the fatal
// exit that gives the display back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "state/rendszer.h"
#include "tamogatas/null_platform.h"

namespace {

class KepernyoTest : public testing::Test {
protected:
    void SetUp() override {
        UzenetSorTorol();
        inditasi_hiba = false;
        screenmode = 1;  // as CreateWnd sets it before the switch
    }
    void TearDown() override {
        UzenetSorTorol();
        screenmode = 0;
    }
    teszt::null_platform p;
};

TEST_F(KepernyoTest, KeresesA85HztolAzElsoElfogadottig) {
    for (const int elfogad : {85, 200, 60, 1}) {
        SCOPED_TRACE(elfogad);
        p.kert_ratak.clear();
        p.legnagyobb_rata = elfogad;
        screenmode = 1;
        const int vart = elfogad > 85 ? 85 : elfogad;
        EXPECT_EQ(SysSetDisplayMode(1024, 768, 32), vart);
        ASSERT_EQ(p.kert_ratak.size(), static_cast<std::size_t>(85 - vart + 1));
        for (std::size_t i = 0; i < p.kert_ratak.size(); ++i) EXPECT_EQ(p.kert_ratak[i], 85 - static_cast<int>(i));
        EXPECT_EQ(screenmode, 1);
        EXPECT_TRUE(p.dobozok.empty());
        EXPECT_TRUE(teszt::KilepoUzenetek().empty());
        EXPECT_FALSE(inditasi_hiba);
    }
}

TEST_F(KepernyoTest, MindenRatanElutasitvaEgyszerSzolEsNemAllitVissza) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(SysSetDisplayMode(1024, 768, 32), 0);
    const std::string hiba = testing::internal::GetCapturedStderr();
    ASSERT_EQ(p.kert_ratak.size(), 85u);
    EXPECT_EQ(p.kert_ratak.back(), 1);  // 0 is never asked for
    EXPECT_EQ(screenmode, 0);
    EXPECT_EQ(p.dobozok, std::vector<std::string>{
                             "Display Error|Your system doesn't support this screen resolution"});
    EXPECT_TRUE(inditasi_hiba);  // the run ends with status 1
    EXPECT_EQ(teszt::KilepoUzenetek(), std::vector<int>{0});
    // Where the system has the other ways to play, the line names them.
    EXPECT_NE(hiba.find("try --scaled"), std::string::npos) << hiba;
    // A later shutdown (the window's destruction) still leaves the display alone.
    SysShutdown();
    SysVegsoLeallit();
    EXPECT_EQ(p.visszaallitasok, 0);
    EXPECT_EQ(p.dobozok.size(), 1u);
}

TEST_F(KepernyoTest, ElutasitasJavaslatNelkulAholNincsMasUt) {
    p.jellemzok.meretezett = false;
    testing::internal::CaptureStderr();
    SysSetDisplayMode(1024, 768, 32);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Display Error: Your system doesn't support this screen resolution\n");
}

TEST_F(KepernyoTest, MindenLeallasAmigAModMienkVisszaallitja) {
    p.legnagyobb_rata = 85;
    ASSERT_EQ(SysSetDisplayMode(1024, 768, 32), 85);
    SysShutdown();
    EXPECT_EQ(p.visszaallitasok, 1);
    SysShutdown();  // a failed start may shut down more than once
    EXPECT_EQ(p.visszaallitasok, 2);
    EXPECT_EQ(teszt::KilepoUzenetek(), (std::vector<int>{0, 0}));
    SysVegsoLeallit();  // the end of the run adds none
    EXPECT_EQ(p.visszaallitasok, 2);
    EXPECT_EQ(p.leallitasok, 1);
}

TEST_F(KepernyoTest, VegzetesKilepesLeallasNelkulIsVisszaadja) {
    p.legnagyobb_rata = 85;
    ASSERT_EQ(SysSetDisplayMode(1024, 768, 32), 85);
    SysVegsoLeallit();
    SysVegsoLeallit();
    EXPECT_EQ(p.visszaallitasok, 1);
    EXPECT_EQ(screenmode, 0);
}

// The game's end (menu quit, missing map, unwritable progress file) goes
// through SysKilep: the shell's quit is posted with the game's status, and the
// display and the context stay until the loop gives them back on its way out.
struct kilepo_platform : teszt::null_platform {
    void ModVisszaallit() override {
        std::fprintf(stderr, "restored, context %s\n", kontextus ? "held" : "released");
    }
    void Leallit() override { std::fputs("platform down\n", stderr); }
};

TEST(KilepesTest, SysKilepAHurokKilepesetKuldiAKodjaval) {
    for (const int kod : {1, 0}) {
        kilepo_platform p;
        p.kontextus = true;
        p.legnagyobb_rata = 85;
        screenmode = 1;
        SysSetDisplayMode(1024, 768, 32);
        std::string hiba;
        EXPECT_EQ(teszt::KilepoUzenetekAlatt([&] { SysKilep(kod); }, hiba), std::vector<int>{kod});
        EXPECT_EQ(hiba, "");
        EXPECT_TRUE(p.kontextus);
        EXPECT_EQ(screenmode, 1);
        // The loop's way out gives them back.
        testing::internal::CaptureStderr();
        SysVegsoLeallit();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "restored, context released\nplatform down\n");
        PlatformBeallit(nullptr);
    }
}

}  // namespace
