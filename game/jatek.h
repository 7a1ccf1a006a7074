// The game as the shell and the services reach it: one application object,
// made once the OpenGL context exists, run a frame at a time, told of the
// pointer and of a lost focus, and read (never changed) by the trace.
#pragma once

class alkalmazas;

// Makes the application (its construction builds the menu and the level
// selector and reads the progress file). Called once the textures are loaded.
void JatekLetrehoz();
// Whether an application exists: a failed start-up never made one.
bool JatekVan();
// One frame of the current screen; nothing without an application.
void JatekKepkocka();
// A pointer movement, as a position whose offset from (512, 384) is the
// movement; the cursor is clamped to the screen even when it does not move.
void JatekKurzorMozgat(float _x, float _y);
// The window lost the focus.
void JatekFokuszElveszett();
// Frees the application.
void JatekTorol();
// The application as it stands, for reading; null when there is none.
const alkalmazas* JatekAllapot();
