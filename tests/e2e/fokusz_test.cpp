// A window that loses the focus: what the game does with it on each screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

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
