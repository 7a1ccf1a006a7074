// The message handling and the start-up order on a null platform: what the
// window procedure makes of each message, and how each failed step of the
// creation handler ends (its box, the quit message, no game).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "files.h"
#include "game/jatek.h"
#include "render/megjelenites.h"
#include "shell/naplo.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "tamogatas/jatek_konyvtar.h"
#include "tamogatas/null_platform.h"

namespace {

class WinProcTest : public testing::Test {
protected:
    void SetUp() override { teszt::ShellAlapra(); }
    void TearDown() override { teszt::ShellAlapra(); }
    teszt::null_platform p;
};

TEST_F(WinProcTest, BillentyukEsGombok) {
    struct lepes {
        unsigned message;
        std::uintptr_t wParam;
        int vk;  // the key to look at, 0: none
        bool lent, bal, jobb;
    };
    const lepes lepesek[] = {
        {WM_KEYDOWN, 37, 37, true, false, false},
        {WM_KEYDOWN, 37, 37, true, false, false},  // auto-repeat
        {WM_KEYUP, 37, 37, false, false, false},
        {WM_KEYUP, 39, 39, false, false, false},   // a release never pressed
        {WM_SYSKEYDOWN, 65, 65, false, false, false},
        {WM_SYSKEYDOWN, 121, 121, false, false, false},
        {WM_KEYDOWN, 255, 255, true, false, false},
        {WM_KEYDOWN, 256, 0, false, false, false},  // out of the table: ignored
        {WM_LBUTTONDOWN, MK_LBUTTON, 0, false, true, false},
        {WM_RBUTTONDOWN, MK_RBUTTON, 0, false, true, true},
        {WM_LBUTTONUP, 0, 0, false, false, true},
        {WM_RBUTTONUP, 0, 0, false, false, false},
    };
    for (const lepes& l : lepesek) {
        WinProc({l.message, l.wParam, 1});
        if (l.vk) {
            EXPECT_EQ(keys[l.vk], l.lent) << l.message << " " << l.wParam;
        }
        EXPECT_EQ(bal_eger, l.bal) << l.message;
        EXPECT_EQ(jobb_eger, l.jobb) << l.message;
    }
    EXPECT_FALSE(keys[0]);
    // The shell never touches the previous-frame copies.
    for (int k = 0; k < 256; ++k) EXPECT_FALSE(keys_be[k]) << k;
    EXPECT_FALSE(bal_eger_be);
    EXPECT_FALSE(jobb_eger_be);
    // Every message went on to the default handling.
    EXPECT_EQ(p.alap.size(), sizeof lepesek / sizeof lepesek[0]);
}

TEST_F(WinProcTest, MutatoMozgasUresAlkalmazassal) {
    pt = {0, 0};
    WinProc({WM_MOUSEMOVE, 0, MAKELPARAM(522, 379)});
    EXPECT_EQ(pt.x, 522);
    EXPECT_EQ(pt.y, 379);
    WinProc({WM_MOUSEMOVE, 0, MAKELPARAM(-88, 884)});
    EXPECT_EQ(pt.x, -88);
    EXPECT_EQ(pt.y, 884);
    EXPECT_FALSE(JatekVan());
}

TEST_F(WinProcTest, BezarasAblakNelkulNemCsinalSemmit) {
    WinProc({WM_CLOSE, 0, 0});
    EXPECT_TRUE(teszt::KilepoUzenetek().empty());
}

TEST_F(WinProcTest, MeretvaltozasAKliensMeretet) {
    WinProc({WM_SIZE, 0, MAKELPARAM(800, 0)});
    EXPECT_EQ(screenw, 800);
    EXPECT_EQ(screenh, 0);
    WinProc({WM_SIZE, 0, MAKELPARAM(1024, 768)});
    EXPECT_EQ(screenw, 1024);
    EXPECT_EQ(screenh, 768);
}

// What the system sends the window outside the loop: in a live run it is
// the input as it stands; in a replay the script is, and the system's close
// request waits for the loop.
TEST_F(WinProcTest, AKuldottUzenetAVisszajatszasbanNemBemenet) {
    UzenetKuld({WM_KEYDOWN, 37, 1});
    EXPECT_TRUE(keys[BILL_BAL]);
    keys[BILL_BAL] = false;
    teszt::jatek_konyvtar k;
    k.Fajl("s.zvs", "wait 1\n");
    visszajatszas_beallitas b;
    const std::string s = k.Ut() + "/s.zvs";
    b.jatszas = s.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    p.ablak = true;
    UzenetKuld({WM_KEYDOWN, 37, 1});
    UzenetKuld({WM_KILLFOCUS, 0, 0});
    UzenetKuld({WM_CLOSE, 0, 0});
    EXPECT_FALSE(keys[BILL_BAL]);
    EXPECT_TRUE(p.ablak);
    uzenet u;
    ASSERT_TRUE(PostaKivesz(u));
    EXPECT_EQ(u.message, WM_CLOSE);
    UzenetKuld({WM_SIZE, 0, MAKELPARAM(640, 480)});  // the window's own business goes on
    EXPECT_EQ(screenw, 640);
    WinProc({WM_SIZE, 0, MAKELPARAM(1024, 768)});
}

// The start-up on the null platform, step by step: every failure shows its
// box once, posts the quit message, and (but for the context that cannot be
// made current) ends the creation handler before the game exists.
class InditasTest : public WinProcTest {
protected:
    void SetUp() override {
        WinProcTest::SetUp();
        k.Fajl("menu.txt", "Play\n4\n");
        inditasi_hiba = false;
    }
    void TearDown() override {
        JatekTorol();
        TexturaFelszabadit();
        screenmode = 0;
        WinProcTest::TearDown();
    }
    teszt::jatek_konyvtar k;
};

TEST_F(InditasTest, MindenLepesHibajaEsKovetkezmenye) {
    struct eset {
        const char* nev;
        void (*hiba)(teszt::null_platform&);
        std::vector<std::string> dobozok;
        bool jatek;  // the game was made all the same
    };
    const eset esetek[] = {
        {"rendben", [](teszt::null_platform&) {}, {}, true},
        {"felulet", [](teszt::null_platform& n) { n.felulet = false; },
         {"Device Context Error|Failed to Get the Window Device Context+"}, false},
        {"formatum", [](teszt::null_platform& n) { n.pixel_hiba = PIXEL_NINCS | PIXEL_NEM_ALLITOTT; },
         {"Pixel Format Error|Failed to find pixel format", "Pixel Format Error|Failed to Set Pixel Format"},
         true},
        {"kontextus", [](teszt::null_platform& n) { n.kontextus_jo = false; },
         {"OpenGL Rendering Context Error|Failed to Create the OpenGL Rendering Context+"}, false},
        {"aktivalas", [](teszt::null_platform& n) { n.aktival_jo = false; },
         {"OpenGL Rendering Context Error|Failed to Make OpenGL Rendering Context Current+"}, true},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        teszt::null_platform n;
        e.hiba(n);
        inditasi_hiba = false;
        CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
        EXPECT_EQ(n.dobozok, e.dobozok);
        EXPECT_EQ(JatekVan(), e.jatek);
        EXPECT_EQ(inditasi_hiba, !e.dobozok.empty());
        EXPECT_EQ(teszt::KilepoUzenetek(), std::vector<int>(e.dobozok.size(), 0));
        EXPECT_EQ(n.szinkron, e.jatek ? 0 : -2);  // no vsync asked; none without a context
        JatekTorol();
        TexturaFelszabadit();
    }
}

TEST_F(InditasTest, NincsAblakNincsJatekDeAHurokVeget) {
    // A platform whose window never came: no creation notification.
    struct ablaktalan : teszt::null_platform {
        bool FoablakLetrehoz(kepernyo_tipus, const terulet&) override { return false; }
    } n;
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    EXPECT_FALSE(JatekVan());
    EXPECT_TRUE(inditasi_hiba);
    EXPECT_TRUE(n.dobozok.empty());
    EXPECT_EQ(teszt::KilepoUzenetek(), std::vector<int>{0});
}

// A window on a laptop's screen: smaller than the game, inside the usable
// area, the picture scaled, the icon on it; the pointer's motion scaled into
// the picture while it is held, and in the menu let go where the cursor is,
// its position in the window bringing the cursor under it.
TEST_F(InditasTest, AblakKisKepernyonIkonnalEsSzabadMutatoAMenuben) {
    k.Kep("ikon.tga", teszt::Egyszinu(64, 64, 200, 180, 20));
    teszt::null_platform n;
    n.asztal_ = {1366, 768, {0, 32, 1366, 736}, 0, 0, 0, 0};
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    ASSERT_TRUE(JatekVan());
    EXPECT_EQ(n.hely.w, 981);
    EXPECT_EQ(n.hely.h, 736);
    EXPECT_EQ(n.hely.y, 32);
    EXPECT_TRUE(Meretezett());
    EXPECT_EQ(n.ikon_w, 64);
    EXPECT_EQ(n.ikon_h, 64);
    // A 640 x 480 window with twice its pixels in the drawable.
    n.ablak_w = 640;
    n.ablak_h = 480;
    const int pass_mozgas = 1;
    n.uzenetek = {{WM_SIZE, 0, MAKELPARAM(1280, 960)},
                  {WM_MOUSEMOVE, 0, MAKELPARAM(512 + 10, 384 - 5)},
                  {WM_KEYDOWN, 13, 1}, {WM_KEYUP, 13, 1}, {WM_KEYDOWN, 13, 1}, {WM_KEYUP, 13, 1},
                  {WM_KEYDOWN, 13, 1}, {WM_KEYUP, 13, 1}, {0, 0, 0},
                  {WM_MOUSEMOVE, 0, MAKELPARAM(160, 120)}};
    struct menet {
        std::string kepernyo;
        double kx, ky;
        int px, py;
        std::size_t szabaditasok;
    };
    std::vector<menet> menetek;
    n.csere = [&] {
        jatek_pillanat j;
        if (JatekPillanat(j)) menetek.push_back({j.kepernyo, j.kx, j.ky, pt.x, pt.y, n.szabaditasok.size()});
    };
    UzenetHurok(12);
    ASSERT_GE(menetek.size(), 11u);
    // Window pixels to picture units: 1024 / 1280 x 2 = 1.6 a pixel.
    EXPECT_EQ(menetek[pass_mozgas].px - 512, 16);
    EXPECT_EQ(menetek[pass_mozgas].py - 384, -8);
    EXPECT_EQ(menetek[pass_mozgas].szabaditasok, 0u);  // the logos hold it
    // The menu from the seventh pass, which lets it go at the cursor's place in the window.
    EXPECT_EQ(menetek[5].kepernyo, "logo");
    EXPECT_EQ(menetek[6].kepernyo, "menu");
    EXPECT_EQ(menetek[6].szabaditasok, 0u);
    ASSERT_EQ(n.szabaditasok.size(), 1u);
    const menet& m = menetek[7];
    EXPECT_EQ(n.szabaditasok[0].first, static_cast<int>(std::lround(m.kx * 640 / 1024)));
    EXPECT_EQ(n.szabaditasok[0].second, static_cast<int>(std::lround(m.ky * 480 / 768)));
    // (160, 120) of the 640 x 480 window is (256, 192) of the picture.
    EXPECT_DOUBLE_EQ(menetek[9].kx, 256);
    EXPECT_DOUBLE_EQ(menetek[9].ky, 192);
    // Full screen holds it again.
    KepernyoTipusValtozott(kepernyo_tipus::asztali);
    ASSERT_EQ(n.szabaditasok.size(), 2u);
    EXPECT_EQ(n.szabaditasok[1], std::make_pair(-1, -1));
    KepernyoTipusValtozott(kepernyo_tipus::teljes);
}

}  // namespace
