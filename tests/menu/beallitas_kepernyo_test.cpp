// The options screen: opened from the menu's "Options" and left for it, its
// rows changed by the keys and the mouse, a key bound by pressing it (a key
// another thing has swaps with it, Escape cancels, the mute key and a key
// that cannot be bound are refused), "Defaults", and the line about the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/allapot_folyam.h"
#include "files.h"
#include "game/jatek.h"
#include "menu/beallitas_kepernyo.h"
#include "menu/menu_kepernyo.h"
#include "state/beallitas_kapu.h"

namespace {

using bk = beallitas_kepernyo;

// The door as a test sees it: the settings it holds, what each change got.
struct proba_kapu : beallitas_kapu {
    jatek_beallitas akt;
    beallitas_sors allapot = beallitas_sors::mentve;
    beallitas_sors valasz = beallitas_sors::mentve;
    bool meretezett = true;
    bool elkap = false;
    std::vector<jatek_beallitas> valtozasok;
    jatek_beallitas Akt() override { return akt; }
    beallitas_sors Allapot() override { return allapot; }
    bool Meretezett() override { return meretezett; }
    beallitas_sors Valtoztat(const jatek_beallitas& uj) override {
        valtozasok.push_back(uj);
        akt = uj;
        return valasz;
    }
    const char* KulcsNev(int vk) override {
        static char nev[256][2];
        if (vk == 'M' || vk < 'A' || vk > 'Z') {
            if (vk == BILL_BAL) return "Left";
            if (vk == BILL_ENTER) return "Enter";
            return vk == 'M' ? nullptr : vk == 200 ? nullptr : "Other";
        }
        nev[vk][0] = static_cast<char>(vk);
        return nev[vk];
    }
    void Elkapas(bool be) override { elkap = be; }
};

const char* const opcio_menu = "Play\n1\nOne\n4\n2\nBack\n6\nQuit\n3\nOptions\n7\n";

class Beallitasok : public MenuKepernyo {
protected:
    void SetUp() override {
        MenuKepernyo::SetUp();
        BeallitasKapu() = &kapu;
    }
    void TearDown() override {
        BeallitasKapu() = nullptr;
        MenuKepernyo::TearDown();
    }
    // The menu built, "Options" (row 3) clicked.
    void Nyit() {
        Epit(opcio_menu);
        Klikk(40, SorY(3));
        ASSERT_TRUE(m->BeallitasokNyitva());
        b = m->Beallitasok();
    }
    // The middle of a row, x given.
    static float Y(int sor) { return bk::SOR_Y + bk::SOR_MAGASSAG * sor + 11.0f; }
    // Onto a row by Down from the first.
    void Sorra(int sor) {
        while (b->Kijelolt() != sor) Tus(BILL_LE);
    }
    proba_kapu kapu;
    bk* b = nullptr;
};

TEST_F(Beallitasok, AMenuUtolsoSoraNyitjaEscapeAJobbGombEsBVisszaviszi) {
    Nyit();
    EXPECT_EQ(b->Kijelolt(), 0);
    Tus(BILL_ESCAPE);  // the pad's B is Escape
    EXPECT_FALSE(m->BeallitasokNyitva());
    EXPECT_EQ(Akt(), "Options\n");  // the same Escape does not go on in the menu
    // By Enter from the menu, and out by the right button.
    Tus(BILL_ENTER);
    ASSERT_TRUE(m->BeallitasokNyitva());
    jobb_eger = true;
    m->menu_iranyit();
    jobb_eger = false;
    m->menu_iranyit();
    EXPECT_FALSE(m->BeallitasokNyitva());
    EXPECT_TRUE(alk_->MenuFut());
    // And by the last row, clicked.
    Tus(BILL_ENTER);
    ASSERT_TRUE(m->BeallitasokNyitva());
    Klikk(100, Y(bk::S_VISSZA));
    EXPECT_FALSE(m->BeallitasokNyitva());
    EXPECT_TRUE(kapu.valtozasok.empty());
}

// Left and Right (player 1's keys, the pad's d-pad) change the chosen row,
// each change handed to the door at once.
TEST_F(Beallitasok, BalraJobbraAKijeloltSortValtja) {
    struct eset {
        int sor;
        int kulcs;
        int db;  // presses
        const char* ertek;
        bool meretezett;
        int valtozas;  // changes handed to the door
    } esetek[] = {
        {bk::S_KIJELZO, BILL_JOBB, 1, "Scaled", true, 1},
        {bk::S_KIJELZO, BILL_JOBB, 2, "Window", true, 2},
        {bk::S_KIJELZO, BILL_JOBB, 1, "Window", false, 1},  // no scaled full screen here
        {bk::S_KIJELZO, BILL_BAL, 1, "Window", true, 1},
        {bk::S_KIJELZO, BILL_JOBB, 3, "Full screen", true, 3},
        {bk::S_VSYNC, BILL_BAL, 1, "Off", true, 1},
        {bk::S_VSYNC, BILL_ENTER, 2, "On", true, 2},
        {bk::S_EFFEKT, BILL_BAL, 1, "90", true, 1},
        {bk::S_EFFEKT, BILL_BAL, 11, "0", true, 10},  // the last press finds 0
        {bk::S_EFFEKT, BILL_JOBB, 1, "100", true, 0},
        {bk::S_ZENE, BILL_BAL, 3, "70", true, 3},
        {bk::S_NEMA, BILL_JOBB, 1, "On", true, 1},
    };
    for (const eset& e : esetek) {
        kapu = proba_kapu{};
        kapu.meretezett = e.meretezett;
        Nyit();
        Sorra(e.sor);
        for (int i = 0; i < e.db; ++i) Tus(e.kulcs);
        EXPECT_EQ(b->ErtekSzoveg(e.sor), e.ertek) << bk::Cimke(e.sor) << " " << e.db;
        EXPECT_EQ(kapu.valtozasok.size(), static_cast<std::size_t>(e.valtozas)) << bk::Cimke(e.sor);
        EXPECT_TRUE(kapu.akt == b->Ertekek());
        Tus(BILL_ESCAPE);
    }
}

// A volume goes in steps of ten from whatever the file held, and stops at
// 0 and 100 without a change to write.
TEST_F(Beallitasok, AHangeroTizesevel) {
    kapu.akt.effekt = 35;
    Nyit();
    Sorra(bk::S_EFFEKT);
    Tus(BILL_JOBB);
    EXPECT_EQ(b->Ertekek().effekt, 40);
    Tus(BILL_BAL);
    Tus(BILL_BAL);
    EXPECT_EQ(b->Ertekek().effekt, 20);
    for (int i = 0; i < 12; ++i) Tus(BILL_JOBB);
    EXPECT_EQ(b->Ertekek().effekt, 100);
    EXPECT_EQ(kapu.valtozasok.size(), 3u + 8u);
}

// Enter on a key's row waits for a key: it reaches the game as it is (the
// door's Elkapas) and is bound; one another thing has swaps with it.
TEST_F(Beallitasok, KulcsKotesCsereEscapeEsTiltottKulcsok) {
    const int j1_bal = bk::S_KULCS_ELSO + static_cast<int>(muvelet::j1_bal);
    Nyit();
    Sorra(j1_bal);
    Tus(BILL_ENTER);
    ASSERT_EQ(b->Elkapas(), j1_bal);
    EXPECT_TRUE(kapu.elkap);
    EXPECT_EQ(b->ErtekSzoveg(j1_bal), "press a key");
    Tus('J');
    EXPECT_EQ(b->Elkapas(), -1);
    EXPECT_FALSE(kapu.elkap);
    EXPECT_EQ(kapu.akt.kulcs[0], 'J');
    EXPECT_EQ(b->ErtekSzoveg(j1_bal), "J");
    for (int k = 0; k < 256; ++k) EXPECT_FALSE(keys[k] || keys_be[k]) << k;

    // A, player 2's left: the two swap.
    Tus(BILL_ENTER);
    Tus('A');
    EXPECT_EQ(kapu.akt.kulcs[0], 'A');
    EXPECT_EQ(kapu.akt.kulcs[2], 'J');

    // Escape cancels; M and a key without a name are refused and it waits on.
    const std::size_t db = kapu.valtozasok.size();
    Tus(BILL_ENTER);
    Tus('M');
    EXPECT_EQ(b->Elkapas(), j1_bal);
    EXPECT_NE(b->Uzenet().find("mute"), std::string::npos) << b->Uzenet();
    Tus(200);
    EXPECT_EQ(b->Elkapas(), j1_bal);
    Tus(BILL_ESCAPE);
    EXPECT_EQ(b->Elkapas(), -1);
    EXPECT_TRUE(m->BeallitasokNyitva());  // that Escape was the capture's
    EXPECT_EQ(kapu.valtozasok.size(), db);
    EXPECT_EQ(kapu.akt.kulcs[0], 'A');
}

// A thing without a key cannot take Enter from Confirm: Confirm would be left
// without one.
TEST_F(Beallitasok, KotelezoKulcsNemMaradUresen) {
    kapu.akt.kulcs[static_cast<int>(muvelet::ujra)] = 0;
    Nyit();
    Sorra(bk::S_KULCS_ELSO + static_cast<int>(muvelet::ujra));
    EXPECT_EQ(b->ErtekSzoveg(b->Kijelolt()), "none");
    Tus(BILL_ENTER);
    Tus(BILL_ENTER);
    EXPECT_NE(b->Elkapas(), -1);
    EXPECT_NE(b->Uzenet().find("must keep a key"), std::string::npos) << b->Uzenet();
    EXPECT_TRUE(kapu.valtozasok.empty());
}

// The mouse: a row's arrows change it, a click on a key's row waits for a
// key, a click on "Defaults" puts every setting back.
TEST_F(Beallitasok, EgerrelANyilakEsASorok) {
    kapu.akt.zene = 50;
    kapu.akt.kulcs[1] = 'K';
    Nyit();
    Klikk(bk::BAL_NYIL_X + 10, Y(bk::S_ZENE));
    EXPECT_EQ(b->Ertekek().zene, 40);
    EXPECT_EQ(b->Kijelolt(), bk::S_ZENE);
    Klikk(bk::JOBB_NYIL_X + 10, Y(bk::S_ZENE));
    Klikk(bk::JOBB_NYIL_X + 10, Y(bk::S_ZENE));
    EXPECT_EQ(b->Ertekek().zene, 60);
    Klikk(bk::JOBB_NYIL_X + 10, Y(bk::S_KIJELZO));
    EXPECT_EQ(b->Ertekek().kijelzo, kijelzo_mod::meretezett);
    // Hovering chooses the row.
    Kurzor(100, Y(bk::S_VSYNC));
    Lepes();
    EXPECT_EQ(b->Kijelolt(), bk::S_VSYNC);
    Klikk(100, Y(bk::S_KULCS_ELSO + 4));
    EXPECT_EQ(b->Elkapas(), bk::S_KULCS_ELSO + 4);
    Klikk(100, Y(bk::S_KULCS_ELSO + 4));  // a click elsewhere in the wait cancels it
    EXPECT_EQ(b->Elkapas(), -1);
    Klikk(100, Y(bk::S_ALAP));
    EXPECT_TRUE(kapu.akt == jatek_beallitas{});
    EXPECT_TRUE(b->Ertekek() == jatek_beallitas{});
    int nyil = 0;
    EXPECT_EQ(bk::SorAlatt(20, Y(0), nyil), -1);
    EXPECT_EQ(bk::SorAlatt(100, bk::SOR_Y + bk::SOR_MAGASSAG * bk::SOR_DB, nyil), -1);
}

// What the door says of the file is the screen's line.
TEST_F(Beallitasok, AFajlAllapotaASoron) {
    struct eset {
        beallitas_sors allapot, valasz;
        const char* szo;  // in the line after a change
    } esetek[] = {
        {beallitas_sors::olvashatatlan, beallitas_sors::olvashatatlan, "could not be read"},
        {beallitas_sors::visszajatszas, beallitas_sors::visszajatszas, "replay"},
        {beallitas_sors::mentve, beallitas_sors::irhatatlan, "could not be written"},
        {beallitas_sors::mentve, beallitas_sors::csak_olvashato, "read-only"},
        {beallitas_sors::mentve, beallitas_sors::foglalt, "Another copy"},
        {beallitas_sors::mentve, beallitas_sors::mentve, ""},
    };
    for (const eset& e : esetek) {
        kapu = proba_kapu{};
        kapu.allapot = e.allapot;
        kapu.valasz = e.valasz;
        Nyit();
        Sorra(bk::S_VSYNC);
        const bool nyitaskor = e.allapot != beallitas_sors::mentve;
        EXPECT_EQ(*e.szo && b->Uzenet().find(e.szo) != std::string::npos, nyitaskor) << b->Uzenet();
        Tus(BILL_ENTER);
        EXPECT_EQ(kapu.valtozasok.size(), 1u);
        if (*e.szo)
            EXPECT_NE(b->Uzenet().find(e.szo), std::string::npos) << b->Uzenet();
        else
            EXPECT_EQ(b->Uzenet(), "");
        Tus(BILL_ESCAPE);
    }
}

}  // namespace

// The screen as part of the game's state: restored mid-capture into a fresh
// screen it is where it was, settings, line and the door's pass-through too.
// What the settings are is this machine's own: it changes the saved bytes,
// not the hash the machines of a network game compare; the row waited on does.
TEST_F(Beallitasok, AllapotaVisszatoltheto) {
    const int j1_bal = bk::S_KULCS_ELSO + static_cast<int>(muvelet::j1_bal);
    Nyit();
    Sorra(bk::S_ZENE);
    Tus(BILL_BAL);
    Sorra(j1_bal);
    Tus(BILL_ENTER);
    Tus('M');
    ASSERT_EQ(b->Elkapas(), j1_bal);
    const auto Ment = [&] {
        allapot_folyam f;
        b->Allapot(f);
        return f.Bajtok();
    };
    const auto Hash = [&] {
        allapot_folyam f{allapot_folyam::csak_hash{}};
        b->Allapot(f);
        return f.Hash();
    };
    const std::vector<std::uint8_t> bajtok = Ment();
    const std::uint64_t hash = Hash();

    bk uj(nullptr);
    kapu.elkap = false;
    allapot_folyam be(bajtok.data(), bajtok.size());
    uj.Allapot(be);
    ASSERT_TRUE(be.Vegig());
    EXPECT_TRUE(uj.Nyitva());
    EXPECT_EQ(uj.Kijelolt(), j1_bal);
    EXPECT_EQ(uj.Elkapas(), j1_bal);
    EXPECT_TRUE(kapu.elkap);
    EXPECT_TRUE(uj.Ertekek() == b->Ertekek());
    EXPECT_EQ(uj.Ertekek().zene, 90);
    EXPECT_EQ(uj.Uzenet(), b->Uzenet());
    for (int s = 0; s < bk::SOR_DB; ++s) EXPECT_EQ(uj.ErtekSzoveg(s), b->ErtekSzoveg(s)) << s;

    // Other settings in the door, taken by the next step.
    kapu.akt.effekt = 30;
    b->Iranyit();
    ASSERT_EQ(b->Ertekek().effekt, 30);
    EXPECT_NE(Ment(), bajtok);
    EXPECT_EQ(Hash(), hash);
    Tus(BILL_ESCAPE);
    ASSERT_EQ(b->Elkapas(), -1);
    EXPECT_NE(Hash(), hash);

    // Bytes that name a row there is not are refused.
    std::vector<std::uint8_t> rossz = bajtok;
    rossz[1] = static_cast<std::uint8_t>(bk::SOR_DB);
    allapot_folyam r(rossz.data(), rossz.size());
    bk harmadik(nullptr);
    harmadik.Allapot(r);
    EXPECT_FALSE(r.Rendben());
}
