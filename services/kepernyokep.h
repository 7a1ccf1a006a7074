// Screenshots: the frame just drawn (the back buffer, before the swap) as a
// 1024 x 768 PNG, rows from the top as on the screen.
#pragma once

#include <string>

bool KepernyokepMent(const char* fajl, std::string& hiba);

// The writer behind it: szel x mag RGB pixels, the bottom row first (as
// OpenGL reads them). libpng where the build has it (png_libpng.cpp), our own
// stored-block writer otherwise (png_iro.h).
bool KepPngMent(const char* fajl, int szel, int mag, const unsigned char* kep, std::string& hiba);
