#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
#include "game/legjobb.h"
#include "objects/jatekos.h"
#include "tamogatas/atado_rendszer.h"
#include "tamogatas/kor_tamogatas.h"
#include "tamogatas/null_platform.h"

namespace {

using bajtok = std::vector<std::uint8_t>;

bajtok Beolvas(const char* fajl) {
    std::ifstream f(fajl, std::ios::binary);
    return bajtok(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Kiir(const char* fajl, const bajtok& b) { ASSERT_TRUE(teszt::FajlIr(fajl, b)); }

// Temporary files left in the working directory by a write.
std::vector<std::string> Ideiglenesek() {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().filename().string().rfind("kod.dat.tmp", 0) == 0) v.push_back(e.path().filename());
    return v;
}

// Runs f in a child process and gives its exit status (f's result), or 128 +
// the signal that ended it; what the child wrote to standard error goes to
// hiba. A child still running after a minute has hung: it is killed (status
// 128 + SIGKILL), so a regression that waits forever fails instead of stalling.
int Gyerekben(const std::function<int()>& f, std::string* hiba = nullptr) {
    int cso[2];
    if (pipe(cso) != 0) return -1;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(cso[0]);
        dup2(cso[1], 2);
        alarm(60);
        const int kod = f();
        std::fflush(nullptr);
        _exit(kod);
    }
    close(cso[1]);
    std::string kimenet;
    char b[512];
    for (ssize_t n; (n = read(cso[0], b, sizeof b)) > 0;) kimenet.append(b, static_cast<std::size_t>(n));
    close(cso[0]);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    if (hiba) *hiba = kimenet;
    if (WIFSIGNALED(st)) return 128 + (WTERMSIG(st) == SIGALRM ? SIGKILL : WTERMSIG(st));
    return WEXITSTATUS(st);
}

// Files may grow to n bytes: the next write past that fails as on a full disk.
// Also root is bound by it.
void MeretKorlat(rlim_t n) {
    signal(SIGXFSZ, SIG_IGN);
    const struct rlimit r = {n, n};
    setrlimit(RLIMIT_FSIZE, &r);
}

std::size_t Szamol(const std::string& szoveg, const std::string& minta) {
    std::size_t db = 0;
    for (auto i = szoveg.find(minta); i != std::string::npos; i = szoveg.find(minta, i + 1)) ++db;
    return db;
}

// One completed level the way play gets there: the success window, Enter,
// the end of the frame.
void Teljesit(alkalmazas& a, int palya) {
    a.UjJatek(palya);
    a.AblakBeallit(false, false, true, false);
    BemenetTorol();
    keys[BILL_ENTER] = true;
    a.Iranyit();
    a.Adatok();
    BemenetTorol();
}

class Haladas : public testing::Test {
protected:
    void SetUp() override {
        idotartam = 0.0117;
        BemenetTorol();
        teszt::OraBe(1000);
        for (int n : {1, 3}) ASSERT_TRUE(teszt::PalyaIr(n, teszt::UresPalya()));
    }
    void TearDown() override { teszt::OraKi(); }
    teszt::munka_konyvtar mk{"haladas"};
};

struct teljesites_eset {
    std::vector<int> palyak;
    bajtok fajl;
};

TEST_F(Haladas, ATeljesitesekUtanAFajlBajtrolBajtraAKiirt) {
    const teljesites_eset esetek[] = {
        {{1}, {1, 0, 0, 0, 1, 0, 0, 0}},
        {{3, 3}, {2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}},
        {{1, 3, 3}, {3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const auto& e : esetek) {
        std::remove("kod.dat");
        alkalmazas a;
        ASSERT_EQ(a.TpDb(), 0);
        for (int p : e.palyak) Teljesit(a, p);
        EXPECT_EQ(Beolvas("kod.dat"), e.fajl) << "levels: " << e.palyak.size();
        EXPECT_TRUE(Ideiglenesek().empty());
        ASSERT_EQ(a.TpDb(), static_cast<int>(e.palyak.size()));
        for (std::size_t i = 0; i < e.palyak.size(); ++i) EXPECT_EQ(a.TeljesitettPalya()[i], e.palyak[i]);
        // A new start reads back what was written.
        alkalmazas b;
        ASSERT_EQ(b.TpDb(), a.TpDb());
        for (int i = 0; i < b.TpDb(); ++i) EXPECT_EQ(b.TeljesitettPalya()[i], a.TeljesitettPalya()[i]);
    }
}

struct olvasas_eset {
    const char* nev;
    bajtok fajl;
    std::vector<int> vart;
};

// Whatever the count says, the file's whole entries bound what is read.
TEST_F(Haladas, HibasSzamlaloAFajlEgeszBejegyzeseiigOlvas) {
    const olvasas_eset esetek[] = {
        {"count 0", {0, 0, 0, 0}, {}},
        {"empty file", {}, {}},
        {"count cut short", {2, 0}, {}},
        {"plain", {2, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, {5, 7}},
        {"big-endian would be wrong", {1, 0, 0, 0, 0, 1, 0, 0}, {256}},
        {"count below entries", {1, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, {5}},
        {"count above entries", {3, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, {5, 7}},
        {"entry cut short", {2, 0, 0, 0, 5, 0, 0, 0, 7, 0}, {5}},
        {"huge count", {0xff, 0xff, 0xff, 0x7f, 9, 0, 0, 0}, {9}},
        {"negative count", {0xff, 0xff, 0xff, 0xff, 4, 0, 0, 0, 2, 0, 0, 0}, {4, 2}},
        {"most negative count", {0, 0, 0, 0x80}, {}},
    };
    for (const auto& e : esetek) {
        Kiir("kod.dat", e.fajl);
        std::vector<int> p = {99};
        EXPECT_EQ(haladas::Olvas("kod.dat", p), haladas::allapot::rendben) << e.nev;
        EXPECT_EQ(p, e.vart) << e.nev;
        alkalmazas a;  // the start-up reads the same way
        ASSERT_EQ(a.TpDb(), static_cast<int>(p.size())) << e.nev;
        if (a.TpDb() == 0) {
            EXPECT_EQ(a.TeljesitettPalya(), nullptr) << e.nev;
        }
    }
}

TEST_F(Haladas, HianyzoFajlNemTeljesitettSemmit) {
    std::vector<int> p = {99};
    EXPECT_EQ(haladas::Olvas("kod.dat", p), haladas::allapot::nincs);
    EXPECT_TRUE(p.empty());
    alkalmazas a;
    EXPECT_EQ(a.TpDb(), 0);
    EXPECT_EQ(a.TeljesitettPalya(), nullptr);
}

// A huge count after a bad file is repaired by the next completion.
TEST_F(Haladas, HibasFajlAKovetkezoTeljesitessselRendbejon) {
    Kiir("kod.dat", {0xff, 0xff, 0xff, 0x7f, 9, 0, 0, 0});
    alkalmazas a;
    Teljesit(a, 3);
    EXPECT_EQ(Beolvas("kod.dat"), (bajtok{2, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0}));
}

// A write that fails, as on a full disk, leaves the old file as it was and no
// temporary file behind.
TEST_F(Haladas, SikertelenIrasARegiFajltEpenHagyja) {
    const bajtok regi = {1, 0, 0, 0, 4, 0, 0, 0};
    Kiir("kod.dat", regi);
    const int status = Gyerekben([] {
        std::vector<int> p = {4, 1};
        MeretKorlat(4);
        return haladas::Ment("kod.dat", p) == haladas::allapot::irhatatlan && p == std::vector<int>{4, 1} ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    EXPECT_TRUE(Ideiglenesek().empty());
}

TEST_F(Haladas, IrhatatlanFajlUzenettelEsEgyesKoddalAllLe) {
    // Long enough for its rewrite to pass the limit, which the message the
    // death test captures in a file stays well within.
    bajtok regi = {0x4c, 0x04, 0, 0};
    for (int i = 0; i < 1100; ++i) regi.insert(regi.end(), {4, 0, 0, 0});
    Kiir("kod.dat", regi);
    alkalmazas a;
    std::string hiba;
    // In a child, for the limit; its status is the quit the game posted.
    const int status = Gyerekben(
        [&] {
            MeretKorlat(4096);
            teszt::KilepoUzenetek();
            Teljesit(a, 1);
            const std::vector<int> k = teszt::KilepoUzenetek();
            return k.size() == 1 ? k[0] : 100 + static_cast<int>(k.size());
        },
        &hiba);
    EXPECT_EQ(status, 1) << hiba;
    EXPECT_TRUE(std::regex_search(hiba, std::regex("Progress Error: .*kod\\.dat"))) << hiba;
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    EXPECT_TRUE(Ideiglenesek().empty());
}

// A file system that makes no new file beside the progress file (a folder
// that may not be written): the completion's rewrite fails, the player is told
// in the Progress Error box and the game ends through the loop with 1, the old
// file as it was.
TEST_F(Haladas, UjFajltNemAdoRendszerenHaladasiHibaval) {
    const bajtok regi = {1, 0, 0, 0, 4, 0, 0, 0};
    Kiir("kod.dat", regi);
    struct iras_nelkul : teszt::atado_fajlok {
        std::vector<std::string> kert;
        std::FILE* UjFajl(const char* ut, std::string& nev, bool szoveg) override {
            if (std::string(ut) != "kod.dat") return atado_fajlok::UjFajl(ut, nev, szoveg);
            kert.push_back(ut);
            return nullptr;
        }
    } f;
    const teszt::fajlok_helyett k(f);
    alkalmazas a;
    std::string hiba;
    const std::vector<int> kilepesek = teszt::KilepoUzenetekAlatt([&] { Teljesit(a, 1); }, hiba);
    EXPECT_EQ(kilepesek, std::vector<int>{1}) << hiba;
    EXPECT_EQ(f.kert, std::vector<std::string>{"kod.dat"});
    EXPECT_EQ(Szamol(hiba, "Progress Error: The progress file kod.dat could not be written. Your earlier "
                           "progress is kept."),
              1u)
        << hiba;
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    EXPECT_TRUE(Ideiglenesek().empty());
}

// A progress file that is there but cannot be read is never replaced: the
// game says so once and goes on, its completions counted in memory only.
TEST_F(Haladas, OlvashatatlanFajlotNemIrFelul) {
    const bajtok regi = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    Kiir("kod.dat", regi);
    // Permissions do not stop root: the reader is nobody then, in a folder
    // nobody may write in (so the old file could be renamed over).
    ASSERT_EQ(chmod("kod.dat", 0600), 0);
    ASSERT_EQ(chmod(".", 0777), 0);
    std::string hiba;
    const int status = Gyerekben(
        [] {
            if (geteuid() == 0 && (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
                return 20;
            alkalmazas a;
            Teljesit(a, 1);
            Teljesit(a, 3);
            if (a.TpDb() != 2 || a.TeljesitettPalya()[0] != 1 || a.TeljesitettPalya()[1] != 3) return 21;
            std::vector<int> p;
            return haladas::Olvas("kod.dat", p) == haladas::allapot::olvashatatlan ? 0 : 22;
        },
        &hiba);
    EXPECT_EQ(status, 0) << hiba;
    EXPECT_EQ(Szamol(hiba, "Progress Error: The progress file kod.dat cannot be read"), 1u) << hiba;
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    EXPECT_TRUE(Ideiglenesek().empty());
}

// Only a regular file is read: a FIFO would hold the start up for good and a
// device may never end. Either is a file that cannot be read, left alone.
TEST_F(Haladas, NemRendesFajlOlvashatatlan) {
    struct eset {
        const char* nev;
        std::function<void()> keszit;
    };
    const eset esetek[] = {
        {"FIFO", [] { ASSERT_EQ(mkfifo("kod.dat", 0600), 0); }},
        {"link to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "kod.dat"); }},
        {"link to /dev/urandom", [] { std::filesystem::create_symlink("/dev/urandom", "kod.dat"); }},
        {"folder", [] { std::filesystem::create_directories("kod.dat/benne"); }},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::filesystem::remove_all("kod.dat");
        e.keszit();
        const auto tipus = std::filesystem::symlink_status("kod.dat").type();
        std::string hiba;
        const int status = Gyerekben(
            [] {
                std::vector<int> p;
                if (haladas::Olvas("kod.dat", p) != haladas::allapot::olvashatatlan || !p.empty()) return 21;
                p = {5};
                if (haladas::Ment("kod.dat", p) != haladas::allapot::olvashatatlan) return 22;
                alkalmazas a;
                Teljesit(a, 1);
                return a.TpDb() == 1 ? 0 : 23;
            },
            &hiba);
        EXPECT_EQ(status, 0) << hiba;
        EXPECT_EQ(Szamol(hiba, "cannot be read"), 1u) << hiba;
        EXPECT_EQ(std::filesystem::symlink_status("kod.dat").type(), tipus);
        EXPECT_TRUE(Ideiglenesek().empty());
    }
}

// Two copies of the game on one data folder: each keeps what the other
// recorded, in the file and in its own list. The file holds the union: a level
// both have completed once is there once; one copy's second completion adds it.
TEST_F(Haladas, KetPeldanyEgymasPalyaitIsMegtartja) {
    alkalmazas a;
    alkalmazas b;
    Teljesit(a, 1);
    Teljesit(b, 3);
    EXPECT_EQ(b.TpDb(), 2);
    Teljesit(a, 3);
    EXPECT_EQ(Beolvas("kod.dat"), (bajtok{2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}));
    Teljesit(a, 3);
    EXPECT_EQ(Beolvas("kod.dat"), (bajtok{3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}));
    ASSERT_EQ(a.TpDb(), 3);
    EXPECT_EQ((std::vector<int>(a.TeljesitettPalya(), a.TeljesitettPalya() + 3)), (std::vector<int>{1, 3, 3}));
    EXPECT_TRUE(Ideiglenesek().empty());
}

// Another copy holds the lock: the win does not wait for it (about a second),
// is kept in memory, said once, and written with the next win or at the end.
TEST_F(Haladas, FoglaltZarnalAGyozelemMegmaradEsKesobbIrodik) {
    std::string hiba;
    const int kod = Gyerekben(
        [] {
            const int zar = open("kod.dat.lock", O_RDWR | O_CREAT, 0600);
            if (zar < 0 || flock(zar, LOCK_EX) != 0) return 10;
            alkalmazas a;
            Teljesit(a, 1);
            Teljesit(a, 3);
            if (std::filesystem::exists("kod.dat")) return 1;
            if (a.TpDb() != 2) return 2;
            close(zar);
            a.HaladasFuggoMent();
            return Beolvas("kod.dat") == bajtok{2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0} ? 0 : 3;
        },
        &hiba);
    EXPECT_EQ(kod, 0) << hiba;
    EXPECT_EQ(Szamol(hiba, "another copy of the game holds the progress file kod.dat"), 1u) << hiba;
    EXPECT_EQ(Szamol(hiba, "\n"), 1u) << hiba;
    EXPECT_TRUE(Ideiglenesek().empty());
}

// A save killed half-way leaves its temporary file; the next start removes
// those of processes that no longer run, and only those.
TEST_F(Haladas, HalottFolyamatIdeiglenesFajljaATorlodik) {
    std::fflush(nullptr);
    const pid_t halott = fork();
    if (halott == 0) _exit(0);
    int st = 0;
    ASSERT_EQ(waitpid(halott, &st, 0), halott);
    const std::string regi = "kod.dat.tmp." + std::to_string(halott) + ".0";
    const std::string sajat = "kod.dat.tmp." + std::to_string(getpid()) + ".7";
    for (const std::string& n : {regi, sajat, std::string("kod.dat.tmp.x.1"), std::string("kod.dat.tmpfile")})
        Kiir(n.c_str(), {1, 0, 0, 0});
    { alkalmazas a; }
    EXPECT_FALSE(std::filesystem::exists(regi));
    for (const char* n : {"kod.dat.tmp.x.1", "kod.dat.tmpfile"}) EXPECT_TRUE(std::filesystem::exists(n)) << n;
    EXPECT_TRUE(std::filesystem::exists(sajat)) << "a running process's own was removed";
}

// Several processes recording at once: none fails, none loses a level.
TEST_F(Haladas, EgyideibenIroFolyamatokSemmitNemVesztenek) {
    constexpr int FOLYAMAT = 4, PALYA = 25;
    std::vector<pid_t> gyerekek;
    std::fflush(nullptr);
    for (int f = 0; f < FOLYAMAT; ++f) {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(60);
            std::vector<int> sajat;
            for (int i = 0; i < PALYA; ++i) {
                sajat.push_back(100 * (f + 1) + i);
                // A lock held past a second (a slow disk) is tried again, as the game does.
                haladas::allapot a;
                while ((a = haladas::Ment("kod.dat", sajat)) == haladas::allapot::foglalt) {
                }
                if (a != haladas::allapot::rendben) _exit(1);
            }
            for (int i = 0; i < PALYA; ++i)
                if (std::count(sajat.begin(), sajat.end(), 100 * (f + 1) + i) != 1) _exit(2);
            _exit(0);
        }
        gyerekek.push_back(pid);
    }
    for (pid_t pid : gyerekek) {
        int st = 0;
        while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "status " << st;
    }
    std::vector<int> p;
    ASSERT_EQ(haladas::Olvas("kod.dat", p), haladas::allapot::rendben);
    std::sort(p.begin(), p.end());
    std::vector<int> vart;
    for (int f = 0; f < FOLYAMAT; ++f)
        for (int i = 0; i < PALYA; ++i) vart.push_back(100 * (f + 1) + i);
    EXPECT_EQ(p, vart);
    EXPECT_TRUE(Ideiglenesek().empty());
}

// The best scores: a file of their own beside the progress file.

TEST(Legjobb, AFajlAHaladasMellett) {
    const std::pair<const char*, const char*> esetek[] = {
        {"kod.dat", "legjobb.dat"},
        {"/home/a/.local/share/zorvanta/kod.dat", "/home/a/.local/share/zorvanta/legjobb.dat"},
        {"C:\\Users\\a\\Zorvanta\\kod.dat", "C:\\Users\\a\\Zorvanta\\legjobb.dat"},
    };
    for (const auto& e : esetek) EXPECT_EQ(legjobb::Fajl(e.first), e.second) << e.first;
}

// Written as the bytes say; merged with what the file holds (the higher score
// of each level); read back as far as its whole pairs go.
TEST_F(Haladas, ALegjobbFajlBajtjaiEsAzEgyesites) {
    legjobb::pontok p = {{3, 12}, {1, 300}};
    ASSERT_EQ(legjobb::Ment("legjobb.dat", p), haladas::allapot::rendben);
    EXPECT_EQ(Beolvas("legjobb.dat"),
              (bajtok{2, 0, 0, 0, 1, 0, 0, 0, 44, 1, 0, 0, 3, 0, 0, 0, 12, 0, 0, 0}));
    // Another copy of the game: a lower score for 1, a higher one for 3, a new level.
    legjobb::pontok q = {{1, 5}, {3, 20}, {7, 0}};
    ASSERT_EQ(legjobb::Ment("legjobb.dat", q), haladas::allapot::rendben);
    EXPECT_EQ(q, (legjobb::pontok{{1, 300}, {3, 20}, {7, 0}}));
    legjobb::pontok r;
    ASSERT_EQ(legjobb::Olvas("legjobb.dat", r), haladas::allapot::rendben);
    EXPECT_EQ(r, q);
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_NE(e.path().filename().string().rfind("legjobb.dat.tmp", 0), 0u) << e.path();

    const struct {
        const char* nev;
        bajtok fajl;
        legjobb::pontok vart;
    } hibasak[] = {
        {"count larger than the pairs", {9, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}, {{2, 5}}},
        {"negative count", {0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0, 5, 0, 0, 0}, {{2, 5}}},
        {"half a pair", {2, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 4, 0}, {{2, 5}}},
        {"level 0 and a level twice", {3, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 8, 0, 0, 0}, {{2, 8}}},
        {"too short for a count", {1, 0}, {}},
    };
    for (const auto& h : hibasak) {
        Kiir("legjobb.dat", h.fajl);
        ASSERT_EQ(legjobb::Olvas("legjobb.dat", r), haladas::allapot::rendben) << h.nev;
        EXPECT_EQ(r, h.vart) << h.nev;
    }
}

// A best-score file that cannot be read is never written over, and the game
// goes on with the session's bests; kod.dat is not touched by them.
TEST_F(Haladas, OlvashatatlanLegjobbFajlotNemIrFelul) {
    ASSERT_TRUE(std::filesystem::create_directories("legjobb.dat/benne"));
    legjobb::pontok p = {{1, 4}};
    EXPECT_EQ(legjobb::Ment("legjobb.dat", p), haladas::allapot::olvashatatlan);
    EXPECT_EQ(legjobb::Olvas("legjobb.dat", p), haladas::allapot::olvashatatlan);
    alkalmazas a;
    a.UjJatek(1);
    a.Jatekos1()->PontNovel(3);
    a.AblakBeallit(false, true, false, false);
    EXPECT_EQ(a.Legjobb(1), 2);
    EXPECT_TRUE(std::filesystem::is_directory("legjobb.dat"));
    EXPECT_FALSE(std::filesystem::exists("kod.dat"));
}

// A one-player round that ends (lost or won) keeps its score when it beats the
// level's best; a two-player round keeps none. The progress file keeps its format.
TEST_F(Haladas, AKorVegeAzEgyJatekosLegjobbatFeljegyzi) {
    {
        alkalmazas a;
        EXPECT_EQ(a.Legjobb(1), -1);
        a.UjJatek(1);
        a.Jatekos1()->PontNovel(23);  // 5
        a.AblakBeallit(false, true, false, false);
        EXPECT_EQ(a.Legjobb(1), 5);
        a.JatekVege();
        a.UjJatek(1);
        a.Jatekos1()->PontNovel(3);  // 2: lower, the best stays
        a.AblakBeallit(false, false, true, false);
        EXPECT_EQ(a.Legjobb(1), 5);
        a.JatekVege();
        a.UjJatek(3);
        a.Jatekos1()->PontNovel(3);
        a.Jatekos1()->PontNovel(3);
        a.AblakBeallit(false, false, true, false);
        EXPECT_EQ(a.Legjobb(3), 4);
        a.JatekVege();
    }
    EXPECT_EQ(Beolvas("legjobb.dat"), (bajtok{2, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(Beolvas("kod.dat"), (bajtok{2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}));
    ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya(), true));
    alkalmazas b;
    EXPECT_EQ(b.Legjobb(1), 5);  // read back at the start
    b.MultiplayerBe(true);
    b.UjJatek(1);
    b.Jatekos1()->PontNovel(23);
    b.Jatekos1()->PontNovel(23);
    b.AblakBeallit(false, false, false, true);
    EXPECT_EQ(b.Legjobb(1), 5);
    EXPECT_EQ(Beolvas("legjobb.dat"), (bajtok{2, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
}

}  // namespace
