// Level designs: read from their text sources, written as level maps (one
// pixel per 32 x 32 cell, tint in row 24) and as thumbnails for the selector.
#pragma once

#include "tools/adatkeszito/felirat_hely.h"
#include "tools/adatkeszito/texturak.h"

#include <cstdint>
#include <string>
#include <vector>

namespace adat {

enum { PALYA_OSZLOP = 32, PALYA_SOR = 24 };

struct palya {
    int sorszam = 0;
    bool multi = false;
    std::string nev;
    int r = -1, g = -1, b = -1;  // tint
    bool rle = false;
    bool felulrol = true;
    std::vector<std::string> sorok;  // PALYA_SOR rows of PALYA_OSZLOP cells
};

// Reads and checks a level source. On failure returns false with the reason in hiba.
bool PalyaOlvas(const std::string& ut, palya& p, std::string& hiba);
bool PalyaSzoveg(const std::string& szoveg, palya& p, std::string& hiba);

// The map picture: 32 x 25 RGBA pixels, rows from the top.
std::vector<std::uint8_t> PalyaTerkep(const palya& p);

// The thumbnail: the level at a quarter of its size in the top 256 x 192 of a
// 256 x 256 picture, with its number and name in the corner.
enum { KEP_W = 256, KEP_H = 192, KEP_MERET = 256 };
enum { NEV_MERET = 15, NEV_SZELES = 200 };  // the name's size and widest extent in pixels
// Where the label of the level goes for a text w pixels wide (FeliratHely).
felirat_doboz FeliratHelye(const palya& p, float w);
// Whether the name fits the thumbnail, and its label has a place that covers no
// planet or flyer; otherwise false with the reason in hiba.
bool NevFer(const palya& p, betuk& b, std::string& hiba);
kep PalyaKep(const palya& p, betuk& b);

}  // namespace adat
