// The C library's rand and srand on Windows, with the sequence of the GNU C
// library: the game seeds from the clock, and a script gives both builds the
// same clock, so a replay plays the same game on Windows as on Linux only if
// both draw the same numbers. Microsoft's rand is another generator.
#include <cstdint>
#include <cstdlib>

namespace {

// The additive feedback generator r[i] = r[i - 3] + r[i - 31], its 34 words of
// state seeded by the minimal standard generator, the first 310 outputs thrown
// away; each result is the word shifted right by one.
struct gnu_rand {
    std::uint32_t r[34];
    int i = 0;

    void Vet(unsigned mag) {
        std::int32_t w = static_cast<std::int32_t>(mag == 0 ? 1 : mag);
        r[0] = static_cast<std::uint32_t>(w);
        for (int k = 1; k < 31; ++k) {
            // 16807 * w mod (2^31 - 1) without overflow (Schrage's method).
            const std::int32_t hi = w / 127773, lo = w % 127773;
            w = 16807 * lo - 2836 * hi;
            if (w < 0) w += 2147483647;
            r[k] = static_cast<std::uint32_t>(w);
        }
        for (int k = 31; k < 34; ++k) r[k] = r[k - 31];
        i = 0;
        for (int k = 0; k < 310; ++k) Kovetkezo();
    }

    std::uint32_t Kovetkezo() {
        // r holds the last 34 words in a ring; i is the oldest.
        const std::uint32_t uj = r[(i + 34 - 31) % 34] + r[(i + 34 - 3) % 34];
        r[i] = uj;
        i = (i + 1) % 34;
        return uj >> 1;
    }

    gnu_rand() { Vet(1); }
};

gnu_rand& Allapot() {
    static gnu_rand g;
    return g;
}

}  // namespace

extern "C" void srand(unsigned mag) { Allapot().Vet(mag); }
extern "C" int rand(void) { return static_cast<int>(Allapot().Kovetkezo()); }
