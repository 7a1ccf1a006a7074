// A PNG writer without a compression library: RGB rows in stored (uncompressed)
// deflate blocks. Screenshots on Windows use it, where no libpng is at hand.
#pragma once

#include <string>

// Writes a szel x mag picture of 8-bit RGB pixels, rows of szel * 3 bytes
// without padding. lentrol: the first row in kep is the bottom one (as OpenGL
// reads them); the file always starts with the top row. False with the reason
// when the file cannot be written.
bool PngIr(const char* fajl, int szel, int mag, const unsigned char* kep, bool lentrol,
           std::string& hiba);
