// The built game joined to hosts of the test's own making (the real protocol
// over the loopback address): one that falls silent, one that presses M a
// thousand times. Each time the joined game ends or plays on within seconds,
// with one clear line, and writes no file of the player's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/foglalat.h"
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
jatek Csatlakozik(const std::string& nev, int port, const char* mod = "--join") {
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
    j.f = teszt::Elindit(m, {"--window", "--data", j.adat, mod, "127.0.0.1:" + std::to_string(port),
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
                            ": the host speaks protocol version 9, this game 2 (another version of the game)\n");
    EXPECT_TRUE(teszt::Sorok(j.nyom).empty());
}

// The host's hashes against the game's own. A real host's stream, read as a
// watcher reads it (the state it starts from, the passes, the hashes of the
// whole state), is served again by a host of the test's own with one hash
// changed, at a pass a whole window after the join: the game joined to it
// stops at the check after that window, naming that pass, its trace the real
// host's up to there.
TEST(HamisGazda, ElteroAllapototAzElsoPassnalNevezi) {
    const std::string ga = teszt::AdatMasolat("allapot_gazda");
    if (ga.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    const std::string d = teszt::UjKonyvtar("allapot_gazda");
    // The logos, the menu, then a round of level 1, at the pace of its frame
    // times; it is stopped once the watcher has what it needs.
    teszt::FajlIr(d + "/s.zvs",
                  "down 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\nwait 30\ndown 13\nup 13\nwait 30\n"
                  "down 13\nup 13\nwait 20000\n");
    teszt::futo gazda = teszt::Elindit({}, {"--window", "--data", ga, "--play", d + "/s.zvs", "--trace",
                                            d + "/nyom.txt", "--host", "127.0.0.1:0", "--sound"});
    // A test that stops early leaves no host behind.
    struct leallito {
        teszt::futo& f;
        bool kesz = false;
        ~leallito() {
            if (kesz) return;
            teszt::futas_eredmeny e;
            kill(f.pid, SIGTERM);
            teszt::MegvarLegfeljebb(f, 30000, e);
        }
    } gazda_leallito{gazda};
    int port = 0;
    ASSERT_TRUE(Amig([&] {
        const std::string h = teszt::FajlOlvas(gazda.hiba);
        const std::size_t p = h.find(" port ");
        if (h.find("hosting on") == std::string::npos || p == std::string::npos) return false;
        port = std::atoi(h.c_str() + p + 6);
        return port > 0;
    })) << "the host never said its port: " << teszt::FajlOlvas(gazda.hiba);

    // The raw watcher: its greeting, then every frame up to ten passes past
    // the end of the window the changed hash will be in.
    std::string hiba;
    ASSERT_TRUE(SysHaloIndit(hiba)) << hiba;
    const foglalat f = SysKapcsol("127.0.0.1", port, 10000, hiba);
    ASSERT_NE(f, nincs_foglalat) << hiba;
    std::vector<std::uint8_t> koszones;
    KoszonesIr(koszones, halo_szerep::nezo);
    std::size_t kuldott = 0;
    ASSERT_TRUE(Amig([&] {
        const long n = SysKuld(f, koszones.data() + kuldott, koszones.size() - kuldott);
        if (n > 0) kuldott += static_cast<std::size_t>(n);
        return n < 0 || kuldott == koszones.size();
    })) << "the greeting could not be sent";
    ASSERT_EQ(kuldott, koszones.size()) << "the host closed before the greeting";
    keret_olvaso o;
    std::vector<keret> keretek;
    long long allapot_pass = -1, utolso = 0, valtott = 0, ablak_vege = 0;
    bool zarva = false;
    const bool megvan = Amig([&] {
        std::uint8_t b[4096];
        for (long n; !zarva && (n = SysFogad(f, b, sizeof b)) != 0;) {
            if (n < 0) zarva = true;
            else o.Betesz(b, static_cast<std::size_t>(n));
        }
        keret k;
        for (std::string h; o.Kovetkezo(k, h) == keret_olvaso::van;) {
            keretek.push_back(k);
            std::size_t hossz = 0;
            std::uint64_t bh = 0;
            halo_menet m;
            if (k.tipus == keret_tipus::allapot_fej && AllapotFejOlvas(k, allapot_pass, hossz, bh, h)) {
                // A whole window of the newcomer's own passes, its 17th from last.
                ablak_vege = (allapot_pass / hash_ablak + 2) * hash_ablak;
                valtott = ablak_vege - 43;
            }
            if (k.tipus == keret_tipus::menet && MenetOlvas(k, m, h)) utolso = m.sorszam;
        }
        return zarva || (ablak_vege > 0 && utolso >= ablak_vege + 10);
    });
    SysBezar(f);
    ASSERT_TRUE(megvan && !zarva) << "the watcher waited in vain for pass " << ablak_vege + 10
                                  << " of the host's stream (state at pass " << allapot_pass << ", last pass "
                                  << utolso << (zarva ? ", closed" : "") << "): " << teszt::FajlOlvas(gazda.hiba);
    ASSERT_EQ(kill(gazda.pid, SIGTERM), 0);
    teszt::futas_eredmeny ge;
    gazda_leallito.kesz = true;
    ASSERT_TRUE(teszt::MegvarLegfeljebb(gazda, 30000, ge)) << "SIGTERM did not end the host in 30 s";
    ASSERT_EQ(ge.status, 0) << ge.hiba;
    const auto gazda_sorok = teszt::Sorok(d + "/nyom.txt");
    ASSERT_GE(static_cast<long long>(gazda_sorok.size()), ablak_vege + 10);

    // The same stream served again, with the state hash of one pass changed.
    teszt::hamis_gazda masodik;
    bool valtoztatva = false;
    for (const keret& k : keretek) {
        halo_hashek hk;
        std::string h;
        if (k.tipus == keret_tipus::hash && HashOlvas(k, hk, h) && hk.elso <= valtott &&
            valtott < hk.elso + static_cast<long long>(hk.h.size())) {
            ASSERT_EQ(hk.elso + static_cast<long long>(hk.h.size()) - 1, ablak_vege);
            hk.h[static_cast<std::size_t>(valtott - hk.elso)] ^= 1;
            HashIr(masodik.folyam, hk);
            valtoztatva = true;
        } else {
            KeretIr(masodik.folyam, k.tipus, k.adat.data(), k.hossz);
        }
    }
    ASSERT_TRUE(valtoztatva) << "no hash of pass " << valtott << " came";
    VegeIr(masodik.folyam);
    ASSERT_TRUE(masodik.Indit(hiba)) << hiba;
    jatek j = Csatlakozik("allapot_mas", masodik.Port(), "--watch");
    ADAT_KELL(j);
    ASSERT_TRUE(teszt::MegvarLegfeljebb(j.f, 60000, j.e)) << "the watching game did not end in 60 s";
    EXPECT_EQ(j.e.status, 1) << j.e.hiba;
    const std::string sor = "zorvanta: out of step with the host from pass " + std::to_string(valtott) +
                            ": its state differs from this machine's (another data folder or version?)\n";
    EXPECT_EQ(j.e.hiba.find("zorvanta: joined at pass "), 0u) << j.e.hiba;
    EXPECT_GE(j.e.hiba.size(), sor.size());
    EXPECT_EQ(j.e.hiba.substr(j.e.hiba.size() - std::min(sor.size(), j.e.hiba.size())), sor) << j.e.hiba;
    EXPECT_EQ(std::count(j.e.hiba.begin(), j.e.hiba.end(), '\n'), 2) << j.e.hiba;
    // Its trace: the host's passes from the one it joined at to the end of
    // the window that held the changed hash, and not one more.
    const auto sorok = teszt::Sorok(j.nyom);
    ASSERT_FALSE(sorok.empty());
    const long long elso = std::stoll(teszt::NyomOlvas(j.nyom)[0].at("pass"));
    EXPECT_GE(elso, 1);
    EXPECT_LE(elso, allapot_pass + 1);
    EXPECT_EQ(elso + static_cast<long long>(sorok.size()) - 1, ablak_vege);
    for (std::size_t i = 0; i < sorok.size() && elso >= 1; ++i)
        ASSERT_EQ(sorok[i], gazda_sorok[static_cast<std::size_t>(elso - 1) + i]) << "at pass " << elso + static_cast<long long>(i);
}
