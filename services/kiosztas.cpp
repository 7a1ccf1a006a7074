/*
 * Keeps the layout in use and turns physical keys into the codes the game reads. An atkodolo
 * copies a layout into its own table when built, so one made before AktKiosztasBeallit still
 * follows the old layout.
 */
#include "services/kiosztas.h"

#include "services/billentyu_nevek.h"

namespace {

kiosztas& Akt() {
    static kiosztas k = AlapKiosztas();
    return k;
}

}  // namespace

bool KulcsKotelezo(muvelet m) { return m == muvelet::belep || m == muvelet::vissza; }

bool kiosztas::operator==(const kiosztas& o) const {
    for (int i = 0; i < MUVELET_DB; ++i)
        if (kulcs[i] != o.kulcs[i]) return false;
    return true;
}

kiosztas AlapKiosztas() {
    kiosztas k;
    for (int i = 0; i < MUVELET_DB; ++i) k.kulcs[i] = JatekKod(static_cast<muvelet>(i));
    return k;
}

atkodolo::atkodolo(const kiosztas& k) {
    for (int vk = 0; vk < 256; ++vk) tabla[vk] = static_cast<unsigned char>(vk);
    // Default keys are silenced before the bindings go in, so a default key reused for another
    // thing works again. With 37 moved to an otherwise unused 74, 37 gives 0 and 74 gives 37.
    for (int i = 0; i < MUVELET_DB; ++i) tabla[JatekKod(static_cast<muvelet>(i))] = 0;
    // Backwards, so that the first of two things on one key ends up with it.
    for (int i = MUVELET_DB - 1; i >= 0; --i) {
        const int vk = k.kulcs[i];
        if (vk > 0 && vk < 256) tabla[vk] = static_cast<unsigned char>(JatekKod(static_cast<muvelet>(i)));
    }
    tabla[0] = 0;
}

int atkodolo::operator()(int vk) const { return vk > 0 && vk < 256 ? tabla[vk] : 0; }

const kiosztas& AktKiosztas() { return Akt(); }

void AktKiosztasBeallit(const kiosztas& k) {
    Akt() = k;
    for (int i = 0; i < MUVELET_DB; ++i) {
        const muvelet m = static_cast<muvelet>(i);
        // A key at its default gets an empty label.
        const char* nev = k[m] == JatekKod(m) ? "" : BillentyuNev(k[m]);
        KulcsFelirat(m) = nev ? nev : "no key";
    }
}
