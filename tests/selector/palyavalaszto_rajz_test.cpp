// The level selector drawn: only the rows on show, the frame of the thumbnail
// under the cursor, the ticks, the two-player thumbnails.
#include <gtest/gtest.h>

#include "render/megjelenites.h"
#include "render/textura_index.h"
#include "selector/palyavalaszto_teszt.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// Drawing against real textures: the set is opaque to the inverted blend
// (alpha 255 shows nothing), the tick and the thumbnails carry alpha 0.
class PalyaValasztoRajz : public PalyaValaszto {
protected:
    void Adatok(int db, int mdb) {
        for (int i = 1; i <= TEXTURA_SZAM; ++i)
            konyvtar.Kep("textura/t" + std::to_string(i) + ".tga",
                         i == TX_PIPA + 1 ? teszt::Egyszinu(4, 4, 0, 255, 0, 0)
                                          : teszt::Egyszinu(4, 4, 255, 255, 255, 255));
        for (int k = 0; k < db; ++k)
            konyvtar.Kep("palya_kep/p" + std::to_string(k + 1) + ".tga",
                         teszt::Egyszinu(4, 4, 0, static_cast<std::uint8_t>(20 * k), 200, 0));
        for (int k = 0; k < mdb; ++k)
            konyvtar.Kep("multi_palya_kep/p" + std::to_string(k + 1) + ".tga",
                         teszt::Egyszinu(4, 4, 0, static_cast<std::uint8_t>(20 * k), 100, 0));
        TexturaBetolt();
        alk_ = std::make_unique<alkalmazas>();
        pv = alk_->PValaszto();
        alk_->PalyaValaszto(true);
        alk_->MenuBe(false);
        Kurzor(1000, 20);
    }
    void TearDown() override {
        alk_.reset();
        TexturaFelszabadit();
        PalyaValaszto::TearDown();
    }
    // The brightest red along a short column across the top frame of a
    // thumbnail at (x, y); the blue thumbnails carry no red.
    int KeretVoros(int x, int y) {
        int m = 0;
        for (int yy = y - 3; yy <= y + 1; ++yy) m = std::max<int>(m, teszt::Pixel(x, yy)[0]);
        return m;
    }
};

TEST_F(PalyaValasztoRajz, CsakALathatoSorokRajzolodnak) {
    GL_KORNYEZET_KELL();
    Adatok(10, 0);
    pv->Rajzol();
    EXPECT_EQ(teszt::Pixel(155, 300)[2], 200);
    EXPECT_EQ(teszt::Pixel(450, 530)[1], 80);
    // Row 2 would start at y 675: not on show, not drawn.
    EXPECT_EQ(teszt::Pixel(155, 720)[2], 0);
    Klikk(le_x, le_y, 2);
    pv->Rajzol();
    EXPECT_EQ(teszt::Pixel(155, 300)[1], 120);  // thumbnail 6
    EXPECT_EQ(teszt::Pixel(155, 530)[1], 180);  // thumbnail 9
    EXPECT_EQ(teszt::Pixel(450, 530)[2], 0);    // no thumbnail 10
}

TEST_F(PalyaValasztoRajz, RaVittKepKereteFeher_AtobbiSotetSzurke) {
    GL_KORNYEZET_KELL();
    Adatok(3, 0);
    Kurzor(KepX(1), KepY(0));
    Lepes();
    Kurzor(1000, 20);
    pv->Rajzol();
    EXPECT_EQ(KeretVoros(400, 210), 255);
    EXPECT_NEAR(KeretVoros(100, 210), 47, 2);
}

TEST_F(PalyaValasztoRajz, PipaCsakEgyJatekosModbanATeljesitettPalyan) {
    GL_KORNYEZET_KELL();
    konyvtar.Haladas({2});
    Adatok(3, 3);
    pv->Rajzol();
    // Thumbnail 1 ends at (575, 397.5); the tick is centred on that corner.
    EXPECT_EQ(teszt::Pixel(583, 405)[1], 255);
    EXPECT_EQ(teszt::Pixel(288, 405)[1], 0);  // level 1: not completed
    alk_->MultiplayerBe(true);
    pv->Rajzol();
    EXPECT_EQ(teszt::Pixel(583, 405)[1], 0);
    EXPECT_EQ(teszt::Pixel(450, 300)[2], 100);
}

// Two-player thumbnails beyond the one-player set take the whole texture.
TEST_F(PalyaValasztoRajz, TobbJatekosKepEgyJatekosPar_Nelkul) {
    GL_KORNYEZET_KELL();
    Adatok(2, 5);
    alk_->MultiplayerBe(true);
    pv->Rajzol();
    EXPECT_EQ(teszt::Pixel(450, 530)[1], 80);  // thumbnail 4
    EXPECT_EQ(teszt::Pixel(450, 530)[2], 100);
}

}  // namespace
