// The level selector: scrolling limits, hit areas, starting a level, Escape,
// and what it draws (rows on show, hover frames, ticks).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "render/megjelenites.h"
#include "selector/palyavalaszto.h"
#include "selector/palyavalaszto_teszt.h"
#include "tamogatas/jatek_konyvtar.h"

namespace {

struct hatar {
    int db;
    int legalso;  // akt_sor after many clicks on the down arrow
};

class PalyaValasztoGorgetes : public PalyaValaszto, public testing::WithParamInterface<hatar> {};

TEST_P(PalyaValasztoGorgetes, AktSorHatarai) {
    Epit(GetParam().db);
    Klikk(le_x, le_y, 6);
    EXPECT_EQ(pv->AktSor(), GetParam().legalso);
    Klikk(fel_x, fel_y);
    EXPECT_EQ(pv->AktSor(), std::max(0, GetParam().legalso - 1));
    Klikk(fel_x, fel_y, 6);
    EXPECT_EQ(pv->AktSor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Darabok, PalyaValasztoGorgetes,
                         testing::Values(hatar{10, 2}, hatar{9, 2}, hatar{7, 1}, hatar{5, 0},
                                         hatar{4, 0}, hatar{0, 0}));

TEST_F(PalyaValaszto, KetJatekosnalATobbJatekosLista) {
    Epit(3, 10);
    alk_->MultiplayerBe(true);
    Klikk(le_x, le_y, 6);
    EXPECT_EQ(pv->AktSor(), 2);
    // Switching the screen, on or off, opens it at its top row.
    alk_->PalyaValaszto(true);
    EXPECT_EQ(pv->AktSor(), 0);
}

TEST_F(PalyaValaszto, UresListan_KattintasNemIndit) {
    Epit(0);
    Klikk(KepX(0), KepY(0));
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    EXPECT_TRUE(alk_->PalyaValasztoFut());
}

struct pont {
    float x, y;
    bool talal;
};

class PalyaValasztoHatar : public PalyaValaszto, public testing::WithParamInterface<pont> {};

// Thumbnail 0: 30 < x < 280, 210 < y < 397.5.
TEST_P(PalyaValasztoHatar, AHataronNemTalal) {
    Epit(10);
    Kurzor(GetParam().x, GetParam().y);
    Lepes();
    EXPECT_EQ(pv->PalyaKep(false, 0)->Kivalasztott(), GetParam().talal)
        << GetParam().x << ", " << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Pontok, PalyaValasztoHatar,
                         testing::Values(pont{30, 300, false}, pont{30.5f, 300, true},
                                         pont{279.5f, 300, true}, pont{280, 300, false},
                                         pont{100, 210, false}, pont{100, 210.5f, true},
                                         pont{100, 397, true}, pont{100, 397.5f, false}));

TEST_F(PalyaValaszto, NyilakHatara) {
    Epit(10);
    for (const pont& p : {pont{900, 661, false}, pont{922, 661, false}, pont{911, 650, false},
                          pont{911, 672, false}})
        Klikk(p.x, p.y);
    EXPECT_EQ(pv->AktSor(), 0);
    Klikk(900.5f, 671.5f);
    EXPECT_EQ(pv->AktSor(), 1);
    Klikk(900, 186);
    Klikk(911, 197);
    EXPECT_EQ(pv->AktSor(), 1);
}

TEST_F(PalyaValaszto, ARaVitelKeretetJelol_AtobbiekenNem) {
    Epit(10);
    Kurzor(KepX(1), KepY(1));
    Lepes();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(pv->PalyaKep(false, k)->Kivalasztott(), k == 4) << k;
    Kurzor(10, 10);
    Lepes();
    EXPECT_FALSE(pv->PalyaKep(false, 4)->Kivalasztott());
}

TEST_F(PalyaValaszto, KigorgetettSorNemJelolNemIndit) {
    konyvtar.Palyak(10, false);
    Epit(10);
    // Row 2 lies partly on the screen (from y 675) but is not on show.
    Kurzor(KepX(0), 700);
    Lepes(true);
    EXPECT_FALSE(pv->PalyaKep(false, 6)->Kivalasztott());
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    Lepes(false);
    // Two rows down, the top row is scrolled out: a cursor where it lies hits nothing.
    Klikk(le_x, le_y, 2);
    Kurzor(KepX(0), KepY(0) - 2 * 232.5f);
    Lepes(true);
    EXPECT_FALSE(pv->PalyaKep(false, 0)->Kivalasztott());
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    Lepes(false);
    // Row 2 is on top now: its first thumbnail starts level 7.
    Klikk(KepX(0), KepY(0));
    EXPECT_NE(alk_->Jatekos1(), nullptr);
    EXPECT_EQ(alk_->AktPalya(), 7);
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    EXPECT_TRUE(alk_->KezdoAblak());
    EXPECT_EQ(pv->AktSor(), 0);
}

TEST_F(PalyaValaszto, KetJatekosKattintas_KetJatekosPalyatIndit) {
    konyvtar.Palyak(2, true);
    Epit(1, 5);
    alk_->MultiplayerBe(true);
    Klikk(KepX(1), KepY(0));
    EXPECT_EQ(alk_->AktPalya(), 2);
    EXPECT_NE(alk_->Jatekos2(), nullptr);
}

TEST_F(PalyaValaszto, EscapeEsKattintasEgyKockaban_MindkettoHat) {
    konyvtar.Palyak(2, false);
    Epit(5);
    Kurzor(KepX(1), KepY(0));
    Lepes(true, true);
    EXPECT_TRUE(alk_->MenuFut());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    EXPECT_EQ(alk_->AktPalya(), 2);
    EXPECT_NE(alk_->Jatekos1(), nullptr);
}

TEST_F(PalyaValaszto, EscapeVisszaAMenube) {
    Epit(10);
    Klikk(le_x, le_y);
    Lepes(false, true);
    EXPECT_TRUE(alk_->MenuFut());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    EXPECT_EQ(pv->AktSor(), 0);
    EXPECT_TRUE(keys_be[27]);
}

// The right button leaves the selector as Escape does; held, once.
TEST_F(PalyaValaszto, JobbGombAMenube) {
    Epit(3);
    Kurzor(KepX(0), KepY(0));
    jobb_eger = true;
    pv->Iranyit();
    EXPECT_TRUE(alk_->MenuFut());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    alk_->PalyaValaszto(true);
    alk_->MenuBe(false);
    pv->Iranyit();
    EXPECT_TRUE(alk_->PalyaValasztoFut());
    jobb_eger = false;
}

TEST_F(PalyaValaszto, NyomvaTartottGombEgyszerIndit) {
    konyvtar.Palyak(1, false);
    Epit(3);
    Kurzor(KepX(0), KepY(0));
    Lepes(true);
    ASSERT_TRUE(alk_->KezdoAblak());
    alk_->AblakBeallit(false, false, false, false);
    jatekos* j = alk_->Jatekos1();
    Lepes(true);
    Lepes(true);
    EXPECT_FALSE(alk_->KezdoAblak());
    EXPECT_EQ(alk_->Jatekos1(), j);
}

// The arrows walk the grid, the cursor on the middle of the thumbnail, and
// scroll a row at a time as the arrow buttons do; nothing starts.
TEST_F(PalyaValaszto, NyilakBejarjakARacsot) {
    Epit(10);
    Kurzor(1000, 20);
    constexpr int B = 37, J = 39, F = 38, L = 40;
    struct lepes {
        int vk, kep, sor;
    } lepesek[] = {
        {J, 0, 0},  // nothing under the cursor: the first on show
        {J, 1, 0}, {L, 4, 0}, {L, 7, 1},
        {L, 9, 2},  // the last row is shorter: its last thumbnail
        {J, 9, 2}, {L, 9, 2}, {B, 8, 2}, {F, 5, 1}, {F, 2, 0}, {F, 2, 0},
        {B, 1, 0}, {B, 0, 0}, {B, 0, 0}, {J, 1, 0}, {J, 2, 0}, {J, 3, 0},
    };
    for (const auto& l : lepesek) {
        Tus(l.vk);
        EXPECT_EQ(Kiemelt(10), l.kep) << l.vk;
        EXPECT_EQ(pv->AktSor(), l.sor) << l.kep;
        EXPECT_EQ(alk_->Kurzor()->X(), 155 + 295 * (l.kep % 3)) << l.kep;
        EXPECT_EQ(alk_->Kurzor()->Y(), 303.75f + 232.5f * (l.kep / 3 - l.sor)) << l.kep;
    }
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    EXPECT_TRUE(alk_->PalyaValasztoFut());
    // Nine thumbnails: no row below the third, Down stays.
    Epit(9);
    Kurzor(1000, 20);
    for (int vk : {L, L, L, L, J, L}) Tus(vk);
    EXPECT_EQ(Kiemelt(9), 7);
    EXPECT_EQ(pv->AktSor(), 1);
}

// Enter starts the level under the cursor; with nothing there it first
// picks the top-left thumbnail on show, which the next Enter starts.
TEST_F(PalyaValaszto, EnterAKurzorAlattiPalyatInditja) {
    konyvtar.Palyak(10, false);
    Epit(10);
    Klikk(le_x, le_y);
    Tus(13);
    EXPECT_EQ(Kiemelt(10), 3);
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
    Tus(40);
    Tus(13);
    EXPECT_EQ(alk_->AktPalya(), 7);
    EXPECT_TRUE(alk_->KezdoAblak());
    EXPECT_FALSE(alk_->PalyaValasztoFut());
    EXPECT_EQ(alk_->Multiplayer(), false);
}

TEST_F(PalyaValaszto, KetJatekosModbanEnterKetJatekosPalyat) {
    konyvtar.Palyak(2, true);
    Epit(1, 5);
    alk_->MultiplayerBe(true);
    Kurzor(1000, 20);
    Tus(39);
    Tus(39);
    EXPECT_EQ(Kiemelt(5, true), 1);
    Tus(13);
    EXPECT_EQ(alk_->AktPalya(), 2);
    EXPECT_NE(alk_->Jatekos2(), nullptr);
}

TEST_F(PalyaValaszto, UresListanABillentyukSemmitSemTesznek) {
    Epit(0);
    Kurzor(1000, 20);
    for (int vk : {37, 38, 39, 40, 13}) Tus(vk);
    EXPECT_EQ(alk_->Kurzor()->X(), 1000);
    EXPECT_EQ(alk_->Kurzor()->Y(), 20);
    EXPECT_TRUE(alk_->PalyaValasztoFut());
    EXPECT_EQ(alk_->Jatekos1(), nullptr);
}

TEST_F(PalyaValaszto, TPalyaAHaladasiFajlbol) {
    konyvtar.Haladas({3, 5});
    Epit(6);
    EXPECT_TRUE(pv->TPalya(3));
    EXPECT_TRUE(pv->TPalya(5));
    EXPECT_FALSE(pv->TPalya(4));
    EXPECT_FALSE(pv->TPalya(0));
}

}  // namespace
