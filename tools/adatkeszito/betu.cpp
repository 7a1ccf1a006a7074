/*
 * Draws and measures UTF-8 text with FreeType. A string is first split into character codes, then
 * each code is loaded as a glyph at the requested pixel height and its coverage is painted pixel
 * by pixel onto the picture. The library and the face live as long as the object; until a font has
 * been opened, drawing does nothing and widths are 0.
 */
#include "tools/adatkeszito/betu.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace adat {

namespace {

// The lead byte tells how many bytes follow, and each of those adds six bits: C3 A9 gives 3, then
// 3 * 64 + 41 = 233, which is é. A sequence cut off by the end of the string yields the bits read
// so far.
std::vector<unsigned> Kodok(const std::string& s) {
    std::vector<unsigned> ki;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned kod = c;
        int tovabb = 0;
        if (c >= 0xF0) {
            kod = c & 0x07;
            tovabb = 3;
        } else if (c >= 0xE0) {
            kod = c & 0x0F;
            tovabb = 2;
        } else if (c >= 0xC0) {
            kod = c & 0x1F;
            tovabb = 1;
        }
        ++i;
        for (int j = 0; j < tovabb && i < s.size(); ++j, ++i) kod = (kod << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        ki.push_back(kod);
    }
    return ki;
}

}  // namespace

betutipus::betutipus() : konyvtar(nullptr), arc(nullptr) {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) == 0) konyvtar = l;
}

betutipus::~betutipus() {
    // The face goes first: closing the library destroys the faces that belong to it.
    if (arc) FT_Done_Face(static_cast<FT_Face>(arc));
    if (konyvtar) FT_Done_FreeType(static_cast<FT_Library>(konyvtar));
}

bool betutipus::Megnyit(const std::string& ut) {
    if (!konyvtar) return false;
    FT_Face f = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(konyvtar), ut.c_str(), 0, &f) != 0) return false;
    arc = f;
    return true;
}

float betutipus::Ir(kep& k, const std::string& szoveg, float x, float y, int meret, const szin& c, float a,
                    bool feny) {
    FT_Face f = static_cast<FT_Face>(arc);
    if (!f) return 0;
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(meret));
    float tol = x;
    for (unsigned kod : Kodok(szoveg)) {
        // A glyph that fails to load is skipped and takes no width, here as in Szelesseg.
        if (FT_Load_Char(f, kod, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = f->glyph;
        // Only the painted position is rounded; tol keeps its fraction, so rounding errors do not
        // add up along the text. bitmap_top counts upwards from the baseline while y grows
        // downwards, hence the minus below.
        const int bx = static_cast<int>(tol + 0.5f) + g->bitmap_left;
        const int by = static_cast<int>(y + 0.5f) - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r) {
            for (unsigned q = 0; q < g->bitmap.width; ++q) {
                const float v = g->bitmap.buffer[r * g->bitmap.pitch + q] / 255.0f;
                if (v <= 0) continue;
                if (feny) {
                    k.Feny(bx + static_cast<int>(q), by + static_cast<int>(r), c, v * a);
                } else {
                    k.Fest(bx + static_cast<int>(q), by + static_cast<int>(r), c, v * a);
                }
            }
        }
        // FreeType gives the advance in 64ths of a pixel.
        tol += g->advance.x / 64.0f;
    }
    return tol - x;
}

float betutipus::Szelesseg(const std::string& szoveg, int meret) {
    FT_Face f = static_cast<FT_Face>(arc);
    if (!f) return 0;
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(meret));
    float w = 0;
    for (unsigned kod : Kodok(szoveg)) {
        if (FT_Load_Char(f, kod, FT_LOAD_DEFAULT) == 0) w += f->glyph->advance.x / 64.0f;
    }
    return w;
}

void betutipus::Jel(kep& k, unsigned kod, float cx, float y, int meret, const szin& c) {
    FT_Face f = static_cast<FT_Face>(arc);
    if (!f) return;
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(meret));
    // Index 0 means the font has no such character; without this check its placeholder glyph would
    // be painted.
    if (FT_Get_Char_Index(f, kod) == 0) return;
    if (FT_Load_Char(f, kod, FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlot g = f->glyph;
    // Half the advance, in pixels: 1280 / 128 = 10 for a glyph 20 px wide.
    const float elol = cx - g->advance.x / 128.0f;
    const int bx = static_cast<int>(elol + 0.5f) + g->bitmap_left;
    const int by = static_cast<int>(y + 0.5f) - g->bitmap_top;
    for (unsigned r = 0; r < g->bitmap.rows; ++r) {
        for (unsigned q = 0; q < g->bitmap.width; ++q) {
            const float v = g->bitmap.buffer[r * g->bitmap.pitch + q] / 255.0f;
            if (v > 0) k.Feny(bx + static_cast<int>(q), by + static_cast<int>(r), c, v);
        }
    }
}

}  // namespace adat
