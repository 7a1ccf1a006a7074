/*
 * Translates the keys a player has chosen into the fixed codes the game reads. An atkodolo copies
 * a kiosztas into a table when built, so a later change of the bindings needs a new one.
 */
#include "shell/kiosztas.h"

namespace {

constexpr int jatek_kod[MUVELET_DB] = {37, 39, 65, 68, 13, 27, 82, 38, 40};

kiosztas& Akt() {
    static kiosztas k = AlapKiosztas();
    return k;
}

}  // namespace

int JatekKod(muvelet m) { return jatek_kod[static_cast<int>(m)]; }

bool KulcsKotelezo(muvelet m) { return m == muvelet::belep || m == muvelet::vissza; }

bool kiosztas::operator==(const kiosztas& o) const {
    for (int i = 0; i < MUVELET_DB; ++i)
        if (kulcs[i] != o.kulcs[i]) return false;
    return true;
}

kiosztas AlapKiosztas() {
    kiosztas k;
    for (int i = 0; i < MUVELET_DB; ++i) k.kulcs[i] = jatek_kod[i];
    return k;
}

atkodolo::atkodolo(const kiosztas& k) {
    for (int vk = 0; vk < 256; ++vk) tabla[vk] = static_cast<unsigned char>(vk);
    // The game's own codes go dead first: with the action of 37 moved to 74, 74 gives 37, and 37
    // gives 0 unless another action is bound to it.
    for (int i = 0; i < MUVELET_DB; ++i) tabla[jatek_kod[i]] = 0;
    // Backwards, so that the first of two things on one key ends up with it.
    for (int i = MUVELET_DB - 1; i >= 0; --i) {
        const int vk = k.kulcs[i];
        if (vk > 0 && vk < 256) tabla[vk] = static_cast<unsigned char>(jatek_kod[i]);
    }
    tabla[0] = 0;
}

int atkodolo::operator()(int vk) const { return vk > 0 && vk < 256 ? tabla[vk] : 0; }

const kiosztas& AktKiosztas() { return Akt(); }

void AktKiosztasBeallit(const kiosztas& k) { Akt() = k; }
