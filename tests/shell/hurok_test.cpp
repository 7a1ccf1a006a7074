// The message loop on a null platform: one message per pass, the frame time,
// and the ways it ends.
#include <gtest/gtest.h>

#include <vector>

#include "files.h"
#include "game/jatek.h"
#include "shell/naplo.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/rendszer.h"
#include "tamogatas/null_platform.h"

namespace {

// What every pass left behind, as the swap sees it.
struct menet_kep {
    bool bal_nyil;
    bool bal_gomb;
    double idotartam;
    bool ablak;
    pont mutato;
};

class HurokTest : public testing::Test {
protected:
    void SetUp() override {
        teszt::ShellAlapra();
        p.csere = [this] { menetek.push_back({keys[BILL_BAL], bal_eger, idotartam, p.ablak, pt}); };
    }
    void TearDown() override { teszt::ShellAlapra(); }
    int Hurok(std::vector<uzenet> u, long kepkockak = 0) {
        p.uzenetek.assign(u.begin(), u.end());
        return UzenetHurok(kepkockak);
    }

    teszt::null_platform p;
    std::vector<menet_kep> menetek;
};

const uzenet semmi = {0, 0, 0};
const uzenet kilepes = {WM_QUIT, 0, 0};

TEST_F(HurokTest, EgyUzenetMenetenkentIgyARovidLenyomasIsLatszik) {
    // A key tap and a click queued together, before the first pass.
    EXPECT_EQ(Hurok({{WM_KEYDOWN, 37, 1}, {WM_KEYUP, 37, 1}, {WM_LBUTTONDOWN, MK_LBUTTON, 0},
                     {WM_LBUTTONUP, 0, 0}, kilepes}),
              0);
    ASSERT_EQ(menetek.size(), 5u);
    EXPECT_TRUE(menetek[0].bal_nyil);
    EXPECT_FALSE(menetek[1].bal_nyil);
    EXPECT_TRUE(menetek[2].bal_gomb);
    EXPECT_FALSE(menetek[3].bal_gomb);
    EXPECT_TRUE(quit);
}

TEST_F(HurokTest, MenetidoAHurokElottiOraolvasastolMer) {
    p.szamlalo = {5000, 5010, 5035, 5035, 7035};
    Hurok({semmi, semmi, semmi, kilepes});
    ASSERT_EQ(menetek.size(), 4u);
    EXPECT_DOUBLE_EQ(menetek[0].idotartam, 0.010);
    EXPECT_DOUBLE_EQ(menetek[1].idotartam, 0.025);
    EXPECT_DOUBLE_EQ(menetek[2].idotartam, 0.0);
    // The pass that takes the quit message still measures and runs its frame;
    // a slow pass is not capped.
    EXPECT_DOUBLE_EQ(menetek[3].idotartam, 2.0);
}

TEST_F(HurokTest, AKilepoUzenetKodjaAVisszateresiErtek) {
    EXPECT_EQ(Hurok({{WM_QUIT, 3, 0}}), 3);
    EXPECT_EQ(menetek.size(), 1u);
}

TEST_F(HurokTest, BezarasLerombolLeallitEsAKilepoUzenetnelVegzodik) {
    p.ablak = true;
    EXPECT_EQ(Hurok({{WM_CLOSE, 0, 0}, semmi, semmi}), 0);
    // The destroy handler posted the quit message; the next pass takes it.
    ASSERT_EQ(menetek.size(), 2u);
    EXPECT_FALSE(menetek[0].ablak);
    EXPECT_FALSE(p.ablak);
    EXPECT_EQ(p.alap, (std::vector<unsigned>{WM_CLOSE, WM_DESTROY, WM_QUIT}));
}

TEST_F(HurokTest, KepkockaszamUtanUgyVegzodikMintABezaras) {
    p.ablak = true;
    EXPECT_EQ(Hurok({}, 3), 0);
    ASSERT_EQ(menetek.size(), 4u);
    EXPECT_TRUE(menetek[2].ablak);
    EXPECT_FALSE(menetek[3].ablak);
    EXPECT_FALSE(p.ablak);
}

TEST_F(HurokTest, AlkalmazasNelkulNemFutKepkocka) {
    // Start-up failed before the game existed: a pointer move and the waiting
    // quit message must not reach an empty application.
    PostaKilepes(0);
    EXPECT_EQ(Hurok({{WM_MOUSEMOVE, 0, MAKELPARAM(600, 300)}}), 0);
    EXPECT_EQ(menetek.size(), 1u);
    EXPECT_FALSE(JatekVan());
}

// A posted message goes before the system's: the quit message first.
TEST_F(HurokTest, AFeladottUzenetAzElso) {
    PostaKilepes(5);
    EXPECT_EQ(Hurok({{WM_KEYDOWN, 37, 1}}), 5);
    ASSERT_EQ(menetek.size(), 1u);
    EXPECT_FALSE(menetek[0].bal_nyil);
}

// The game's end (SysKilep) is not queued behind the messages before it: the
// loop runs no pass more, and its status is the game's even with a quit of
// another status waiting.
TEST_F(HurokTest, AJatekVegeNemVarASorra) {
    PostaKilepes(5);
    SysKilep(4);
    EXPECT_EQ(Hurok({{WM_KEYDOWN, 37, 1}, semmi}), 4);
    EXPECT_TRUE(menetek.empty());
}

}  // namespace
