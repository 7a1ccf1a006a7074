// Small drawing steps the objects share: binding a picture of the registry by
// its index (an incomplete texture set is never read out of range), and the
// one-pixel outline of panels and thumbnails.
#pragma once

// Binds textura[index]; an index outside the loaded set unbinds instead.
void TexturaKot(int index);

// The extent argument for teglalap: the index itself when the set has that
// picture, otherwise -1 (the whole bound texture).
int KiterjedesTipus(int index);

// A one-pixel grey outline one pixel outside the box at (x, y): untextured,
// unblended, depth test on. Texturing and filled polygons are back on after it.
void Keret(float x, float y, float w, float h, float szurke);
