// Text for the pictures: glyphs rendered with FreeType from a TrueType file.
#pragma once

#include "tools/adatkeszito/kep.h"

#include <string>

namespace adat {

class betutipus {
public:
    betutipus();
    ~betutipus();
    betutipus(const betutipus&) = delete;
    betutipus& operator=(const betutipus&) = delete;

    bool Megnyit(const std::string& ut);
    bool Nyitva() const { return arc != nullptr; }

    // Paints UTF-8 text with its baseline at y; returns the advance in pixels.
    float Ir(kep& k, const std::string& szoveg, float x, float y, int meret, const szin& c, float a = 1.0f,
             bool feny = false);
    float Szelesseg(const std::string& szoveg, int meret);
    // Paints one code's glyph so that its advance box is centred on cx (baseline y).
    void Jel(kep& k, unsigned kod, float cx, float y, int meret, const szin& c);

private:
    void* konyvtar;  // FT_Library
    void* arc;       // FT_Face
};

struct betuk {
    betutipus mono;  // the game's font
    betutipus sans;  // logos and title
};

}  // namespace adat
