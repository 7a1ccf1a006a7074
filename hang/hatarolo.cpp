#include "hang/hatarolo.h"

#include <algorithm>
#include <cmath>

hatarolo::hatarolo(int _mintaveteles, double _erosites_db)
    : erosites(std::pow(10.0, _erosites_db / 20.0)),
      elengedes(1.0 - std::exp(-1.0 / (ELENGEDES / 5.0 * std::max(1, _mintaveteles)))) {
    Torol();
}

void hatarolo::Torol() {
    kesleltet.assign(2 * ELORELATAS, 0.0);
    kert.assign(ELORELATAS, 1.0);
    simitott.assign(ELORELATAS, 1.0);
    hely = 0;
    tartott = 1.0;
    osszeg = ELORELATAS;
}

void hatarolo::Feldolgoz(float* _mintak, std::size_t _keretek) { Fut(_mintak, _keretek); }
void hatarolo::Feldolgoz(double* _mintak, std::size_t _keretek) { Fut(_mintak, _keretek); }

// The gain a frame asks for is the ceiling over its peak (1 when under). The
// least of the last ELORELATAS asks, released slowly upward, and averaged over
// ELORELATAS frames, reaches each loud frame's ask by the time that frame
// leaves the delay line: the average then runs only over values that already
// saw it.
template <typename T>
void hatarolo::Fut(T* m, std::size_t n) {
    const std::size_t L = ELORELATAS;
    for (std::size_t i = 0; i < n; ++i) {
        const double b = m[2 * i] * erosites, j = m[2 * i + 1] * erosites;
        const double csucs = std::max(std::fabs(b), std::fabs(j));
        kert[hely] = csucs > PLAFON ? PLAFON / csucs : 1.0;
        double legkisebb_kert = 1.0;
        for (const double k : kert) legkisebb_kert = std::min(legkisebb_kert, k);
        tartott = legkisebb_kert < tartott ? legkisebb_kert : tartott + (legkisebb_kert - tartott) * elengedes;
        osszeg += tartott - simitott[hely];
        simitott[hely] = tartott;
        // The frame that entered L - 1 frames ago leaves now.
        const std::size_t ki = (hely + 1) % L;
        double g = osszeg / static_cast<double>(L);
        // The running sum drifts by rounding: once round the line it is summed again.
        if (ki == 0) {
            osszeg = 0;
            for (const double s : simitott) osszeg += s;
        }
        g = std::min(g, 1.0);
        legkisebb = std::min(legkisebb, g);
        const double kb = kesleltet[2 * ki], kj = kesleltet[2 * ki + 1];
        kesleltet[2 * hely] = b;
        kesleltet[2 * hely + 1] = j;
        // What rounding leaves over the ceiling is cut: the ask is met.
        m[2 * i] = static_cast<T>(std::clamp(kb * g, -PLAFON, PLAFON));
        m[2 * i + 1] = static_cast<T>(std::clamp(kj * g, -PLAFON, PLAFON));
        hely = ki;
    }
}
