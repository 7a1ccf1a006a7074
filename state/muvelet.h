// The things the game reads a key for, the code it reads each by, and what
// the start window calls a key that the player's layout has moved. The layout
// itself (services/kiosztas.h) turns physical keys into these codes before
// the game sees them, so the game never asks which key the player pressed.
#pragma once

#include <string>

#include "state/bemenet.h"
#include "state/billentyu_kod.h"

// The order is that of the settings file.
enum class muvelet : int {
    j1_bal,   // player 1 turns left; also left in the level selector
    j1_jobb,  // player 1 turns right; also right in the level selector
    j2_bal,
    j2_jobb,
    belep,    // Enter: skip a logo, start a round, close a window, choose in the menus
    vissza,   // Escape: open the menu, go up in it, leave the level selector
    ujra,     // R: the same level again after a lost round or a match
    fel,      // up in the menus and the level selector
    le,       // down in them
};
constexpr int MUVELET_DB = 9;

// The virtual-key code the game reads for m: the code of its default key.
constexpr int JatekKod(muvelet m) {
    constexpr int kod[MUVELET_DB] = {BILL_BAL, BILL_JOBB, BILL_A, BILL_D, BILL_ENTER,
                                     BILL_ESCAPE, BILL_R, BILL_FEL, BILL_LE};
    return kod[static_cast<int>(m)];
}

// Newly pressed this control step, by the code the game reads for m.
inline bool UjLenyomas(muvelet m) { return keys[JatekKod(m)] && !keys_be[JatekKod(m)]; }

// The name of the key the layout in use binds to m, for the texts that name
// keys; empty while m keeps its default key (the game's own wording stands).
// Set with the layout (services/kiosztas.h).
inline std::string& KulcsFelirat(muvelet m) {
    static std::string felirat[MUVELET_DB];
    return felirat[static_cast<int>(m)];
}
