/*
 * Draws its numbers from one ring of 34 words, which VeletlenAllapot makes on first use, seeded
 * with 1. Vet refills the ring and runs it in; Kovetkezo then moves it one word per number.
 */
#include "core/veletlen.h"

namespace {

std::uint32_t Kovetkezo(veletlen_allapot& a) {
    // r holds the last 34 words in a ring; i is the oldest.
    const std::uint32_t uj = a.r[(a.i + 34 - 31) % 34] + a.r[(a.i + 34 - 3) % 34];
    // The sum replaces the oldest word: at i = 0 it adds r[3] and r[31] into r[0].
    a.r[a.i] = uj;
    a.i = (a.i + 1) % 34;
    return uj >> 1;
}

void Vet(veletlen_allapot& a, unsigned mag) {
    std::int32_t w = static_cast<std::int32_t>(mag == 0 ? 1 : mag);
    a.r[0] = static_cast<std::uint32_t>(w);
    for (int k = 1; k < 31; ++k) {
        // 16807 * w mod (2^31 - 1) without overflow (Schrage's method).
        const std::int32_t hi = w / 127773, lo = w % 127773;
        w = 16807 * lo - 2836 * hi;
        // The difference can fall below zero; adding the modulus brings it back into range.
        if (w < 0) w += 2147483647;
        a.r[k] = static_cast<std::uint32_t>(w);
    }
    for (int k = 31; k < 34; ++k) a.r[k] = a.r[k - 31];
    a.i = 0;
    for (int k = 0; k < 310; ++k) Kovetkezo(a);
}

veletlen_allapot Kezdo() {
    veletlen_allapot a;
    Vet(a, 1);
    return a;
}

}  // namespace

veletlen_allapot& VeletlenAllapot() {
    static veletlen_allapot a = Kezdo();
    return a;
}

void VeletlenVet(unsigned mag) { Vet(VeletlenAllapot(), mag); }

int Veletlen() { return static_cast<int>(Kovetkezo(VeletlenAllapot())); }
