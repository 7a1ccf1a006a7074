// TGA pictures uploaded as textures and drawn: every row width, a colour-mapped
// picture through its palette.
#include <gtest/gtest.h>

#include <array>

#include "render/tga_minta.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// Draws a loaded picture at one texel per pixel from the top left corner and reads it back row by
// row, so element r * width + c is the texel at column c, row r.
class TgaFeltoltes : public TgaFajl {
protected:
    std::vector<std::array<std::uint8_t, 4>> Rajzol(const TGAImg& kep) {
        glBindTexture(GL_TEXTURE_2D, kep.GetID());
        // Nearest filtering gives each pixel the exact bytes of one texel, not a blend.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2d(0, 0);
        glTexCoord2f(1, 0);
        glVertex2d(kep.GetWidth(), 0);
        glTexCoord2f(1, 1);
        glVertex2d(kep.GetWidth(), kep.GetHeight());
        glTexCoord2f(0, 1);
        glVertex2d(0, kep.GetHeight());
        glEnd();
        std::vector<std::array<std::uint8_t, 4>> p;
        for (int r = 0; r < kep.GetHeight(); ++r)
            for (int c = 0; c < kep.GetWidth(); ++c) p.push_back(teszt::Pixel(c, r));
        return p;
    }
};

TEST_F(TgaFeltoltes, IgazszinMindenSzelesseggel) {
    GL_KORNYEZET_KELL();
    for (int bpp : {24, 32}) {
        for (int w : {1, 3, 5, 7, 8}) {
            SCOPED_TRACE(std::to_string(bpp) + " bit, szelesseg " + std::to_string(w));
            teszt::GlAlapallapot();
            // With alignment 4 OpenGL expects each row to start at a multiple of four bytes. A
            // 24-bit row of 5 pixels has 15, so tightly packed rows after the first would be read
            // shifted unless the upload sets its own alignment.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // what a fresh context has
            const tga_kep k = Minta(w, 5, bpp);
            const std::string ut = Ir("t.tga", teszt::TgaBajtok(k, false));
            TGAImg kep;
            ASSERT_EQ(kep.Load(ut.c_str()), TGAImg::OK);
            ASSERT_NE(kep.GetID(), 0u);
            // All pixels count as content, so the mask must reach the full width and height.
            EXPECT_EQ(kep.MaszkW(), w);
            EXPECT_EQ(kep.MaszkH(), 5);
            const auto p = Rajzol(kep);
            for (int i = 0; i < w * 5; ++i)
                for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(p[i][ch], k.pixel[i * (bpp / 8) + ch]) << i << " " << ch;
            const GLuint id = kep.GetID();
            glDeleteTextures(1, &id);
        }
    }
}

TEST_F(TgaFeltoltes, SzinesAPalettanAt) {
    GL_KORNYEZET_KELL();
    const bajtok ix = Indexek(5, 3), pal = PalettaRgb();
    const std::string ut = Ir("s.tga", teszt::SzinesBajtok(5, 3, ix, pal, false, true));
    TGAImg kep;
    ASSERT_EQ(kep.Load(ut.c_str()), TGAImg::OK);
    ASSERT_NE(kep.GetID(), 0u);
    // The decoded buffer keeps one index a pixel; the colours appear only in the drawn texture.
    EXPECT_EQ(kep.GetBPP(), 8);
    PixelekEgyeznek(kep, ix);
    EXPECT_EQ(kep.MaszkW(), 5);
    EXPECT_EQ(kep.MaszkH(), 3);
    const auto p = Rajzol(kep);
    for (int i = 0; i < 15; ++i)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(p[i][ch], pal[ix[i] * 3 + ch]) << i << " " << ch;
    const GLuint id = kep.GetID();
    glDeleteTextures(1, &id);
}

}  // namespace
