#include "tools/adatkeszito/ikon.h"

#include "tools/adatkeszito/rajz.h"

#include <cmath>

namespace adat {

kep Ikon(int m) {
    kep k(m, m);
    const float s = m / 64.0f;  // the design is laid out on 64 units
    // Night sky, darker at the top.
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        a = Fedettseg(LekerekitettTeglalapTav(x, y, 2 * s, 2 * s, 62 * s, 62 * s, 12 * s));
        c = Kever(Szin(0.03f, 0.04f, 0.14f), Szin(0.13f, 0.06f, 0.27f), y / m);
    });
    // A few stars; the same on every run.
    veletlen v(7);
    for (int i = 0; i < 14; ++i) {
        const float cx = v.Kozt(8, 56) * s, cy = v.Kozt(8, 56) * s, r = v.Kozt(0.5f, 1.1f) * s;
        Rajzol(k, [&](float x, float y, szin& c, float& a) {
            c = Szin(1, 1, 1);
            a = 0.8f * Fedettseg(KorTav(x, y, cx, cy, r));
        }, 3, false, Doboz(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1));
    }
    // The planet, lit from the upper left, in the game's cyan.
    const float px = 40 * s, py = 24 * s, pr = 15 * s;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        a = Fedettseg(KorTav(x, y, px, py, pr));
        const float fx = (x - px) / pr + 0.45f, fy = (y - py) / pr + 0.45f;
        const float feny = Korlat(1.0f - 0.55f * Hossz(fx, fy), 0.12f, 1.0f);
        const float csik = 0.08f * std::sin((y - py) / pr * 9.0f);
        c = Szoroz(Szin(0.45f + csik, 0.95f, 1.0f), feny);
    });
    // The trail: a bending stroke that fades towards its tail.
    const float ax = 10 * s, ay = 56 * s, bx = 30 * s, by = 46 * s, ex = 46 * s, ey = 46 * s;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / (n - 1);
        // A quadratic curve from the tail (t 0) to the craft (t 1).
        const float x0 = (1 - t) * (1 - t) * ax + 2 * (1 - t) * t * bx + t * t * ex;
        const float y0 = (1 - t) * (1 - t) * ay + 2 * (1 - t) * t * by + t * t * ey;
        const float r = (0.6f + 1.6f * t) * s;
        Rajzol(k, [&](float x, float y, szin& c, float& a) {
            c = Szin(0.941f, 0.941f, 0.745f);
            a = 0.25f * t * Fedettseg(KorTav(x, y, x0, y0, r));
        }, 3, false, Doboz(x0 - r - 1, y0 - r - 1, x0 + r + 1, y0 + r + 1));
    }
    // The craft: an arrowhead along the curve's last direction, with a glow.
    const float dx = ex - bx, dy = ey - by, h = Hossz(dx, dy);
    const float ux = dx / h, uy = dy / h, nx = -uy, ny = ux;
    const float cx = ex + 3 * s * ux, cy = ey + 3 * s * uy;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        c = Szin(1.0f, 0.95f, 0.6f);
        a = 0.5f * std::exp(-Hossz(x - cx, y - cy) / (3.5f * s));
    }, 3, false, Doboz(cx - 14 * s, cy - 14 * s, cx + 14 * s, cy + 14 * s));
    const std::vector<float> hegy = {cx + 7 * s * ux,           cy + 7 * s * uy,
                                     cx - 5 * s * ux + 5 * s * nx, cy - 5 * s * uy + 5 * s * ny,
                                     cx - 2 * s * ux,           cy - 2 * s * uy,
                                     cx - 5 * s * ux - 5 * s * nx, cy - 5 * s * uy - 5 * s * ny};
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        c = Szin(0.941f, 0.941f, 0.745f);
        a = Fedettseg(SokszogTav(x, y, hegy));
    });
    return k;
}

}  // namespace adat
