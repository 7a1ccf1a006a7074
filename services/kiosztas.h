// The key layout: which physical key does each thing the game reads a key
// for. The game reads every key by the code of its default (Left 37, A 65,
// Enter 13, ...); a layout turns the physical keys into those codes.
#pragma once

#include "state/muvelet.h"

// Without a key the game cannot be played (Enter starts every round) or left
// (Escape is the way out of a round).
bool KulcsKotelezo(muvelet m);

struct kiosztas {
    // The physical key's virtual-key code for each thing, 0 for none.
    int kulcs[MUVELET_DB];
    int& operator[](muvelet m) { return kulcs[static_cast<int>(m)]; }
    int operator[](muvelet m) const { return kulcs[static_cast<int>(m)]; }
    bool operator==(const kiosztas& o) const;
    bool operator!=(const kiosztas& o) const { return !(*this == o); }
};

// Every key where the game reads it.
kiosztas AlapKiosztas();

// Physical key -> the code the game reads. A key bound to a thing gives that
// thing's code; a default key whose thing has moved elsewhere gives 0 (the key
// is dropped: it no longer does what it did); every other key passes as it is.
// So with the default layout every key passes unchanged. Where two things
// share a key (a layout the settings never make), the first in muvelet order
// has it.
class atkodolo {
public:
    explicit atkodolo(const kiosztas& k);
    // 0 for a code outside 1..255 too.
    int operator()(int vk) const;

private:
    unsigned char tabla[256];
};

// The layout in use: set by the start-up, the default until then. Setting it
// names the moved keys for the game's texts (KulcsFelirat).
const kiosztas& AktKiosztas();
void AktKiosztasBeallit(const kiosztas& k);
