#include "tools/adatkeszito/fenyek.h"

#include "tools/adatkeszito/rajz.h"

#include <cmath>

namespace adat {

kep Csillag() {
    return Folt(64, [](float d) {
        const float mag = std::exp(-(d / 0.09f) * (d / 0.09f));
        const float fenyudvar = 0.42f * std::exp(-(d / 0.3f) * (d / 0.3f));
        const float dereng = 0.12f * (1 - d) * (1 - d);
        return (mag + fenyudvar + dereng) * Lepcso(1.0f, 0.8f, d);
    });
}

kep Kod() {
    const int m = 256;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float u = x / m, v = y / m;
            const float d = Hossz(u - 0.5f, v - 0.5f) * 2;
            const float wx = Fbm(u * 3, v * 3, 11, 4) - 0.5f, wy = Fbm(u * 3 + 5, v * 3 + 9, 12, 4) - 0.5f;
            const float s = Fbm(u * 4 + wx * 1.6f, v * 4 + wy * 1.6f, 13, 6);
            const float forma = Lepcso(1.0f, 0.1f, d + (wx * 0.4f));
            float sur = Korlat((s - 0.3f) * 2.4f, 0.0f, 1.0f) * forma;
            sur = sur * (0.55f + 0.45f * sur);
            a = sur * 0.85f;
            const float t = Fbm(u * 6 + 3, v * 6 + 1, 14, 3);
            c = Kever(Szin(0.78f, 0.86f, 1.0f), Szin(1.0f, 0.9f, 0.95f), t);
        },
        1, true);
    return k;
}

kep Robbanas() {
    const int m = 64;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float r = m * 0.5f;
            const float d = Hossz(x - r, y - r) / r;
            const float u = std::atan2(y - r, x - r) / (2 * PI) + 0.5f;
            const float lang = Fbm(u * 7, d * 3, 51, 4, 7);
            const float hatar = 0.62f + 0.35f * lang;
            a = Lepcso(hatar, hatar * 0.35f, d) * (0.55f + 0.45f * Fbm(x / 9, y / 9, 52, 3));
            a = Korlat(a + std::exp(-(d / 0.18f) * (d / 0.18f)), 0.0f, 1.0f);
            c = Kever(Szin(1.0f, 1.0f, 0.92f), Szin(1.0f, 0.72f, 0.42f), Korlat(d * 1.3f, 0.0f, 1.0f));
        },
        2, true);
    return k;
}

kep MeteorRobbanas() {
    // A chip of rock; the explosion's colour tints it from yellow to orange.
    const int m = 32;
    kep k(m, m);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float r = m * 0.5f;
        const float u = std::atan2(y - r, x - r) / (2 * PI) + 0.5f;
        const float rr = r * (0.62f + 0.3f * Fbm(u * 5, 0.3f, 61, 2, 5));
        const float d = Hossz(x - r, y - r);
        a = Fedettseg(d - rr);
        const float fel = Korlat(0.75f - (x - r + y - r) / (2.5f * r), 0.3f, 1.0f);
        c = Szoroz(Szin(1.0f, 0.93f, 0.8f), fel * (0.8f + 0.2f * Fbm(x / 4, y / 4, 62, 2)));
    });
    return k;
}

kep Pajzs() {
    const int m = 64;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float r = m * 0.5f;
            const float d = Hossz(x - r, y - r) / r;
            const float gyuru = std::exp(-((d - 0.8f) / 0.09f) * ((d - 0.8f) / 0.09f));
            const float belso = 0.16f * Lepcso(0.9f, 0.2f, d);
            const float csillanas =
                0.5f * std::exp(-((d - 0.62f) / 0.12f) * ((d - 0.62f) / 0.12f)) *
                Korlat(((r - x) * 0.7f + (r - y) * 0.7f) / r - 0.2f, 0.0f, 1.0f);
            a = Korlat((gyuru * 0.85f + belso + csillanas) * Lepcso(1.0f, 0.94f, d), 0.0f, 1.0f);
            c = Kever(Szin(1, 1, 1), Szin(0.75f, 0.9f, 1.0f), Lepcso(0.5f, 1.0f, d));
        },
        2, true);
    return k;
}

}  // namespace adat
