/*
 * Turns functions of position into pixels. Seeded hashes and value noise supply texture, while
 * distance functions describe shapes in pixels and Fedettseg turns such a distance into coverage.
 * Rajzol is the shared painting loop under Alakzat, Folt and Reteg: it samples a callback several
 * times per pixel and hands one averaged colour and coverage to the picture. Averages here weight
 * colour by coverage first, so empty samples do not tint the result. A veletlen moves its state
 * with each draw, so the order of draws decides the picture; Zaj and Fbm keep no state.
 */
#include "tools/adatkeszito/rajz.h"

#include <algorithm>
#include <cmath>

namespace adat {

std::uint64_t veletlen::Kov() {
    // splitmix64: small, fast and the same everywhere.
    allapot += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = allapot;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits and divides by 2^24. A float holds 24-bit integers exactly, so the largest
// result is 16777215 / 16777216 and rounding cannot push it up to 1.
float veletlen::Egyseg() { return static_cast<float>(Kov() >> 40) / 16777216.0f; }

float veletlen::Kozt(float lo, float hi) { return lo + (hi - lo) * Egyseg(); }

int veletlen::Egesz(int n) { return n <= 0 ? 0 : static_cast<int>(Kov() % static_cast<std::uint64_t>(n)); }

namespace {

// The casts make negative cells wrap as unsigned numbers instead of overflowing a signed product.
// The divisor is 2^24 - 1, so unlike Egyseg this can return exactly 1.
float Hash(int x, int y, std::uint32_t mag) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      mag * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

// In C++ the remainder of a negative number is not positive, hence the second step: Mod(-1, 6) is
// (-1 + 6) % 6 = 5.
int Mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

float Korlat(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Lepcso(float e0, float e1, float x) {
    const float t = Korlat((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Zaj(float x, float y, std::uint32_t mag, int periodus) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    float tx = x - x0, ty = y - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    int xa = x0, xb = x0 + 1, ya = y0, yb = y0 + 1;
    // Corners wrap after the fractions are taken. With a period of 6, x = 5.5 blends cells 5 and
    // 0, and so does x = -0.5, which closes the seam.
    if (periodus > 0) {
        xa = Mod(xa, periodus);
        xb = Mod(xb, periodus);
        ya = Mod(ya, periodus);
        yb = Mod(yb, periodus);
    }
    const float a = Hash(xa, ya, mag), b = Hash(xb, ya, mag);
    const float c = Hash(xa, yb, mag), d = Hash(xb, yb, mag);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, std::uint32_t mag, int oktav, int periodus) {
    float s = 0, suly = 0.5f, ossz = 0;
    for (int i = 0; i < oktav; ++i) {
        s += Zaj(x, y, mag + static_cast<std::uint32_t>(i) * 101u, periodus) * suly;
        ossz += suly;
        x *= 2;
        y *= 2;
        // The period counts cells of the current octave, so 6 cells become 12 once the coordinates
        // double. Left at 6, the finer octaves would repeat within one period of the first.
        if (periodus > 0) periodus *= 2;
        suly *= 0.5f;
    }
    return s / ossz;
}

float KorTav(float x, float y, float cx, float cy, float r) { return Hossz(x - cx, y - cy) - r; }

float SzakaszTav(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float l = dx * dx + dy * dy;
    const float t = l > 0 ? Korlat((px * dx + py * dy) / l, 0.0f, 1.0f) : 0.0f;
    return Hossz(px - dx * t, py - dy * t);
}

// The size comes from the nearest edge and the sign from counting the edges crossed by a ray to
// the right. j starts at the last corner, so the outline closes itself and either winding works.
// An empty list gives 1e30, far outside.
float SokszogTav(float x, float y, const std::vector<float>& xy) {
    const int n = static_cast<int>(xy.size() / 2);
    float d = 1e30f;
    bool belul = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        d = std::min(d, SzakaszTav(x, y, xj, yj, xi, yi));
        // Taking edges as half-open in y keeps a ray through a shared corner from being counted
        // twice where the outline passes it. Level edges fail the first test, so yj - yi is not
        // zero in the division.
        if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) belul = !belul;
    }
    return belul ? -d : d;
}

// Measures to a box shrunk by r on each side, then takes r off again, which rounds the corners.
// For the box 1..31 with r = 6 the half size is 9; at (31, 16) qx is 15 - 9 = 6, and 6 - 6 = 0
// lies on the edge.
float LekerekitettTeglalapTav(float x, float y, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return Hossz(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The angle is brought into the turn that starts at a0, so one comparison with a1 tells whether
// the arc itself or one of its ends is nearest. Expects a0 <= a1. The result is not negative; a
// caller subtracts half a thickness to get a stroke.
float IvTav(float x, float y, float cx, float cy, float r, float a0, float a1) {
    const float dx = x - cx, dy = y - cy;
    float a = std::atan2(dy, dx);
    const float ketpi = 6.2831853f;
    while (a < a0) a += ketpi;
    while (a > a0 + ketpi) a -= ketpi;
    if (a <= a1) return std::fabs(Hossz(dx, dy) - r);
    const float d0 = Hossz(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
    const float d1 = Hossz(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
    return std::min(d0, d1);
}

float Fedettseg(float d) { return Korlat(0.5f - d, 0.0f, 1.0f); }

doboz Doboz(float x0, float y0, float x1, float y1) {
    doboz d;
    d.x0 = static_cast<int>(std::floor(x0)) - 1;
    d.y0 = static_cast<int>(std::floor(y0)) - 1;
    d.x1 = static_cast<int>(std::ceil(x1)) + 1;
    d.y1 = static_cast<int>(std::ceil(y1)) + 1;
    return d;
}

// Samples sit at the centres of an n x n grid, at 0.25 and 0.75 for n = 2, so n must be at least
// 1. The box is clipped to the picture here.
void Rajzol(kep& k, const arnyalo& f, int n, bool feny, const doboz& d) {
    const float lepes = 1.0f / n;
    for (int y = std::max(0, d.y0); y < std::min(k.H(), d.y1); ++y) {
        for (int x = std::max(0, d.x0); x < std::min(k.W(), d.x1); ++x) {
            float s[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    szin c;
                    float a = 0;
                    f(x + (i + 0.5f) * lepes, y + (j + 0.5f) * lepes, c, a);
                    a = Korlat(a, 0.0f, 1.0f);
                    s[0] += c.r * a;
                    s[1] += c.g * a;
                    s[2] += c.b * a;
                    s[3] += a;
                }
            }
            if (s[3] <= 0) continue;
            // Colour is divided by the covered weight but coverage by the full sample count: with
            // 4 of 9 samples covered, the pixel gets their undimmed colour at coverage 4/9.
            const szin c = Szin(s[0] / s[3], s[1] / s[3], s[2] / s[3]);
            const float a = s[3] / (n * n);
            if (feny) {
                k.Feny(x, y, c, a);
            } else {
                k.Fest(x, y, c, a);
            }
        }
    }
}

// A sample is wholly in or out, so edge softness comes from the sample count alone: n = 3 gives
// ten levels. Reteg ramps the coverage inside each sample as well.
void Alakzat(kep& k, const std::function<float(float, float)>& tav, const szin& c, float a, int n) {
    Rajzol(
        k,
        [&](float x, float y, szin& cc, float& aa) {
            cc = c;
            aa = a * (tav(x, y) <= 0 ? 1.0f : 0.0f);
        },
        n);
}

kep Elmos(const kep& k, int r) {
    const int w = k.W(), h = k.H();
    std::vector<float> p(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const szin c = k.Szine(x, y);
            const float a = k.Fedes(x, y);
            float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
            q[0] = c.r * a;
            q[1] = c.g * a;
            q[2] = c.b * a;
            q[3] = a;
        }
    }
    std::vector<float> t(p.size());
    for (int menet = 0; menet < 3; ++menet) {
        for (int irany = 0; irany < 2; ++irany) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    float s[4] = {0, 0, 0, 0};
                    for (int d = -r; d <= r; ++d) {
                        const int xx = irany == 0 ? x + d : x, yy = irany == 0 ? y : y + d;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                        const float* q = &p[(static_cast<std::size_t>(yy) * w + xx) * 4];
                        for (int j = 0; j < 4; ++j) s[j] += q[j];
                    }
                    float* q = &t[(static_cast<std::size_t>(y) * w + x) * 4];
                    // The divisor stays the full window even where part of it was skipped beyond
                    // the border, so the outside counts as empty. With r = 2 the first pixel of a
                    // row sums 3 pixels and divides by 5.
                    for (int j = 0; j < 4; ++j) q[j] = s[j] / (2 * r + 1);
                }
            }
            // A pass reads p and writes t, so it does not read its own output; after the swap p
            // holds the newest result.
            p.swap(t);
        }
    }
    kep ki(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
            if (q[3] > 0) ki.Allit(x, y, Szin(q[0] / q[3], q[1] / q[3], q[2] / q[3]), q[3]);
        }
    }
    return ki;
}

void Rarak(kep& k, const kep& k2, float x, float y, float s, bool feny, float a) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int x1 = static_cast<int>(std::ceil(x + k2.W() * s)), y1 = static_cast<int>(std::ceil(y + k2.H() * s));
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            szin c;
            float fa = 0;
            if (s < 1.0f) {
                // Shrinking: average the covered source area.
                const int n = std::max(1, static_cast<int>(std::ceil(1.0f / s)));
                float sum[4] = {0, 0, 0, 0};
                for (int j = 0; j < n; ++j) {
                    for (int i = 0; i < n; ++i) {
                        szin cc;
                        float aa = 0;
                        // Maps the target sample back into the source. For s = 0.4, n is 3 and
                        // samples lie 1 / (3 * 0.4) = 0.83 source pixels apart, so no source pixel
                        // is stepped over.
                        k2.Mintaz((xx + (i + 0.5f) / n - x) / s, (yy + (j + 0.5f) / n - y) / s, cc, aa);
                        sum[0] += cc.r * aa;
                        sum[1] += cc.g * aa;
                        sum[2] += cc.b * aa;
                        sum[3] += aa;
                    }
                }
                if (sum[3] <= 0) continue;
                c = Szin(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3]);
                fa = sum[3] / (n * n);
            } else {
                k2.Mintaz((xx + 0.5f - x) / s, (yy + 0.5f - y) / s, c, fa);
            }
            if (feny) {
                k.Feny(xx, yy, c, fa * a);
            } else {
                k.Fest(xx, yy, c, fa * a);
            }
        }
    }
}

// Light comes from the top left, a little in front.
float Fenyesseg(float nx, float ny, float nz) {
    const float LX = -0.48f, LY = -0.58f, LZ = 0.66f;
    // The length is divided out below, so callers may tilt a normal without rescaling it; a zero
    // normal has no direction and gets no light.
    const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (l <= 0) return 0;
    return std::max(0.0f, (nx * LX + ny * LY + nz * LZ) / l);
}

kep Folt(int m, const std::function<float(float)>& profil, const szin& c) {
    kep k(m, m);
    const float r = m * 0.5f;
    Rajzol(
        k,
        [&](float x, float y, szin& cc, float& a) {
            const float d = Hossz(x - r, y - r) / r;
            cc = c;
            a = d >= 1 ? 0 : profil(d);
        },
        2, true);
    return k;
}

void Reteg(kep& k, const std::function<float(float, float)>& tav, const std::function<szin(float, float)>& szine,
           float a, const doboz& db) {
    Rajzol(k, [&](float x, float y, szin& c, float& aa) {
        const float d = tav(x, y);
        if (d > 1.0f) {
            aa = 0;
            return;
        }
        aa = Fedettseg(d) * a;
        c = szine(x, y);
    }, 3, false, db);
}

std::function<szin(float, float)> Allando(const szin& c) {
    return [c](float, float) { return c; };
}

void Csillagpor(kep& k, unsigned mag, int db, float x0, float y0, float x1, float y1, float fenyes) {
    veletlen v(mag);
    for (int i = 0; i < db; ++i) {
        // The draws per star run in a fixed order: x, y, brightness, tint. One more or one fewer
        // would move the stars that follow.
        const float x = v.Kozt(x0, x1), y = v.Kozt(y0, y1);
        const float f = v.Egyseg();
        const float meret = 0.5f + f * f * 1.3f;
        const szin c = Kever(Szin(0.7f, 0.8f, 1.0f), Szin(1.0f, 0.92f, 0.8f), v.Egyseg());
        for (int yy = static_cast<int>(y - 3); yy <= static_cast<int>(y + 3); ++yy) {
            for (int xx = static_cast<int>(x - 3); xx <= static_cast<int>(x + 3); ++xx) {
                const float d = Hossz(xx + 0.5f - x, yy + 0.5f - y) / meret;
                k.Fest(xx, yy, c, fenyes * (0.3f + 0.7f * f) * std::exp(-d * d));
            }
        }
    }
}

}  // namespace adat
