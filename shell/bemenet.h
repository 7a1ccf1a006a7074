// Input state and frame time: written by the shell's window procedure and loop,
// read by every screen of the game. Keys are indexed by Windows virtual-key codes.
#pragma once

extern bool keys[256];
extern bool keys_be[256];  // keys as of the end of the previous control step
extern bool bal_eger;
extern bool jobb_eger;
extern bool bal_eger_be;
extern bool jobb_eger_be;

// Length of the last loop pass in seconds; set once per pass before the frame.
extern double idotartam;

// The last frame's length in reference frames of 0.0117 s; every per-frame
// change of the game is multiplied by it.
inline double IdoSzorzo() { return idotartam / 0.0117; }

// Edge detection for the next frame: a screen's control step calls this at its
// very end. The game screen copies the keys only (egerrel = false).
void BemenetMasol(bool egerrel);

// Clears every key and button, for tests and for a fresh start.
void BemenetTorol();

class alkalmazas;
// The one application object; empty until the OpenGL set-up has created it.
extern alkalmazas* alk;
