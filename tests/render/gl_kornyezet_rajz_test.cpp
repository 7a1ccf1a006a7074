/*
 * Draws one untextured red quad with direct OpenGL calls and samples pixels just inside and just
 * outside its edges.
 */
#include <gtest/gtest.h>

#include "tamogatas/gl_kornyezet.h"

// The projection every drawing relies on: pixel units, y downwards.
TEST(GlKornyezet, NegyszogAKijeloltPixelekreEsik) {
    GL_KORNYEZET_KELL();
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2d(10, 20);
    glVertex2d(30, 20);
    glVertex2d(30, 25);
    glVertex2d(10, 25);
    glEnd();
    EXPECT_EQ(teszt::Pixel(10, 20)[0], 255);
    EXPECT_EQ(teszt::Pixel(29, 24)[0], 255);
    // Right and bottom edges are exclusive: the quad fills x 10 to 29 and y 20 to 24.
    EXPECT_EQ(teszt::Pixel(30, 24)[0], 0);
    EXPECT_EQ(teszt::Pixel(29, 25)[0], 0);
    EXPECT_EQ(teszt::Pixel(9, 20)[0], 0);
}
