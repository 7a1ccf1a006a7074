/*
 * Reads the back buffer into one reused RGB buffer, from the area last stored by OlvasasiTerulet.
 * An area of exactly 1024 x 768 goes straight into the result; another size goes through a second
 * buffer and is resampled. Nothing here asks GL for the size, so the area must be stored anew when
 * the projection changes.
 */
#include "services/kep_olvasas.h"

#include <GL/gl.h>

namespace {

constexpr int SZEL = 1024, MAG = 768;
bool meretezve = false;
terulet terulet_ = {0, 0, SZEL, MAG};
int magassag = MAG;

}  // namespace

void OlvasasiTerulet(bool meretezett, const terulet& t, int drawable_h) {
    meretezve = meretezett;
    terulet_ = t;
    magassag = drawable_h;
}

const std::vector<unsigned char>& KepOlvas() {
    static std::vector<unsigned char> kep(static_cast<std::size_t>(SZEL) * MAG * 3);
    static std::vector<unsigned char> nyers;
    glFinish();
    glReadBuffer(GL_BACK);
    // No row padding: the index below counts t.w * 3 bytes a row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const terulet& t = terulet_;
    const int gl_y = magassag - t.y - t.h;  // GL counts rows from the bottom
    if (!meretezve || (t.w == SZEL && t.h == MAG)) {
        glReadPixels(meretezve ? t.x : 0, meretezve ? gl_y : 0, SZEL, MAG, GL_RGB, GL_UNSIGNED_BYTE, kep.data());
        return kep;
    }
    nyers.resize(static_cast<std::size_t>(t.w) * t.h * 3);
    glReadPixels(t.x, gl_y, t.w, t.h, GL_RGB, GL_UNSIGNED_BYTE, nyers.data());
    // The nearest pixel of the area for each of the picture's.
    for (int y = 0; y < MAG; ++y) {
        // Sampled at the pixel's middle: with t.h 384, row 767 gives 383.75, so 383, the last row.
        const int ny = static_cast<int>((y + 0.5) * t.h / MAG);
        for (int x = 0; x < SZEL; ++x) {
            const int nx = static_cast<int>((x + 0.5) * t.w / SZEL);
            const unsigned char* f = &nyers[(static_cast<std::size_t>(ny) * t.w + nx) * 3];
            unsigned char* c = &kep[(static_cast<std::size_t>(y) * SZEL + x) * 3];
            c[0] = f[0];
            c[1] = f[1];
            c[2] = f[2];
        }
    }
    return kep;
}
