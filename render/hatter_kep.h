// The still background of a round kept as one picture: its list is drawn once
// onto the cleared back buffer, the viewport's pixels are copied into a
// texture, and every later frame shows that texture as one opaque quad over
// the whole viewport, texel for pixel, until the round, the viewport or the
// textures change.
#pragma once

// The picture no longer shows what the list would draw: a new round, or
// textures released or reloaded. Another viewport (RajzNezetValtozott) ends
// it as well.
void HatterKepElavult();

// True when a kept picture stands for the list this frame; never in plain drawing.
bool HatterKepVan();

// Only when HatterKepVan(): the picture over the viewport, replacing what is
// there (no blending, no depth test, no depth written), with the render state
// left as the list's drawing left it when the picture was taken.
void HatterKepRajzol();

// Right after the list was drawn onto a cleared buffer: keeps the viewport's
// pixels and the render state the drawing left. Nothing is kept for an empty
// list (the clear is the whole background) or when the viewport is larger than
// a texture can be; plain drawing keeps nothing and leaves the picture alone.
void HatterKepMent(bool _ures_lista);

// Releases the texture; the context must be current.
void HatterKepFelszabadit();
