// The host's and the joined machine's sides in one process over the loopback
// address, without a game: the order of the stream, player 2's keys, the
// hash check, and what the host does with machines that misbehave.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "net/gazda.h"
#include "net/vendeg.h"

namespace {

using namespace std::chrono_literals;

// The host on a clock of the test's: it stands still unless a test moves it.
struct kapcsolat {
    long long most = 0;
    halo_gazda g{[this] { return most; }};
    halo_cim c;
    bool Indit() {
        std::string hiba;
        c.gep = "127.0.0.1";
        c.port = 0;
        if (!g.Indit(c, hiba)) return false;
        g.Kezd(1000000000, {3, 1, 3});
        c.port = g.Port();
        return true;
    }
};

// Passes the host runs until pred holds (or a bound): the host is the loop.
template <class F>
bool Futtat(halo_gazda& g, long long& pass, F pred, int max = 2000) {
    for (int i = 0; i < max; ++i) {
        g.Fogad();
        if (pred()) return true;
        g.Menet({++pass, 0.0117, 1000000000, false, {}});
        g.Hash(pass, static_cast<std::uint32_t>(pass));
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// The same with the host's clock moving lepes_ms a pass.
template <class F>
bool Idoben(kapcsolat& k, long long& pass, long long lepes_ms, F pred, int max = 2000) {
    for (int i = 0; i < max; ++i) {
        k.g.Fogad();
        if (pred()) return true;
        k.g.Menet({++pass, 0.0117, 1000000000, false, {}});
        k.g.Hash(pass, static_cast<std::uint32_t>(pass));
        k.most += lepes_ms;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// v joins before the host's first pass: the host takes new machines, runs
// no pass, until it has.
bool Csatlakozik(kapcsolat& k, halo_vendeg& v, halo_szerep sz, std::string& hiba) {
    std::atomic<bool> kesz{false};
    std::thread t([&] {
        for (int i = 0; i < 20000 && !kesz; ++i) {
            k.g.Fogad();
            std::this_thread::sleep_for(1ms);
        }
    });
    const bool jo = v.Kapcsol(k.c, sz, 5000, hiba);
    kesz = true;
    t.join();
    return jo;
}

// Whether the host has closed f (what came before is read and dropped).
bool Zarva(foglalat f) {
    std::uint8_t b[4096];
    for (long n; (n = SysFogad(f, b, sizeof b)) != 0;)
        if (n < 0) return true;
    return false;
}

foglalat Nyers(const halo_cim& c) {
    std::string hiba;
    const foglalat f = SysKapcsol(c.gep.c_str(), c.port, 5000, hiba);
    EXPECT_NE(f, nincs_foglalat) << hiba;
    return f;
}

void Kuld(foglalat f, const std::vector<std::uint8_t>& b) {
    ASSERT_EQ(SysKuld(f, b.data(), b.size()), static_cast<long>(b.size()));
}

}  // namespace

// A joined machine reads the passes in order with the host's clock; its keys
// come back as player 2's, in order, once per change; when it leaves, the
// host lets go of what it held.
TEST(HaloGazda, JatekosGombjaiSorrendbenEsTavozaskorFelengedve) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    halo_vendeg v;
    std::string hiba;
    std::thread t([&] { Futtat(k.g, pass, [] { return false; }, 50); });
    ASSERT_TRUE(v.Kapcsol(k.c, halo_szerep::jatekos, 5000, hiba)) << hiba;
    t.join();
    EXPECT_EQ(v.KezdoOra(), 1000000000);
    EXPECT_EQ(v.Haladas(), (std::vector<int>{3, 1, 3}));
    // It starts where the host stood when it came.
    ASSERT_TRUE(v.VanAllapot());
    ASSERT_LE(v.AllapotPass(), pass);
    halo_menet m;
    for (long long i = v.AllapotPass() + 1; i <= pass; ++i) {
        ASSERT_TRUE(v.Kovetkezo(m, 5000, hiba)) << hiba;
        EXPECT_EQ(m.sorszam, i);
        v.SajatHash(i, static_cast<std::uint32_t>(i));
    }
    v.Gomb(true, 39);   // Right: D
    v.Gomb(true, 39);   // the system's repeat: nothing new
    v.Gomb(true, 'Q');  // not a steering key
    v.Gomb(true, 37);   // Left: A
    v.Gomb(false, 39);
    std::vector<skript_uzenet> jott;
    skript_uzenet u;
    ASSERT_TRUE(Futtat(k.g, pass, [&] {
        while (k.g.Gomb(u)) jott.push_back(u);
        return jott.size() >= 3;
    }));
    ASSERT_EQ(jott.size(), 3u);
    EXPECT_TRUE((jott[0] == skript_uzenet{skript_uzenet::gomb_le, 'D', 0, 0}));
    EXPECT_TRUE((jott[1] == skript_uzenet{skript_uzenet::gomb_le, 'A', 0, 0}));
    EXPECT_TRUE((jott[2] == skript_uzenet{skript_uzenet::gomb_fel, 'D', 0, 0}));
    testing::internal::CaptureStderr();
    v.Bezar();
    jott.clear();
    ASSERT_TRUE(Futtat(k.g, pass, [&] {
        while (k.g.Gomb(u)) jott.push_back(u);
        return !jott.empty();
    }));
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_NE(sor.find("player 2 (127.0.0.1:"), std::string::npos) << sor;
    EXPECT_NE(sor.find("player 2 stays idle"), std::string::npos) << sor;
    ASSERT_EQ(jott.size(), 1u);
    EXPECT_TRUE((jott[0] == skript_uzenet{skript_uzenet::gomb_fel, 'A', 0, 0}));
}

// The first pass whose hash differs is named, not the window's end.
TEST(HaloGazda, ElsoElteroPasstNevezi) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    halo_vendeg v;
    std::string hiba;
    ASSERT_TRUE(Csatlakozik(k, v, halo_szerep::nezo, hiba)) << hiba;
    EXPECT_EQ(v.AllapotPass(), 0);
    Futtat(k.g, pass, [] { return false; }, 130);
    halo_menet m;
    bool rendben = true;
    long long i = 0;
    while (rendben) {
        rendben = v.Kovetkezo(m, 5000, hiba);
        if (!rendben) break;
        ++i;
        // This machine's state leaves the host's at pass 77.
        v.SajatHash(m.sorszam, static_cast<std::uint32_t>(m.sorszam >= 77 ? 0 : m.sorszam));
    }
    EXPECT_EQ(hiba.rfind("out of step with the host from pass 77:", 0), 0u) << hiba;
    EXPECT_EQ(i, 120);  // it stopped at the check after the pass
}

// Garbage, another version, a frame a watcher has no business sending, and
// silence: each closes that connection with a line; the host plays on.
TEST(HaloGazda, RosszGepetLezar) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    struct eset {
        std::vector<std::uint8_t> b;
        const char* sor;
    } esetek[] = {
        {{'G', 'E', 'T', ' ', '/'}, "protocol version 71"},
        {{9, 1, 0, 1, 1}, "protocol version 9"},
        {{halo_verzio, 6, 0, 2, 1, 'D'}, "a greeting belongs"},
        {{halo_verzio, 6, 0, 2, 1, 'D'}, "a watcher sent a frame"},
        {{halo_verzio, 6, 0, 2, 1, 'W'}, "not one of player 2's"},
        // A game older than the greeting's identity greets with its role alone.
        {{halo_verzio, 1, 0, 1, 2}, "refused: it plays an older version of the game"},
    };
    // These two greet as this game does first: a watcher, player 2.
    for (const auto sz : {halo_szerep::nezo, halo_szerep::jatekos}) {
        auto& b = esetek[sz == halo_szerep::nezo ? 3 : 4].b;
        std::vector<std::uint8_t> elol;
        KoszonesIr(elol, sz);
        b.insert(b.begin(), elol.begin(), elol.end());
    }
    for (const auto& e : esetek) {
        testing::internal::CaptureStderr();
        const foglalat f = Nyers(k.c);
        Kuld(f, e.b);
        std::uint8_t b[4096];
        bool zarva = false;
        ASSERT_TRUE(Futtat(k.g, pass, [&] {
            for (long n; !zarva && (n = SysFogad(f, b, sizeof b)) != 0;) zarva = n < 0;
            return zarva;
        })) << e.sor;
        SysBezar(f);
        const std::string sor = testing::internal::GetCapturedStderr();
        EXPECT_NE(sor.find(e.sor), std::string::npos) << sor;
    }
}

// A watcher that reads nothing: the host keeps writing without waiting, and
// closes the connection once it has fallen behind by the bound.
TEST(HaloGazda, LassuNezotLezarjaNemVar) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    const foglalat f = Nyers(k.c);
    std::vector<std::uint8_t> b;
    KoszonesIr(b, halo_szerep::nezo);
    Kuld(f, b);
    testing::internal::CaptureStderr();
    std::string sor;
    const auto kezd = std::chrono::steady_clock::now();
    long long pass = 0;
    for (; pass < 2000000 && sor.find("too far behind") == std::string::npos; ++pass) {
        k.g.Fogad();
        k.g.Menet({pass + 1, 0.0117, 1000000000, false, {}});
        if (pass % 1000 == 0) {
            sor += testing::internal::GetCapturedStderr();
            testing::internal::CaptureStderr();
        }
    }
    sor += testing::internal::GetCapturedStderr();
    SysBezar(f);
    EXPECT_NE(sor.find("closed the connection of 127.0.0.1:"), std::string::npos) << sor;
    EXPECT_NE(sor.find("too far behind"), std::string::npos);
    // Well within a second of passes per megabyte the socket took.
    EXPECT_LT(std::chrono::steady_clock::now() - kezd, 60s);
}

// Eight machines at most; the ninth is told so and closed.
TEST(HaloGazda, KilencedikGepetElutasitja) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    std::vector<foglalat> nyolc;
    for (int i = 0; i < halo_max_gep; ++i) nyolc.push_back(Nyers(k.c));
    testing::internal::CaptureStderr();
    Futtat(k.g, pass, [] { return false; }, 20);
    std::thread t([&] { Futtat(k.g, pass, [] { return false; }, 300); });
    halo_vendeg v;
    std::string hiba;
    EXPECT_FALSE(v.Kapcsol(k.c, halo_szerep::nezo, 5000, hiba));
    t.join();
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hiba, "the host takes no more machines");
    EXPECT_NE(sor.find("refused: 8 machines are connected"), std::string::npos) << sor;
    for (const foglalat f : nyolc) SysBezar(f);
}

// A joining machine refuses what no host of this game sends: another
// version, a pass before the start, a pass out of order.
TEST(HaloGazda, VendegRosszGazdatElhagy) {
    struct eset {
        std::vector<std::uint8_t> b;
        bool kapcsol;  // the start came; the fault is in the passes
        const char* hiba;
    } esetek[] = {
        {{9, 2, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false,
         "the host speaks protocol version 9, this game 2 (another version of the game)"},
        {{}, false, "the host sent a frame where the start belongs"},
        {{}, true, "the host sent a pass out of order"},
    };
    halo_menet elso{1, 0.0117, 0, false, {}}, harmadik{3, 0.0117, 0, false, {}};
    MenetIr(esetek[1].b, elso);
    KezdetIr(esetek[2].b, 5);
    MenetIr(esetek[2].b, elso);
    MenetIr(esetek[2].b, harmadik);
    for (const auto& e : esetek) {
        std::string hiba;
        const foglalat h = SysHallgat("127.0.0.1", 0, hiba);
        ASSERT_NE(h, nincs_foglalat) << hiba;
        halo_cim c{"127.0.0.1", SysHelyiPort(h)};
        std::thread gazda([&] {
            std::string nev;
            foglalat f = nincs_foglalat;
            for (int i = 0; i < 5000 && f == nincs_foglalat; ++i) {
                f = SysElfogad(h, nev);
                if (f == nincs_foglalat) std::this_thread::sleep_for(1ms);
            }
            if (f == nincs_foglalat) return;
            SysKuld(f, e.b.data(), e.b.size());
            std::this_thread::sleep_for(300ms);
            SysBezar(f);
        });
        halo_vendeg v;
        const bool kapcsolt = v.Kapcsol(c, halo_szerep::nezo, 5000, hiba);
        EXPECT_EQ(kapcsolt, e.kapcsol) << hiba;
        if (kapcsolt) {
            halo_menet m;
            EXPECT_TRUE(v.Kovetkezo(m, 5000, hiba)) << hiba;
            EXPECT_FALSE(v.Kovetkezo(m, 5000, hiba));
        }
        EXPECT_EQ(hiba, e.hiba);
        gazda.join();
        SysBezar(h);
    }
}

// A connection that has not greeted is closed once 2 s have passed on the
// host's clock, not before; one that greets late but in time stays.
TEST(HaloGazda, KoszonesNelkulKetMasodpercig) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    testing::internal::CaptureStderr();
    const foglalat fel = Nyers(k.c), keso = Nyers(k.c);
    const std::uint8_t fej[] = {halo_verzio, 1};  // half a header
    Kuld(fel, {fej, fej + sizeof fej});
    // Both are at the door from the host's next pass on.
    ASSERT_TRUE(Idoben(k, pass, 0, [&] { return pass >= 5; }));
    const long long kezd = k.most;
    ASSERT_TRUE(Idoben(k, pass, 100, [&] { return k.most - kezd >= 1900; }));
    EXPECT_FALSE(Zarva(fel));
    std::vector<std::uint8_t> b;
    KoszonesIr(b, halo_szerep::nezo);
    Kuld(keso, b);
    ASSERT_TRUE(Idoben(k, pass, 100, [&] { return Zarva(fel); }, 50));
    EXPECT_LE(k.most - kezd, 2100);
    ASSERT_TRUE(Idoben(k, pass, 100, [&] { return k.most - kezd >= 3000; }));
    EXPECT_FALSE(Zarva(keso));
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_NE(sor.find("it did not say who it is within 2 s"), std::string::npos) << sor;
    EXPECT_NE(sor.find("joined as a watcher"), std::string::npos) << sor;
    SysBezar(fel);
    SysBezar(keso);
}

// Seven watchers fill the watchers' places; the eighth is told the host
// takes no more, and player 2 still finds its place.
TEST(HaloGazda, AJatekosHelyeMegmarad) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    testing::internal::CaptureStderr();
    std::vector<std::uint8_t> b;
    KoszonesIr(b, halo_szerep::nezo);
    std::vector<foglalat> nezok;
    for (int i = 0; i < halo_max_gep - 1; ++i) {
        nezok.push_back(Nyers(k.c));
        Kuld(nezok.back(), b);
    }
    int db = 0;
    ASSERT_TRUE(Idoben(k, pass, 0, [&] {
        const std::string s = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        for (std::size_t p = 0; (p = s.find("joined as a watcher", p)) != std::string::npos; ++p) ++db;
        return db == halo_max_gep - 1;
    }));
    halo_vendeg nyolcadik, jatekos;
    std::string hiba;
    std::thread t([&] { Idoben(k, pass, 0, [] { return false; }, 300); });
    EXPECT_FALSE(nyolcadik.Kapcsol(k.c, halo_szerep::nezo, 5000, hiba));
    EXPECT_EQ(hiba, "the host takes no more machines");
    EXPECT_TRUE(jatekos.Kapcsol(k.c, halo_szerep::jatekos, 5000, hiba)) << hiba;
    t.join();
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_NE(sor.find("7 watchers are connected and the last place is player 2's"), std::string::npos) << sor;
    EXPECT_NE(sor.find("joined as player 2"), std::string::npos) << sor;
    for (const foglalat f : nezok) SysBezar(f);
}

// A watcher that reads nothing is closed once it has taken nothing of the
// stream for 30 s on the host's clock, long before its lag would close it;
// player 2, reading, stays.
TEST(HaloGazda, SemmitOlvasoNezo) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    const foglalat f = Nyers(k.c);
    std::vector<std::uint8_t> b;
    KoszonesIr(b, halo_szerep::nezo);
    Kuld(f, b);
    testing::internal::CaptureStderr();
    std::string sor;
    for (int i = 0; i < 2000000 && sor.find("closed the connection") == std::string::npos; ++i) {
        k.g.Fogad();
        k.g.Menet({++pass, 0.0117, 1000000000, false, {}});
        k.most += 100;
        if (i % 1000 == 0) {
            sor += testing::internal::GetCapturedStderr();
            testing::internal::CaptureStderr();
        }
    }
    sor += testing::internal::GetCapturedStderr();
    SysBezar(f);
    EXPECT_NE(sor.find("closed the connection of 127.0.0.1:"), std::string::npos) << sor;
    EXPECT_NE(sor.find(": it has read nothing for 30 s"), std::string::npos) << sor;
}

// Past 4096 entries of progress (every win is one, repeats too) a machine
// still joins: each level comes once, with the count of the entries, and the
// joined machine holds as many entries as the host's game counts.
TEST(HaloGazda, SokHaladasiBejegyzesselIsCsatlakozik) {
    long long most = 0;
    halo_gazda g{[&] { return most; }};
    halo_cim c{"127.0.0.1", 0};
    std::string hiba;
    ASSERT_TRUE(g.Indit(c, hiba)) << hiba;
    c.port = g.Port();
    std::vector<int> palyak;
    for (int i = 0; i < 5000; ++i) palyak.push_back(i % 7 + 1);
    palyak.push_back(12);
    g.Kezd(1000000000, palyak);
    // Seven levels and a count, not five thousand levels.
    EXPECT_LT(g.Irt(), 100u);
    long long pass = 0;
    std::atomic<bool> kesz{false};
    std::thread t([&] {
        for (int i = 0; i < 5000 && !kesz; ++i) {
            g.Fogad();
            g.Menet({++pass, 0.0117, 1000000000, false, {}});
            std::this_thread::sleep_for(1ms);
        }
    });
    halo_vendeg v;
    const bool jo = v.Kapcsol(c, halo_szerep::nezo, 5000, hiba);
    kesz = true;
    t.join();
    ASSERT_TRUE(jo) << hiba;
    const std::vector<int>& h = v.Haladas();
    ASSERT_EQ(h.size(), palyak.size());
    EXPECT_EQ(std::set<int>(h.begin(), h.end()), std::set<int>(palyak.begin(), palyak.end()));
}

// The greeting names the newcomer's game: another version (or commit, where
// both know theirs) or other data is refused at once, the reason on both
// sides; a commit or a data hash one side does not know is no reason.
TEST(HaloGazda, MasikJatekotAKoszonesnelElutasitja) {
    const halo_azonossag gazda{"1.1", "0123456789ab", true, 0x1234};
    struct eset {
        halo_azonossag uj;
        const char* vendeg;  // what the newcomer says, or null: it joins
        const char* gazda;   // the host's line
    } esetek[] = {
        {{"1.1", "0123456789ab", true, 0x1234}, nullptr, "joined as a watcher"},
        {{"1.1", "", true, 0x1234}, nullptr, "joined as a watcher"},
        {{"1.1", "0123456789ab", false, 0}, nullptr, "joined as a watcher"},
        {{"1.2", "0123456789ab", true, 0x1234},
         "the host plays version 1.1 (commit 0123456789ab) of the game, this machine 1.2 (commit 0123456789ab)",
         "refused: it plays version 1.2 (commit 0123456789ab) of the game, this machine 1.1 (commit 0123456789ab)"},
        {{"1.1", "ba9876543210", true, 0x1234},
         "the host plays version 1.1 (commit 0123456789ab) of the game, this machine 1.1 (commit ba9876543210)",
         "refused: it plays version 1.1 (commit ba9876543210) of the game"},
        {{"1.1", "0123456789ab", true, 0x1235},
         "the host's data (level maps, menu) differs from this machine's: both must play the same data",
         "refused: its data (level maps, menu) differs from this machine's"},
    };
    for (const auto& e : esetek) {
        kapcsolat k;
        k.g.AzonossagBeallit(gazda);
        ASSERT_TRUE(k.Indit());
        long long pass = 0;
        testing::internal::CaptureStderr();
        std::atomic<bool> kesz{false};
        std::thread t([&] { Futtat(k.g, pass, [&] { return kesz.load(); }, 3000); });
        halo_vendeg v;
        v.AzonossagBeallit(e.uj);
        std::string hiba;
        const bool jott = v.Kapcsol(k.c, halo_szerep::nezo, 5000, hiba);
        kesz = true;
        t.join();
        const std::string sor = testing::internal::GetCapturedStderr();
        EXPECT_EQ(jott, e.vendeg == nullptr) << hiba;
        if (e.vendeg) {
            EXPECT_EQ(hiba, e.vendeg);
        }
        EXPECT_NE(sor.find(e.gazda), std::string::npos) << sor;
    }
}

// A newcomer of another protocol version is told in this one's words before
// the connection closes: a refusal it can tell from a lost connection.
TEST(HaloGazda, MasikProtokollNakMegmondja) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    testing::internal::CaptureStderr();
    const foglalat f = Nyers(k.c);
    Kuld(f, {9, 1, 0, 1, 2});
    keret_olvaso o;
    keret kr;
    std::string hiba;
    bool jott = false, zarva = false;
    ASSERT_TRUE(Futtat(k.g, pass, [&] {
        std::uint8_t b[4096];
        for (long n; !zarva && (n = SysFogad(f, b, sizeof b)) != 0;) {
            if (n < 0) zarva = true;
            else o.Betesz(b, static_cast<std::size_t>(n));
        }
        if (!jott) jott = o.Kovetkezo(kr, hiba) == keret_olvaso::van;
        return zarva;
    })) << "the host never closed the connection";
    SysBezar(f);
    const std::string sor = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(jott) << "no refusal came before the close";
    halo_elutasitas ok{};
    ASSERT_TRUE(ElutasitOlvas(kr, ok, hiba)) << hiba;
    EXPECT_EQ(ok, halo_elutasitas::masik_protokoll);
    EXPECT_NE(sor.find("a frame of protocol version 9 (this game speaks 2)"), std::string::npos) << sor;
}

// At the host's pace: passes that came at once are handed out as their time
// on the host's clock comes (the test's clock here, standing still until the
// test moves it), the last few held back as the buffer; the hashes that came
// with them are checked only after the passes they are of.
TEST(HaloGazda, EgyenletesVendegAGazdaUtemeben) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    long long pass = 0;
    halo_vendeg v;
    double ido = 0;
    v.EgyenletesBe([&] { return ido; });
    std::string hiba;
    // The host runs on while the machine comes: it joins at whatever pass the
    // host stands at then.
    std::atomic<bool> bent{false};
    std::thread t([&] { Futtat(k.g, pass, [&] { return bent.load(); }, 20000); });
    const bool jott = v.Kapcsol(k.c, halo_szerep::nezo, 5000, hiba);
    bent = true;
    t.join();
    ASSERT_TRUE(jott) << hiba;
    ASSERT_TRUE(v.VanAllapot());
    const long long elso = v.AllapotPass() + 1;
    // Then a burst, to the end of a hash window a whole window on.
    const long long utolso = (pass / hash_ablak + 2) * hash_ablak;
    Futtat(k.g, pass, [&] { return pass >= utolso; }, static_cast<int>(utolso - pass) + 1);
    ASSERT_EQ(pass, utolso);
    const long long n = utolso - elso + 1;
    halo_menet m;
    long long kiadva = 0;
    // Every pass that is due, and at least amig of them (the rest of the
    // burst may still be on its way).
    const auto Vesz = [&](long long amig) {
        const auto hatar = std::chrono::steady_clock::now() + 60s;
        for (bool tobb = true; (tobb || kiadva < amig) && std::chrono::steady_clock::now() < hatar;) {
            const auto e = v.Kovetkezo(m, 20, 60000, hiba);
            ASSERT_NE(e, halo_vendeg::vege) << hiba;
            tobb = e == halo_vendeg::menet;
            if (!tobb) continue;
            EXPECT_EQ(m.sorszam, elso + kiadva++);
            v.SajatHash(m.sorszam, static_cast<std::uint32_t>(m.sorszam));
        }
    };
    Vesz(n - 10);
    ASSERT_GE(kiadva, n - 10) << "the passes that came long before their time were not handed out";
    // The clock stands: what is left is the buffer.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v.Kovetkezo(m, 20, 60000, hiba), halo_vendeg::var);
    EXPECT_GE(n - kiadva, 1);
    EXPECT_LE(n - kiadva, 9);
    const long long elotte = kiadva;
    ido += 12;  // a pass of the host's
    Vesz(elotte + 1);
    EXPECT_EQ(kiadva, elotte + 1);
    ido += 1000;
    Vesz(n);
    EXPECT_EQ(kiadva, n);
    // The window's hashes, checked after its last pass: nothing is wrong.
    EXPECT_EQ(v.Kovetkezo(m, 20, 60000, hiba), halo_vendeg::var) << hiba;
    EXPECT_TRUE(hiba.empty()) << hiba;
}

// However long the session, a newcomer is sent the game's state as it stands
// and the progress the game holds now, and reads the passes from the next one
// on; the host keeps no history of the passes for it.
TEST(HaloGazda, UjGepAMostaniAllapotbolIndul) {
    kapcsolat k;
    ASSERT_TRUE(k.Indit());
    // A state of many frames, each byte its own.
    std::vector<std::uint8_t> allapot(300000);
    for (std::size_t i = 0; i < allapot.size(); ++i) allapot[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    k.g.PillanatForras([&] { return halo_pillanat{{3, 1, 3, 5}, allapot}; });
    long long pass = 0;
    Futtat(k.g, pass, [] { return false; }, 3000);
    // Nobody reads: nothing of the session is kept.
    EXPECT_EQ(k.g.Tartott(), 0u);
    EXPECT_GT(k.g.Irt(), 3000u * 20);
    halo_vendeg v;
    std::string hiba;
    ASSERT_TRUE(Csatlakozik(k, v, halo_szerep::jatekos, hiba)) << hiba;
    ASSERT_TRUE(v.VanAllapot());
    EXPECT_EQ(v.AllapotPass(), 3000);
    EXPECT_TRUE(v.Allapot() == allapot);
    // Each level once and the count of the entries, as at any join.
    const std::vector<int>& h = v.Haladas();
    EXPECT_EQ(h.size(), 4u);
    EXPECT_EQ(std::set<int>(h.begin(), h.end()), (std::set<int>{1, 3, 5}));
    Futtat(k.g, pass, [] { return false; }, 150);
    halo_menet m;
    for (long long i = 3001; i <= pass; ++i) {
        ASSERT_TRUE(v.Kovetkezo(m, 5000, hiba)) << hiba;
        EXPECT_EQ(m.sorszam, i);
        // Hashes of passes before it came are not its to check.
        v.SajatHash(i, static_cast<std::uint32_t>(i));
    }
    // Read to the end: kept no longer.
    Futtat(k.g, pass, [] { return false; }, 2);
    ASSERT_TRUE(v.Kovetkezo(m, 5000, hiba)) << hiba;
    ASSERT_TRUE(v.Kovetkezo(m, 5000, hiba)) << hiba;
    EXPECT_EQ(m.sorszam, pass);
    Futtat(k.g, pass, [] { return false; }, 1);
    EXPECT_LT(k.g.Tartott(), 200u);
}

// A state that does not come whole, or whose bytes are not those its header
// names, is refused by the joining machine.
TEST(HaloGazda, CsonkaAllapototElutasit) {
    struct eset {
        const char* nev;
        int levag;       // bytes at the end left out (the last frame of the state: 4 + 1000 % 256)
        bool elront;     // a byte changed
    } esetek[] = {{"a byte changed", 0, true}, {"cut short", 4 + 1000 % 256, false}};
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::string hiba;
        const foglalat h = SysHallgat("127.0.0.1", 0, hiba);
        ASSERT_NE(h, nincs_foglalat) << hiba;
        const halo_cim c{"127.0.0.1", SysHelyiPort(h)};
        std::thread t([&] {
            std::string nev;
            foglalat f = nincs_foglalat;
            for (int i = 0; i < 5000 && f == nincs_foglalat; ++i) {
                f = SysElfogad(h, nev);
                std::this_thread::sleep_for(1ms);
            }
            if (f == nincs_foglalat) return;
            std::vector<std::uint8_t> allapot(1000, 9), b;
            AllapotIr(b, 5, allapot);
            if (e.levag) b.erase(b.end() - e.levag, b.end());
            if (e.elront) b[b.size() - 3] ^= 1;
            KezdetIr(b, 1000000000);
            std::size_t p = 0;
            for (int i = 0; i < 5000 && p < b.size(); ++i) {
                const long n = SysKuld(f, b.data() + p, b.size() - p);
                if (n < 0) break;
                p += static_cast<std::size_t>(n);
            }
            std::this_thread::sleep_for(200ms);
            SysBezar(f);
        });
        halo_vendeg v;
        EXPECT_FALSE(v.Kapcsol(c, halo_szerep::nezo, 5000, hiba));
        t.join();
        SysBezar(h);
        EXPECT_NE(hiba.find("state"), std::string::npos) << hiba;
    }
}
