// varakozas: what a joined or watching machine shows while the host's next
// pass is late: the screen cleared to black and one line in the game's font.
#pragma once

// The line names the seconds waited so far. Draws nothing but the clear
// when the font is not loaded; leaves nothing waiting to be drawn.
void VarakozasRajzol(int masodperc);
