/*
 * Checks how completed levels are kept in kod.dat: a little-endian 32-bit count, then one 32-bit
 * level number per completion. The tests work through whole alkalmazas objects, which read the
 * file as they are built and write it again when a level is completed, and through haladas::Olvas
 * and haladas::Ir called directly. The paths are relative, so the fixture's working folder has to
 * stand before anything is written.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

using bajtok = std::vector<std::uint8_t>;

bajtok Beolvas(const char* fajl) {
    std::ifstream f(fajl, std::ios::binary);
    return bajtok(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Kiir(const char* fajl, const bajtok& b) { ASSERT_TRUE(teszt::FajlIr(fajl, b)); }

// One completed level the way play gets there: the success window, Enter,
// the end of the frame.
void Teljesit(alkalmazas& a, int palya) {
    a.UjJatek(palya);
    a.AblakBeallit(false, false, true, false);
    // Input is cleared before and after, so that Enter (13) is the one key down here and does not
    // reach into the next completion.
    BemenetTorol();
    keys[13] = true;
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
        // Teljesit needs a level file to start from; 1 and 3 are the levels the tests complete.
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
    // A level finished twice is stored twice: {3, 3} gives the count 2 and then 3 and 3, 4 + 2 * 4
    // = 12 bytes.
    const teljesites_eset esetek[] = {
        {{1}, {1, 0, 0, 0, 1, 0, 0, 0}},
        {{3, 3}, {2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}},
        {{1, 3, 3}, {3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const auto& e : esetek) {
        // Without this the application would start with the entries of the case before, and TpDb
        // would not be 0.
        std::remove("kod.dat");
        alkalmazas a;
        ASSERT_EQ(a.TpDb(), 0);
        for (int p : e.palyak) Teljesit(a, p);
        EXPECT_EQ(Beolvas("kod.dat"), e.fajl) << "levels: " << e.palyak.size();
        EXPECT_FALSE(std::filesystem::exists("kod.dat.tmp"));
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
    // What comes back is the smaller of the count and the whole entries after it, a negative count
    // being no limit. "entry cut short" has 10 bytes: (10 - 4) / 4 is 1 whole entry, so only the 5
    // is read.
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
        // Starts at -1 so that an Olvas that sets nothing fails even where 0 entries are expected.
        int db = -1;
        int* p = nullptr;
        haladas::Olvas("kod.dat", db, p);
        ASSERT_EQ(db, static_cast<int>(e.vart.size())) << e.nev;
        for (int i = 0; i < db; ++i) EXPECT_EQ(p[i], e.vart[i]) << e.nev;
        if (db == 0) {
            EXPECT_EQ(p, nullptr) << e.nev;
        }
        // The array belongs to the caller and comes from new[]; with no entries it is null, which
        // delete[] accepts.
        delete[] p;
        alkalmazas a;  // the start-up reads the same way
        EXPECT_EQ(a.TpDb(), db) << e.nev;
    }
}

TEST_F(Haladas, HianyzoFajlNemTeljesitettSemmit) {
    alkalmazas a;
    EXPECT_EQ(a.TpDb(), 0);
    EXPECT_EQ(a.TeljesitettPalya(), nullptr);
}

// A huge count after a bad file is repaired by the next completion.
TEST_F(Haladas, HibasFajlAKovetkezoTeljesitessselRendbejon) {
    Kiir("kod.dat", {0xff, 0xff, 0xff, 0x7f, 9, 0, 0, 0});
    alkalmazas a;
    Teljesit(a, 3);
    // The 9 that could be read is kept, the 3 goes behind it, and the count becomes the true 2.
    EXPECT_EQ(Beolvas("kod.dat"), (bajtok{2, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0}));
}

// Every way the write can fail leaves the old file as it was and says so.
TEST_F(Haladas, SikertelenIrasARegiFajltEpenHagyja) {
    const bajtok regi = {1, 0, 0, 0, 4, 0, 0, 0};
    const int palyak[] = {4, 1};

    Kiir("kod.dat", regi);
    std::filesystem::create_directory("kod.dat.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(haladas::Ir("kod.dat", 2, palyak));
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    EXPECT_TRUE(std::filesystem::is_directory("kod.dat.tmp"));
    std::filesystem::remove("kod.dat.tmp");

    // Opening /dev/full works but writing to it fails, so this reaches the error after the open.
    std::filesystem::create_symlink("/dev/full", "kod.dat.tmp");  // the disk is full
    EXPECT_FALSE(haladas::Ir("kod.dat", 2, palyak));
    EXPECT_EQ(Beolvas("kod.dat"), regi);
    // symlink_status looks at the link itself; a plain exists would follow it to /dev/full.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("kod.dat.tmp")));

    std::filesystem::remove("kod.dat");
    // A file cannot be renamed over a directory, so the temporary file is complete when the last
    // step fails.
    std::filesystem::create_directories("kod.dat/benne");  // the rename cannot replace it
    EXPECT_FALSE(haladas::Ir("kod.dat", 2, palyak));
    EXPECT_FALSE(std::filesystem::exists("kod.dat.tmp"));
}

TEST_F(Haladas, IrhatatlanFajlUzenettelEsEgyesKoddalAllLe) {
    const bajtok regi = {1, 0, 0, 0, 4, 0, 0, 0};
    Kiir("kod.dat", regi);
    std::filesystem::create_directory("kod.dat.tmp");
    alkalmazas a;
    // EXPECT_EXIT runs the statement in a child process and matches its stderr; the parent goes on
    // and can look at the file the child left.
    EXPECT_EXIT(Teljesit(a, 1), testing::ExitedWithCode(1), "Progress Error: .*kod\\.dat");
    EXPECT_EQ(Beolvas("kod.dat"), regi);
}

}  // namespace
