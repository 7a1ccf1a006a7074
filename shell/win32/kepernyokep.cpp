// Screenshots on Windows: the same frame as on Linux, written by our own PNG
// writer (Debian has no libpng for the cross compiler).
#include "shell/kepernyokep.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <GL/gl.h>

#include <vector>

#include "shell/png_iro.h"

namespace {
constexpr int szel = 1024;
constexpr int mag = 768;
}  // namespace

bool KepernyokepMent(const char* fajl, std::string& hiba) {
    std::vector<unsigned char> kep(static_cast<std::size_t>(szel) * mag * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, szel, mag, GL_RGB, GL_UNSIGNED_BYTE, kep.data());
    return PngIr(fajl, szel, mag, kep.data(), true, hiba);
}
