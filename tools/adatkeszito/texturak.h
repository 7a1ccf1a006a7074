// The game's pictures: one description per texture file, and the sprites that
// the level thumbnails reuse.
#pragma once

#include "tools/adatkeszito/betu.h"
#include "tools/adatkeszito/kep.h"

#include <string>
#include <vector>

namespace adat {

struct textura {
    kep k;
    keveres kev = keveres::inverz;
    int ew = 0;  // intended mask extent; 0 = the whole picture
    int eh = 0;
    szin arnyalat = {1, 1, 1};  // colour the game draws it in (for the contact sheet)
    bool sotet_szegely = false;  // empty pixels black rather than the picture's colour
    std::string nev;
};

// The file's pixels.
std::vector<std::uint8_t> Rgba(const textura& t);

// All 36 textures in file order (element i is "textura/t<i+1>.tga").
std::vector<textura> Texturak(betuk& b);

// The font picture: 16 x 16 cells, code c in column c % 16 and cell row c / 16
// counted from the bottom, glyphs stored upside down (the text drawing flips them).
kep BetuKep(betutipus& mono, int cella);

kep MeteorKep(int meret, unsigned mag);
kep RepuloKep(int w);
kep BolygoKep(int meret);

}  // namespace adat
