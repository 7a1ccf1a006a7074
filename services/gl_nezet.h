// The pixel projection both the plain and the scaled view set: one unit per
// pixel of the fixed picture, y downwards.
#pragma once

// Viewport (vx, vy, vw, vh; GL's rows from the bottom) showing the picture
// 0..szel x 0..mag with y downwards; the model-view matrix is left current and
// reset.
void PixelVetites(int vx, int vy, int vw, int vh, int szel, int mag);
