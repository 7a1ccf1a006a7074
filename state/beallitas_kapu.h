// The player's settings as the options screen sees them, and the door it
// changes them through. The shell implements the door (the settings file's
// write-back, the display, the swaps, the sound, the key layout); the game
// only reads and asks. Without a door (tests, tools) the screen changes its
// own copy and nothing else.
#pragma once

#include "state/muvelet.h"

enum class kijelzo_mod : int {
    teljes,      // full screen at 1024 x 768
    meretezett,  // full screen at the desktop's size, scaled
    foablak,     // a window
};
constexpr int KIJELZO_MOD_DB = 3;

struct jatek_beallitas {
    kijelzo_mod kijelzo = kijelzo_mod::teljes;
    bool vsync = true;
    int effekt = 100;  // percent
    int zene = 100;
    bool nema = false;
    int kulcs[MUVELET_DB];  // physical key of each thing, as the layout holds it
    jatek_beallitas() {
        for (int i = 0; i < MUVELET_DB; ++i) kulcs[i] = JatekKod(static_cast<muvelet>(i));
    }
    bool operator==(const jatek_beallitas& o) const {
        for (int i = 0; i < MUVELET_DB; ++i)
            if (kulcs[i] != o.kulcs[i]) return false;
        return kijelzo == o.kijelzo && vsync == o.vsync && effekt == o.effekt && zene == o.zene &&
               nema == o.nema;
    }
    bool operator!=(const jatek_beallitas& o) const { return !(*this == o); }
};

// What became of a change, for the screen's line about the file.
enum class beallitas_sors {
    mentve,          // in force and written (or nothing to write)
    visszajatszas,   // a replay: nothing is applied, nothing written
    nincs_hely,      // no place for the file: in force for this run
    olvashatatlan,   // the file could not be read at the start: never replaced
    irhatatlan,      // the write failed: in force for this run
    foglalt,         // another copy holds the file: written later
    csak_olvashato,  // the player made it read-only
    idegen,          // not a settings file: left alone
};

class beallitas_kapu {
public:
    virtual ~beallitas_kapu() = default;
    // The settings in force now.
    virtual jatek_beallitas Akt() = 0;
    // How the file stood when the game started (mentve, visszajatszas,
    // nincs_hely or olvashatatlan).
    virtual beallitas_sors Allapot() = 0;
    // Whether this system has the scaled full screen.
    virtual bool Meretezett() = 0;
    // uj in force at once (only what differs from what is in force) and
    // written back.
    virtual beallitas_sors Valtoztat(const jatek_beallitas& uj) = 0;
    // The name of a key as the settings file writes it; null for a key that
    // cannot be bound (no name, kept by the system, the mute key).
    virtual const char* KulcsNev(int vk) = 0;
    // While set, live keys reach the game as the keys they are, not through
    // the layout: the screen is waiting for the key to bind.
    virtual void Elkapas(bool be) = 0;
};

// The door in force: set by the start-up, null otherwise.
inline beallitas_kapu*& BeallitasKapu() {
    static beallitas_kapu* k = nullptr;
    return k;
}
