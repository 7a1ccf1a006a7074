#include "core/idozito.h"

#include "shell/i_rendszer.h"

void idozito::IdoSzamol() {
    if (akt_ido == 0) {
        akt_ido = SysIdo();
        elozo_ido = akt_ido;
    } else {
        akt_ido = SysIdo();
    }
    eltelt_ido = static_cast<std::time_t>(std::difftime(akt_ido, elozo_ido));
}
