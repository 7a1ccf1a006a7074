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

}  // namespace
