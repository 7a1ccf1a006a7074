// The projection the size notification sets, read back from a real context.
#include <gtest/gtest.h>

#include "shell/system.h"
#include "shell/winmain.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/null_platform.h"

namespace {

TEST(WinProcRajz, MeretvaltozasVetitesEsKepernyomeret) {
    GL_KORNYEZET_KELL();
    teszt::null_platform p;
    struct eset {
        int w, h;  // the client size the message carries
        int vp_h;  // the viewport's and projection's height
    } esetek[] = {{1024, 768, 768}, {800, 600, 600}, {640, 0, 1}, {1, 1, 1}};
    for (const eset& e : esetek) {
        WinProc({WM_SIZE, 0, MAKELPARAM(e.w, e.h)});
        EXPECT_EQ(screenw, e.w);
        EXPECT_EQ(screenh, e.h);
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(vp[0], 0);
        EXPECT_EQ(vp[1], 0);
        EXPECT_EQ(vp[2], e.w);
        EXPECT_EQ(vp[3], e.vp_h);
        GLfloat m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        // One unit per pixel, y downwards: x 0..w to -1..1, y 0..h to 1..-1.
        EXPECT_FLOAT_EQ(m[0], 2.0f / e.w);
        EXPECT_FLOAT_EQ(m[5], -2.0f / e.vp_h);
        EXPECT_FLOAT_EQ(m[12], -1.0f);
        EXPECT_FLOAT_EQ(m[13], 1.0f);
        GLint mod = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mod);
        EXPECT_EQ(mod, GL_MODELVIEW);
    }
    screenw = 1024;
    screenh = 768;
}

TEST(WinProcRajz, NegativMagassagIsEgy) {
    GL_KORNYEZET_KELL();
    teszt::null_platform p;
    Resize(300, -4);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 300);
    EXPECT_EQ(vp[3], 1);
}

}  // namespace
