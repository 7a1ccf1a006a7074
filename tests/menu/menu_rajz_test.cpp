// The menu screen drawn: the current item coloured, the others plain, the
// craft's trail without its shield glow.
#include <gtest/gtest.h>

#include "menu/menu_kepernyo.h"
#include "menu/menu_objektumok.h"
#include "render/megjelenites.h"
#include "render/textura_index.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// Textures for the drawing tests: everything opaque to the inverted blend
// (alpha 255 draws nothing there), the font plain white.
void Texturak(teszt::jatek_konyvtar& k) {
    for (int i = 1; i <= TEXTURA_SZAM; ++i)
        k.Kep("textura/t" + std::to_string(i) + ".tga", teszt::Egyszinu(4, 4, 255, 255, 255, 255));
}

TEST_F(MenuKepernyo, MegjelenitesAzAktualisElemetSzinezi_AJatekosnakCsakACsikja) {
    GL_KORNYEZET_KELL();
    Texturak(konyvtar);
    TexturaBetolt();
    Epit();
    Kurzor(40, SorY(1));
    Lepes();
    m->menu_megjelenit();
    const auto akt = teszt::Pixel(40, static_cast<int>(SorY(1)));
    EXPECT_NEAR(akt[0], 116, 3);
    EXPECT_NEAR(akt[1], 71, 3);
    EXPECT_NEAR(akt[2], 71, 3);
    for (int a : {0, 2}) {
        const auto p = teszt::Pixel(40, static_cast<int>(SorY(a)));
        EXPECT_EQ(p[0], 255) << a;
        EXPECT_EQ(p[2], 255) << a;
    }
    EXPECT_EQ(teszt::Pixel(40, static_cast<int>(SorY(3)))[0], 0);

    // The craft's trail is drawn; the shield glow of a full energy gauge is not.
    const menu_jatekos* j = m->MenuJatekos();
    const int jx = static_cast<int>(j->X()), jy = static_cast<int>(j->Y());
    EXPECT_GT(teszt::Pixel(jx + 10, jy + 10)[0], 100);
    EXPECT_EQ(teszt::Pixel(jx - 3, jy + 10)[0], 0);
    EXPECT_EQ(m->MenuAkt()->nev, std::string("Back\n"));
    alk_.reset();
    TexturaFelszabadit();
}

// The options screen over the menu's place: its rows on the message windows'
// panel (the letters add to it), the chosen one in the menu's highlight, a
// key waiting for its new key in yellow.
TEST_F(MenuKepernyo, ABeallitasokSoraiAPanelen) {
    GL_KORNYEZET_KELL();
    Texturak(konyvtar);
    konyvtar.Kep("textura/t" + std::to_string(TX_ABLAK + 1) + ".tga", teszt::Egyszinu(4, 4, 20, 30, 90, 0));
    TexturaBetolt();
    Epit("Play\n4\nOptions\n7\n");
    Kurzor(40, SorY(1));
    Lepes(true);
    Lepes(false);
    ASSERT_TRUE(m->BeallitasokNyitva());
    Tus(BILL_LE);
    Tus(BILL_LE);
    m->menu_megjelenit();
    auto Sor = [](int s) { return beallitas_kepernyo::SOR_Y + beallitas_kepernyo::SOR_MAGASSAG * s + 10; };
    const auto kijelolt = teszt::Pixel(62, Sor(beallitas_kepernyo::S_EFFEKT));
    EXPECT_NEAR(kijelolt[0], 217 + 20, 3);
    EXPECT_NEAR(kijelolt[1], 133 + 30, 3);
    EXPECT_NEAR(kijelolt[2], 133 + 90, 3);
    EXPECT_EQ(teszt::Pixel(62, Sor(0))[1], 255);
    EXPECT_EQ(teszt::Pixel(beallitas_kepernyo::ERTEK_X + 2, Sor(0))[1], 255);  // its value
    const auto panel = teszt::Pixel(400, Sor(0));
    EXPECT_NEAR(panel[0], 20, 3);
    EXPECT_NEAR(panel[2], 90, 3);
    EXPECT_EQ(teszt::Pixel(400, 760)[2], 0);  // below the panel, black

    const int j1_bal = beallitas_kepernyo::S_KULCS_ELSO;
    while (m->Beallitasok()->Kijelolt() != j1_bal) Tus(BILL_LE);
    Tus(BILL_ENTER);
    ASSERT_EQ(m->Beallitasok()->Elkapas(), j1_bal);
    m->menu_megjelenit();
    const auto var = teszt::Pixel(beallitas_kepernyo::ERTEK_X + 2, Sor(j1_bal));
    EXPECT_EQ(var[0], 255);
    EXPECT_NEAR(var[1], 204 + 30, 3);
    EXPECT_NEAR(var[2], 90, 3);
    Tus(BILL_ESCAPE);
    alk_.reset();
    TexturaFelszabadit();
}

}  // namespace
