// The player's settings in the shell: the file with the command line over it
// at start, the layout on live keys before the journal records them (never on
// a script's), and a change made in the game written back, except in a replay
// or over a file that could not be read.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "services/beallitasok.h"
#include "services/kiosztas.h"
#include "services/parancssor.h"
#include "shell/beallitas_inditas.h"
#include "shell/naplo.h"
#include "shell/winmain.h"
#include "state/muvelet.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/null_platform.h"

namespace {

// Letter keys' codes are their upper-case characters.
constexpr int BILL_J = 'J';
constexpr int BILL_K = 'K';

// A settings folder of the test's own in XDG_CONFIG_HOME, the process's put
// back afterwards.
class BeallitasInditas : public testing::Test {
protected:
    void SetUp() override {
        teszt::ShellAlapra();
        const char* r = getenv("XDG_CONFIG_HOME");
        regi = r ? r : "";
        mappa = teszt::UjKonyvtar("beallitas_inditas");
        setenv("XDG_CONFIG_HOME", mappa.c_str(), 1);
        fajl = mappa + "/zorvanta/zorvanta.conf";
    }
    void TearDown() override {
        setenv("XDG_CONFIG_HOME", regi.c_str(), 1);
        teszt::ShellAlapra();
    }
    void Conf(const std::string& szoveg) {
        std::filesystem::create_directories(mappa + "/zorvanta");
        teszt::FajlIr(fajl, szoveg);
    }
    // The start-up's reading with these words on the command line; what it
    // wrote to standard error in hiba.
    indulo_kepernyo Betolt(std::vector<std::string> szavak, bool visszajatszas = false,
                           bool meretezett = true) {
        std::vector<char*> argv = {const_cast<char*>("zorvanta")};
        for (std::string& s : szavak) argv.push_back(s.data());
        argv.push_back(nullptr);
        std::string h;
        EXPECT_TRUE(ParancssorOlvas(static_cast<int>(argv.size()) - 1, argv.data(), b, h)) << h;
        platform_jellemzok j = {meretezett, "", nullptr, nullptr};
        testing::internal::CaptureStderr();
        const indulo_kepernyo k = BeallitasokBetolt(b, j, visszajatszas);
        hiba = testing::internal::GetCapturedStderr();
        return k;
    }

    std::string regi, mappa, fajl, hiba;
    inditas b;
};

TEST_F(BeallitasInditas, AFajlEsFolotteAParancssorEgyFutasra) {
    struct eset {
        const char* nev;
        const char* conf;  // null: no file
        std::vector<std::string> szavak;
        bool meretezett;   // the platform has the scaled full screen
        kepernyo_tipus tipus;
        bool szinkron;
        const char* hiba;  // part of standard error, "" for nothing at all
    } esetek[] = {
        {"no file", nullptr, {}, true, kepernyo_tipus::teljes, true, ""},
        {"window", "display = window\n", {}, true, kepernyo_tipus::foablak, true, ""},
        {"scaled", "display = scaled\n", {}, true, kepernyo_tipus::asztali, true, ""},
        {"--fullscreen over window", "display = window\n", {"--fullscreen"}, true, kepernyo_tipus::teljes,
         true, ""},
        {"--scaled over fullscreen", "display = fullscreen\nvsync = off\n", {"--scaled"}, true,
         kepernyo_tipus::asztali, false, ""},
        {"--window over scaled", "display = scaled\n", {"--window"}, true, kepernyo_tipus::foablak, true, ""},
        {"--vsync over off", "vsync = off\n", {"--vsync"}, true, kepernyo_tipus::teljes, true, ""},
        {"--no-vsync over on", "vsync = on\n", {"--no-vsync"}, true, kepernyo_tipus::teljes, false, ""},
        {"a timedemo never waits", "vsync = on\n", {"--timedemo", "x.zvs"}, true, kepernyo_tipus::teljes,
         false, ""},
        {"scaled where there is none", "display = scaled\n", {}, false, kepernyo_tipus::teljes, true,
         "display = scaled is not available here; full screen instead"},
        // --prefer-scaled sets the default alone.
        {"--prefer-scaled, no file", nullptr, {"--prefer-scaled"}, true, kepernyo_tipus::asztali, true, ""},
        {"--prefer-scaled, no display line", "vsync = off\n", {"--prefer-scaled"}, true,
         kepernyo_tipus::asztali, false, ""},
        {"--prefer-scaled under window", "display = window\n", {"--prefer-scaled"}, true,
         kepernyo_tipus::foablak, true, ""},
        {"--prefer-scaled under fullscreen", "display = fullscreen\n", {"--prefer-scaled"}, true,
         kepernyo_tipus::teljes, true, ""},
        {"--prefer-scaled, a bad display line", "display = sideways\n", {"--prefer-scaled"}, true,
         kepernyo_tipus::asztali, true, "zorvanta.conf:1: display"},
        {"--prefer-scaled with --window", nullptr, {"--prefer-scaled", "--window"}, true,
         kepernyo_tipus::foablak, true, ""},
        {"--prefer-scaled where there is none", nullptr, {"--prefer-scaled"}, false, kepernyo_tipus::teljes,
         true, ""},
        {"bad lines", "display = sideways\nvsync = maybe\n", {}, true, kepernyo_tipus::teljes, true,
         "zorvanta.conf:1: display"},
    };
    for (const eset& e : esetek) {
        std::filesystem::remove_all(mappa + "/zorvanta");
        if (e.conf) Conf(e.conf);
        const indulo_kepernyo k = Betolt(e.szavak, false, e.meretezett);
        EXPECT_EQ(k.tipus, e.tipus) << e.nev;
        EXPECT_EQ(k.szinkron, e.szinkron) << e.nev;
        if (*e.hiba)
            EXPECT_NE(hiba.find(e.hiba), std::string::npos) << e.nev << ": " << hiba;
        else
            EXPECT_EQ(hiba, "") << e.nev;
        // Reading never writes.
        EXPECT_EQ(std::filesystem::exists(fajl), e.conf != nullptr) << e.nev;
    }
    // Each bad line its own report, naming the file, the line and the default.
    EXPECT_NE(hiba.find(fajl + ":1: "), std::string::npos) << hiba;
    EXPECT_NE(hiba.find(fajl + ":2: "), std::string::npos) << hiba;
    EXPECT_NE(hiba.find("fullscreen"), std::string::npos) << hiba;
}

// A desktop start with --prefer-scaled keeps what Alt+Enter chose the time before.
TEST_F(BeallitasInditas, ElonyosMeretezettMegtartjaAValasztast) {
    EXPECT_EQ(Betolt({"--prefer-scaled"}, false, true).tipus, kepernyo_tipus::asztali);
    KijelzoValasztva(kepernyo_tipus::foablak);
    EXPECT_EQ(Betolt({"--prefer-scaled"}, false, true).tipus, kepernyo_tipus::foablak);
    KijelzoValasztva(kepernyo_tipus::asztali);
    EXPECT_EQ(Betolt({"--prefer-scaled"}, false, true).tipus, kepernyo_tipus::asztali);
    EXPECT_EQ(Betolt({}, false, true).tipus, kepernyo_tipus::asztali);
}

// The keys of the file are the layout of a live run; a replay keeps the
// default one, whose keys are the script's.
TEST_F(BeallitasInditas, AKiosztasEloFutasbanIgenVisszajatszasbanNem) {
    Conf("player1.left = J\nkey.confirm = Space\n");
    Betolt({});
    EXPECT_EQ(hiba, "");
    EXPECT_EQ(AktKiosztas()[muvelet::j1_bal], 'J');
    EXPECT_EQ(AktKiosztas()[muvelet::belep], BILL_SZOKOZ);
    EXPECT_EQ(KulcsFelirat(muvelet::j1_bal), "J");
    EXPECT_EQ(KulcsFelirat(muvelet::belep), "Space");
    EXPECT_EQ(KulcsFelirat(muvelet::j1_jobb), "");
    EXPECT_EQ(beallitas::Akt().billentyuk[muvelet::j1_bal], 'J');
    Betolt({}, true);
    EXPECT_TRUE(AktKiosztas() == AlapKiosztas());
    EXPECT_EQ(KulcsFelirat(muvelet::j1_bal), "");
}

// Live keys go through the layout before the journal sees them: the recording
// holds the codes the game read, and a key whose thing has moved is no input.
// Alt combinations and the pad-free rest pass as they are.
TEST_F(BeallitasInditas, EloBillentyukAKiosztasonAtANaploElott) {
    Conf("player1.left = J\nkey.confirm = Space\n");
    Betolt({});
    const std::string felvetel = mappa + "/r.zvs";
    visszajatszas_beallitas vb;
    vb.felvetel = felvetel.c_str();
    std::string h;
    ASSERT_TRUE(Naplo().Indit(vb, h)) << h;
    teszt::null_platform p;
    const std::intptr_t alt = 1 << 29;
    p.uzenetek = {{WM_KEYDOWN, 'J', 1},          {WM_KEYDOWN, BILL_BAL, 1}, {WM_KEYDOWN, BILL_SZOKOZ, 1},
                  {WM_KEYDOWN, BILL_ENTER, 1},   {WM_SYSKEYDOWN, 'J', alt}, {WM_KEYDOWN, 'K', 1},
                  {WM_KEYUP, 'J', 1},            {WM_QUIT, 0, 0}};
    struct kep {
        bool bal, j, enter, k;
    };
    std::vector<kep> m;
    p.csere = [&] { m.push_back({keys[BILL_BAL], keys[BILL_J], keys[BILL_ENTER], keys[BILL_K]}); };
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    ASSERT_EQ(m.size(), 8u);
    EXPECT_TRUE(m[0].bal);     // J turns player 1 left
    EXPECT_FALSE(m[0].j);
    EXPECT_TRUE(m[1].bal);     // the Left arrow did nothing
    EXPECT_FALSE(m[1].enter);
    EXPECT_TRUE(m[2].enter);   // Space is Enter
    EXPECT_TRUE(m[3].enter);   // Enter itself has moved: no input
    EXPECT_FALSE(m[4].j);      // a system key never reaches keys
    EXPECT_TRUE(m[5].k);       // a key nobody moved is itself
    EXPECT_FALSE(m[6].bal);
    const std::string r = teszt::FajlOlvas(felvetel);
    EXPECT_NE(r.find("down 37\n"), std::string::npos) << r;
    EXPECT_NE(r.find("down 13\n"), std::string::npos) << r;
    EXPECT_NE(r.find("up 37\n"), std::string::npos) << r;
    EXPECT_NE(r.find("down 75\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("down 74\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("down 32\n"), std::string::npos) << r;
}

// A script's keys are the game's already: no layout turns them again.
TEST_F(BeallitasInditas, ASkriptBillentyuitSemmiNemKodoljaAt) {
    Conf("player1.left = J\n");
    const std::string s = mappa + "/s.zvs";
    teszt::FajlIr(s, "down 74\nwait 1\ndown 37\nwait 1\n");
    Betolt({"--play", s}, true);
    // Even with the live run's layout in force.
    kiosztas k = AlapKiosztas();
    k[muvelet::j1_bal] = 'J';
    KiosztasBeallit(k);
    visszajatszas_beallitas vb;
    vb.jatszas = s.c_str();
    std::string h;
    ASSERT_TRUE(Naplo().Indit(vb, h)) << h;
    teszt::null_platform p;
    std::vector<std::pair<bool, bool>> m;
    p.csere = [&] { m.push_back({keys[BILL_J], keys[BILL_BAL]}); };
    UzenetHurok(0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].first);
    EXPECT_FALSE(m[0].second);
    EXPECT_TRUE(m.back().second);
}

// Alt+Enter's display and M's mute are written into the file, and only they:
// the command line's display for this run stays out of it. A replay writes
// nothing, nor does a run whose file could not be read.
TEST_F(BeallitasInditas, AJatekbanTettValtozasVisszairasa) {
    Conf("# mine\ndisplay = fullscreen\n");
    Betolt({"--window"});
    EXPECT_EQ(beallitas::Akt().megjelenes, beallitas::kepernyo::foablak);
    beallitas::valtozas v;
    v.nemitas = true;
    EXPECT_EQ(beallitas::Visszair(v), beallitas::allapot::rendben);
    EXPECT_TRUE(beallitas::Akt().nemitas);
    EXPECT_EQ(teszt::FajlOlvas(fajl), "# mine\ndisplay = fullscreen\nmute = on\n");
    KijelzoValasztva(kepernyo_tipus::asztali);
    EXPECT_EQ(teszt::FajlOlvas(fajl), "# mine\ndisplay = scaled\nmute = on\n");
    EXPECT_EQ(beallitas::Akt().megjelenes, beallitas::kepernyo::meretezett);

    // No file yet: the first change makes one that lists every setting.
    std::filesystem::remove_all(mappa + "/zorvanta");
    Betolt({});
    KijelzoValasztva(kepernyo_tipus::foablak);
    beallitas::ertekek e;
    std::vector<std::string> u;
    ASSERT_EQ(beallitas::Betolt(fajl, e, u), beallitas::allapot::rendben);
    EXPECT_EQ(e.megjelenes, beallitas::kepernyo::foablak);
    EXPECT_NE(teszt::FajlOlvas(fajl).find("volume.music = 100"), std::string::npos);

    // A replay: the change holds for the run, the file stays as it is.
    std::filesystem::remove_all(mappa + "/zorvanta");
    Betolt({"--play", "x.zvs"}, true);
    KijelzoValasztva(kepernyo_tipus::foablak);
    v = {};
    v.nemitas = true;
    beallitas::Visszair(v);
    EXPECT_TRUE(beallitas::Akt().nemitas);
    EXPECT_FALSE(std::filesystem::exists(mappa + "/zorvanta"));

    // Something that is not a settings file (a folder) is never replaced.
    std::filesystem::create_directories(fajl);
    Betolt({});
    EXPECT_NE(hiba.find("changes made in the game are not saved"), std::string::npos) << hiba;
    KijelzoValasztva(kepernyo_tipus::foablak);
    EXPECT_TRUE(std::filesystem::is_directory(fajl));
}

// A write that fails (a full disk, here a file size limit that binds root as
// well): one line on standard error, the change holds for the run, the old
// file as it was.
TEST_F(BeallitasInditas, SikertelenVisszairasEgySorEsAJatekMegy) {
    Conf("mute = off\n");
    Betolt({});
    // Through a pipe: the size limit would cut a file short as well.
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit r = {8, 8};
        setrlimit(RLIMIT_FSIZE, &r);
        dup2(cso[1], 2);
        beallitas::valtozas v;
        v.nemitas = true;
        const bool jo = beallitas::Visszair(v) == beallitas::allapot::irhatatlan && beallitas::Akt().nemitas;
        std::fflush(stderr);
        _exit(jo ? 0 : 1);
    }
    close(cso[1]);
    std::string uzenet;
    char buf[256];
    for (ssize_t n; (n = read(cso[0], buf, sizeof buf)) != 0;)
        if (n > 0) uzenet.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    close(cso[0]);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    EXPECT_EQ(uzenet,
              "zorvanta: " + fajl + ": cannot be written; the change holds for this run only\n");
    EXPECT_EQ(teszt::FajlOlvas(fajl), "mute = off\n");
}

}  // namespace
