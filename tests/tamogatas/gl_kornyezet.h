// An offscreen OpenGL context for drawing tests: SDL's offscreen video driver
// gives a Mesa context with no display. Draw, then read the pixels back.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace teszt {

// Creates (once per process) a 1024 x 768 double-buffered context, makes it
// current, and sets the game's projection and fixed render state: pixels, y
// downwards, texturing and depth test (GL_LEQUAL) on. Returns false with a
// message when no context can be had.
bool GlKornyezet();

// Resets the state the game's start-up sets, and clears to black; the drawing
// layer forgets what it knew of the state and any kept background, and knows
// the model-view matrix to be the identity.
void GlAlapallapot();

// RGBA of the pixel at screen (x, y), y counted from the top as the game does;
// the quads the drawing layer holds are drawn first, as for Kep.
std::array<std::uint8_t, 4> Pixel(int x, int y);

// The whole 1024 x 768 picture, rows from the top, RGBA.
std::vector<std::uint8_t> Kep();

// A texture from RGBA pixels, rows from the top, with linear filtering.
GLuint Textura(int w, int h, const std::vector<std::uint8_t>& rgba);

}  // namespace teszt

// Skips the test when no offscreen context is available.
#define GL_KORNYEZET_KELL()                                              \
    do {                                                                 \
        if (!teszt::GlKornyezet()) GTEST_SKIP() << "no OpenGL context";  \
        teszt::GlAlapallapot();                                          \
    } while (0)
