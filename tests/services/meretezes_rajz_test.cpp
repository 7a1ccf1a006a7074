// The scaled picture drawn: inside the area, black bars around it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "services/meretezes.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

void Negyzet(float x, float y, float w, float h, float r, float g, float b) {
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x + w, y);
    glVertex2f(x + w, y + h);
    glVertex2f(x, y + h);
    glEnd();
}

// A drawable of 900 x 700 in the bottom-left corner of the test's 1024 x 768
// surface (its top at surface row 68): the picture is 900 x 675 with 12 rows
// above and 13 below, so surface rows 80..754. The uneven bars check the flip
// of GL's bottom-up rows.
TEST(Meretezes, AKepATeruletbeRajzolodikAFeketeSavokKozott) {
    GL_KORNYEZET_KELL();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    MeretezettNezet(900, 700);
    const terulet t = KepTerulet(900, 700);
    ASSERT_EQ(t.y, 12);
    ASSERT_EQ(t.h, 675);
    Negyzet(0, 0, 1024, 768, 1, 1, 1);   // the whole picture white
    Negyzet(0, 0, 16, 16, 1, 0, 0);       // its top-left corner red
    Negyzet(1008, 752, 16, 16, 0, 0, 1);  // its bottom-right corner blue
    struct eset {
        int x, y;
        std::uint8_t r, g, b;
    } esetek[] = {
        {450, 79, 0, 0, 0},     {0, 80, 255, 0, 0},    {899, 754, 0, 0, 255},
        {450, 755, 0, 0, 0},    {900, 400, 0, 0, 0},   {450, 400, 255, 255, 255},
    };
    for (const eset& e : esetek) {
        const auto p = teszt::Pixel(e.x, e.y);
        EXPECT_EQ(p[0], e.r) << e.x << "," << e.y;
        EXPECT_EQ(p[1], e.g) << e.x << "," << e.y;
        EXPECT_EQ(p[2], e.b) << e.x << "," << e.y;
    }
}

}  // namespace
