// Writes small TGA files for tests: true-colour pictures of 24 or 32 bits, either
// row order, raw or run-length encoded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teszt {

struct tga_kep {
    int w = 0;
    int h = 0;
    int bpp = 32;                     // 24 or 32
    std::vector<std::uint8_t> pixel;  // rows from the top, RGB or RGBA
};

// A w x h picture filled with one colour.
tga_kep Egyszinu(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

// The file's bytes. felulrol: first stored row is the top row (descriptor 0x20);
// otherwise bottom-up (descriptor 0x08 for 32 bits, 0 for 24). rle: type 10, else 2.
std::vector<std::uint8_t> TgaBajtok(const tga_kep& k, bool felulrol = true, bool rle = false);

// Writes the bytes to a file; false on failure.
bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok);

}  // namespace teszt
