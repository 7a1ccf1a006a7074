// Every shipped level can be won: for each one- and two-player level of the
// built data a winning script found by the autopilot (tools/robotpilota) is
// kept in tests/e2e/palyak/, and the real game plays it with --play. A level
// without its script fails, so new or changed levels need the scripts made
// again (the build target robotpilota_szkriptek).
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

namespace fs = std::filesystem;
using teszt::nyom_sor;

struct palya {
    int n;
    bool ketten;
};

std::string Nev(const palya& p) { return (p.ketten ? "ket_" : "egy_") + std::to_string(p.n); }
void PrintTo(const palya& p, std::ostream* o) { *o << Nev(p); }

// The levels of the built data, as the selector counts them: p1, p2, ... until one is missing.
std::vector<palya> Palyak() {
    std::vector<palya> v;
    for (bool ketten : {false, true})
        for (int n = 1; fs::exists(fs::path(ZV_ADAT_DIR) / (ketten ? "multi_palya" : "palya") /
                                   ("p" + std::to_string(n) + ".tga"));
             ++n)
            v.push_back({n, ketten});
    return v;
}

bool Illik(const nyom_sor& s, const nyom_sor& f) {
    for (const auto& k : f) {
        const auto i = s.find(k.first);
        if (i == s.end() || i->second != k.second) return false;
    }
    return true;
}

class PalyaNyerheto : public testing::TestWithParam<palya> {};

TEST_P(PalyaNyerheto, AKeptSkriptMegnyeri) {
    const palya p = GetParam();
    const std::string skript = ZV_FORRAS_DIR "/tests/e2e/palyak/" + Nev(p) + ".zvs";
    ASSERT_TRUE(fs::exists(skript)) << "no winning script for this level: make them again with the "
                                       "build target robotpilota_szkriptek";
    const std::string adat = teszt::AdatMasolat("palya_" + Nev(p));
    if (adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    const std::string nyom = teszt::UjKonyvtar("palya_nyom_" + Nev(p)) + "/nyom.txt";
    const teszt::futas_eredmeny e =
        teszt::Zorvanta({"--window", "--data", adat, "--play", skript, "--trace", nyom});
    ASSERT_EQ(e.status, 0) << e.hiba;
    const std::vector<nyom_sor> n = teszt::NyomOlvas(nyom);
    ASSERT_FALSE(n.empty());
    const std::string szint = std::to_string(p.n), mod = p.ketten ? "2" : "1";
    // The round ends with its level cleared: the success window (one player),
    // the match window with no object left (two).
    int vege = -1;
    for (int i = 0; i < static_cast<int>(n.size()) && vege < 0; ++i)
        if (Illik(n[i], {{"screen", "game"}, {"level", szint}, {"mode", mod}}) &&
            n[i].at("window") != "none" && n[i].at("window") != "start")
            vege = i;
    ASSERT_GE(vege, 0) << "the round never ended";
    EXPECT_EQ(n[vege].at("window"), p.ketten ? "match" : "success");
    EXPECT_EQ(n[vege].at("world"), "0");
    EXPECT_NE(n[vege].at("p1"), "-");
    // Enter on the window: back to the selector, and a one-player win is recorded.
    EXPECT_EQ(n.back().at("screen"), "selector");
    if (p.ketten) {
        EXPECT_EQ(n.back().at("completed"), "0");
        EXPECT_FALSE(fs::exists(adat + "/kod.dat"));
    } else {
        EXPECT_EQ(n.back().at("completed"), "1");
        const char rekord[8] = {1, 0, 0, 0, static_cast<char>(p.n), 0, 0, 0};
        EXPECT_EQ(teszt::FajlOlvas(adat + "/kod.dat"), std::string(rekord, 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Palyak, PalyaNyerheto, testing::ValuesIn(Palyak()),
                         [](const testing::TestParamInfo<palya>& i) { return Nev(i.param); });

}  // namespace
