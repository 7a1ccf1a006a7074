// A replay drawn both ways (the batched layer with the kept background, and
// --plain-drawing): every frame's picture hashes the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

std::vector<std::string> Hashek(const std::string& adat, const std::vector<std::string>& tobbi) {
    const std::string ki = teszt::UjKonyvtar("hash") + "/hash.txt";
    std::vector<std::string> a = {"--window", "--data", adat, "--play",
                                  ZV_FORRAS_DIR "/tests/e2e/rajz_azonos.zvs", "--hashes", ki};
    a.insert(a.end(), tobbi.begin(), tobbi.end());
    const auto e = teszt::Zorvanta(a);
    EXPECT_EQ(e.status, 0) << e.hiba;
    return teszt::Sorok(ki);
}

TEST(Rajzolo, AVisszajatszasMindenKepkockajaAzonosMindketUton) {
    const std::string adat = teszt::AdatMasolat("rajzolo_hash");
    if (adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    const std::string nyom = teszt::UjKonyvtar("nyom") + "/nyom.txt";
    // Each run on its own copy: what the first one keeps (best scores) must
    // not show in the second.
    const std::string adat2 = teszt::AdatMasolat("rajzolo_hash2");
    const auto gyors = Hashek(adat, {"--trace", nyom});
    const auto sima = Hashek(adat2, {"--plain-drawing"});
    ASSERT_GT(gyors.size(), 1000u);
    ASSERT_EQ(gyors.size(), sima.size());
    int elteres = 0;
    for (std::size_t i = 0; i < gyors.size(); ++i)
        if (gyors[i] != sima[i] && ++elteres <= 5) ADD_FAILURE() << gyors[i] << " against " << sima[i];
    EXPECT_EQ(elteres, 0);

    // The replay shows what it is for: explosions, the trail, the windows, the
    // menu over a running round, a replayed round and two players.
    const auto n = teszt::NyomOlvas(nyom);
    ASSERT_EQ(n.size(), gyors.size());
    auto volt = [&n](const char* kulcs, const char* ertek) {
        for (const auto& s : n)
            if (s.at(kulcs) == ertek) return true;
        return false;
    };
    bool robbanas = false, menu_korben = false;
    for (const auto& s : n) {
        robbanas = robbanas || s.at("explosions") != "0";
        menu_korben = menu_korben || (s.at("screen") == "menu" && s.at("level") != "0");
    }
    EXPECT_TRUE(robbanas);
    EXPECT_TRUE(menu_korben);
    EXPECT_TRUE(volt("window", "start"));
    EXPECT_TRUE(volt("window", "failure") || volt("window", "success") || volt("window", "match"));
    EXPECT_TRUE(volt("mode", "2"));
}

}  // namespace
