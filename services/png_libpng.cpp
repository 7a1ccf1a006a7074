// Screenshots written by libpng.
#include <png.h>

#include "services/kepernyokep.h"
#include "state/rendszer.h"

bool KepPngMent(const char* fajl, int szel, int mag, const unsigned char* kep, std::string& hiba) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(szel);
    png.height = static_cast<png_uint_32>(mag);
    png.format = PNG_FORMAT_RGB;
    // OpenGL gives the bottom row first; a negative stride tells libpng so,
    // and the file comes out top-down.
    // To a stream of our own beside the target, which it replaces only once
    // whole: libpng's own file writer removes its file when a write fails
    // (a device such as /dev/full included).
    std::string ideiglenes;
    std::FILE* f = SysKimenetNyit(fajl, ideiglenes);
    if (!f) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    const bool irva = png_image_write_to_stdio(&png, f, 0, kep, -szel * 3, nullptr) != 0;
    const std::string oka = png.message[0] ? png.message : "cannot be written";
    png_image_free(&png);
    if (!SysKimenetLezar(f, ideiglenes, fajl, irva)) {
        hiba = std::string(fajl) + ": " + (irva ? "cannot be written" : oka);
        return false;
    }
    return true;
}
