/*
 * Drives the whole application object frame by frame and checks which screen, window and round
 * follow from keys, mouse buttons and the clock. Kocka plays one frame with fresh key presses, and
 * Kor uses it to leave the logos and begin a round; from there a test opens the window it needs
 * with AblakBeallit, plays a frame and reads the flags back. The input arrays, the mouse buttons
 * and the frame time are globals shared with the game, so a test that wants a key held down sets
 * them itself and calls Fut directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

constexpr int ENTER = BILL_ENTER, ESCAPE = BILL_ESCAPE, R = BILL_R, P = BILL_P;

class Alkalmazas : public testing::Test {
protected:
    // The level files and the textures are in place before the application is built. Levels 1 and
    // 3 share one picture, so a test can tell by number alone which level was started.
    void SetUp() override {
        teszt::KorKezd(9000, 5);
        const teszt::tga_kep k = teszt::EgyMeteorosPalya();
        ASSERT_TRUE(teszt::PalyaIr(1, k));
        ASSERT_TRUE(teszt::PalyaIr(3, k));
        ASSERT_TRUE(teszt::PalyaIr(2, teszt::UresPalya()));  // nothing to clear
        teszt::TexturakBetolt(teszt::Egyszinu(16, 16, 255, 255, 255, 0));
        a = new alkalmazas;
    }
    // The application goes first, while the textures still exist. Clearing the input matters
    // because some tests end with a key still down in the global arrays.
    void TearDown() override {
        delete a;
        TexturaFelszabadit();
        BemenetTorol();
        teszt::OraKi();
    }

    // One frame with these keys newly pressed (all others up).
    void Kocka(std::vector<int> _lenyomva = {}) {
        for (int k : _lenyomva) keys[k] = true;
        a->Fut();
        for (int k : _lenyomva) keys[k] = false;
        // Runs after the keys are up again, so the same key given to the next call counts as a new
        // press. The three Enters in Kor rely on this.
        BemenetMasol(true);
    }
    // Past the logos and onto the game screen with a round on level _palya.
    void Kor(int _palya) {
        // One press for each logo. When Kor is called again in the same test, the presses land on
        // whatever screen the previous case left, so the calls below close the menu and the
        // selector and end any round before starting the new one.
        for (int i = 0; i < 3; ++i) Kocka({ENTER});
        a->MenuBe(false);
        a->PalyaValaszto(false);
        a->JatekVege();
        a->UjJatek(_palya);
    }

    // As a member it is built before SetUp writes the levels and destroyed only after TearDown.
    teszt::munka_konyvtar mk{"alkalmazas"};
    alkalmazas* a = nullptr;
};

// The window that is open when the keys arrive. KEZDO is the state UjJatek leaves behind, so the
// test has no AblakBeallit call for it.
enum allapot { KEZDO, JATEK, VESZTES, NYERTES, MULTI };

// The table fills this by position, so the order of the flags must match the order of the values
// in every row.
struct atmenet {
    const char* nev;
    int palya;
    allapot elotte;
    std::vector<int> billentyuk;
    // afterwards:
    bool menu, valaszto, kezdo, vesztes, nyertes, multi, vege, kor;
};

TEST_F(Alkalmazas, AJatekKepernyoAtmenetei) {
    // Escape leaves the window's own flag set, so the window is there again on return. With Enter
    // and R together R wins. The failure rows with R use level 3 to show that the same level
    // restarts and not simply the first. On the empty map the start window closes and the success
    // window opens within one frame.
    const atmenet tabla[] = {
        {"start window, Enter", 1, KEZDO, {ENTER}, false, false, false, false, false, false, false, true},
        {"start window, R", 1, KEZDO, {R}, false, false, true, false, false, false, false, true},
        {"start window, Escape", 1, KEZDO, {ESCAPE}, true, false, true, false, false, false, false, true},
        {"playing, Escape", 1, JATEK, {ESCAPE}, true, false, false, false, false, false, false, true},
        {"playing, Enter", 1, JATEK, {ENTER}, false, false, false, false, false, false, false, true},
        {"failure, Enter", 1, VESZTES, {ENTER}, false, true, false, false, false, false, true, false},
        {"failure, R", 3, VESZTES, {R}, false, false, true, false, false, false, false, true},
        {"failure, Enter and R", 3, VESZTES, {ENTER, R}, false, false, true, false, false, false, false, true},
        {"failure, Escape", 1, VESZTES, {ESCAPE}, true, false, false, true, false, false, false, true},
        {"match result, Enter", 1, MULTI, {ENTER}, false, true, false, false, false, false, true, false},
        {"match result, R", 1, MULTI, {R}, false, false, true, false, false, false, false, true},
        {"success, R", 1, NYERTES, {R}, false, false, false, false, true, false, false, true},
        {"success, Enter", 1, NYERTES, {ENTER}, false, true, false, false, false, false, true, false},
        {"empty map, Enter", 2, KEZDO, {ENTER}, false, false, false, false, true, false, false, true},
    };
    // One application runs through all the rows, so each row also starts from the leftovers of the
    // one before.
    for (const auto& t : tabla) {
        Kor(t.palya);
        if (t.elotte == JATEK) a->AblakBeallit(false, false, false, false);
        if (t.elotte == VESZTES) a->AblakBeallit(false, true, false, false);
        if (t.elotte == NYERTES) a->AblakBeallit(false, false, true, false);
        if (t.elotte == MULTI) a->AblakBeallit(false, false, false, true);
        const jatekos* regi = a->Jatekos1();
        Kocka(t.billentyuk);
        EXPECT_FALSE(a->Start()) << t.nev;
        EXPECT_EQ(a->MenuFut(), t.menu) << t.nev;
        EXPECT_EQ(a->PalyaValasztoFut(), t.valaszto) << t.nev;
        EXPECT_EQ(a->KezdoAblak(), t.kezdo) << t.nev;
        EXPECT_EQ(a->VesztesAblak(), t.vesztes) << t.nev;
        EXPECT_EQ(a->NyertesAblak(), t.nyertes) << t.nev;
        EXPECT_EQ(a->MultiAblak(), t.multi) << t.nev;
        EXPECT_EQ(a->JatekVegeJelzo(), t.vege) << t.nev;
        EXPECT_EQ(a->Jatekos1() != nullptr, t.kor) << t.nev;
        // A request to play again is used up in the frame that made it, also in the rows with R.
        EXPECT_FALSE(a->UjraProba()) << t.nev;
        if (t.kor) {
            EXPECT_EQ(a->AktPalya(), t.palya) << t.nev;
        }
        // Elsewhere the round must be the very same object. Failure and match result are left out
        // because R starts a new round there, and its player may happen to get the old address.
        if (t.kor && t.elotte != VESZTES && t.elotte != MULTI) {
            EXPECT_EQ(a->Jatekos1(), regi) << t.nev;
        }
    }
}

TEST_F(Alkalmazas, EnterAKezdoAblakbanUresEnergiavalIndul) {
    Kor(1);
    a->FvTargy_lista()->Torol(nullptr, true);  // no item under the craft by chance
    Kocka({ENTER});
    ASSERT_NE(a->Jatekos1(), nullptr);
    // Emptied, then the first move of the same frame drains a little more (clamped).
    EXPECT_FLOAT_EQ(a->Jatekos1()->EnergiaKijelzo()->Szazalek(), 0);
    EXPECT_FLOAT_EQ(a->Jatekos1()->X(), 23);  // it moved in that frame already
}

TEST_F(Alkalmazas, LenyomvaTartottBillentyuNemLepTovabb) {
    Kor(1);
    a->AblakBeallit(false, true, false, false);
    // Down in both arrays means held since an earlier frame. Kocka would release the key
    // afterwards, so Fut is called directly.
    keys[ENTER] = keys_be[ENTER] = true;
    a->Fut();
    EXPECT_TRUE(a->VesztesAblak());
    EXPECT_FALSE(a->JatekVegeJelzo());
}

// Escape in the start window, then back as the menu's "back to the game" does.
TEST_F(Alkalmazas, MenubolVisszaUgyanazAKor) {
    Kor(1);
    const jatekos* j = a->Jatekos1();
    Kocka({ESCAPE});
    ASSERT_TRUE(a->MenuFut());
    a->MenuBe(false);
    Kocka();
    // The same pointer shows that the round was kept and not started afresh.
    EXPECT_EQ(a->Jatekos1(), j);
    EXPECT_TRUE(a->KezdoAblak());
}

TEST_F(Alkalmazas, ASikerFeljegyziAPalyat) {
    Kor(3);
    // The success window is opened by hand, with the meteor still on the level; the Enter that
    // leaves it is what records the level.
    a->AblakBeallit(false, false, true, false);
    Kocka({ENTER});
    // Stops the test here if nothing was recorded, as the next line reads the first entry.
    ASSERT_EQ(a->TpDb(), 1);
    EXPECT_EQ(a->TeljesitettPalya()[0], 3);
    EXPECT_TRUE(std::filesystem::exists("kod.dat"));
    // jatek_vege stays until the next round starts.
    EXPECT_TRUE(a->JatekVegeJelzo());
    a->UjJatek(1);
    EXPECT_FALSE(a->JatekVegeJelzo());
}

// P in play: nothing moves, the game's clock stands (so the item timer does
// not run on through the pause), Escape still opens the menu and the round
// comes back paused; P again goes on. Over a window P means nothing.
TEST_F(Alkalmazas, PSzunetelteti) {
    Kor(1);
    Kocka({P});
    EXPECT_FALSE(a->Szunet());  // the start window
    EXPECT_TRUE(a->KezdoAblak());
    Kocka({ENTER});
    // A few frames of play, so that the pause catches a round already under way.
    for (int i = 0; i < 5; ++i) Kocka();
    Kocka({P});
    ASSERT_TRUE(a->Szunet());
    const jatekos* j = a->Jatekos1();
    const float x = j->X(), y = j->Y(), energia = j->EnergiaKijelzo()->Szazalek();
    const std::time_t ora = NaptarIdo();
    const std::time_t targy = a->TargyIdozito()->ElteltIdo();
    // Fifty seconds pass on the test clock, one in each frame. The checks after the loop compare
    // exactly, without tolerance, because a paused round must not change at all.
    for (int i = 0; i < 50; ++i) {
        teszt::OraLeptet(1);
        Kocka();
    }
    EXPECT_EQ(NaptarIdo(), ora);
    EXPECT_EQ(j->X(), x);
    EXPECT_EQ(j->Y(), y);
    EXPECT_EQ(j->EnergiaKijelzo()->Szazalek(), energia);
    Kocka({ESCAPE});
    EXPECT_TRUE(a->MenuFut());
    a->MenuBe(false);
    Kocka();
    EXPECT_TRUE(a->Szunet());
    EXPECT_EQ(j->X(), x);
    Kocka({P});
    EXPECT_FALSE(a->Szunet());
    // The frame that ends the pause already moves the craft.
    EXPECT_NE(j->X(), x);
    EXPECT_EQ(NaptarIdo(), ora);  // the 50 paused seconds are left out
    EXPECT_EQ(a->TargyIdozito()->ElteltIdo(), targy);
    // The test clock is now 51 seconds past the moment of the pause, but the game's clock shows
    // only ora + 1: the 50 paused seconds stay out for good.
    teszt::OraLeptet(1);
    Kocka();
    EXPECT_EQ(NaptarIdo(), ora + 1);
    // A new round is never paused.
    Kocka({P});
    ASSERT_TRUE(a->Szunet());
    a->JatekVege();
    EXPECT_FALSE(a->Szunet());
    // Ending the round while paused must not let the clock catch up either; no second has passed
    // since the last check.
    EXPECT_EQ(NaptarIdo(), ora + 1);
}

TEST_F(Alkalmazas, ALogokIdoreVagyBillentyureLepnek) {
    EXPECT_TRUE(a->Start());
    EXPECT_TRUE(a->MenuFut());
    Kocka();
    EXPECT_EQ(a->AktLogo(), 1);
    // Three seconds are not enough to turn the logo, the fourth is.
    teszt::OraLeptet(3);
    Kocka();
    EXPECT_EQ(a->AktLogo(), 1);
    teszt::OraLeptet(1);
    Kocka();
    EXPECT_EQ(a->AktLogo(), 2);
    bal_eger = true;
    Kocka();
    // The left button is released before the right one is pressed, so each click turns one logo.
    // After the third, AktLogo is 4 and the logos are over.
    bal_eger = false;
    EXPECT_EQ(a->AktLogo(), 3);
    jobb_eger = true;
    a->Fut();
    EXPECT_EQ(a->AktLogo(), 4);
    EXPECT_FALSE(a->Start());
    EXPECT_TRUE(a->MenuFut());
    jobb_eger = false;
}

TEST_F(Alkalmazas, LenyomvaTartottEnterCsakEgyLogotUgrikAt) {
    keys[ENTER] = true;
    // Fut without Kocka, so Enter never goes up: only the first of the five frames sees a new
    // press, and the logo goes from 1 to 2.
    for (int i = 0; i < 5; ++i) a->Fut();
    EXPECT_EQ(a->AktLogo(), 2);
    EXPECT_TRUE(a->Start());
}

TEST_F(Alkalmazas, AKurzorCsakMenubenEsValasztobanMozog) {
    // The starting place is outside the screen on both axes, so the first call has to pull 2000
    // back to 1024 and -5 up to 0.
    const float t[6] = {2000, -5, 10, 10, 26, 0};
    a->KurzorLetrehoz(new terep(t));
    idotartam = 0.0117;
    a->KurzorMozgat(600, 400);  // logos: clamped only
    EXPECT_EQ(a->Kurzor()->X(), 1024);
    EXPECT_EQ(a->Kurzor()->Y(), 0);
    for (int i = 0; i < 3; ++i) Kocka({ENTER});
    a->Kurzor()->XBeallit(100);
    a->Kurzor()->YBeallit(100);
    a->MenuBe(true);
    // The offset itself, at any frame time the pass before measured.
    for (const double dt : {0.0117, 0.004, 0.0167, 0.1, 0.0}) {
        idotartam = dt;
        a->Kurzor()->XBeallit(100);
        a->Kurzor()->YBeallit(100);
        // The mouse position counts from the middle of the 1024 x 768 screen: 522 - 512 = 10 to
        // the right and 374 - 384 = -10 upwards, so (100, 100) becomes (110, 90). The frame time
        // must not scale this, not even when it is 0.
        a->KurzorMozgat(522, 374);
        EXPECT_FLOAT_EQ(a->Kurzor()->X(), 110) << dt;
        EXPECT_FLOAT_EQ(a->Kurzor()->Y(), 90) << dt;
    }
    a->MenuBe(false);
    a->PalyaValaszto(false);
    a->KurzorMozgat(600, 600);  // a round: not moved
    EXPECT_FLOAT_EQ(a->Kurzor()->X(), 110);
}

TEST_F(Alkalmazas, KetszerHivottJatekVegeArtalmatlan) {
    // No round has been started yet at this point.
    a->JatekVege();
    Kor(1);
    a->JatekVege();
    a->JatekVege();
    EXPECT_EQ(a->Jatekos1(), nullptr);
    // The list object itself outlives the round and is merely empty.
    EXPECT_TRUE(a->Terep_lista()->Ures());
}

}  // namespace
