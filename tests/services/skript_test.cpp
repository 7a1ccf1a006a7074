/*
 * Tests the reading of scripts and their playback pass by pass. Script text goes through
 * SkriptElemez, or a path through SkriptBeolvas, into a list of commands. A skript_forras built
 * from that list is then stepped with PassKezd, and after each successful step it gives the pass's
 * frame time, clock and at most one message. The parser tests look at the commands and the error
 * texts, while the playback tests record whole runs and compare them pass by pass.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/skript.h"
#include "state/rendszer.h"

namespace {

using U = skript_uzenet;

// A failed parse marks the test as failed but does not stop it, so callers check the size before
// they index the result.
std::vector<skript_parancs> Elemez(const std::string& s) {
    std::vector<skript_parancs> p;
    std::string hiba;
    EXPECT_TRUE(SkriptElemez(s, "t.zvs", p, hiba)) << hiba;
    return p;
}

// One pass as the loop sees it.
struct pass_adat {
    double dt;
    std::time_t ido;
    // u carries a message only when this is true.
    bool van;
    U u;
};

// The limit is tested before PassKezd, so a script that never ended would give a full list instead
// of a hanging test.
std::vector<pass_adat> Lejatszik(const std::string& s, std::size_t legfeljebb = 100000) {
    skript_forras f(Elemez(s));
    std::vector<pass_adat> ki;
    while (ki.size() < legfeljebb && f.PassKezd()) {
        // The frame time and the clock are read after PassKezd and before the message is taken,
        // once per pass. The close message is only a starting value for u.
        pass_adat p{f.Idotartam(), f.Ido(), false, U{U::bezar, 0, 0, 0}};
        p.van = f.UzenetKivesz(p.u);
        ki.push_back(p);
    }
    return ki;
}

}  // namespace

TEST(SkriptElemzes, MindenParancsotEsMegjegyzestFelismer) {
    const auto p = Elemez(
        "# a comment line\n"
        "\n"
        "clock 1234   # trailing comment\n"
        "  dt 0.02\n"
        "down 13\n"
        "up 13\n"
        "lbutton down\n"
        "lbutton up\n"
        "rbutton down\n"
        "rbutton up\n"
        "move -5 7\n"
        "close\n"
        "wait 3\r\n");
    // Thirteen lines less the comment and the blank one.
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p[0].tipus, skript_parancs::ora);
    EXPECT_EQ(p[0].egesz, 1234);
    // Lines count from 1, and comment and blank lines count too.
    EXPECT_EQ(p[0].sor, 3);
    EXPECT_EQ(p[1].tipus, skript_parancs::dt);
    EXPECT_DOUBLE_EQ(p[1].ertek, 0.02);
    const U vart[] = {{U::gomb_le, 13, 0, 0}, {U::gomb_fel, 13, 0, 0}, {U::bal_le, 0, 0, 0},
                      {U::bal_fel, 0, 0, 0},  {U::jobb_le, 0, 0, 0},   {U::jobb_fel, 0, 0, 0},
                      {U::mozgas, 0, -5, 7},  {U::bezar, 0, 0, 0}};
    // The messages sit at indices 2 to 9, after clock and dt and before wait.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p[2 + i].tipus, skript_parancs::uzenet) << i;
        EXPECT_TRUE(p[2 + i].u == vart[i]) << i;
    }
    EXPECT_EQ(p[10].tipus, skript_parancs::var);
    // The last line ends in CR LF, and the CR must not spoil the number.
    EXPECT_EQ(p[10].egesz, 3);
}

TEST(SkriptElemzes, HibasSorAFajltEsASortNevezi) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL; a plain literal would be cut there and "wait 1"
    // would pass as good. The literal is split before the second 0 because "\00" would be read as
    // one octal escape.
    const std::string hibas[] = {
        "jump 3", "down", "down 256", "down -1", "down 1x", "down 1 2", "up 0x0d",
        "lbutton", "lbutton left", "rbutton down now", "move 1", "move 1 2 3", "move a 2",
        "move 30001 0", "move 0 -30001", "close 1", "wait", "wait -1", "wait 2.5", "dt", "dt -0.1", "dt nan",
        "dt inf", "dt 1e7", "dt 0.1 0.2", "clock", "clock -5", "clock 1.5", "clock 4000000000001", "DOWN 13",
        // A NUL byte would end the number silently.
        "wait 1\0" "0"s, "down 13\0"s, "close\0 # x"s, "# comment\0"s,
    };
    for (const std::string& sor : hibas) {
        std::vector<skript_parancs> p;
        std::string hiba;
        const std::string szoveg = std::string("# first\nwait 1\n") + sor + "\nwait 1\n";
        EXPECT_FALSE(SkriptElemez(szoveg, "demo.zvs", p, hiba)) << sor;
        EXPECT_EQ(hiba.rfind("demo.zvs:3: ", 0), 0u) << sor << " -> " << hiba;
        EXPECT_TRUE(p.empty()) << sor;
    }
}

// The messages name what is wrong: the range of a clock, the byte.
TEST(SkriptElemzes, AHibaUzenetAHatartNevezi) {
    const struct {
        std::string sor;
        const char* uzenet;
    } esetek[] = {
        {"clock 4000000000001", "clock needs one whole number of seconds from 0 to 4000000000000"},
        {std::string("wait 1\0", 7), "a NUL byte in the line"},
    };
    for (const auto& e : esetek) {
        std::vector<skript_parancs> p;
        std::string hiba;
        EXPECT_FALSE(SkriptElemez(e.sor + "\n", "x.zvs", p, hiba));
        EXPECT_EQ(hiba, std::string("x.zvs:1: ") + e.uzenet);
    }
}

// A file that is missing, a folder, which opens but holds no text, a FIFO
// (which would wait for a writer), a device without end, and a file larger
// than any script.
TEST(SkriptElemzes, OlvashatatlanFajlHiba) {
    const std::string fifo = testing::TempDir() + "/skript_fifo.zvs";
    // A FIFO left by an earlier run would make mkfifo fail.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string nagy = testing::TempDir() + "/nagy_skript.zvs";
    { std::ofstream(nagy) << "wait 1\n"; }
    // One byte over the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(nagy, ADAT_SKRIPT_HATAR + 1);  // sparse: nothing written
    for (const std::string& nev :
         {testing::TempDir() + "/nincs_ilyen_skript.zvs", testing::TempDir(), fifo, std::string("/dev/zero"), nagy}) {
        std::vector<skript_parancs> p;
        std::string hiba;
        EXPECT_FALSE(SkriptBeolvas(nev.c_str(), p, hiba)) << nev;
        EXPECT_EQ(hiba, nev + ": cannot be read");
    }
}

// What UzenetSzoveg writes must parse back to an equal message. Key code 255 is accepted here,
// while 256 is refused above.
TEST(SkriptElemzes, UzenetSzovegVisszaolvashato) {
    const U minden[] = {{U::gomb_le, 37, 0, 0}, {U::gomb_fel, 255, 0, 0}, {U::bal_le, 0, 0, 0},
                        {U::bal_fel, 0, 0, 0},  {U::jobb_le, 0, 0, 0},    {U::jobb_fel, 0, 0, 0},
                        {U::mozgas, 0, -100, 0}, {U::bezar, 0, 0, 0}};
    for (const U& u : minden) {
        const auto p = Elemez(UzenetSzoveg(u));
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0].u == u) << UzenetSzoveg(u);
    }
}

// Two passes of 0.0117 add up to far less than a second, so the clock stands still.
TEST(SkriptForras, AlapOraEsDt) {
    const auto p = Lejatszik("wait 2\n");
    ASSERT_EQ(p.size(), 2u);
    for (const auto& x : p) {
        EXPECT_EQ(x.dt, 0.0117);
        EXPECT_EQ(x.ido, 1000000000);
        EXPECT_FALSE(x.van);
    }
}

// Each pass takes at most one message, whether or not a wait runs; messages
// left after the last line are still handled, one per pass, and then it ends.
TEST(SkriptForras, PassonkentLegfeljebbEgyUzenet) {
    // In the third script the single waited pass takes key 1; keys 2 and 3 are still queued when
    // the lines run out, and get a pass each. A "wait 0" starts no pass of its own.
    struct eset {
        const char* skript;
        std::vector<int> kodok;  // per pass: key code taken, -1 none
    } esetek[] = {
        {"down 1\ndown 2\ndown 3\nwait 5\n", {1, 2, 3, -1, -1}},
        {"down 1\nwait 1\ndown 2\nwait 2\n", {1, 2, -1}},
        {"down 1\ndown 2\nwait 1\ndown 3\n", {1, 2, 3}},
        {"down 1\ndown 2\n", {1, 2}},
        {"wait 0\ndown 7\nwait 0\n", {7}},
        {"", {}},
        {"# nothing but comments\n\n", {}},
    };
    for (const auto& e : esetek) {
        const auto p = Lejatszik(e.skript);
        // -1 cannot be mistaken for a key, since the parser refuses "down -1".
        std::vector<int> kodok;
        for (const auto& x : p) kodok.push_back(x.van ? x.u.kod : -1);
        EXPECT_EQ(kodok, e.kodok) << e.skript;
    }
}

TEST(SkriptForras, DtAKovetkezoPassoktolErvenyes) {
    const auto p = Lejatszik("wait 1\ndt 0.5\nwait 2\ndt 0\nwait 1\n");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].dt, 0.0117);
    EXPECT_EQ(p[1].dt, 0.5);
    EXPECT_EQ(p[2].dt, 0.5);
    EXPECT_EQ(p[3].dt, 0.0);
}

// The clock reads T plus the whole seconds of the frame times of the passes run
// since the clock line.
TEST(SkriptForras, OraAFrameIdokkelHalad) {
    const auto p = Lejatszik("clock 500\ndt 0.4\nwait 4\nclock 100\nwait 1\ndt 0.75\nwait 3\n");
    // A pass shows the clock before its own frame time is added. At 0.4 the sums are 0, 0.4, 0.8
    // and 1.2, giving 500 three times and then 501. The second clock line starts the sum again: 0,
    // 0.4, 1.15 and 1.9 give 100, 100, 101, 101.
    const std::time_t vart[] = {500, 500, 500, 501, 100, 100, 101, 101};
    ASSERT_EQ(p.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i].ido, vart[i]) << i;
}

TEST(SkriptForras, AzElejenAlloOraSorAzIndulasraIsErvenyes) {
    struct eset {
        const char* skript;
        std::time_t indulas, elso_pass;
    } esetek[] = {
        {"clock 42\ndown 13\nwait 1\n", 42, 42},
        {"clock 42\nclock 43\nwait 1\n", 43, 43},
        {"clock 42\ndt 0.5\nclock 7\nwait 1\n", 42, 7},
        {"down 13\nclock 7\nwait 1\n", 1000000000, 7},
        {"wait 1\nclock 7\n", 1000000000, 1000000000},
    };
    for (const auto& e : esetek) {
        skript_forras f(Elemez(e.skript));
        // Read before any PassKezd: only clock lines ahead of every other command count here, and
        // the last of them wins. In the third script dt ends that run, so 7 shows only once the
        // first pass begins.
        EXPECT_EQ(f.Ido(), e.indulas) << e.skript;
        EXPECT_TRUE(f.PassKezd());
        EXPECT_EQ(f.Ido(), e.elso_pass) << e.skript;
    }
}

// Asking again after the end is allowed and keeps answering false.
TEST(SkriptForras, AVegeUtanNemIndulTobbPass) {
    skript_forras f(Elemez("wait 1\n"));
    EXPECT_TRUE(f.PassKezd());
    EXPECT_FALSE(f.PassKezd());
    EXPECT_FALSE(f.PassKezd());
}
