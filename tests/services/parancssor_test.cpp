#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/parancssor.h"

namespace {

// The words stay the caller's: the options point into the command line, as
// they do into the process's own argv.
bool Olvas(std::vector<std::string>& szavak, inditas& b, std::string& hiba) {
    std::vector<char*> argv = {const_cast<char*>("zorvanta")};
    for (std::string& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    return ParancssorOlvas(static_cast<int>(argv.size()) - 1, argv.data(), b, hiba);
}

TEST(Parancssor, ElfogadottOpciok) {
    inditas b;
    std::string hiba;
    std::vector<std::string> semmi, minden = {"--window", "--vsync", "--data", "d/x", "--frames", "5"},
                                    sugo = {"--help"};
    ASSERT_TRUE(Olvas(semmi, b, hiba));
    EXPECT_FALSE(b.foablakban);
    EXPECT_TRUE(b.vsync);
    EXPECT_EQ(b.adat, nullptr);
    EXPECT_EQ(b.kepkockak, 0);
    ASSERT_TRUE(Olvas(minden, b, hiba)) << hiba;
    EXPECT_TRUE(b.foablakban);
    EXPECT_TRUE(b.vsync);
    EXPECT_STREQ(b.adat, "d/x");
    EXPECT_EQ(b.kepkockak, 5);
    ASSERT_TRUE(Olvas(sugo, b, hiba));
    EXPECT_TRUE(b.sugo);
}

// The display's refresh paces the frames unless --no-vsync says otherwise
// (the later of the two words wins); a timedemo always runs uncapped.
TEST(Parancssor, FuggolegesSzinkronAlapbolBeTimedemobanSosem) {
    struct {
        std::vector<std::string> szavak;
        bool szinkron;
    } esetek[] = {
        {{}, true},
        {{"--vsync"}, true},
        {{"--no-vsync"}, false},
        {{"--no-vsync", "--vsync"}, true},
        {{"--vsync", "--no-vsync"}, false},
        {{"--play", "x.zvs"}, true},
        {{"--play", "x.zvs", "--no-vsync"}, false},
        {{"--timedemo", "x.zvs"}, false},
        {{"--timedemo", "x.zvs", "--vsync"}, false},
        // A joined or watching machine keeps the host's pace.
        {{"--host"}, true},
        {{"--join", "h"}, false},
        {{"--watch", "h", "--vsync"}, false},
    };
    for (auto& e : esetek) {
        inditas b;
        std::string hiba;
        ASSERT_TRUE(Olvas(e.szavak, b, hiba)) << hiba;
        EXPECT_EQ(FuggolegesSzinkron(b), e.szinkron) << e.szavak.size();
    }
}

// A live game makes sound, a replay or a timedemo only when asked; the
// volumes stay unset (-1) unless given, so that the settings decide them.
TEST(Parancssor, HangOpciok) {
    struct {
        std::vector<std::string> szavak;
        bool hangos, nema;
        int hatas, zene;
    } esetek[] = {
        {{}, true, false, -1, -1},
        {{"--mute"}, true, true, -1, -1},
        {{"--play", "x.zvs"}, false, false, -1, -1},
        {{"--timedemo", "x.zvs"}, false, false, -1, -1},
        {{"--play", "x.zvs", "--sound"}, true, false, -1, -1},
        {{"--sound", "--timedemo", "x.zvs", "--mute"}, true, true, -1, -1},
        {{"--effects-volume", "0", "--music-volume", "100"}, true, false, 0, 100},
        {{"--music-volume", "35"}, true, false, -1, 35},
    };
    for (auto& e : esetek) {
        inditas b;
        std::string hiba;
        ASSERT_TRUE(Olvas(e.szavak, b, hiba)) << hiba;
        EXPECT_EQ(HangosFutas(b), e.hangos) << e.szavak.size();
        EXPECT_EQ(b.nema, e.nema) << e.szavak.size();
        EXPECT_EQ(b.hatas_hangero, e.hatas) << e.szavak.size();
        EXPECT_EQ(b.zene_hangero, e.zene) << e.szavak.size();
    }
    std::vector<std::string> naplo = {"--sound-log", "h.txt"};
    inditas b;
    std::string hiba;
    ASSERT_TRUE(Olvas(naplo, b, hiba));
    EXPECT_STREQ(b.hang_naplo, "h.txt");
}

TEST(Parancssor, HibasParancssorEgySorosIndoklassal) {
    struct {
        std::vector<std::string> szavak;
        const char* resz;  // part of the reason
    } esetek[] = {
        {{"--windowed"}, "unknown option '--windowed'"},
        {{"window"}, "unknown option 'window'"},
        {{"--data"}, "--data needs an argument"},
        {{"--data", ""}, "--data needs a directory"},
        {{"--window", "--frames"}, "--frames needs an argument"},
        {{"--frames", "0"}, "positive whole number"},
        {{"--frames", "-3"}, "positive whole number"},
        {{"--frames", "5x"}, "positive whole number"},
        {{"--frames", ""}, "positive whole number"},
        {{"--frames", "99999999999999999999"}, "positive whole number"},
        {{"--effects-volume"}, "--effects-volume needs an argument"},
        {{"--effects-volume", "101"}, "from 0 to 100"},
        {{"--music-volume", "-1"}, "from 0 to 100"},
        {{"--music-volume", "50%"}, "from 0 to 100"},
        {{"--music-volume", ""}, "from 0 to 100"},
        {{"--sound-log"}, "--sound-log needs an argument"},
        {{"--sound-log", ""}, "--sound-log needs a file"},
    };
    for (auto& e : esetek) {
        inditas b;
        std::string hiba;
        EXPECT_FALSE(Olvas(e.szavak, b, hiba)) << e.resz;
        EXPECT_NE(hiba.find(e.resz), std::string::npos) << hiba;
        EXPECT_EQ(hiba.find('\n'), std::string::npos) << hiba;
    }
}

// -h is --help; --version is its own.
TEST(Parancssor, RovidSugoEsVerzio) {
    for (std::vector<std::string> szavak : {std::vector<std::string>{"-h"}, {"--version"}}) {
        inditas b;
        std::string hiba;
        ASSERT_TRUE(Olvas(szavak, b, hiba)) << hiba;
        EXPECT_EQ(b.sugo, szavak[0] == "-h");
        EXPECT_EQ(b.valtozat, szavak[0] == "--version");
    }
}

// One table: the second column starts in one place on every row (and on the
// lines a long description wraps onto), no line is wider than 79 columns,
// and every option the command line takes is in it, with both players' keys
// and the system's own.
TEST(Parancssor, ASugoEgyIgazitottTablazat) {
    const std::string sugo = ParancssorSugo("Alt+Enter", "switch between full screen and a window");
    std::vector<std::string> sorok;
    for (std::size_t i = 0, j; (j = sugo.find('\n', i)) != std::string::npos; i = j + 1)
        sorok.push_back(sugo.substr(i, j - i));
    std::size_t oszlop = 0;
    int tablasor = 0;
    for (const std::string& s : sorok) {
        EXPECT_LE(s.size(), 79u) << s;
        if (s.rfind("  ", 0) != 0) continue;  // a heading or a blank line
        const std::size_t k = s.find_first_not_of(' ');
        const std::size_t masodik = s.compare(0, 3, "   ") == 0 ? k : s.find_first_not_of(' ', s.find("  ", k));
        if (!oszlop) oszlop = masodik;
        EXPECT_EQ(masodik, oszlop) << s;
        ++tablasor;
    }
    EXPECT_GT(tablasor, 20);
    for (const char* o : {"--fullscreen", "--window", "--scaled", "--vsync", "--no-vsync", "--plain-drawing", "--data DIR",
                          "--frames N", "--play FILE", "--timedemo FILE", "--record FILE", "--trace FILE",
                          "--hashes FILE", "--shot N:FILE", "--version", "-h, --help"})
        EXPECT_NE(sugo.find("  " + std::string(o) + " "), std::string::npos) << o;
    for (const char* k : {"Left, Right", "A, D", "player 1", "player 2", "Enter", "Escape", "mouse", "Alt+Enter"})
        EXPECT_NE(sugo.find(k), std::string::npos) << k;
    EXPECT_EQ(ParancssorSugo(nullptr, nullptr).find("Alt+Enter"), std::string::npos);
}

}  // namespace

// --host takes an address only when one follows; one network role at a time,
// and the host's passes leave a joined machine's script only its keys.
TEST(Parancssor, HaloOpciok) {
    struct {
        std::vector<std::string> szavak;
        bool jo;
        halo_mod mod;
        const char* gep;
        int port;
    } esetek[] = {
        {{"--host"}, true, halo_mod::gazda, "", halo_alap_port},
        {{"--host", "--window"}, true, halo_mod::gazda, "", halo_alap_port},
        {{"--host", "4000", "--window"}, true, halo_mod::gazda, "", 4000},
        {{"--host", "::1"}, true, halo_mod::gazda, "::1", halo_alap_port},
        {{"--join", "pc:5000"}, true, halo_mod::jatekos, "pc", 5000},
        {{"--join", "pc", "--play", "keys.zvs"}, true, halo_mod::jatekos, "pc", halo_alap_port},
        {{"--watch", "[::1]:7"}, true, halo_mod::nezo, "::1", 7},
        {{"--join"}, false, halo_mod::nincs, "", 0},
        {{"--join", "pc:x"}, false, halo_mod::nincs, "", 0},
        {{"--host", "70000"}, false, halo_mod::nincs, "", 0},
        {{"--host", "--join", "pc"}, false, halo_mod::nincs, "", 0},
        {{"--watch", "pc", "--play", "x.zvs"}, false, halo_mod::nincs, "", 0},
        {{"--join", "pc", "--timedemo", "x.zvs"}, false, halo_mod::nincs, "", 0},
    };
    for (auto& e : esetek) {
        inditas b;
        std::string hiba;
        ASSERT_EQ(Olvas(e.szavak, b, hiba), e.jo) << e.szavak[0] << " " << hiba;
        if (!e.jo) {
            EXPECT_FALSE(hiba.empty());
            continue;
        }
        EXPECT_EQ(b.vj.halo, e.mod);
        EXPECT_EQ(b.vj.cim.gep, e.gep);
        EXPECT_EQ(b.vj.cim.port, e.port);
    }
    // An empty address is named as one, not as an unknown option ''.
    inditas b;
    std::string hiba;
    std::vector<std::string> ures = {"--host", ""};
    EXPECT_FALSE(Olvas(ures, b, hiba));
    EXPECT_NE(hiba.find("--host needs an address"), std::string::npos) << hiba;
    EXPECT_EQ(hiba.find("unknown option"), std::string::npos) << hiba;
}
