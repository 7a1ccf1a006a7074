#include "services/kepernyokep.h"

#include <GL/gl.h>

#include <vector>

bool KepernyokepMent(const char* fajl, std::string& hiba) {
    constexpr int szel = 1024, mag = 768;
    std::vector<unsigned char> kep(static_cast<std::size_t>(szel) * mag * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, szel, mag, GL_RGB, GL_UNSIGNED_BYTE, kep.data());
    return KepPngMent(fajl, szel, mag, kep.data(), hiba);
}
