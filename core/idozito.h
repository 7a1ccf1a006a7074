// idozito: whole seconds elapsed since a starting point, on the calendar clock
// core/naptar.h gives. The first IdoSzamol after a reset starts it.
#pragma once

#include <ctime>

class allapot_folyam;

class idozito {
public:
    idozito() { IdoNullaz(); }

    // Reset: the next IdoSzamol starts the timer.
    void IdoNullaz() { akt_ido = elozo_ido = eltelt_ido = 0; }
    // Reads the clock and refreshes ElteltIdo.
    void IdoSzamol();
    // As of the latest IdoSzamol; never reads the clock itself, never clamped.
    std::time_t ElteltIdo() const { return eltelt_ido; }
    // Its readings as part of the game's state (core/allapot_folyam.h).
    void Allapot(allapot_folyam& f);
    void IdoBeallit(std::time_t _akt_ido, std::time_t _elozo_ido, std::time_t _eltelt_ido) {
        akt_ido = _akt_ido;
        elozo_ido = _elozo_ido;
        eltelt_ido = _eltelt_ido;
    }

private:
    std::time_t akt_ido;  // 0: not started since the last reset
    std::time_t elozo_ido;
    std::time_t eltelt_ido;
};
