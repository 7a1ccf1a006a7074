// The input state and the frame time every screen of the game reads: written
// by the shell's message handling and loop, read by the game. Keys are indexed
// by Windows virtual-key codes (state/billentyu_kod.h names the ones we use).
// The calendar clock the game reads is core's (core/naptar.h).
#pragma once

#include <cstring>

#include "core/naptar.h"

inline bool keys[256];
inline bool keys_be[256];  // keys as of the end of the previous control step
inline bool bal_eger;
inline bool jobb_eger;
inline bool bal_eger_be;
inline bool jobb_eger_be;

// Length of the last loop pass in seconds; set once per pass before the frame.
inline double idotartam;

// The last frame's length in reference frames of 0.0117 s; every per-frame
// change of the game is multiplied by it.
inline double IdoSzorzo() { return idotartam / 0.0117; }

// Edge detection for the next frame: a screen's control step calls this at its
// very end. The game screen copies the keys only (egerrel = false).
inline void BemenetMasol(bool egerrel) {
    std::memcpy(keys_be, keys, sizeof keys);
    if (egerrel) {
        bal_eger_be = bal_eger;
        jobb_eger_be = jobb_eger;
    }
}

// Clears every key and button, for tests and for a fresh start.
inline void BemenetTorol() {
    std::memset(keys, 0, sizeof keys);
    std::memset(keys_be, 0, sizeof keys_be);
    bal_eger = jobb_eger = bal_eger_be = jobb_eger_be = false;
}
