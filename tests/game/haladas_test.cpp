#include <gtest/gtest.h>

#include <regex>

#include <signal.h>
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
#include <string>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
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
                if (haladas::Ment("kod.dat", sajat) != haladas::allapot::rendben) _exit(1);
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

}  // namespace
