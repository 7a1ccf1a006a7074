// Writes small TGA files for tests: true-colour pictures of 24 or 32 bits, either
// row order, raw or run-length encoded; colour-mapped pictures; and headers and
// packet streams of any shape, for files that are broken on purpose.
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

// Every header field as it stands in the file; the defaults describe a 32-bit
// top-down true-colour picture of 0 x 0.
struct tga_fejlec {
    std::uint8_t id_hossz = 0;
    std::uint8_t szinterkep = 0;       // colour map type
    std::uint8_t tipus = 2;            // image type
    std::uint16_t terkep_kezdet = 0;
    std::uint16_t terkep_hossz = 0;
    std::uint8_t terkep_bit = 0;
    std::uint16_t x0 = 0;
    std::uint16_t y0 = 0;
    std::uint16_t w = 0;               // the width field, before the origin is taken off
    std::uint16_t h = 0;
    std::uint8_t bpp = 32;
    std::uint8_t leiro = 0x20;         // image descriptor
};

// The 18 header bytes followed by id_hossz bytes of an ID field.
std::vector<std::uint8_t> Fejlec(const tga_fejlec& f);

// A header for a colour-mapped picture (type 1, or 9 with rle) with the
// 256 x 24-bit palette the reader accepts.
tga_fejlec SzinesFejlec(int w, int h, bool rle = false, bool felulrol = true);

// 256 palette entries given as RGB, written in the file's order (BGR).
std::vector<std::uint8_t> PalettaBajtok(const std::vector<std::uint8_t>& rgb);

// A colour-mapped file: header, palette, then one index per pixel (rows from
// the top in `index`), stored in the row order and encoding asked for.
std::vector<std::uint8_t> SzinesBajtok(int w, int h, const std::vector<std::uint8_t>& index,
                                       const std::vector<std::uint8_t>& paletta_rgb, bool felulrol = true,
                                       bool rle = false);

// Run-length packets for pixels of `meret` bytes: runs of two or more equal
// pixels become run packets, the rest raw packets, at most 128 pixels each.
std::vector<std::uint8_t> RleKodol(const std::vector<std::uint8_t>& pixelek, int meret);

// The same picture with every run of equal pixels packed (TgaBajtok only makes
// raw packets).
std::vector<std::uint8_t> TgaBajtokRle(const tga_kep& k, bool felulrol = true);

// Writes the bytes to a file; false on failure.
bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok);

// A new empty directory under the test's temporary directory, for fixture files.
std::string UjKonyvtar();
// Removes a directory made by UjKonyvtar with everything in it.
void KonyvtarTorol(const std::string& ut);

}  // namespace teszt
