// The game's one random generator: the sequence of the GNU C library's rand()
// on every system. The game seeds it from the clock and a script gives every
// build the same clock, so a replay plays the same game on Windows as on Linux
// only if both draw the same numbers; and its state is part of the game's, so
// a saved game goes on drawing where it stood.
#pragma once

#include <cstdint>

// The additive feedback generator r[i] = r[i - 3] + r[i - 31], its 34 words of
// state seeded by the minimal standard generator, the first 310 outputs thrown
// away; each result is the word shifted right by one.
struct veletlen_allapot {
    std::uint32_t r[34];
    int i = 0;
};

// 0 counts as 1, as for rand.
void VeletlenVet(unsigned mag);
// 0 .. 2^31 - 1, as rand.
int Veletlen();
// The generator in force (unseeded: as after VeletlenVet(1)).
veletlen_allapot& VeletlenAllapot();
