// Texture selection for the objects' drawing: binds a picture of the registry by
// its index, and keeps an incomplete texture set from being read out of range.
#pragma once

// Binds textura[index]; an index outside the loaded set unbinds instead.
void TexturaKot(int index);

// The extent argument for teglalap: the index itself when the set has that
// picture, otherwise -1 (the whole bound texture).
int KiterjedesTipus(int index);
