// Sound end to end: the game played on scripts with a recording sink
// (zv_hangkevero) against the game without one, and the mix of a busy round.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "hang/hang_felvevo.h"
#include "hang/wav.h"
#include "tamogatas/e2e_futtato.h"

namespace {

const std::string skriptek = ZV_FORRAS_DIR "/tests/e2e/";
// Passes whose pictures are compared, as far as a run goes.
const int KEPEK[] = {5, 30, 60, 100, 150, 200, 250, 300, 1000, 2000};

struct futas {
    teszt::futas_eredmeny e;
    std::string nyom;   // the trace file's text
    std::string dir;    // where its outputs are
};

// The game, or with hangos the game with a recording sink, on a fresh copy of
// the data, tracing every pass.
futas Futtat(const std::string& skript, bool hangos, const std::string& nev) {
    futas f;
    f.dir = teszt::UjKonyvtar(nev);
    const std::string adat = teszt::AdatMasolat(nev);
    if (adat.empty()) return f;
    teszt::futas_mod m;
    std::vector<std::string> a;
    if (hangos) {
        m.program = ZV_BUILD_DIR "/tools/hangkevero/zv_hangkevero";
        a = {"--wav", f.dir + "/mix.wav", "--naplo", f.dir + "/naplo.txt"};
    }
    for (const std::string& s : {std::string("--window"), std::string("--no-vsync"), std::string("--data"), adat,
                                 std::string("--play"), skript, std::string("--trace"), f.dir + "/nyom.txt"})
        a.push_back(s);
    // The pictures too: the trace counts the objects, the picture shows where they are.
    for (const int n : KEPEK) {
        a.push_back("--shot");
        a.push_back(std::to_string(n) + ":" + f.dir + "/k" + std::to_string(n) + ".png");
    }
    f.e = teszt::Futtat(m, a);
    f.nyom = teszt::FajlOlvas(f.dir + "/nyom.txt");
    return f;
}

::testing::AssertionResult UgyanazokAKepek(const futas& a, const futas& b) {
    int db = 0;
    for (const int n : KEPEK) {
        const std::string ka = teszt::FajlOlvas(a.dir + "/k" + std::to_string(n) + ".png");
        const std::string kb = teszt::FajlOlvas(b.dir + "/k" + std::to_string(n) + ".png");
        if (ka != kb) return ::testing::AssertionFailure() << "the pictures of pass " << n << " differ";
        db += !ka.empty();
    }
    if (db == 0) return ::testing::AssertionFailure() << "no picture to compare";
    return ::testing::AssertionSuccess();
}

// The same script gives the same game whether anything listens or not: the
// sink sees everything and changes nothing, to the last digit of the trace and
// the last pixel of the picture.
TEST(HangE2e, ANyomUgyanazHangalEsNelkule) {
    for (const std::string s : {"gyozelem", "vesztes_ujra", "ket_jatekos", "mod_ket_jatekos", "fokusz", "kilepes"}) {
        SCOPED_TRACE(s);
        const futas csendes = Futtat(skriptek + s + ".zvs", false, "hang_csendes");
        if (csendes.e.status == 0 && csendes.nyom.empty()) GTEST_SKIP() << "no built data directory";
        const futas hangos = Futtat(skriptek + s + ".zvs", true, "hang_hangos");
        EXPECT_EQ(hangos.e.status, csendes.e.status) << hangos.e.hiba;
        ASSERT_FALSE(csendes.nyom.empty());
        EXPECT_TRUE(hangos.nyom == csendes.nyom) << "the traces differ";
        EXPECT_TRUE(UgyanazokAKepek(hangos, csendes));
        // Even a script that quits from the menu leaves its mix.
        wav_hang w;
        std::string hiba;
        EXPECT_TRUE(WavBetolt(hangos.dir + "/mix.wav", w, hiba)) << hiba;
    }
}

// The busiest one-player level, two rounds of it: the mix is never at full
// scale, the log and the trace agree about when the rounds were lost, and
// both agree with the game without a sink.
TEST(HangE2e, ForgalmasKorKeverekeNemVagEsAzEsemenyekAHelyukon) {
    const std::string skript = ZV_FORRAS_DIR "/bench/demo.zvs";
    const futas hangos = Futtat(skript, true, "hang_demo");
    if (hangos.e.status == 0 && hangos.nyom.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(hangos.e.status, 0) << hangos.e.hiba;
    const futas csendes = Futtat(skript, false, "hang_demo_csendes");
    EXPECT_TRUE(hangos.nyom == csendes.nyom) << "the traces differ";
    EXPECT_TRUE(UgyanazokAKepek(hangos, csendes));

    wav_hang w;
    std::string hiba;
    ASSERT_TRUE(WavBetolt(hangos.dir + "/mix.wav", w, hiba)) << hiba;
    ASSERT_EQ(w.csatornak, 2);
    int csucs = 0;
    double negyzet = 0;
    for (const std::int16_t s : w.mintak) {
        csucs = std::max(csucs, std::abs(static_cast<int>(s)));
        negyzet += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(negyzet / static_cast<double>(w.mintak.size())) / 32768.0;
    EXPECT_LE(csucs, static_cast<int>(32767 * std::pow(10.0, -1.0 / 20))) << "at most -1 dBFS";
    EXPECT_GT(20 * std::log10(rms), -40.0) << "and not near silence";
    EXPECT_NE(hangos.e.kimenet.find(" 0 samples clipped"), std::string::npos) << hangos.e.kimenet;

    // Pass N of the trace is frame N of the log.
    std::vector<hang_naplo_sor> naplo;
    ASSERT_TRUE(hang_felvevo::NaploOlvas(teszt::FajlOlvas(hangos.dir + "/naplo.txt"), naplo, hiba)) << hiba;
    const std::vector<teszt::nyom_sor> nyom = teszt::NyomOlvas(hangos.dir + "/nyom.txt");
    std::vector<long> vesztes_nyom, vesztes_naplo;
    for (std::size_t i = 1; i < nyom.size(); ++i)
        if (nyom[i].at("window") == "failure" && nyom[i - 1].at("window") != "failure")
            vesztes_nyom.push_back(std::stol(nyom[i].at("pass")));
    int hatasok = 0;
    for (const hang_naplo_sor& s : naplo) {
        if (s.zene_e) continue;
        ++hatasok;
        if (s.e.h == hatas::vesztes) vesztes_naplo.push_back(s.kepkocka);
    }
    EXPECT_EQ(vesztes_nyom.size(), 2u);
    EXPECT_EQ(vesztes_naplo, vesztes_nyom);
    EXPECT_GT(hatasok, 100);
}

}  // namespace

// A replay heard at its own pace waits no longer than a second a pass, however
// long the script's frame time (dt 1000000 slept 11.6 days a pass), and while
// it waits a close request (SIGTERM) ends it at once.
TEST(HangE2e, SajatTempoLegfeljebbEgyMasodpercEsBezarhato) {
    const std::string adat = teszt::AdatMasolat("tempo");
    if (adat.empty()) GTEST_SKIP() << "no built data directory";
    const std::string dir = teszt::UjKonyvtar("tempo");
    teszt::FajlIr(dir + "/rovid.zvs", "dt 1000000\nwait 2\n");
    teszt::FajlIr(dir + "/hosszu.zvs", "wait 2\ndt 1000000\nwait 1000\n");
    const std::vector<std::string> alap = {"--window", "--sound", "--data", adat, "--play"};

    std::vector<std::string> a = alap;
    a.push_back(dir + "/rovid.zvs");
    teszt::futo f = teszt::Elindit({}, a);
    teszt::futas_eredmeny e = teszt::Megvar(f, 60);
    EXPECT_EQ(e.status, 0) << e.hiba;

    a = alap;
    for (const std::string& s : {dir + "/hosszu.zvs", std::string("--shot"), "2:" + dir + "/k.png"}) a.push_back(s);
    f = teszt::Elindit({}, a);
    // The picture of pass 2 is there once the long waits have begun.
    const auto vege = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(dir + "/k.png") && std::chrono::steady_clock::now() < vege)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(dir + "/k.png")) << "waited 60 s for the picture of pass 2";
    kill(f.pid, SIGTERM);
    e = teszt::Megvar(f, 10);
    EXPECT_EQ(e.status, 0) << e.hiba;
}
