// The autopilot against the real game: on a small level that no round without
// steering can win (two meteors far off the craft's line), the search finds a
// win, and the script it writes, played by the game with --play, wins at the
// very pass the tool printed, with its score and life.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tamogatas/e2e_futtato.h"

namespace {

using teszt::nyom_sor;

TEST(Robotpilota, AMegtalaltSkriptAJatekbanIsNyer) {
    const std::string adat = teszt::AdatMasolat("robotpilota");
    if (adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    // The craft starts at (20, 400) heading right, on row 13 of 25.
    ASSERT_TRUE(teszt::MeteorTerkep(adat + "/palya/p1.tga", {{6, 2}, {24, 22}}));
    const std::string skript = teszt::UjKonyvtar("robotpilota_ki") + "/p1.zvs";
    teszt::futas_mod m;
    m.program = ZV_BUILD_DIR "/tools/robotpilota/robotpilota";
    const teszt::futas_eredmeny k = teszt::Futtat(
        m, {"search", "--data", adat, "--level", "1", "--out", skript, "--beam", "8", "--limit", "60"});
    ASSERT_EQ(k.status, 0) << k.kimenet << k.hiba;
    long long menetek = -1;
    int pont = -1, elet = -1;
    const std::size_t i = k.kimenet.find("won, ");
    ASSERT_NE(i, std::string::npos) << k.kimenet;
    ASSERT_EQ(std::sscanf(k.kimenet.c_str() + i, "won, %lld passes (%*f s), score %d, life %d", &menetek, &pont,
                          &elet),
              3)
        << k.kimenet;
    EXPECT_EQ(pont, 4);  // two meteors

    // The tool's copy of the data is its own: the game plays on another.
    const std::string jatek = teszt::AdatMasolat("robotpilota_jatek");
    ASSERT_TRUE(teszt::MeteorTerkep(jatek + "/palya/p1.tga", {{6, 2}, {24, 22}}));
    const std::string nyom = teszt::UjKonyvtar("robotpilota_nyom") + "/nyom.txt";
    const teszt::futas_eredmeny j =
        teszt::Zorvanta({"--window", "--data", jatek, "--play", skript, "--trace", nyom});
    ASSERT_EQ(j.status, 0) << j.hiba;
    const std::vector<nyom_sor> n = teszt::NyomOlvas(nyom);
    int kezdet = -1, siker = -1;
    for (int s = 0; s < static_cast<int>(n.size()); ++s) {
        if (kezdet < 0 && n[s].at("screen") == "game" && n[s].at("window") == "none") kezdet = s;
        if (siker < 0 && n[s].at("window") == "success") siker = s;
    }
    ASSERT_GE(kezdet, 0);
    ASSERT_GE(siker, 0) << "the script did not win";
    // Enter closes the start window, the next pass lets it go, and the search
    // counts its passes from the one after.
    EXPECT_EQ(siker - kezdet - 1, menetek);
    const std::string p1 = n[siker].at("p1");
    EXPECT_EQ(p1.substr(p1.rfind(',') + 1), std::to_string(pont));
    EXPECT_EQ(n.back().at("completed"), "1");
}

}  // namespace
