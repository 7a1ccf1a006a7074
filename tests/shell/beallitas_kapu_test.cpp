// The options screen through the shell: driven by pad 1 alone on a live run
// (its d-pad and A and B are keys before the journal), each change in force
// at once (the display switched by the platform, the swap interval set) and
// written into the player's settings file, whose own lines stay; in a replay
// the same screen changes nothing.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/jatek.h"
#include "render/megjelenites.h"
#include "services/beallitasok.h"
#include "services/parancssor.h"
#include "shell/beallitas_inditas.h"
#include "shell/naplo.h"
#include "shell/system.h"
#include "shell/winmain.h"
#include "state/beallitas_kapu.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/jatek_konyvtar.h"
#include "tamogatas/null_platform.h"

namespace {

class BeallitasKapuTest : public testing::Test {
protected:
    void SetUp() override {
        teszt::ShellAlapra();
        const char* r = getenv("XDG_CONFIG_HOME");
        regi = r ? r : "";
        mappa = teszt::UjKonyvtar("beallitas_kapu");
        setenv("XDG_CONFIG_HOME", mappa.c_str(), 1);
        fajl = mappa + "/zorvanta/zorvanta.conf";
        std::filesystem::create_directories(mappa + "/zorvanta");
        k.Fajl("menu.txt", "Play\n4\nQuit\n3\nOptions\n7\n");
        inditasi_hiba = false;
    }
    void TearDown() override {
        JatekTorol();
        TexturaFelszabadit();
        screenmode = 0;
        KepernyoTipusValtozott(kepernyo_tipus::teljes);
        setenv("XDG_CONFIG_HOME", regi.c_str(), 1);
        teszt::ShellAlapra();
    }
    // The start-up's steps: the settings, the door, the window with the game.
    void Indul(bool visszajatszas = false) {
        inditas b;
        platform_jellemzok j = {true, "", nullptr, nullptr};
        testing::internal::CaptureStderr();
        BeallitasokBetolt(b, j, visszajatszas);
        testing::internal::GetCapturedStderr();
        BeallitasKapu() = ShellBeallitasKapu();
        CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
        ASSERT_TRUE(JatekVan());
    }
    // Pad 1 pressing each of lepesek in turn, a pass pressed and a pass let
    // go, each once the screen named with it shows (null: any). The run ends
    // when they are done, or after hatar passes, saying what it waited for.
    struct lepes {
        const char* kepernyo;
        std::function<void(kontroller_allapot&)> gomb;
    };
    void Padon(const std::vector<lepes>& lepesek, int hatar = 400) {
        std::size_t i = 0;
        bool lenyomva = false;
        int menet = 0;
        kontroller_allapot ures;
        ures.van = true;
        p.kontrollerek[0] = ures;
        p.csere = [&] {
            ++menet;
            jatek_pillanat j;
            ASSERT_TRUE(JatekPillanat(j));
            kepernyok.push_back(j.kepernyo);
            if (lenyomva) {
                p.kontrollerek[0] = ures;
                lenyomva = false;
                return;
            }
            if (i == lepesek.size()) {
                p.uzenetek.push_back({WM_QUIT, 0, 0});
                return;
            }
            if (menet >= hatar) {
                ADD_FAILURE() << "waited " << hatar << " passes for step " << i << " on screen "
                              << (lepesek[i].kepernyo ? lepesek[i].kepernyo : "any") << "; it is " << j.kepernyo;
                p.uzenetek.push_back({WM_QUIT, 0, 0});
                i = lepesek.size();
                return;
            }
            if (lepesek[i].kepernyo && std::string(j.kepernyo) != lepesek[i].kepernyo) return;
            kontroller_allapot a = ures;
            lepesek[i++].gomb(a);
            p.kontrollerek[0] = a;
            lenyomva = true;
        };
        UzenetHurok(hatar + 50);
    }
    static void A(kontroller_allapot& a) { a.a = true; }
    static void B(kontroller_allapot& a) { a.b = true; }
    static void Fel(kontroller_allapot& a) { a.fel = true; }
    static void Le(kontroller_allapot& a) { a.le = true; }
    static void Bal(kontroller_allapot& a) { a.bal = true; }
    static void Jobb(kontroller_allapot& a) { a.jobb = true; }

    std::string regi, mappa, fajl;
    teszt::jatek_konyvtar k;
    teszt::null_platform p;
    std::vector<std::string> kepernyok;
};

bool Volt(const std::vector<std::string>& v, const char* s) {
    for (const std::string& x : v)
        if (x == s) return true;
    return false;
}

// The logos skipped by A, "Options" reached by the d-pad's up (round the top
// level), opened by A; music down a step by the d-pad's left, vsync off,
// the display from the window to the full screen, and B back to the menu.
TEST_F(BeallitasKapuTest, APadHozzaNyulAFajlMegtartjaAMegjegyzest) {
    teszt::FajlIr(fajl, "# written by hand\ndisplay = window\nvolume.music = 80 # quiet\n");
    Indul();
    Padon({{"logo", A}, {"logo", A}, {"logo", A}, {"menu", Fel}, {"menu", A},
           {"options", Le}, {"options", Le}, {"options", Le}, {"options", Bal},  // music
           {"options", Fel}, {"options", Fel}, {"options", Jobb},               // vsync
           {"options", Fel}, {"options", Jobb},                                // display
           {"options", B}, {"menu", Le}});
    EXPECT_TRUE(Volt(kepernyok, "options"));
    EXPECT_EQ(kepernyok.back(), "menu");
    EXPECT_EQ(teszt::FajlOlvas(fajl),
              "# written by hand\ndisplay = fullscreen\nvolume.music = 70 # quiet\nvsync = off\n");
    ASSERT_EQ(p.kijelzo_valtasok.size(), 1u);
    EXPECT_EQ(p.kijelzo_valtasok[0], kepernyo_tipus::teljes);
    EXPECT_EQ(p.szinkron, 0);
    EXPECT_EQ(beallitas::Akt().zene_hangero, 70);
}

// A replay shows the same screen from the defaults and changes nothing: no
// switch, no swap interval, no file.
TEST_F(BeallitasKapuTest, VisszajatszasbanSemmitSemValtoztat) {
    const std::string s = mappa + "/s.zvs";
    std::string menetek;
    for (int v : {13, 13, 13, 38, 13, 40, 39, 38, 39, 40, 40, 40, 40, 40, 13, 74, 27})
        menetek += "down " + std::to_string(v) + "\nwait 1\nup " + std::to_string(v) + "\nwait 1\n";
    teszt::FajlIr(s, menetek + "wait 2\n");
    visszajatszas_beallitas vb;
    vb.jatszas = s.c_str();
    std::string h;
    ASSERT_TRUE(Naplo().Indit(vb, h)) << h;
    Indul(true);
    p.szinkron = -1;
    jatek_beallitas lat;
    p.csere = [&] {
        jatek_pillanat j;
        ASSERT_TRUE(JatekPillanat(j));
        kepernyok.push_back(j.kepernyo);
    };
    UzenetHurok(0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    EXPECT_TRUE(Volt(kepernyok, "options"));
    EXPECT_TRUE(p.kijelzo_valtasok.empty());
    EXPECT_EQ(p.szinkron, -1);
    EXPECT_FALSE(std::filesystem::exists(fajl));
    EXPECT_TRUE(beallitas::Akt() == beallitas::ertekek{});
}

// Something at the file's place that cannot be read: the door says so, each
// change holds for the run, and the thing is never replaced.
TEST_F(BeallitasKapuTest, OlvashatatlanFajlMaradAValtozasCsakAFutasra) {
    std::filesystem::create_directories(fajl);
    Indul();
    beallitas_kapu* k = BeallitasKapu();
    EXPECT_EQ(k->Allapot(), beallitas_sors::olvashatatlan);
    jatek_beallitas uj = k->Akt();
    uj.effekt = 40;
    uj.kulcs[0] = 'J';
    EXPECT_EQ(k->Valtoztat(uj), beallitas_sors::olvashatatlan);
    EXPECT_EQ(k->Akt().effekt, 40);
    EXPECT_EQ(k->Akt().kulcs[0], 'J');
    EXPECT_TRUE(std::filesystem::is_directory(fajl));
    EXPECT_FALSE(std::filesystem::exists(fajl + ".lock"));
    // Only the keys that exist, less Alt, F10 and M.
    EXPECT_STREQ(k->KulcsNev('J'), "J");
    EXPECT_EQ(k->KulcsNev('M'), nullptr);
    EXPECT_EQ(k->KulcsNev(18), nullptr);
    EXPECT_EQ(k->KulcsNev(121), nullptr);
    EXPECT_EQ(k->KulcsNev(255), nullptr);
}

// While a key is awaited, live keys reach the screen as they are: the Left
// arrow, which the file's layout has taken from player 1's left turn (and so
// drops), can be bound to the right turn.
TEST_F(BeallitasKapuTest, AVartKulcsAKiosztasNelkulJon) {
    teszt::FajlIr(fajl, "player1.left = J\n");
    Indul();
    auto Tus = [&](int vk) {
        p.uzenetek.push_back({WM_KEYDOWN, static_cast<std::uintptr_t>(vk), 1});
        p.uzenetek.push_back({WM_KEYUP, static_cast<std::uintptr_t>(vk), 1});
    };
    for (int vk : {13, 13, 13, 38, 13, 40, 40, 40, 40, 40, 40, 13, static_cast<int>(BILL_BAL), 27}) Tus(vk);
    p.uzenetek.push_back({WM_QUIT, 0, 0});
    p.csere = [&] {
        jatek_pillanat j;
        ASSERT_TRUE(JatekPillanat(j));
        kepernyok.push_back(j.kepernyo);
    };
    UzenetHurok(200);
    EXPECT_TRUE(Volt(kepernyok, "options"));
    EXPECT_EQ(kepernyok.back(), "menu");
    EXPECT_EQ(teszt::FajlOlvas(fajl), "player1.left = J\nplayer1.right = Left\n");
    // Left is player 1's right turn now.
    uzenet u{WM_KEYDOWN, BILL_BAL, 1};
    BillentyuAtkodol(u);
    EXPECT_EQ(u.wParam, static_cast<std::uintptr_t>(BILL_JOBB));
}

}  // namespace
