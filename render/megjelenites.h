// The texture registry (every picture of the game, each read from its file the
// first time it is drawn, once; TexturaBetolt reads them all at once) and
// the three drawing primitives all drawing code uses. Screen space: pixels of the
// 1024 x 768 screen, y downwards.
#pragma once

#include "render/rajzolo.h"
#include "render/tga.h"
#include "render/textura_index.h"

extern TGAImg* textura;      // "textura/t%d.tga", element i holds file i + 1
extern int textura_db;
extern TGAImg* p_textura;    // "palya_kep/p%d.tga"
extern int p_textura_db;
extern TGAImg* pm_textura;   // "multi_palya_kep/p%d.tga"
extern int pm_textura_db;

// Counts each set (numbered from 1, ended by the first gap) and loads it; sets
// loaded before are released first. Needs a current GL context with texturing
// enabled. An element whose file does not decode stays empty (GetImg() null).
void TexturaBetolt();
// Counts each set and makes its elements as TexturaBetolt does, but reads none:
// each is read when TexturaKell first asks for it, so that the game's first
// frame waits for its own picture only.
void TexturaElokeszit();
// Element _i of a set (textura, p_textura or pm_textura), read now if it has
// not been read yet; what cannot be read stays empty and is not tried again.
// The bound texture stays bound. Outside the set: an empty image.
const TGAImg& TexturaKell(const TGAImg* _keszlet, int _i);
// The pictures a round can draw (the world, the items, the explosions, the
// players, the gauges, the text and the message windows), read now where they
// have not been: at a round's start, so that no frame of the round waits for a file.
void TexturaKorhoz();
// One of those pictures not read yet, if any is left: the menu and the level
// selector read them ahead a frame at a time, before a round is chosen.
void TexturaElore();
// Releases the three sets (and their textures; the context must be current);
// for a clean exit and for tests.
void TexturaFelszabadit();

// One textured quad with whatever texture, colour and blend the caller set.
// tipus -1: the whole texture; otherwise the mask extent of textura[tipus]
// (tex_tipus 0) or p_textura[tipus] (tex_tipus 1). An index outside its set, or
// an image that failed to load, also gets the whole texture.
void teglalap(double x, double y, double w, double h, int tipus, int tex_tipus);
// Text in the bound font texture; the last character is never drawn.
void szoveg_kiir(const char* nev, double x, double y, double suruseg_in, double width_in, double height_in);
// nev_be followed by szam truncated to an integer and a space, advance 14,
// cells of 20 x 20. A label too long for the 100-character text is cut so the
// number still shows; values beyond int are held at INT_MIN / INT_MAX, NaN is 0.
void ertek_kiir(const char* nev_be, double szam, double x, double y);
