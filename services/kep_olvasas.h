// The frame just drawn, read back from the back buffer as the 1024 x 768
// picture: where the scaled view draws it into an area of another size, that
// area, brought to the picture's size (for --shot and --hashes alike).
#pragma once

#include <vector>

#include "services/meretezes.h"

// Set by the shell with the projection: the picture's area in the drawable
// (rows from the top) and the drawable's height; meretezett false: the plain
// projection, the picture in the bottom-left 1024 x 768 as it always was.
void OlvasasiTerulet(bool meretezett, const terulet& t, int drawable_h);

// RGB, the bottom row first (as OpenGL reads them), 1024 x 768 pixels; the
// vector is reused from call to call.
const std::vector<unsigned char>& KepOlvas();
