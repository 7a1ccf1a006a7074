/*
 * Draws coloured rectangles with OpenGL, saves the screen through KepernyokepMent and reads the
 * PNG back with libpng to compare single pixels. One test compares the file with the back buffer
 * at full size, one goes through the scaled view, where the reading area has to be set before
 * saving and put back afterwards, and one checks the error for a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "services/gl_nezet.h"
#include "services/kep_olvasas.h"
#include "services/kepernyokep.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// Works in picture coordinates with y growing downwards, so x, y is the top left corner.
void Negyszog(int x, int y, int w, int h, float r, float g, float b) {
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex2d(x, y);
    glVertex2d(x + w, y);
    glVertex2d(x + w, y + h);
    glVertex2d(x, y + h);
    glEnd();
}

}  // namespace

// The file shows what the back buffer holds, top row first, at full size.
TEST(Kepernyokep, AHatsoPuffertFelulrolLefeleIrja) {
    GL_KORNYEZET_KELL();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    Negyszog(0, 0, 10, 5, 1, 0, 0);         // top left
    Negyszog(1014, 763, 10, 5, 0, 1, 0);    // bottom right
    Negyszog(500, 300, 3, 2, 0, 0, 1);
    const std::string nev =
        testing::TempDir() + "/zv_kep_" + std::to_string(::getpid()) + ".png";
    std::string hiba;
    ASSERT_TRUE(KepernyokepMent(nev.c_str(), hiba)) << hiba;

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, nev.c_str())) << png.message;
    EXPECT_EQ(png.width, 1024u);
    EXPECT_EQ(png.height, 768u);
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> kep(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means packed rows, top row first, so pixel x, y starts at byte (y * 1024 +
    // x) * 3.
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, kep.data(), 0, nullptr)) << png.message;
    std::remove(nev.c_str());

    // Most points lie on either side of an edge: 9,4 is the last red pixel, while 10,0 and 0,5 are
    // just outside, so a shift by one pixel shows.
    const int pontok[][2] = {{0, 0},     {9, 4},     {10, 0},  {0, 5},    {1023, 767},
                             {1014, 763}, {1013, 767}, {501, 301}, {503, 301}, {512, 384}};
    for (const auto& p : pontok) {
        const auto vart = teszt::Pixel(p[0], p[1]);
        const unsigned char* k = &kep[(p[1] * 1024 + p[0]) * 3];
        for (int c = 0; c < 3; ++c) EXPECT_EQ(k[c], vart[c]) << p[0] << "," << p[1] << " c" << c;
    }
    // Fixed values catch a flip that the file and teszt::Pixel might share.
    EXPECT_EQ(kep[0], 255);                          // the red corner is at the top
    EXPECT_EQ(kep[(767 * 1024 + 1023) * 3 + 1], 255);  // the green at the bottom
}

// In the scaled view the file is the picture, from its area brought to
// 1024 x 768, not the drawable's bottom-left corner: here an 800 x 600 area
// beside bars in a 1024 x 600 drawable.
TEST(Kepernyokep, AMeretezettNezetbenAKepTeruletetIrja) {
    GL_KORNYEZET_KELL();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    MeretezettNezet(1024, 600);
    // The height sets the scale, 600 / 768 = 0.78125, and 1024 times that is 800.
    const terulet t = KepTerulet(1024, 600);
    OlvasasiTerulet(true, t, 600);
    Negyszog(0, 0, 512, 384, 1, 0, 0);      // the picture's top left quarter
    Negyszog(512, 384, 512, 384, 0, 1, 0);  // its bottom right quarter
    const std::string nev = testing::TempDir() + "/zv_kep_m_" + std::to_string(::getpid()) + ".png";
    std::string hiba;
    // The result is kept and checked after the two calls below, because a failing ASSERT would
    // return at once and leave the scaled state to later tests.
    const bool ment = KepernyokepMent(nev.c_str(), hiba);
    OlvasasiTerulet(false, {0, 0, 1024, 768}, 768);
    PixelVetites(0, 0, 1024, 768, 1024, 768);
    ASSERT_TRUE(ment) << hiba;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, nev.c_str())) << png.message;
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> kep(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, kep.data(), 0, nullptr)) << png.message;
    std::remove(nev.c_str());
    struct {
        int x, y;
        unsigned char r, g;
    } pontok[] = {{2, 2, 255, 0}, {500, 370, 255, 0}, {530, 400, 0, 255}, {1021, 765, 0, 255},
                  {700, 100, 0, 0}, {100, 700, 0, 0}};
    // The points keep away from the borders at 512 and 384, where scaling may blend colours; the
    // last two lie in the quarters left black.
    for (const auto& p : pontok) {
        const unsigned char* k = &kep[(p.y * 1024 + p.x) * 3];
        EXPECT_EQ(k[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(k[1], p.g) << p.x << "," << p.y;
    }
}

// The folder does not exist, so saving must fail and the message must name the path.
TEST(Kepernyokep, IrhatatlanHelyHiba) {
    GL_KORNYEZET_KELL();
    std::string hiba;
    const std::string nev = testing::TempDir() + "/nincs_ilyen_konyvtar_zv/k.png";
    EXPECT_FALSE(KepernyokepMent(nev.c_str(), hiba));
    EXPECT_NE(hiba.find(nev), std::string::npos);
}
