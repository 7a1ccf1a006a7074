#include "shell/kepernyokep.h"

#include <GL/gl.h>
#include <png.h>

#include <vector>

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

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = szel;
    png.height = mag;
    png.format = PNG_FORMAT_RGB;
    // OpenGL gives the bottom row first; a negative stride tells libpng so,
    // and the file comes out top-down.
    if (!png_image_write_to_file(&png, fajl, 0, kep.data(), -szel * 3, nullptr)) {
        hiba = std::string(fajl) + ": " + (png.message[0] ? png.message : "cannot be written");
        png_image_free(&png);
        return false;
    }
    return true;
}
