/*
 * Reads the calendar clock and keeps its distance from the first reading since the reset, which
 * stays in elozo_ido.
 */
#include "core/idozito.h"

#include "core/allapot_folyam.h"

#include "core/naptar.h"

void idozito::IdoSzamol() {
    if (akt_ido == 0) {
        akt_ido = NaptarIdo();
        elozo_ido = akt_ido;
    } else {
        akt_ido = NaptarIdo();
    }
    eltelt_ido = static_cast<std::time_t>(std::difftime(akt_ido, elozo_ido));
}

void idozito::Allapot(allapot_folyam& f) {
    f.Ido(akt_ido);
    f.Ido(elozo_ido);
    f.Ido(eltelt_ido);
}
