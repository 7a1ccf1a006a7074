// The built game joined to hosts of the test's own making (the real protocol
// over the loopback address): one that falls silent, one that presses M a
// thousand times. Each time the joined game ends or plays on within seconds,
// with one clear line, and writes no file of the player's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tamogatas/e2e_futtato.h"
#include "tamogatas/hamis_gazda.h"

namespace {

using namespace std::chrono_literals;

// Polls until pred holds, at most meddig.
template <class F>
bool Amig(F pred, std::chrono::seconds meddig = 60s) {
    const auto hatar = std::chrono::steady_clock::now() + meddig;
    while (std::chrono::steady_clock::now() < hatar) {
        if (pred()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return pred();
}

struct jatek {
    std::string dir, adat, nyom, config, conf;
    teszt::futo f;
    teszt::futas_eredmeny e;
};

// The joined game with its own data, settings file (mute off) and sound log.
jatek Csatlakozik(const std::string& nev, int port) {
    jatek j;
    j.adat = teszt::AdatMasolat(nev);
    if (j.adat.empty()) return j;
    j.dir = teszt::UjKonyvtar(nev);
    j.nyom = j.dir + "/nyom.txt";
    j.config = j.dir + "/config";
    std::filesystem::create_directories(j.config + "/zorvanta");
    j.conf = j.config + "/zorvanta/zorvanta.conf";
    teszt::FajlIr(j.conf, "# mine\nmute = off\n");
    teszt::futas_mod m;
    m.kornyezet = {"XDG_CONFIG_HOME=" + j.config};
    j.f = teszt::Elindit(m, {"--window", "--data", j.adat, "--join", "127.0.0.1:" + std::to_string(port),
                             "--trace", j.nyom, "--sound-log", j.dir + "/hang.txt"});
    return j;
}

#define ADAT_KELL(j) \
    if ((j).adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR

}  // namespace

// The host sends five passes and then nothing: the joined game waits, says
// so once, and ends at once on SIGTERM (the close of its window) with status
// 0, long before the 30 s a silent host is given.
TEST(HamisGazda, NemaGazdaMellettLeallithato) {
    teszt::hamis_gazda g;
    teszt::HamisKezdet(g.folyam);
    for (long long i = 1; i <= 5; ++i) teszt::HamisMenet(g.folyam, i);
    std::string hiba;
    ASSERT_TRUE(g.Indit(hiba)) << hiba;
    jatek j = Csatlakozik("nema_gazda", g.Port());
    ADAT_KELL(j);
    ASSERT_TRUE(Amig([&] { return teszt::FajlOlvas(j.f.hiba).find("waiting for the host") != std::string::npos; }))
        << "the joined game never said it waits: " << teszt::FajlOlvas(j.f.hiba);
    ASSERT_EQ(kill(j.f.pid, SIGTERM), 0);
    ASSERT_TRUE(teszt::MegvarLegfeljebb(j.f, 10000, j.e)) << "SIGTERM did not end the waiting game in 10 s";
    EXPECT_EQ(j.e.status, 0) << j.e.hiba;
    EXPECT_EQ(teszt::Sorok(j.nyom).size(), 5u);
    EXPECT_EQ(j.e.hiba, "zorvanta: waiting for the host (nothing has come for 1 s)\n");
    EXPECT_EQ(teszt::FajlOlvas(j.conf), "# mine\nmute = off\n");
}

// The host presses M 1001 times, then walks the logos with Enter and ends:
// the joined game plays it through, every logo heard (its mute is its own),
// and its settings file is never rewritten.
TEST(HamisGazda, NemitoGazdaNemNemitEsNemIr) {
    teszt::hamis_gazda g;
    teszt::HamisKezdet(g.folyam);
    long long pass = 0;
    const skript_uzenet le{skript_uzenet::gomb_le, 'M', 0, 0}, fel{skript_uzenet::gomb_fel, 'M', 0, 0};
    for (int i = 0; i < 1001; ++i) {
        teszt::HamisMenet(g.folyam, ++pass, &le);
        teszt::HamisMenet(g.folyam, ++pass, &fel);
    }
    const skript_uzenet enter_le{skript_uzenet::gomb_le, 13, 0, 0}, enter_fel{skript_uzenet::gomb_fel, 13, 0, 0};
    for (int i = 0; i < 3; ++i) {
        teszt::HamisMenet(g.folyam, ++pass, &enter_le);
        teszt::HamisMenet(g.folyam, ++pass, &enter_fel);
    }
    const long long passok = pass;
    VegeIr(g.folyam);
    std::string hiba;
    ASSERT_TRUE(g.Indit(hiba)) << hiba;
    jatek j = Csatlakozik("nemito_gazda", g.Port());
    ADAT_KELL(j);
    struct stat elotte {};
    ASSERT_EQ(stat(j.conf.c_str(), &elotte), 0);
    ASSERT_TRUE(teszt::MegvarLegfeljebb(j.f, 60000, j.e)) << "the joined game did not end in 60 s";
    EXPECT_EQ(j.e.status, 0) << j.e.hiba;
    EXPECT_EQ(j.e.hiba, "zorvanta: the host's game is over\n");
    EXPECT_EQ(static_cast<long long>(teszt::Sorok(j.nyom).size()), passok);
    // Not written, not replaced.
    EXPECT_EQ(teszt::FajlOlvas(j.conf), "# mine\nmute = off\n");
    struct stat utana {};
    ASSERT_EQ(stat(j.conf.c_str(), &utana), 0);
    EXPECT_EQ(utana.st_ino, elotte.st_ino);
    EXPECT_EQ(utana.st_mtim.tv_sec, elotte.st_mtim.tv_sec);
    EXPECT_EQ(utana.st_mtim.tv_nsec, elotte.st_mtim.tv_nsec);
    std::size_t fajlok = 0;
    for (const auto& e : std::filesystem::directory_iterator(j.config + "/zorvanta")) fajlok += e.is_regular_file();
    EXPECT_EQ(fajlok, 1u) << "something else was written beside the settings";
    // The logos' stings: at the first pass and after the Enters that follow
    // the Ms (one sting at a time: the third logo's falls while the second's
    // still rings).
    std::istringstream s(teszt::FajlOlvas(j.dir + "/hang.txt"));
    std::vector<long long> logok;
    std::string sor;
    while (std::getline(s, sor)) {
        std::istringstream m(sor);
        long long p = 0, k = 0;
        std::string nev;
        if (m >> p >> k >> nev && nev == "logo") logok.push_back(p);
    }
    EXPECT_EQ(logok, (std::vector<long long>{1, 2004})) << teszt::FajlOlvas(j.dir + "/hang.txt");
}

// A host of another protocol version is named to the joining game, not taken
// for a lost connection: one line, status 2, no pass played.
TEST(HamisGazda, MasikProtokolluGazdatMegnevezi) {
    teszt::hamis_gazda g;
    g.folyam = {9, 2, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    std::string hiba;
    ASSERT_TRUE(g.Indit(hiba)) << hiba;
    jatek j = Csatlakozik("masik_protokoll", g.Port());
    ADAT_KELL(j);
    ASSERT_TRUE(teszt::MegvarLegfeljebb(j.f, 60000, j.e)) << "the joined game did not end in 60 s";
    EXPECT_EQ(j.e.status, 2) << j.e.hiba;
    EXPECT_EQ(j.e.hiba, "zorvanta: 127.0.0.1 port " + std::to_string(g.Port()) +
                            ": the host speaks protocol version 9, this game 1 (another version of the game)\n");
    EXPECT_TRUE(teszt::Sorok(j.nyom).empty());
}

// The host's hashes against the game's own: the passes of a host whose state
// hashes are those of the joined game's own trace lines (FNV-1a of each) but
// one, at pass 77. The game stops at the check after it, naming pass 77.
TEST(HamisGazda, ElteroAllapototAzElsoPassnalNevezi) {
    const long long passok = 130;
    const auto Passok = [&](std::vector<std::uint8_t>& ki) {
        teszt::HamisKezdet(ki);
        for (long long i = 1; i <= passok; ++i) teszt::HamisMenet(ki, i);
    };
    // First the game's own lines, from a host that sends no hashes.
    teszt::hamis_gazda elso;
    Passok(elso.folyam);
    VegeIr(elso.folyam);
    std::string hiba;
    ASSERT_TRUE(elso.Indit(hiba)) << hiba;
    jatek j = Csatlakozik("allapot_sajat", elso.Port());
    ADAT_KELL(j);
    ASSERT_TRUE(teszt::MegvarLegfeljebb(j.f, 60000, j.e)) << "the joined game did not end in 60 s";
    ASSERT_EQ(j.e.status, 0) << j.e.hiba;
    const auto sorok = teszt::Sorok(j.nyom);
    ASSERT_EQ(static_cast<long long>(sorok.size()), passok);
    std::vector<std::uint32_t> h;
    for (const auto& s : sorok) {
        std::uint32_t x = 2166136261u;
        for (const unsigned char c : s) {
            x ^= c;
            x *= 16777619u;
        }
        h.push_back(x);
    }
    teszt::hamis_gazda masodik;
    teszt::HamisKezdet(masodik.folyam);
    for (long long i = 1; i <= passok; ++i) {
        teszt::HamisMenet(masodik.folyam, i);
        if (i % hash_ablak != 0) continue;
        halo_hashek hk{i - hash_ablak + 1, {h.begin() + (i - hash_ablak), h.begin() + i}};
        if (i == 120) hk.h[77 - 61] ^= 1;
        HashIr(masodik.folyam, hk);
    }
    VegeIr(masodik.folyam);
    ASSERT_TRUE(masodik.Indit(hiba)) << hiba;
    jatek k = Csatlakozik("allapot_mas", masodik.Port());
    ASSERT_TRUE(teszt::MegvarLegfeljebb(k.f, 60000, k.e)) << "the joined game did not end in 60 s";
    EXPECT_EQ(k.e.status, 1) << k.e.hiba;
    EXPECT_EQ(k.e.hiba,
              "zorvanta: out of step with the host from pass 77: its state differs from this machine's "
              "(another data folder or version?)\n");
    EXPECT_EQ(teszt::Sorok(k.nyom).size(), 120u);
}
