// The network game end to end over the loopback address: the built game as a
// scripted host, a scripted joined player and watchers, each its own process
// with its own copy of the data, compared by their traces.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "net/foglalat.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/kesleltet.h"

namespace {

using namespace std::chrono_literals;

// A two-player round on a level whose one meteor lies just ahead of player 1,
// who rams it: the match result. The host plays at the pace of its frame
// times (with sound), and the start window waits seven seconds for the other
// machines to come while nothing moves.
const char* gazda_skript =
    "down 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\n"
    "move -362 -25\nlbutton down\nlbutton up\n"
    "move 0 30\nlbutton down\nlbutton up\n"
    "lbutton down\nlbutton up\n"
    "wait 600\n"
    "down 13\nup 13\n"
    "wait 300\n";

// A port nobody listens on now.
int SzabadPort() {
    std::string hiba;
    const foglalat f = SysHallgat("127.0.0.1", 0, hiba);
    if (f == nincs_foglalat) return 0;
    const int p = SysHelyiPort(f);
    SysBezar(f);
    return p;
}

// Waits until the file holds the text (a running game's standard error).
bool Var(const std::string& fajl, const std::string& szoveg, std::chrono::seconds meddig = 60s) {
    const auto hatar = std::chrono::steady_clock::now() + meddig;
    while (std::chrono::steady_clock::now() < hatar) {
        if (teszt::FajlOlvas(fajl).find(szoveg) != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The lines of a running game's trace so far: it writes them beside the
// trace's name, which the file takes only when the run is over.
std::size_t FutoNyomSorok(const std::string& nyom) {
    namespace fs = std::filesystem;
    const fs::path p(nyom);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path(), ec))
        if (e.path().filename().string().rfind(p.filename().string() + ".tmp.", 0) == 0) {
            const std::string s = teszt::FajlOlvas(e.path().string());
            return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
        }
    return teszt::Sorok(nyom).size();
}

// The data of one machine: the built data with the level the script plays.
std::string Adat(const std::string& nev, std::pair<int, int> meteor = {2, 12}) {
    const std::string a = teszt::AdatMasolat(nev);
    if (!a.empty()) {
        EXPECT_TRUE(teszt::MeteorTerkep(a + "/multi_palya/p1.tga", {meteor}));
    }
    return a;
}

struct gep {
    std::string adat, nyom;
    teszt::futo f;
    teszt::futas_eredmeny e;
};

// The host, started and listening; its record of the session beside its trace.
// It keeps the pace of its frame times unless told to run as fast as it can.
gep Gazda(const std::string& adat, int port, const std::string& skript_szoveg = gazda_skript,
          bool tempo = true) {
    gep g;
    g.adat = adat;
    const std::string d = teszt::UjKonyvtar("gazda");
    g.nyom = d + "/nyom.txt";
    teszt::FajlIr(d + "/s.zvs", skript_szoveg);
    std::vector<std::string> a = {"--window", "--data", adat, "--play", d + "/s.zvs", "--trace", g.nyom,
                                  "--record", d + "/felvetel.zvs", "--host", "127.0.0.1:" + std::to_string(port)};
    if (tempo) a.push_back("--sound");
    g.f = teszt::Elindit({}, a);
    EXPECT_TRUE(Var(g.f.hiba, "hosting on")) << teszt::FajlOlvas(g.f.hiba);
    return g;
}

gep Vendeg(const std::string& adat, const char* mod, int port, std::vector<std::string> tobbi = {}) {
    gep g;
    g.adat = adat;
    g.nyom = teszt::UjKonyvtar("vendeg") + "/nyom.txt";
    std::vector<std::string> a = {"--window", "--data", adat, mod, "127.0.0.1:" + std::to_string(port),
                                  "--trace", g.nyom};
    a.insert(a.end(), tobbi.begin(), tobbi.end());
    g.f = teszt::Elindit({}, a);
    return g;
}

void Megvar(gep& g) { g.e = teszt::Megvar(g.f); }

std::string Felvetel(const gep& g) {
    return teszt::FajlOlvas(g.nyom.substr(0, g.nyom.rfind('/')) + "/felvetel.zvs");
}

// The i-th comma-separated field of a player's trace value.
double Mezo(const std::string& jatekos, int i) {
    std::size_t kezd = 0;
    for (int k = 0; k < i; ++k) kezd = jatekos.find(',', kezd) + 1;
    return std::stod(jatekos.substr(kezd));
}

int Elso(const std::vector<teszt::nyom_sor>& n, const char* kulcs, const char* ertek, int tol = 0) {
    for (std::size_t i = static_cast<std::size_t>(tol); i < n.size(); ++i)
        if (n[i].at(kulcs) == ertek) return static_cast<int>(i);
    return -1;
}

// A machine that came during the session plays the host's passes from the one
// it joined at, and no other: its trace is the host's from that pass on, to
// the end, and it says at which pass it came.
testing::AssertionResult AGazdaFolytatasa(const gep& gazda, const gep& vendeg) {
    const auto g = teszt::Sorok(gazda.nyom), v = teszt::Sorok(vendeg.nyom);
    if (v.empty()) return testing::AssertionFailure() << "the machine ran no pass";
    const auto n = teszt::NyomOlvas(vendeg.nyom);
    const long long elso = std::stoll(n[0].at("pass"));
    if (elso < 1 || elso + static_cast<long long>(v.size()) - 1 != static_cast<long long>(g.size()))
        return testing::AssertionFailure() << "passes " << elso << " to " << elso + static_cast<long long>(v.size()) - 1
                                           << " against the host's " << g.size();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] != g[static_cast<std::size_t>(elso - 1) + i])
            return testing::AssertionFailure() << "the traces differ at pass " << elso + static_cast<long long>(i);
    const std::string sor = "zorvanta: joined at pass " + std::to_string(elso) + " from a state of ";
    const std::string hiba = teszt::FajlOlvas(vendeg.f.hiba);
    if (hiba.find(sor) == std::string::npos) return testing::AssertionFailure() << "no \"" << sor << "\" in " << hiba;
    return testing::AssertionSuccess();
}

// A joined or watching machine's words after it joined: the host's game is
// over, and nothing after it.
bool VegeSor(const std::string& hiba) {
    const std::string sor = "zorvanta: the host's game is over\n";
    return hiba.size() >= sor.size() && hiba.compare(hiba.size() - sor.size(), sor.size(), sor) == 0 &&
           std::count(hiba.begin(), hiba.end(), '\n') == 2;
}

// Polls a running machine's trace until it holds n passes, at most bound.
bool NyomSorokraVar(const std::string& nyom, std::size_t n, std::chrono::seconds bound) {
    const auto hatar = std::chrono::steady_clock::now() + bound;
    while (FutoNyomSorok(nyom) < n && std::chrono::steady_clock::now() < hatar)
        std::this_thread::sleep_for(20ms);
    return FutoNyomSorok(nyom) >= n;
}

#define ADAT_KELL(a) \
    if ((a).empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR

}  // namespace

// Player 2 on another machine: both machines run the same passes and draw
// the same game, player 2 turns as the joined player's keys say, and the
// host's record of the session plays it again.
TEST(Halozat, CsatlakozoJatekosAzonosNyommal) {
    const std::string ga = Adat("h_gazda"), va = Adat("h_jatekos");
    ADAT_KELL(ga);
    // Each machine has progress of its own; the joined one plays from the
    // host's and leaves its own as it was.
    const auto haladas = [](std::initializer_list<std::uint8_t> palyak) {
        std::string b = {static_cast<char>(palyak.size()), 0, 0, 0};
        for (const auto p : palyak) b += std::string{static_cast<char>(p), 0, 0, 0};
        return b;
    };
    teszt::FajlIr(ga + "/kod.dat", haladas({1, 2}));
    teszt::FajlIr(va + "/kod.dat", haladas({5}));
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    // Right, held: player 2's turn key from the first pass of the joined machine.
    const std::string sajat = teszt::UjKonyvtar("sajat") + "/s.zvs";
    teszt::FajlIr(sajat, "down 39\n");
    gep jatekos = Vendeg(va, "--join", port, {"--play", sajat});
    Megvar(gazda);
    Megvar(jatekos);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    ASSERT_EQ(jatekos.e.status, 0) << jatekos.e.hiba;
    EXPECT_NE(gazda.e.hiba.find("joined as player 2"), std::string::npos) << gazda.e.hiba;
    EXPECT_NE(jatekos.e.hiba.find("the host's game is over"), std::string::npos) << jatekos.e.hiba;

    const std::string nyom = teszt::FajlOlvas(gazda.nyom);
    ASSERT_FALSE(nyom.empty());
    EXPECT_TRUE(AGazdaFolytatasa(gazda, jatekos));
    EXPECT_NE(nyom.find(" completed=2 "), std::string::npos);
    EXPECT_EQ(teszt::FajlOlvas(va + "/kod.dat"), haladas({5}));

    // The key came in as the host's own message: Right became D.
    const std::string felvetel = Felvetel(gazda);
    EXPECT_NE(felvetel.find("\ndown 68\n"), std::string::npos) << felvetel.substr(0, 400);
    const auto n = teszt::NyomOlvas(gazda.nyom);
    const int eredmeny = Elso(n, "window", "match");
    ASSERT_GE(eredmeny, 0);
    EXPECT_EQ(n[eredmeny].at("mode"), "2");
    EXPECT_EQ(Mezo(n[eredmeny].at("p1"), 6), 2.0);  // player 1 rammed the meteor
    const int kor = Elso(n, "window", "none", Elso(n, "window", "start"));
    ASSERT_GT(kor, 0);
    EXPECT_EQ(Mezo(n[kor - 1].at("p2"), 2), 180.0);  // where player 2 started
    EXPECT_NE(Mezo(n[eredmeny].at("p2"), 2), 180.0) << "player 2 never turned";
    EXPECT_EQ(Mezo(n[eredmeny].at("p1"), 2), 0.0);   // player 1's keys were nobody's

    // The host's record is the session.
    const std::string d = teszt::UjKonyvtar("ujra");
    teszt::FajlIr(d + "/s.zvs", felvetel);
    const std::string ua = Adat("h_ujra");
    teszt::FajlIr(ua + "/kod.dat", haladas({1, 2}));
    const auto e = teszt::Zorvanta({"--window", "--data", ua, "--play", d + "/s.zvs",
                                    "--trace", d + "/nyom.txt"});
    ASSERT_EQ(e.status, 0) << e.hiba;
    EXPECT_TRUE(nyom == teszt::FajlOlvas(d + "/nyom.txt")) << "the replay of the host's record differs";
}

// The host's round again and again: each R after the match result loads the
// level anew, from each machine's own data.
std::string KorokSkript(int korok) {
    std::string s = "down 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\n"
                    "move -362 -25\nlbutton down\nlbutton up\n"
                    "move 0 30\nlbutton down\nlbutton up\n"
                    "lbutton down\nlbutton up\n";
    for (int i = 0; i < korok; ++i) s += "wait 20\ndown 13\nup 13\nwait 150\ndown 82\nup 82\n";
    return s;
}

// The passes at which the host's trace shows a new round: its start window
// after the selector or a match result.
std::vector<long long> KorKezdetek(const std::vector<teszt::nyom_sor>& n) {
    std::vector<long long> v;
    for (std::size_t i = 1; i < n.size(); ++i)
        if (n[i].at("window") == "start" && n[i - 1].at("window") != "start")
            v.push_back(std::stoll(n[i].at("pass")));
    return v;
}

// A watcher sees the host's game exactly, from the pass it came at. One whose
// level has its meteor one cell over, and one whose crafts turn 1 % faster,
// stop at the first pass where their state left the host's: the next level
// loaded after they came, before a line of the trace differs (the trace shows
// neither the meteor's place nor the turning speed). Each says so in one line.
TEST(Halozat, NezoAzonosAMasAdatMegall) {
    const std::string ga = Adat("n_gazda"), na = Adat("n_nezo"), ma = Adat("n_mas", {3, 12}),
                      fa = Adat("n_fordul");
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port, KorokSkript(60));
    gep nezo = Vendeg(na, "--watch", port);
    // The moved meteor would be refused at the greeting by its data's
    // fingerprint: this one greets as a build that names no data.
    gep mas;
    mas.adat = ma;
    mas.nyom = teszt::UjKonyvtar("mas") + "/nyom.txt";
    teszt::futas_mod nevtelen;
    nevtelen.kornyezet = {"ZORVANTA_TEST_UNNAMED_DATA=1"};
    mas.f = teszt::Elindit(nevtelen, {"--window", "--data", ma, "--watch", "127.0.0.1:" + std::to_string(port),
                                      "--trace", mas.nyom});
    gep fordul;
    fordul.adat = fa;
    fordul.nyom = teszt::UjKonyvtar("fordul") + "/nyom.txt";
    teszt::futas_mod gyors;
    gyors.kornyezet = {"ZORVANTA_TEST_TURNING=1.01"};
    fordul.f = teszt::Elindit(gyors,
                              {"--window", "--data", fa, "--watch", "127.0.0.1:" + std::to_string(port), "--trace",
                               fordul.nyom});
    // Both faulty ones have stopped, the good one has seen rounds; the host
    // is then closed as a window is.
    mas.e = teszt::Megvar(mas.f, 120.0);
    fordul.e = teszt::Megvar(fordul.f, 120.0);
    EXPECT_TRUE(NyomSorokraVar(nezo.nyom, 400, 120s)) << "the watcher ran no 400 passes within 120 s";
    kill(gazda.f.pid, SIGTERM);
    gazda.e = teszt::Megvar(gazda.f, 120.0);
    nezo.e = teszt::Megvar(nezo.f, 120.0);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    ASSERT_EQ(nezo.e.status, 0) << nezo.e.hiba;
    EXPECT_TRUE(AGazdaFolytatasa(gazda, nezo));

    const auto g = teszt::Sorok(gazda.nyom);
    const std::vector<long long> korok = KorKezdetek(teszt::NyomOlvas(gazda.nyom));
    for (const gep* h : {&mas, &fordul}) {
        SCOPED_TRACE(h == &mas ? "the meteor one cell over" : "turning 1 % faster");
        EXPECT_EQ(h->e.status, 1) << h->e.hiba;
        const auto m = teszt::Sorok(h->nyom);
        ASSERT_FALSE(m.empty());
        const long long elso = std::stoll(teszt::NyomOlvas(h->nyom)[0].at("pass"));
        // The first round the watcher loaded itself.
        const auto kor = std::find_if(korok.begin(), korok.end(), [&](long long k) { return k >= elso; });
        ASSERT_NE(kor, korok.end()) << "no round began after pass " << elso;
        const std::string sor = "zorvanta: out of step with the host from pass " + std::to_string(*kor) + ":";
        EXPECT_NE(h->e.hiba.find(sor), std::string::npos) << h->e.hiba;
        EXPECT_EQ(std::count(h->e.hiba.begin(), h->e.hiba.end(), '\n'), 2) << h->e.hiba;  // joined; out of step
        // Up to that pass its trace is the host's, that pass's line included.
        ASSERT_GE(elso + static_cast<long long>(m.size()) - 1, *kor);
        for (long long p = elso; p <= *kor; ++p)
            ASSERT_EQ(m[static_cast<std::size_t>(p - elso)], g[static_cast<std::size_t>(p - 1)]) << "pass " << p;
        // It stopped at the first check after that pass.
        EXPECT_LE(elso + static_cast<long long>(m.size()) - 1, *kor + 60);
    }
}

// A watcher sees the host's game exactly; one whose level differs is refused
// at its greeting, with the reason on both machines.
TEST(Halozat, MasAdatuNezotAKoszonesnelElutasit) {
    const std::string ga = Adat("n_gazda"), na = Adat("n_nezo"), ma = Adat("n_mas", {20, 3});
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    gep nezo = Vendeg(na, "--watch", port);
    gep mas = Vendeg(ma, "--watch", port);
    Megvar(gazda);
    Megvar(nezo);
    Megvar(mas);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    ASSERT_EQ(nezo.e.status, 0) << nezo.e.hiba;
    EXPECT_TRUE(AGazdaFolytatasa(gazda, nezo));

    EXPECT_EQ(mas.e.status, 2) << mas.e.hiba;
    EXPECT_EQ(mas.e.hiba, "zorvanta: 127.0.0.1 port " + std::to_string(port) +
                              ": the host's data (level maps, menu) differs from this machine's: both must "
                              "play the same data\n");
    EXPECT_TRUE(teszt::Sorok(mas.nyom).empty());
    EXPECT_NE(gazda.e.hiba.find("refused: its data (level maps, menu) differs from this machine's"),
              std::string::npos)
        << gazda.e.hiba;
}

// The host's game ends by its quit entry, or by its window's close: every
// other machine has played to that very pass and says that the host's game is
// over (status 0), not a word less.
TEST(Halozat, GazdaKilepeseMindenkinekSzol) {
    const char* logok = "down 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\nwait 1500\n";
    struct eset {
        const char* nev;
        std::string vege;
    } esetek[] = {
        {"menu", "move -362 35\nlbutton down\nlbutton up\nwait 50\n"},  // onto "Quit", and click
        {"close", "close\nwait 50\n"},
    };
    for (const auto& e : esetek) {
        const std::string ga = Adat(std::string("q_gazda_") + e.nev);
        ADAT_KELL(ga);
        const int port = SzabadPort();
        ASSERT_NE(port, 0);
        gep gazda = Gazda(ga, port, logok + e.vege);
        gep jatekos = Vendeg(Adat(std::string("q_jatekos_") + e.nev), "--join", port);
        gep nezo = Vendeg(Adat(std::string("q_nezo_") + e.nev), "--watch", port);
        Megvar(gazda);
        Megvar(jatekos);
        Megvar(nezo);
        ASSERT_EQ(gazda.e.status, 0) << e.nev << gazda.e.hiba;
        ASSERT_NE(gazda.e.hiba.find("joined as player 2"), std::string::npos) << gazda.e.hiba;
        ASSERT_NE(gazda.e.hiba.find("joined as a watcher"), std::string::npos) << gazda.e.hiba;
        for (const gep* g : {&jatekos, &nezo}) {
            EXPECT_EQ(g->e.status, 0) << e.nev << g->e.hiba;
            EXPECT_TRUE(VegeSor(g->e.hiba)) << e.nev << g->e.hiba;
            EXPECT_TRUE(AGazdaFolytatasa(gazda, *g)) << e.nev;
        }
    }
}

// A joined player killed in the middle of the round: the host plays on to its
// end, says that player 2 left, and lets go of the key player 2 held.
TEST(Halozat, MegoltJatekosUtanAGazdaJatszik) {
    const std::string ga = Adat("k_gazda"), va = Adat("k_jatekos");
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    const std::string sajat = teszt::UjKonyvtar("sajat") + "/s.zvs";
    teszt::FajlIr(sajat, "down 37\n");
    gep jatekos = Vendeg(va, "--join", port, {"--play", sajat});
    ASSERT_TRUE(Var(gazda.f.hiba, "joined as player 2")) << teszt::FajlOlvas(gazda.f.hiba);
    // Until its key has reached the host and it has run some passes.
    const auto hatar = std::chrono::steady_clock::now() + 60s;
    std::size_t sorok = 0;
    while ((sorok = FutoNyomSorok(jatekos.nyom)) < 30 && std::chrono::steady_clock::now() < hatar)
        std::this_thread::sleep_for(20ms);
    EXPECT_GE(sorok, 30u) << "waited 60 s for 30 lines in the joined player's trace";
    ASSERT_EQ(kill(jatekos.f.pid, SIGKILL), 0);
    Megvar(jatekos);
    Megvar(gazda);
    EXPECT_EQ(jatekos.e.status, 128 + SIGKILL);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    EXPECT_NE(gazda.e.hiba.find("player 2 (127.0.0.1:"), std::string::npos) << gazda.e.hiba;
    EXPECT_NE(gazda.e.hiba.find("has left"), std::string::npos) << gazda.e.hiba;
    // The whole script ran: the round to its match result.
    const auto n = teszt::NyomOlvas(gazda.nyom);
    EXPECT_GE(n.size(), 900u);
    EXPECT_GE(Elso(n, "window", "match"), 0);
    const std::string felvetel = Felvetel(gazda);
    const auto le = felvetel.find("\ndown 65\n");
    if (le != std::string::npos) {
        EXPECT_NE(felvetel.find("\nup 65\n", le), std::string::npos) << "player 2's key stayed down";
    }
}

// A watcher whose start fails after it has connected (its data folder is not
// there) leaves no folder for the host's progress behind.
TEST(Halozat, SikertelenNezoNemHagyMappat) {
    const std::string ga = Adat("m_gazda");
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    const std::string tmp = teszt::UjKonyvtar("nezo_tmp");
    teszt::futas_mod m;
    m.kornyezet = {"TMPDIR=" + tmp};
    teszt::futas_eredmeny nezo = teszt::Futtat(
        m, {"--window", "--data", tmp + "/nincs", "--watch", "127.0.0.1:" + std::to_string(port)});
    Megvar(gazda);
    EXPECT_EQ(nezo.status, 2) << nezo.hiba;
    EXPECT_NE(nezo.hiba.find("it does not exist"), std::string::npos) << nezo.hiba;
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "a folder was left in " << tmp;
}

// Nobody at the address, and a second player 2: a line each, no game.
TEST(Halozat, NincsGazdaEsFoglaltJatekos) {
    const std::string a = Adat("f_adat");
    ADAT_KELL(a);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep senki = Vendeg(a, "--join", port);
    Megvar(senki);
    EXPECT_EQ(senki.e.status, 2);
    EXPECT_NE(senki.e.hiba.find("zorvanta: 127.0.0.1 port " + std::to_string(port) + ": cannot connect"),
              std::string::npos)
        << senki.e.hiba;

    gep gazda = Gazda(Adat("f_gazda"), port);
    gep elso = Vendeg(Adat("f_elso"), "--join", port);
    ASSERT_TRUE(Var(gazda.f.hiba, "joined as player 2"));
    gep masodik = Vendeg(Adat("f_masodik"), "--join", port);
    Megvar(masodik);
    Megvar(gazda);
    Megvar(elso);
    EXPECT_EQ(masodik.e.status, 2);
    EXPECT_NE(masodik.e.hiba.find("the host has a player 2 already"), std::string::npos) << masodik.e.hiba;
    EXPECT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    EXPECT_EQ(elso.e.status, 0) << elso.e.hiba;
}

// Past 4096 entries of progress (every win is one, repeats too) a watcher
// still comes: it plays from each of the host's levels with as many entries
// as the host's game counts, and sees the very same game.
TEST(Halozat, SokHaladasiBejegyzesMellettIsNez) {
    const std::string ga = Adat("s_gazda"), na = Adat("s_nezo");
    ADAT_KELL(ga);
    std::string b;
    const auto szam = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    szam(5000);
    for (int i = 0; i < 5000; ++i) szam(static_cast<std::uint32_t>(i % 3 + 1));
    teszt::FajlIr(ga + "/kod.dat", b);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    gep nezo = Vendeg(na, "--watch", port);
    Megvar(gazda);
    Megvar(nezo);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    ASSERT_EQ(nezo.e.status, 0) << nezo.e.hiba;
    const std::string nyom = teszt::FajlOlvas(gazda.nyom);
    EXPECT_NE(nyom.find(" completed=5000 "), std::string::npos);
    EXPECT_TRUE(AGazdaFolytatasa(gazda, nezo));
    EXPECT_EQ(teszt::FajlOlvas(ga + "/kod.dat"), b);
}

// However long the session, a machine that joins plays along from the pass it
// came at: it runs none of the passes before (its trace begins there, and is
// the host's from there on), and its player's keys, held from its first pass,
// reach the host only from then on.
TEST(Halozat, HosszuMenetbeAzonnalCsatlakozik) {
    const std::string ga = Adat("h_hosszu_gazda"), va = Adat("h_hosszu_jatekos");
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port, KorokSkript(400), false);
    constexpr std::size_t menet = 3000;
    ASSERT_TRUE(NyomSorokraVar(gazda.nyom, menet, 180s)) << "the host ran no " << menet << " passes within 180 s";
    const std::string sajat = teszt::UjKonyvtar("sajat") + "/s.zvs";
    teszt::FajlIr(sajat, "down 39\n");
    gep jatekos = Vendeg(va, "--join", port, {"--play", sajat});
    EXPECT_TRUE(NyomSorokraVar(jatekos.nyom, 300, 180s)) << "the joined machine ran no 300 passes within 180 s";
    kill(gazda.f.pid, SIGTERM);
    gazda.e = teszt::Megvar(gazda.f, 120.0);
    jatekos.e = teszt::Megvar(jatekos.f, 120.0);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    ASSERT_EQ(jatekos.e.status, 0) << jatekos.e.hiba;
    EXPECT_TRUE(AGazdaFolytatasa(gazda, jatekos));
    const long long elso = std::stoll(teszt::NyomOlvas(jatekos.nyom)[0].at("pass"));
    EXPECT_GT(elso, static_cast<long long>(menet));

    // The pass of the host's record whose message player 2's Right became.
    const std::string f = Felvetel(gazda);
    long long pass = 1, d = 0;
    for (std::size_t i = 0, j; i < f.size() && !d; i = j + 1) {
        j = f.find('\n', i);
        if (j == std::string::npos) j = f.size();
        const std::string sor = f.substr(i, j - i);
        if (sor.rfind("wait ", 0) == 0) pass += std::stoll(sor.substr(5));
        if (sor == "down 68") d = pass;
    }
    EXPECT_GE(d, elso) << "player 2's key came before its machine ran the host's passes";
    std::fprintf(stderr, "%s", jatekos.e.hiba.c_str());
}

// Through the delaying proxy, 100 ms each way with 0-50 ms of jitter: the
// joined player and a watcher still run the very passes of the host, paced
// at its frame times, and player 2 turns as the joined player's key says.
TEST(Halozat, KesleltetoProxynAtIsAzonos) {
    const std::string ga = Adat("p_gazda"), va = Adat("p_jatekos"), na = Adat("p_nezo");
    ADAT_KELL(ga);
    const int port = SzabadPort();
    ASSERT_NE(port, 0);
    gep gazda = Gazda(ga, port);
    teszt::kesleltet proxy;
    std::string hiba;
    ASSERT_TRUE(proxy.Indit(port, 100, 50, 3, hiba)) << hiba;
    const std::string sajat = teszt::UjKonyvtar("p_sajat") + "/s.zvs";
    teszt::FajlIr(sajat, "down 39\n");
    gep jatekos = Vendeg(va, "--join", proxy.Port(), {"--play", sajat});
    gep nezo = Vendeg(na, "--watch", proxy.Port());
    Megvar(gazda);
    Megvar(jatekos);
    Megvar(nezo);
    ASSERT_EQ(gazda.e.status, 0) << gazda.e.hiba;
    EXPECT_NE(gazda.e.hiba.find("joined as player 2"), std::string::npos) << gazda.e.hiba;
    for (const gep* g : {&jatekos, &nezo}) {
        EXPECT_EQ(g->e.status, 0) << g->e.hiba;
        EXPECT_TRUE(VegeSor(g->e.hiba)) << g->e.hiba;
        EXPECT_TRUE(AGazdaFolytatasa(gazda, *g));
    }
    EXPECT_GT(proxy.Atadott(), 0u);
    const auto n = teszt::NyomOlvas(gazda.nyom);
    const int eredmeny = Elso(n, "window", "match");
    ASSERT_GE(eredmeny, 0);
    EXPECT_NE(Mezo(n[eredmeny].at("p2"), 2), 180.0) << "player 2 never turned";
}
