// Screenshots written by libpng.
#include <png.h>

#include "services/kepernyokep.h"

bool KepPngMent(const char* fajl, int szel, int mag, const unsigned char* kep, std::string& hiba) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(szel);
    png.height = static_cast<png_uint_32>(mag);
    png.format = PNG_FORMAT_RGB;
    // OpenGL gives the bottom row first; a negative stride tells libpng so,
    // and the file comes out top-down.
    if (!png_image_write_to_file(&png, fajl, 0, kep, -szel * 3, nullptr)) {
        hiba = std::string(fajl) + ": " + (png.message[0] ? png.message : "cannot be written");
        png_image_free(&png);
        return false;
    }
    return true;
}
