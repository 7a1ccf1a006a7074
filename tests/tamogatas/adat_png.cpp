/*
 * Encodes the pixels with libpng one row at a time, through a row buffer that replaces the alpha,
 * and reports failure from the size check down to the final close.
 */
#include "tamogatas/adat_png.h"

#include <png.h>

#include <cstdio>

namespace teszt {

bool PngIr(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() < static_cast<std::size_t>(w) * h * 4) return false;
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, so a failure in a later call also ends in this
    // branch, which frees the structures and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The framebuffer's alpha is whatever the blends left there; the screen shows only colour.
    std::vector<std::uint8_t> sor(static_cast<std::size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w * 4; ++x) sor[x] = x % 4 == 3 ? 255 : rgba[static_cast<std::size_t>(y) * w * 4 + x];
        png_write_row(png, sor.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a failed close counts as a failed write.
    return std::fclose(f) == 0;
}

}  // namespace teszt
