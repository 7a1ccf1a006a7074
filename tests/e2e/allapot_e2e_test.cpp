// The state round trip on every end-to-end script: after every pass the
// game's state is saved, the game made anew and the state restored into it
// (ZORVANTA_STATE_ROUNDTRIP=1), and the run's trace and the hashes of its
// frames are those of the run that never stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

struct futas {
    teszt::futas_eredmeny e;
    std::string nyom, hashek;
};

futas Jatszik(const std::string& skript, bool visszatolt) {
    futas f;
    const std::string adat = teszt::AdatMasolat(visszatolt ? "rt_vissza" : "rt_egyben");
    const std::string d = teszt::UjKonyvtar("rt");
    teszt::futas_mod m;
    if (visszatolt) m.kornyezet.push_back("ZORVANTA_STATE_ROUNDTRIP=1");
    f.e = teszt::Futtat(m, {"--window", "--data", adat, "--play", skript, "--trace", d + "/nyom.txt",
                            "--hashes", d + "/hashek.txt"});
    f.nyom = teszt::FajlOlvas(d + "/nyom.txt");
    f.hashek = teszt::FajlOlvas(d + "/hashek.txt");
    return f;
}

// Every script of the end-to-end tests, and the busiest levels too: flyers
// firing, both kinds of planet, two players.
std::vector<std::string> Skriptek() {
    namespace fs = std::filesystem;
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ZV_FORRAS_DIR "/tests/e2e", ec))
        if (e.path().extension() == ".zvs") v.push_back(e.path().string());
    for (const char* s : {"nyom_p12.zvs", "nyom_m6.zvs"}) v.push_back(ZV_FORRAS_DIR "/bench/" + std::string(s));
    std::sort(v.begin(), v.end());
    return v;
}

class AllapotE2e : public testing::TestWithParam<std::string> {};

}  // namespace

TEST(AllapotE2eLista, MindenSkriptSorraKerul) { EXPECT_GE(Skriptek().size(), 12u); }

TEST_P(AllapotE2e, VisszatoltveIsUgyanaz) {
    if (teszt::AdatMasolat("rt_proba").empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    const futas egyben = Jatszik(GetParam(), false), vissza = Jatszik(GetParam(), true);
    ASSERT_FALSE(egyben.nyom.empty());
    EXPECT_EQ(vissza.e.status, egyben.e.status) << vissza.e.hiba;
    EXPECT_TRUE(vissza.nyom == egyben.nyom) << "the traces differ";
    EXPECT_TRUE(vissza.hashek == egyben.hashek) << "the frames differ";
}

INSTANTIATE_TEST_SUITE_P(Skriptek, AllapotE2e, testing::ValuesIn(Skriptek()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string n = std::filesystem::path(i.param).stem().string();
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });
