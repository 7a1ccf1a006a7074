#include "tools/adatkeszito/fenyek.h"

#include "tools/adatkeszito/rajz.h"

#include <cmath>
#include <vector>

namespace adat {

kep Fenypont() {
    // A trail is some forty of these laid 3 px apart at 20 x 20 and added onto
    // the screen. Added light cannot darken what lies under it, so the line gets
    // no dark rim; its contrast comes from the core instead: fully bright out to
    // 0.15 of the radius and gone at 0.4, it saturates where the segments overlap
    // into a line about 6 px wide with a steep edge, while the halo stays faint
    // enough not to lift the nebula beside it. The same point is a star (up to
    // 19 px) and a projectile (25 px).
    return Folt(64, [](float d) {
        const float mag = Lepcso(0.4f, 0.15f, d);
        const float udvar = 0.16f * std::exp(-((d - 0.22f) / 0.2f) * ((d - 0.22f) / 0.2f));
        const float dereng = 0.03f * (1 - d) * (1 - d);
        return Korlat(mag + udvar + dereng, 0.0f, 1.0f) * Lepcso(1.0f, 0.8f, d);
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
    // Fifty of these burst from one point at sizes up to 79 px, each square hung
    // from its top-left corner, added up and tinted from yellow to red as they
    // cool. Lumpy flames off the middle and sparks thrown out beyond them land in
    // different places at every size, so the burst reads as fire, not as dots.
    const int m = 64;
    const float r = m * 0.5f;
    veletlen v(53);
    struct folt {
        float x, y, r;
    };
    std::vector<folt> lang;
    for (int i = 0; i < 6; ++i) {
        const float sz = v.Kozt(0, 2 * PI), t = v.Kozt(0.1f, 0.34f);
        lang.push_back({r + std::cos(sz) * t * r, r + std::sin(sz) * t * r, r * v.Kozt(0.14f, 0.26f)});
    }
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float d = Hossz(x - r, y - r) / r;
            const float u = std::atan2(y - r, x - r) / (2 * PI) + 0.5f;
            const float hatar = 0.42f + 0.3f * Fbm(u * 6, 0.5f, 51, 3, 6);
            float tuz = Lepcso(hatar, hatar * 0.3f, d) * (0.35f + 0.65f * Fbm(x / 7, y / 7, 52, 4));
            for (const folt& f : lang) {
                const float q = Hossz(x - f.x, y - f.y) / f.r;
                tuz += 0.25f * std::exp(-q * q);
            }
            const float izzo = std::exp(-(d / 0.15f) * (d / 0.15f));
            a = Korlat(0.36f * tuz + izzo, 0.0f, 1.0f) * Lepcso(0.95f, 0.85f, d);
            const float ho = Korlat(izzo + 0.6f * tuz * (1 - d / hatar), 0.0f, 1.0f);
            c = Kever(Szin(1.0f, 0.42f, 0.12f), Szin(1.0f, 0.96f, 0.82f), ho);
        },
        2, true);
    for (int i = 0; i < 10; ++i) {
        // A spark: a short streak pointing away from the middle, brightest at its head.
        const float sz = v.Kozt(0, 2 * PI), t0 = v.Kozt(0.5f, 0.78f), hossz = v.Kozt(0.05f, 0.13f);
        const float fenye = v.Kozt(0.55f, 1.0f);
        const float ax = r + std::cos(sz) * t0 * r, ay = r + std::sin(sz) * t0 * r;
        const float bx = r + std::cos(sz) * (t0 + hossz) * r, by = r + std::sin(sz) * (t0 + hossz) * r;
        Rajzol(
            k,
            [&](float x, float y, szin& c, float& a) {
                const float d = SzakaszTav(x, y, ax, ay, bx, by);
                const float fej = Korlat(Hossz(x - ax, y - ay) / (hossz * r), 0.0f, 1.0f);
                a = fenye * (0.35f + 0.65f * fej) * Lepcso(1.3f, 0.3f, d);
                c = Szin(1.0f, 0.88f, 0.55f);
            },
            2, true, Doboz(std::min(ax, bx) - 2, std::min(ay, by) - 2, std::max(ax, bx) + 2, std::max(ay, by) + 2));
    }
    return k;
}

kep MeteorRobbanas() {
    // Drawn 0 to 9 px with the inverted blend: seen at once where it covers, and
    // as its life runs out its whole square turns opaque, so the colour fades to
    // black around the embers (black melts into space). A main ember off the middle
    // and three small ones: at every size they land elsewhere in the square, which
    // breaks up the grid the particles fly out on.
    const int m = 32;
    struct parazs {
        float x, y, r;
    };
    const parazs p[] = {{19.2f, 18.6f, 6.2f}, {8.6f, 9.6f, 2.7f}, {25.6f, 7.0f, 2.3f}, {9.6f, 25.6f, 2.1f}};
    kep k(m, m);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        a = 0;
        c = Szin(0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            const parazs& q = p[i];
            float rr = q.r;
            if (i == 0) {
                const float u = std::atan2(y - q.y, x - q.x) / (2 * PI) + 0.5f;
                rr *= 0.8f + 0.4f * Fbm(u * 5, 0.3f, 61, 2, 5);
            }
            const float d = Hossz(x - q.x, y - q.y) / rr;
            // Body and a soft glow just beyond it, both dark at their rims.
            const float test = Lepcso(1.0f, 0.75f, d), izzas = 0.55f * Lepcso(1.9f, 1.0f, d) * (d >= 1.0f ? 1.0f : 0.0f);
            const float fed = std::max(test, izzas);
            if (fed <= a) continue;
            a = fed;
            const float ho = Korlat(1.15f - d, 0.0f, 1.0f);
            c = d < 1.0f ? Kever(Szin(0.7f, 0.16f, 0.04f), Kever(Szin(1.0f, 0.62f, 0.25f), Szin(1.0f, 0.97f, 0.86f),
                                                                    Lepcso(0.45f, 0.95f, ho)),
                                 Lepcso(0.0f, 0.45f, ho))
                         : Szoroz(Szin(0.55f, 0.1f, 0.03f), Lepcso(1.9f, 1.0f, d));
        }
    });
    return k;
}

kep Pajzs() {
    // Drawn over the head of the trail, 5 px larger than the craft on every side
    // and brighter as the energy rises: a hot centre where the craft is, a thin
    // bright rim where the shield holds, a faint fill between.
    const int m = 64;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float r = m * 0.5f;
            const float d = Hossz(x - r, y - r) / r;
            const float kozep = std::exp(-(d / 0.2f) * (d / 0.2f));
            const float perem = 0.9f * std::exp(-((d - 0.8f) / 0.07f) * ((d - 0.8f) / 0.07f));
            const float kitoltes = 0.12f * Lepcso(0.85f, 0.3f, d);
            a = Korlat(kozep + perem + kitoltes, 0.0f, 1.0f) * Lepcso(1.0f, 0.93f, d);
            c = Kever(Szin(1, 1, 1), Szin(0.78f, 0.9f, 1.0f), Lepcso(0.2f, 0.7f, d));
        },
        2, true);
    return k;
}

}  // namespace adat
