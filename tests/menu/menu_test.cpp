// The menu screen: hover and click over the item rows, Escape, the actions,
// the backdrop's seeding and movement, and what the display step draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "menu/menu.h"
#include "menu/menu_objektumok.h"
#include "render/megjelenites.h"
#include "menu/menu_kepernyo.h"
#include "tamogatas/jatek_konyvtar.h"
#include "tamogatas/null_platform.h"

namespace {

TEST_F(MenuKepernyo, RaVitelKattintasNelkul_AzElemAktualisMaradEsUtanaIs) {
    Epit();
    Kurzor(40, SorY(1));
    Lepes();
    EXPECT_EQ(Akt(), "Back\n");
    Kurzor(600, 100);
    Lepes();
    EXPECT_EQ(Akt(), "Back\n");
    EXPECT_TRUE(alk_->MenuFut());
}

// "Quit\n" has n = 5: active for 30 < x < 120 on row 2 (410 < y < 428), wider
// than its text, which ends at 87.
struct pont {
    float x, y;
    bool talal;
};

class MenuTerulet : public MenuKepernyo, public testing::WithParamInterface<pont> {};

TEST_P(MenuTerulet, SzigoruHatarok) {
    Epit();
    Kurzor(GetParam().x, GetParam().y);
    Lepes();
    EXPECT_EQ(Akt() == "Quit\n", GetParam().talal) << GetParam().x << ", " << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Pontok, MenuTerulet,
                         testing::Values(pont{30, 419, false}, pont{30.5f, 419, true},
                                         pont{100, 419, true}, pont{119.5f, 419, true},
                                         pont{120, 419, false}, pont{60, 410, false},
                                         pont{60, 410.5f, true}, pont{60, 427.5f, true},
                                         pont{60, 428, false}));

TEST_F(MenuKepernyo, A14SortolNemElheto) {
    std::string sok;
    for (int i = 0; i < 16; ++i) sok += "Item" + std::to_string(i) + "\n";
    Epit(sok);
    Kurzor(40, SorY(13) - 2);
    Lepes();
    EXPECT_EQ(Akt(), "Item13\n");
    // The cursor never goes below 768; row 14 starts at 770.
    alk_->KurzorMozgat(512, 384);
    Kurzor(40, 2000);
    alk_->KurzorMozgat(512, 384);
    EXPECT_EQ(alk_->Kurzor()->Y(), 768);
    Lepes(true);
    EXPECT_EQ(Akt(), "Item13\n");
}

TEST_F(MenuKepernyo, AlszintesElemreKattintva_BelepSosemFuttatjaAzAkciot) {
    Epit("Play\n4\n1\nOne\nQuit\n3\n");
    EXPECT_EQ(m->MenuStart()->fuggveny_index, 4);
    Klikk(40, SorY(0));
    EXPECT_EQ(Akt(), "One\n");
    EXPECT_TRUE(alk_->MenuFut());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    // The sub-level's rows start again at row 0.
    Kurzor(40, SorY(1));
    Lepes();
    EXPECT_EQ(Akt(), "Quit\n");
}

TEST_F(MenuKepernyo, KattintasEsEscapeEgyKockaban_BeEsVisszaLep) {
    Epit();
    Kurzor(40, SorY(0));
    Lepes(true, true);
    EXPECT_EQ(Akt(), "Play\n");
    EXPECT_EQ(m->MenuAkt(), m->MenuStart());
}

TEST_F(MenuKepernyo, EscapeFelmegyEgySzintet_AFelsoSzintenAzElsoElemre) {
    Epit();
    Klikk(40, SorY(0));
    Kurzor(40, SorY(1));
    Lepes();
    EXPECT_EQ(Akt(), "Two\n");
    Lepes(false, true);
    EXPECT_EQ(Akt(), "Play\n");
    Kurzor(40, SorY(2));
    Lepes(false, false);
    EXPECT_EQ(Akt(), "Quit\n");
    Lepes(false, true);
    EXPECT_EQ(Akt(), "Play\n");
    // Held Escape does not go up again.
    Klikk(40, SorY(0));
    Lepes(false, true);
    Lepes(false, true);
    EXPECT_EQ(Akt(), "Play\n");
}

// A lost focus opens the menu at the top level, above wherever the player
// left it (two levels down too), on the way back to the game where the level
// has one; Escape opens it where it was left.
TEST_F(MenuKepernyo, ElvesztettFokuszAFelsoSzintet_AzEscapeAzElhagyottat) {
    struct eset {
        const char* menu_txt;
        std::vector<int> utvonal;  // rows clicked from the top level
        const char* elhagyott;     // the item then current
        const char* fent;          // after the lost focus: the top level's way back, else the item above
    } esetek[] = {
        {alap_menu, {0}, "One\n", "Back\n"},
        {"A\n1\nB\n1\nC\n4\n2\n2\nD\n6\n", {0, 0}, "C\n", "D\n"},
        {"A\n1\nB\n4\n2\nD\n1\nE\n5\n", {1}, "E\n", "D\n"},
    };
    for (const eset& e : esetek)
        for (const bool fokusz : {true, false}) {
            alk_.reset();
            konyvtar.Palyak(1, false);
            Epit(e.menu_txt);
            for (int i = 0; i < 3; ++i) {
                keys[BILL_ENTER] = true;
                alk_->logok();
                keys[BILL_ENTER] = false;
                alk_->logok();
            }
            ASSERT_FALSE(alk_->Start());
            for (int sor : e.utvonal) Klikk(40, SorY(sor));
            Kurzor(40, SorY(0));
            Lepes();
            ASSERT_EQ(Akt(), e.elhagyott);
            alk_->MultiplayerBe(false);
            alk_->UjJatek(1);
            alk_->MenuBe(false);
            if (fokusz) {
                alk_->FokuszElveszett();
            } else {
                keys[BILL_ESCAPE] = true;
                alk_->Iranyit();
                keys[BILL_ESCAPE] = false;
            }
            EXPECT_TRUE(alk_->MenuFut());
            EXPECT_EQ(Akt(), fokusz ? e.fent : e.elhagyott) << e.menu_txt << fokusz;
        }
}

// Over a waiting round the keys start on "Back to the game": the pointer left
// over another item does not take the highlight until it moves; Enter takes
// the player back, Down goes on from there.
TEST_F(MenuKepernyo, KorFelettAVisszaKiemelt) {
    for (const int billentyu : {BILL_ENTER, BILL_LE}) {
        alk_.reset();
        konyvtar.Palyak(1, false);
        Epit();
        for (int i = 0; i < 3; ++i) {
            keys[BILL_ENTER] = true;
            alk_->logok();
            keys[BILL_ENTER] = false;
            alk_->logok();
        }
        alk_->UjJatek(1);
        alk_->MenuBe(false);
        const jatekos* j = alk_->Jatekos1();
        Kurzor(40, SorY(0));  // over "Play"
        alk_->FokuszElveszett();
        Lepes();
        EXPECT_EQ(Akt(), "Back\n");
        Tus(billentyu);
        if (billentyu == BILL_ENTER) {
            EXPECT_FALSE(alk_->MenuFut());
            EXPECT_EQ(alk_->Jatekos1(), j);
        } else {
            EXPECT_EQ(Akt(), "Quit\n");
        }
    }
    // The pointer moved: the item under it is highlighted, as always.
    alk_->MenuBe(false);
    alk_->FokuszElveszett();
    ASSERT_EQ(Akt(), "Back\n");
    Kurzor(40, SorY(0));
    Lepes();
    EXPECT_EQ(Akt(), "Play\n");
}

// Escape, and the right button for a player with the mouse alone: up a level;
// at the top level back to a waiting round (without one it stays).
TEST_F(MenuKepernyo, EscapeEsJobbGombFelfeleEsVisszaAKorbe) {
    konyvtar.Palyak(1, false);
    for (const bool jobb : {false, true})
        for (const bool kor : {false, true}) {
            alk_.reset();
            Epit();
            if (kor) alk_->UjJatek(1);
            alk_->MenuBe(true);
            Klikk(40, SorY(0));
            ASSERT_EQ(Akt(), "One\n");
            auto Vissza = [&] {
                jobb_eger = jobb;
                keys[BILL_ESCAPE] = !jobb;
                m->menu_iranyit();
                jobb_eger = false;
                keys[BILL_ESCAPE] = false;
                m->menu_iranyit();
            };
            Vissza();
            EXPECT_EQ(Akt(), "Play\n") << jobb << kor;
            EXPECT_TRUE(alk_->MenuFut()) << jobb << kor;
            Vissza();
            EXPECT_EQ(alk_->MenuFut(), !kor) << jobb << kor;
            EXPECT_EQ(alk_->Jatekos1() != nullptr, kor);
        }
}

TEST_F(MenuKepernyo, ALepesVegenABemenetetMasolja) {
    Epit();
    keys[BILL_A] = true;
    jobb_eger = true;
    Lepes(true);
    EXPECT_TRUE(keys_be[65]);
    EXPECT_TRUE(bal_eger_be);
    EXPECT_TRUE(jobb_eger_be);
    // A held button is no new click: the item's action does not run.
    Kurzor(40, SorY(1));
    Lepes(true);
    EXPECT_TRUE(alk_->MenuFut());
}

struct akcio {
    int sor_a, sor_b;  // a click in the top level, then in the sub-level (-1: none)
    bool multi, valaszto, menu_fut;
};

class MenuAkcio : public MenuKepernyo, public testing::WithParamInterface<akcio> {};

TEST_P(MenuAkcio, AlkalmazasJelzoi) {
    Epit();
    alk_->MultiplayerBe(!GetParam().multi);
    Klikk(40, SorY(GetParam().sor_a));
    if (GetParam().sor_b >= 0) Klikk(40, SorY(GetParam().sor_b));
    EXPECT_EQ(alk_->Multiplayer(), GetParam().multi);
    EXPECT_EQ(alk_->PalyaValasztoFut(), GetParam().valaszto);
    EXPECT_EQ(alk_->MenuFut(), GetParam().menu_fut);
}

// The same by keys alone: Down to the row, Enter.
TEST_P(MenuAkcio, BillentyukkelUgyanaz) {
    Epit();
    alk_->MultiplayerBe(!GetParam().multi);
    for (int sor : {GetParam().sor_a, GetParam().sor_b}) {
        if (sor < 0) continue;
        for (int i = 0; i < sor; ++i) Tus(40);
        Tus(13);
    }
    EXPECT_EQ(alk_->Multiplayer(), GetParam().multi);
    EXPECT_EQ(alk_->PalyaValasztoFut(), GetParam().valaszto);
    EXPECT_EQ(alk_->MenuFut(), GetParam().menu_fut);
}

INSTANTIATE_TEST_SUITE_P(Akciok, MenuAkcio,
                         testing::Values(akcio{0, 0, false, true, false},   // 4
                                         akcio{0, 1, true, true, false},    // 5
                                         akcio{1, -1, false, true, false}));  // 6, no round

// Back to the same round, in the mode it was started in, whichever mode "One
// player" or "Two players" chose while it waited.
TEST_F(MenuKepernyo, Akcio6JatekkalAKorbeTerVisszaASajatModjaban) {
    konyvtar.Palyak(1, false);
    konyvtar.Palyak(1, true);
    Epit();
    for (const bool kor_multi : {false, true})
        for (const bool menu_multi : {false, true}) {
            alk_->JatekVege();
            alk_->MultiplayerBe(kor_multi);
            alk_->UjJatek(1);
            jatekos* j = alk_->Jatekos1();
            ASSERT_NE(j, nullptr);
            alk_->MenuBe(true);
            alk_->MultiplayerBe(menu_multi);
            Klikk(40, SorY(1));
            EXPECT_FALSE(alk_->MenuFut());
            EXPECT_FALSE(alk_->PalyaValasztoFut());
            EXPECT_EQ(alk_->Multiplayer(), kor_multi) << kor_multi << menu_multi;
            EXPECT_EQ(alk_->Jatekos1(), j);
            EXPECT_EQ(alk_->Jatekos2() != nullptr, kor_multi);
            EXPECT_TRUE(alk_->KezdoAblak());
        }
}

// Up and Down go round the level, taking the cursor onto the item just past
// its text (x = 15 n + 28.5, n counting the line feed), in the middle of its
// row, so that the pointer's hit test highlights it. A held key moves once.
TEST_F(MenuKepernyo, FelLeKorbeJarAKurzorAzElemre) {
    Epit("Play\n1\nOne\n4\n2\nBack to game\n6\nQ\n3\n");
    struct lepes {
        int vk;
        const char* akt;
        float x, y;
    } lepesek[] = {
        {40, "Back to game\n", 223.5f, SorY(1)}, {40, "Q\n", 58.5f, SorY(2)},
        {40, "Play\n", 103.5f, SorY(0)},         {38, "Q\n", 58.5f, SorY(2)},
        {38, "Back to game\n", 223.5f, SorY(1)},
    };
    for (const auto& l : lepesek) {
        Tus(l.vk);
        EXPECT_EQ(Akt(), l.akt) << l.vk;
        EXPECT_EQ(alk_->Kurzor()->X(), l.x) << l.akt;
        EXPECT_EQ(alk_->Kurzor()->Y(), l.y) << l.akt;
    }
    keys[40] = true;
    for (int i = 0; i < 3; ++i) m->menu_iranyit();
    keys[40] = false;
    EXPECT_EQ(Akt(), "Q\n");
    // The mouse takes over where it points.
    Kurzor(40, SorY(0));
    Lepes();
    EXPECT_EQ(Akt(), "Play\n");
    Tus(40);
    EXPECT_EQ(Akt(), "Back to game\n");
}

// Rows from 14 on are out of the pointer's reach, and of the keys'.
TEST_F(MenuKepernyo, FelLeAzElerhetoSorokon) {
    std::string sok;
    for (int i = 0; i < 16; ++i) sok += "Item" + std::to_string(i) + "\n";
    Epit(sok);
    Tus(38);
    EXPECT_EQ(Akt(), "Item13\n");
    EXPECT_EQ(alk_->Kurzor()->Y(), SorY(13));
    Tus(40);
    EXPECT_EQ(Akt(), "Item0\n");
}

// Enter does what a click on the highlighted item does, wherever the pointer
// was left; with Escape in the same frame it goes in and up again, as a click does.
TEST_F(MenuKepernyo, EnterAKiemeltElemetValasztja) {
    Epit();
    Kurzor(40, SorY(1));
    Lepes();
    Kurzor(600, 100);
    Lepes();
    ASSERT_EQ(Akt(), "Back\n");
    Tus(13);
    EXPECT_FALSE(alk_->MenuFut());
    EXPECT_TRUE(alk_->PalyaValasztoFut());  // action 6 with no round
    EXPECT_EQ(alk_->Kurzor()->Y(), SorY(1));

    alk_->PalyaValaszto(false);
    alk_->MenuBe(true);
    Tus(38);
    ASSERT_EQ(Akt(), "Play\n");
    keys[13] = keys[27] = true;
    m->menu_iranyit();
    keys[13] = keys[27] = false;
    EXPECT_EQ(m->MenuAkt(), m->MenuStart());
    m->menu_iranyit();
    Tus(13);
    EXPECT_EQ(Akt(), "One\n");
    Tus(27);
    EXPECT_EQ(Akt(), "Play\n");
}

TEST_F(MenuKepernyo, IsmeretlenAkcioNemCsinalSemmit) {
    Epit("A\n9\n");
    Klikk(40, SorY(0));
    EXPECT_TRUE(alk_->MenuFut());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
}

TEST_F(MenuKepernyo, KilepesAKattintasKockajabanVegzodik0Allapottal) {
    konyvtar.Palyak(1, false);
    Epit();
    alk_->UjJatek(1);
    Kurzor(40, SorY(2));
    std::string hiba;
    EXPECT_EQ(teszt::KilepoUzenetekAlatt([&] { Lepes(true); }, hiba), std::vector<int>{0});
    // The round is over, and the entry below Quit is not run as well.
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    EXPECT_FALSE(alk_->PalyaValasztoFut());
}

std::time_t TesztIdo() { return 4242; }

struct hely {
    float x, y, irany;
};

// The first eight items come from the generator as it stands (unseeded at a
// real start), the rest from the clock's seed.
TEST_F(MenuKepernyo, AKilencedikTargyElottVetiARandot) {
    NaptarBeallit(TesztIdo);
    VeletlenVet(777);
    Epit();

    std::vector<hely> vart;
    auto Targy = [] {
        hely h;
        h.x = static_cast<float>(458 + Veletlen() % 439);
        h.y = static_cast<float>(254 + Veletlen() % 408);
        return h;
    };
    VeletlenVet(777);
    for (int i = 0; i < 8; ++i) {
        hely h = Targy();
        h.irany = static_cast<float>(Veletlen() % 360);
        vart.push_back(h);
    }
    VeletlenVet(4242);
    std::vector<int> tipusok(8, 9);
    for (int i = 0; i < 3; ++i) {
        hely h = Targy();
        h.irany = static_cast<float>(Veletlen() % 360);
        vart.push_back(h);
        tipusok.push_back(16);
    }
    hely h = Targy();
    tipusok.push_back(17 + Veletlen() % 5);
    h.irany = static_cast<float>(Veletlen() % 360);
    vart.push_back(h);

    std::size_t i = 0;
    while (lista_elem<menu_fv_targy>* e = m->TargyLista()->KovElem()) {
        ASSERT_LT(i, vart.size());
        const menu_fv_targy* t = e->Adat();
        EXPECT_EQ(t->X(), vart[i].x) << i;
        EXPECT_EQ(t->Y(), vart[i].y) << i;
        EXPECT_EQ(t->Irany(), vart[i].irany) << i;
        EXPECT_EQ(t->Tipus(), tipusok[i]) << i;
        EXPECT_EQ(t->W(), i < 8 ? 30 : i < 11 ? 50 : 22) << i;
        ++i;
    }
    EXPECT_EQ(i, 12u);
    EXPECT_EQ(m->TerepLista()->Darab(), 6);
}

// Box bounce: past a corner, x is corrected in the frame, y in the next.
TEST(MenuHatter, SarkonTulX_EbbenAKockabanY_AKovetkezoben) {
    idotartam = 0.0117 * 10;
    const float t[6] = {880, 640, 25, 25, 3, 45};
    menu_terep mt(t);
    mt.Mozgat();
    EXPECT_FLOAT_EQ(mt.X(), 872);
    EXPECT_FLOAT_EQ(mt.Irany(), 135);
    EXPECT_GT(mt.Y(), 637);
    idotartam = 0;
    mt.Mozgat();
    EXPECT_FLOAT_EQ(mt.Y(), 637);
    EXPECT_FLOAT_EQ(mt.Irany(), -135);
}

TEST(MenuHatter, CsakAMeteorEsATargyakMozognak) {
    idotartam = 0.0117;
    for (int tipus : {2, 4, 8, 22, 25, 35}) {
        const float t[6] = {600, 400, 25, 25, static_cast<float>(tipus), 0};
        menu_terep mt(t);
        mt.Mozgat();
        EXPECT_EQ(mt.X(), 600) << tipus;
    }
    for (int tipus : {3, 9, 16, 17, 21}) {
        const float t[6] = {600, 400, 25, 25, static_cast<float>(tipus), 0};
        menu_terep mt(t);
        mt.Mozgat();
        EXPECT_FLOAT_EQ(mt.X(), 601) << tipus;
        menu_fv_targy ft(t);
        ft.Mozgat();
        EXPECT_NE(ft.X() == 600 && ft.Y() == 400, true) << tipus;
    }
}

TEST(MenuHatter, AJatekosADobozbanPattanEsCsikotHuz) {
    idotartam = 0.0117;
    const float t[13] = {478, 454, 20, 20, 2, 100, 0, 3, -20, 0.941f, 0.941f, 0.745f, 30};
    menu_jatekos j(t);
    j.Mozgat();
    EXPECT_FLOAT_EQ(j.X(), static_cast<float>(478 + 3 * std::cos(-20 / 180.0 * pi)));
    EXPECT_EQ(j.Csik().Darab(), 4);
    // Heading up-left against the box's left side, far from the screen's.
    const float bal[13] = {460, 454, 20, 20, 2, 100, 0, 3, 180, 1, 1, 1, 30};
    menu_jatekos k(bal);
    k.Mozgat();
    EXPECT_FLOAT_EQ(k.X(), 458);
    EXPECT_FLOAT_EQ(k.Irany(), 0);
}

}  // namespace
