/*
 * Paints the textures in memory and gathers them in one table. A painter makes a kep, lays layers
 * on it from back to front and returns it; Kesz joins it with a blend mode, used size and tint,
 * and Texturak stores it in the slot of its TX_ constant. Rgba turns an entry into bytes with
 * those settings. Later layers cover earlier ones, so the order of calls inside a painter is the
 * stacking order. Noise and stars use fixed seeds, which keeps these pictures the same from run to
 * run.
 */
#include "tools/adatkeszito/texturak.h"

#include "render/textura_index.h"
#include "tools/adatkeszito/fenyek.h"
#include "tools/adatkeszito/logok.h"
#include "tools/adatkeszito/rajz.h"

#include <cmath>

namespace adat {

namespace {

// ew and eh tell how much of a larger picture is in use, counted from the top-left corner, such as
// 433 x 256 of the 512 x 256 message window. Left out, they are stored as 0.
textura Kesz(kep k, keveres kev, const char* nev, int ew = 0, int eh = 0, szin arny = Szin(1, 1, 1)) {
    textura t;
    t.k = std::move(k);
    t.kev = kev;
    t.ew = ew;
    t.eh = eh;
    t.arnyalat = arny;
    t.nev = nev;
    return t;
}

}  // namespace

// ---- sprites of the playfield ---------------------------------------------

kep MeteorKep(int m, unsigned mag) {
    kep k(m, m);
    veletlen v(mag);
    struct kr {
        float x, y, r;
    };
    std::vector<kr> krater;
    const float R = m * 0.40f, cx = m * 0.5f, cy = m * 0.5f;
    for (int i = 0; i < 6; ++i) {
        // The square root spreads crater centres evenly over the disc, since area grows with the
        // square of the radius. The factor 0.72 keeps the centres away from the rim.
        const float sz = v.Kozt(0, 2 * PI), t = std::sqrt(v.Egyseg()) * 0.72f;
        // Crater 0 has a fixed size of 0.34 R and draws no number for it, so the rock has one
        // large crater whatever the seed.
        const float meret = i == 0 ? 0.34f : v.Kozt(0.08f, 0.2f);
        krater.push_back({cx + std::cos(sz) * t * R, cy + std::sin(sz) * t * R, R * meret});
    }
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float dx = x - cx, dy = y - cy;
        // The angle becomes 0..1 round the rock. Six noise cells with a period of 6 make the
        // outline meet itself where atan2 jumps from PI to -PI.
        const float u = std::atan2(dy, dx) / (2 * PI) + 0.5f;
        // The noise shifts the radius by at most 16 percent. The largest is 0.40 * 1.16 = 0.464 of
        // m, still inside the half width of 0.5.
        const float rr = R * (1.0f + 0.32f * (Fbm(u * 6, 0.5f, mag, 3, 6) - 0.5f));
        const float tav = Hossz(dx, dy) - rr;
        a = Fedettseg(tav * 1.0f);
        if (a <= 0) return;
        // Samples on the soft edge lie slightly outside the outline, where 1 - d * d would turn
        // negative; the cap keeps the square root real.
        const float d = Korlat(Hossz(dx, dy) / rr, 0.0f, 0.999f);
        float nx = dx / rr, ny = dy / rr, nz = std::sqrt(1 - d * d);
        float sotet = 1.0f;
        for (const kr& q : krater) {
            const float ox = (x - q.x) / q.r, oy = (y - q.y) / q.r;
            const float qd = Hossz(ox, oy);
            if (qd < 1.0f) {
                // Inside a crater the normal leans towards its centre, as in a bowl, and
                // overlapping craters add up. The result is no longer of unit length, which
                // Fenyesseg divides out.
                nx -= ox * 0.55f;
                ny -= oy * 0.55f;
                sotet *= 0.88f;
            } else if (qd < 1.35f) {
                // The ring up to 1.35 radii leans outwards like a raised lip. p falls from 1 at
                // the crater's edge to 0 at 1.35, so the lip runs out smoothly.
                const float p = 1 - (qd - 1) / 0.35f;
                nx += ox / qd * 0.5f * p;
                ny += oy / qd * 0.5f * p;
            }
        }
        const float fel = Fenyesseg(nx, ny, nz);
        const float zaj = Fbm(x / m * 9, y / m * 9, mag + 7, 4);
        const szin alap = Kever(Szin(0.42f, 0.36f, 0.31f), Szin(0.66f, 0.6f, 0.53f), zaj);
        c = Szoroz(alap, (0.16f + 1.05f * fel) * sotet);
        // A cold rim light from the far side separates the rock from dark space.
        const float perem = std::pow(Korlat(d, 0.0f, 1.0f), 6.0f) * std::max(0.0f, (nx * 0.6f + ny * 0.7f));
        c = Kever(c, Szin(0.55f, 0.65f, 0.85f), Korlat(perem * 0.5f, 0.0f, 0.5f));
    });
    return k;
}

// Light, cloud bands and the darker limb go into the coverage while the colour stays near white.
// The picture is painted as light and listed as additive in Texturak, so its night side is faint,
// not black.
kep BolygoKep(int m) {
    kep k(m, m);
    const float R = m * 0.47f, c0 = m * 0.5f;
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float dx = (x - c0) / R, dy = (y - c0) / R;
            const float d = Hossz(dx, dy);
            // d is in planet radii; multiplying by R brings it back to pixels, the unit Fedettseg
            // expects. Without that the soft edge would be R pixels wide.
            const float fed = Fedettseg((d - 1) * R);
            if (fed <= 0) {
                a = 0;
                return;
            }
            // Keeps the root below real for the edge samples just outside the disc, where d passes
            // 1.
            const float dd = std::min(d, 0.999f);
            const float nz = std::sqrt(1 - dd * dd);
            const float fel = Fenyesseg(dx, dy, nz);
            // Bands across the latitude, bent a little by turbulence.
            const float lat = dy + 0.08f * (Fbm(dx * 3, dy * 3, 41, 3) - 0.5f);
            // The first coordinate is constant, so the noise varies with latitude and forms
            // stripes; 0.3 * dx makes them slope slightly.
            const float csik = Fbm(2.0f, lat * 7.0f + 0.3f * dx, 42, 4);
            const float perem = 0.55f + 0.45f * nz;
            a = fed * Korlat((0.16f + 0.9f * fel) * (0.72f + 0.45f * csik) * perem, 0.0f, 0.96f);
            c = Kever(Szin(1.0f, 0.94f, 0.86f), Szin(0.86f, 0.94f, 1.0f), csik);
        },
        2, true);
    return k;
}

namespace {

kep BolygoKulso() {
    const int m = 128;
    kep k(m, m);
    // The layer is stretched over 1.23 times the planet from its top-left corner,
    // so the planet's centre falls at 0.5 / 1.23 of the picture.
    const float c0 = m * (0.5f / 1.23f), R = m * (0.5f / 1.23f);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float d = Hossz(x - c0, y - c0) / R;
            // The main picture's limb lies at 0.94 of this radius: the glow hugs it and
            // is gone before the picture's edge, so nothing is cut at the top or left.
            const float szel = Lepcso(1.0f, 0.97f, d);
            // A veil of at most 0.04 plus a narrow ring centred on d = 0.925. At d = 1 the ring
            // has dropped to 0.85 * exp(-2.78), about 0.05, and szel brings that to 0.
            const float v = 0.04f * Lepcso(1.0f, 0.5f, d) + 0.85f * std::exp(-((d - 0.925f) / 0.045f) * ((d - 0.925f) / 0.045f));
            // Brighter towards the upper left, the side Fenyesseg lights from. The factor runs
            // from 0.55 to 1, so the far side keeps some glow.
            const float oldal = 0.55f + 0.45f * Korlat(((c0 - x) * 0.6f + (c0 - y) * 0.8f) / R + 0.5f, 0.0f, 1.0f);
            a = v * szel * oldal;
            c = Szin(0.92f, 0.96f, 1.0f);
        },
        2, true);
    return k;
}

// ---- items -----------------------------------------------------------------

std::vector<float> Villam(float cx, float cy, float s) {
    // A lightning bolt in a unit box centred on (cx, cy), scaled by s.
    const float p[] = {0.12f, -0.5f, -0.28f, 0.06f, -0.02f, 0.06f, -0.14f, 0.5f, 0.28f, -0.1f, 0.02f, -0.1f};
    // The six corners come out as x, y pairs in outline order, the layout SokszogTav reads. The
    // bolt is s tall and 0.56 s wide.
    std::vector<float> v;
    for (int i = 0; i < 12; i += 2) {
        v.push_back(cx + p[i] * s);
        v.push_back(cy + p[i + 1] * s);
    }
    return v;
}

kep Energia() {
    const int m = 64;
    kep k(m, m);
    const float c0 = m * 0.5f, R = m * 0.36f;
    // Glow, then the orb, then the bolt with a dark edge.
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float d = Hossz(x - c0, y - c0) / (m * 0.5f);
        c = Szin(0.3f, 0.8f, 1.0f);
        // Full strength up to 0.55 of the half width, then down to 0 at the picture's edge, so the
        // square border does not show.
        a = 0.55f * Lepcso(1.0f, 0.55f, d);
    });
    Reteg(
        k, [&](float x, float y) { return KorTav(x, y, c0, c0, R); },
        [&](float x, float y) {
            const float dx = (x - c0) / R, dy = (y - c0) / R;
            const float d = Korlat(Hossz(dx, dy), 0.0f, 1.0f);
            // The 0.98 leaves the normal a little depth at the rim: at d = 1 it is sqrt(0.02),
            // about 0.14.
            const float fel = Fenyesseg(dx, dy, std::sqrt(1.0f - d * d * 0.98f));
            szin s = Kever(Szin(0.05f, 0.25f, 0.7f), Szin(0.35f, 0.9f, 1.0f), fel);
            // Adds a highlight where the light passes 0.85: at 0.95 the blend factor is 0.5.
            return Kever(s, Szin(1, 1, 1), Korlat((fel - 0.85f) * 5, 0.0f, 1.0f));
        });
    const std::vector<float> v = Villam(c0, c0, m * 0.56f);
    // Taking 1.6 off the distance grows the bolt by 1.6 pixels on each side. The same bolt is laid
    // over it unchanged, so just a dark rim is left showing.
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, v) - 1.6f; }, Allando(Szin(0.02f, 0.1f, 0.3f)));
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, v); }, Allando(Szin(1.0f, 0.98f, 0.7f)));
    return k;
}

kep NagyEnergia() {
    const int m = 64;
    kep k(m, m);
    const float c0 = m * 0.5f;
    std::vector<float> hat;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts corners at 90 and 270 degrees, so the hexagon stands on a
        // point.
        const float sz = PI / 6 + i * PI / 3;
        hat.push_back(c0 + std::cos(sz) * m * 0.42f);
        hat.push_back(c0 + std::sin(sz) * m * 0.42f);
    }
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float d = Hossz(x - c0, y - c0) / (m * 0.5f);
        c = Szin(1.0f, 0.85f, 0.3f);
        a = 0.5f * Lepcso(1.0f, 0.6f, d);
    });
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, hat) - 1.5f; }, Allando(Szin(0.25f, 0.12f, 0.0f)));
    Reteg(
        k, [&](float x, float y) { return SokszogTav(x, y, hat); },
        [&](float x, float y) {
            // Facets: the six triangles around the centre catch the light differently.
            const float sz = std::atan2(y - c0, x - c0);
            // Numbers the 60-degree sectors 0 to 5 from the left. An angle of exactly PI gives 6,
            // which the cosine below lights the same as 0.
            const int lap = static_cast<int>(std::floor((sz + PI) / (PI / 3)));
            const float fel = 0.55f + 0.45f * std::cos(lap * PI / 3 + 0.9f);
            const float d = Hossz(x - c0, y - c0) / (m * 0.42f);
            const szin s = Kever(Szin(0.75f, 0.38f, 0.02f), Szin(1.0f, 0.86f, 0.3f), fel);
            return Kever(s, Szin(1.0f, 0.97f, 0.8f), Lepcso(0.5f, 0.0f, d) * 0.6f);
        });
    const std::vector<float> v = Villam(c0, c0, m * 0.62f);
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, v) - 1.8f; }, Allando(Szin(0.3f, 0.1f, 0.0f)));
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, v); }, Allando(Szin(1, 1, 1)));
    return k;
}

// A round badge of the special items: glow, metal rim, coloured face, white sign.
kep Jelveny(const szin& arc, const std::function<float(float, float)>& jel) {
    // jel is a signed distance in pixels of this fixed 64 x 64 picture, so the signs place
    // themselves round (32, 32). Changing m would not move or scale them.
    const int m = 64;
    kep k(m, m);
    const float c0 = m * 0.5f, R = m * 0.4f;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float d = Hossz(x - c0, y - c0) / (m * 0.5f);
        c = Kever(arc, Szin(1, 1, 1), 0.3f);
        a = 0.5f * Lepcso(1.0f, 0.7f, d);
    });
    Reteg(
        k, [&](float x, float y) { return KorTav(x, y, c0, c0, R + 3); },
        [&](float x, float y) {
            // Runs from bright at the upper left to dark at the lower right, so the rim looks lit
            // from the same side as the other sprites.
            const float t = Korlat(0.5f + ((c0 - x) + (c0 - y)) / (4 * R), 0.0f, 1.0f);
            return Kever(Szin(0.35f, 0.37f, 0.42f), Szin(0.95f, 0.96f, 1.0f), t);
        });
    Reteg(
        k, [&](float x, float y) { return KorTav(x, y, c0, c0, R); },
        [&](float x, float y) {
            const float dx = (x - c0) / R, dy = (y - c0) / R;
            const float t = Korlat(0.55f - (dx + dy) * 0.35f, 0.0f, 1.0f);
            return Kever(Szoroz(arc, 0.55f), Kever(arc, Szin(1, 1, 1), 0.25f), t);
        });
    // The sign is painted twice, first 2 pixels fatter in near black and then in white, so it
    // stays readable on any face colour.
    Reteg(k, [&](float x, float y) { return jel(x, y) - 2.0f; }, Allando(Szin(0.05f, 0.05f, 0.08f)), 0.85f);
    Reteg(k, jel, Allando(Szin(1, 1, 1)));
    return k;
}

// Two strokes meet at the tip, and taking 0.1 s off the distance gives them thickness: 3 pixels to
// each side at s = 30. irany flips x offsets and leaves y alone. The smaller of two distances is
// the union of the shapes.
float Chevron(float x, float y, float cx, float cy, float s, float irany) {
    // An arrowhead pointing right (irany 1) or left (-1), stroke 0.12 s.
    const float hx = cx + 0.22f * s * irany;
    return std::min(SzakaszTav(x, y, cx - 0.18f * s * irany, cy - 0.32f * s, hx, cy),
                    SzakaszTav(x, y, cx - 0.18f * s * irany, cy + 0.32f * s, hx, cy)) -
           0.1f * s;
}

float IvNyil(float x, float y, float c0, float r, float a0, float a1, float vastag) {
    // A clockwise arc with an arrowhead at its end.
    const float iv = IvTav(x, y, c0, c0, r, a0, a1) - vastag;
    const float ex = c0 + r * std::cos(a1), ey = c0 + r * std::sin(a1);
    const float tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
    const float nx = std::cos(a1), ny = std::sin(a1);
    // The head grows with the stroke: vastag 2.6 gives h = 8.84, a base 17.7 pixels wide across an
    // arc 5.2 pixels thick. The arc's end lies under the middle of that base.
    const float h = vastag * 3.4f;
    const std::vector<float> fej = {ex + tx * h * 1.1f, ey + ty * h * 1.1f,  ex + nx * h, ey + ny * h,
                                    ex - nx * h,        ey - ny * h};
    return std::min(iv, SokszogTav(x, y, fej));
}

// Without fuggoleges the upright bar is left out and the sign becomes a minus, which Szukebb uses.
// s is the arm's length, and 0.3 s its half thickness.
float Plusz(float x, float y, float cx, float cy, float s, bool fuggoleges) {
    float d = SzakaszTav(x, y, cx - s, cy, cx + s, cy) - s * 0.3f;
    if (fuggoleges) d = std::min(d, SzakaszTav(x, y, cx, cy - s, cx, cy + s) - s * 0.3f);
    return d;
}

kep Lassabb() {
    return Jelveny(Szin(0.95f, 0.45f, 0.1f), [](float x, float y) {
        // The tips reach 6.6 pixels from the given x but the tails only 5.4, so centres 27 and 39
        // place the pair from 20.4 to 44.4, close to the middle at 32.
        return std::min(Chevron(x, y, 27, 32, 30, -1), Chevron(x, y, 39, 32, 30, -1));
    });
}

kep Gyorsabb() {
    return Jelveny(Szin(0.2f, 0.8f, 0.25f), [](float x, float y) {
        // The mirror of Lassabb about x = 32: 64 - 39 = 25 and 64 - 27 = 37.
        return std::min(Chevron(x, y, 25, 32, 30, 1), Chevron(x, y, 37, 32, 30, 1));
    });
}

kep Elet() {
    return Jelveny(Szin(0.9f, 0.12f, 0.2f), [](float x, float y) {
        // A heart: two circles over a triangle.
        const float cx = 32, cy = 31, s = 11.5f;
        float d = std::min(KorTav(x, y, cx - s * 0.5f, cy - s * 0.25f, s * 0.56f),
                           KorTav(x, y, cx + s * 0.5f, cy - s * 0.25f, s * 0.56f));
        // The triangle's top edge lies inside the lower part of both circles, so the union has no
        // gap between them.
        const std::vector<float> tri = {cx - s * 1.02f, cy - s * 0.05f, cx + s * 1.02f, cy - s * 0.05f, cx,
                                        cy + s * 1.05f};
        return std::min(d, SokszogTav(x, y, tri));
    });
}

kep Szelesebb() {
    return Jelveny(Szin(0.55f, 0.25f, 0.9f), [](float x, float y) {
        // The arc sweeps 243 degrees, from -171 to 72, against 108 degrees in Szukebb, so the two
        // signs differ in their arrows as well as in plus and minus.
        return std::min(IvNyil(x, y, 32, 16.5f, -PI * 0.95f, PI * 0.4f, 2.6f), Plusz(x, y, 32, 32, 4.5f, true));
    });
}

kep Szukebb() {
    return Jelveny(Szin(0.1f, 0.7f, 0.75f), [](float x, float y) {
        return std::min(IvNyil(x, y, 32, 15, -PI * 0.85f, -PI * 0.25f, 2.6f), Plusz(x, y, 32, 35, 5.5f, false));
    });
}

// ---- gauges ----------------------------------------------------------------

kep KijelzoKeret() {
    kep k(256, 16);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const bool szel = x < 3 || x > 253 || y < 2.5f || y > 13.5f;
        const float fok = 0.30f + 0.1f * (1 - y / 16);
        float v = szel ? 0.85f : fok;
        if (!szel && std::fabs(x - 128) < 1.5f) v = 0.65f;  // half way: where the shield starts
        // Painted in greys; the red is the tint that Texturak stores with the entry. The fill is
        // made the same way.
        c = Szin(v, v, v);
        a = 1;
    });
    return k;
}

kep KijelzoToltes() {
    kep k(256, 16);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float t = y / 16;
        // A soft highlight 30 percent down the bar, where v peaks at 0.62 + 0.38 = 1. The steps
        // below darken the underside and the long edges.
        float v = 0.62f + 0.38f * std::exp(-((t - 0.3f) / 0.18f) * ((t - 0.3f) / 0.18f));
        if (t > 0.75f) v *= 0.82f;
        if (y < 1.5f || y > 14.5f) v *= 0.7f;
        // Lifts the right end so the tip of the fill stands out. The cap is needed because v can
        // already be close to 1 in the highlight.
        if (x > 250) v = std::min(1.0f, v + 0.2f);
        c = Szin(v, v, v);
        a = 1;
    });
    return k;
}

// ---- menu, windows and selector -------------------------------------------

kep KisHatter() {
    const int m = 256;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float u = x / m, v = y / m;
            const float kod = Fbm(u * 3, v * 3, 71, 5);
            c = Kever(Szin(0.02f, 0.03f, 0.08f), Szin(0.08f, 0.07f, 0.2f), kod * (1 - v * 0.5f));
            // A faint grid gives the box depth.
            const float gx = std::fabs(std::fmod(x, 32.0f) - 16.0f), gy = std::fabs(std::fmod(y, 32.0f) - 16.0f);
            // gx and gy reach 16 at multiples of 32, so lines fall there and fade within 0.8
            // pixels to each side.
            const float racs = std::max(Lepcso(15.2f, 16.0f, gx), Lepcso(15.2f, 16.0f, gy));
            c = Kever(c, Szin(0.15f, 0.25f, 0.45f), racs * 0.35f);
            a = 1;
        },
        1);
    // A star reaches 3 pixels from its centre, so an inset of 8 keeps the stars clear of the
    // 5-pixel frame painted next.
    Csillagpor(k, 72, 60, 8, 8, m - 8, m - 8, 0.7f);
    // The frame: a bevelled metal border with bright corners.
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float szel = std::min(std::min(x, y), std::min(m - x, m - y));
        if (szel > 5) {
            a = 0;
            return;
        }
        // Amounts to x + y < m, the half above the diagonal. It gets the light tone and the other
        // half the dark one, which makes the border look raised.
        const bool felso = (x + y) < (2 * m - x - y);
        const float t = szel / 5;
        c = Kever(felso ? Szin(0.75f, 0.82f, 0.95f) : Szin(0.3f, 0.34f, 0.45f), Szin(0.12f, 0.14f, 0.22f),
                  Lepcso(0.35f, 1.0f, t));
        // Both coordinates must be within 26 pixels of a side, so the tint marks the corners and
        // not the whole border.
        const bool sarok = (x < 26 || x > m - 26) && (y < 26 || y > m - 26);
        if (sarok) c = Kever(c, Szin(0.45f, 0.85f, 1.0f), 0.55f);
        a = 1;
    });
    return k;
}

kep Kurzor() {
    kep k(32, 32);
    // Tip on the top-left pixel: the cursor's position is the point it picks.
    const std::vector<float> p = {0.3f, 0.3f, 0.3f, 25.5f, 6.5f, 20.0f, 10.8f, 29.5f,
                                  15.0f, 27.6f, 10.8f, 18.6f, 19.0f, 18.6f};
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, p) - 1.2f; }, Allando(Szin(0.02f, 0.04f, 0.1f)));
    // The dark shape below is grown by 1.2 and this one shrunk by 0.6, which leaves an outline 1.8
    // pixels wide.
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, p) + 0.6f; },
          [](float x, float y) { return Kever(Szin(1, 1, 1), Szin(0.55f, 0.8f, 1.0f), Korlat((x + y) / 36, 0, 1)); });
    return k;
}

kep Csik() {
    kep k(512, 4);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float u = x / 512;
        // Rises over the first 8 percent of the width and falls from 55 percent on, reaching 0 at
        // both ends so the line has no hard stop.
        const float vege = Lepcso(0.0f, 0.08f, u) * Lepcso(1.0f, 0.55f, u);
        // Full within 0.6 pixels of the middle line y = 2, then down to 0 at the top and bottom
        // edges: (2 - 0.6) / 1.4 = 1.
        const float kozep = 1.0f - std::max(0.0f, std::fabs(y - 2.0f) - 0.6f) / 1.4f;
        c = Kever(Szin(0.35f, 0.7f, 1.0f), Szin(0.95f, 0.98f, 1.0f), kozep * vege);
        a = vege * (0.6f + 0.4f * kozep);
    });
    return k;
}

kep Ablak(int ew) {
    kep k(512, 256);
    const float w = static_cast<float>(ew), h = 256;
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            // Columns from ew on stay clear. The frame is measured against w, not the 512 of the
            // picture, so ew must be the width that Texturak records.
            if (x >= w) {
                a = 0;
                return;
            }
            const float v = y / h;
            const float kod = Fbm(x / 90, y / 90, 81, 4);
            c = Kever(Szin(0.09f, 0.12f, 0.26f), Szin(0.03f, 0.04f, 0.1f), v);
            c = Kever(c, Szin(0.16f, 0.12f, 0.3f), kod * 0.5f);
            // Opaque to the rim: nothing of the round shows through the text.
            a = 1;
            const float szel = std::min(std::min(x, y), std::min(w - x, h - y));
            if (szel < 3) {
                c = Szin(0.55f, 0.72f, 1.0f);
            } else if (szel < 6) {
                c = Kever(c, Szin(0.2f, 0.3f, 0.55f), 0.6f);
            }
            // A brighter band behind the heading line.
            const float fej = std::exp(-((y - 44) / 22) * ((y - 44) / 22));
            // The band is centred on y = 44 and fades over about 22 pixels each way. The test
            // keeps it off the rim, whose colours are already set.
            if (szel >= 6) c = Kever(c, Szin(0.16f, 0.24f, 0.48f), fej * 0.5f);
        },
        1);
    Csillagpor(k, 82, 70, 10, 10, w - 10, h - 10, 0.35f);
    return k;
}

kep Gomb(bool fel) {
    kep k(32, 32);
    Reteg(
        k, [](float x, float y) { return LekerekitettTeglalapTav(x, y, 1, 1, 31, 31, 6); },
        [](float x, float y) {
            return Kever(Szin(0.35f, 0.45f, 0.7f), Szin(0.12f, 0.16f, 0.32f), Korlat((x + y) / 60, 0.0f, 1.0f));
        });
    // The face is inset by 2 pixels on each side, so a ring of the lighter plate below remains as
    // a bevel.
    Reteg(k, [](float x, float y) { return LekerekitettTeglalapTav(x, y, 3, 3, 29, 29, 5); },
          [](float, float y) { return Kever(Szin(0.16f, 0.22f, 0.42f), Szin(0.08f, 0.1f, 0.2f), y / 32); });
    // Corners in pixels of the 32 x 32 button. The down arrow is the up arrow mirrored about y =
    // 16: the tip goes from 8 to 24 and the base from 22 to 10.
    std::vector<float> h = fel ? std::vector<float>{16, 8, 25, 22, 7, 22} : std::vector<float>{16, 24, 25, 10, 7, 10};
    Reteg(k, [&](float x, float y) { return SokszogTav(x, y, h); },
          [](float, float y) { return Kever(Szin(1, 1, 1), Szin(0.55f, 0.82f, 1.0f), y / 32); });
    return k;
}

kep Sav(int ew) {
    kep k(32, 512);
    const float w = static_cast<float>(ew);
    Reteg(
        k, [&](float x, float y) { return LekerekitettTeglalapTav(x, y, 2, 0, w - 2, 512, 3); },
        [&](float x, float) {
            const float t = x / w;
            return Kever(Szin(0.05f, 0.06f, 0.14f), Szin(0.25f, 0.32f, 0.55f), Lepcso(0.6f, 1.0f, t));
        });
    // A groove 3 pixels wide in the middle of the used width, not of the 32-pixel picture: for ew
    // = 25 it runs from x = 11 to 14.
    Reteg(k, [&](float x, float y) { return LekerekitettTeglalapTav(x, y, w * 0.5f - 1.5f, 6, w * 0.5f + 1.5f, 506, 1.5f); },
          Allando(Szin(0.3f, 0.55f, 0.9f)), 0.7f);
    return k;
}

kep XKep(int ew, int eh) {
    kep k(256, 256);
    const float w = static_cast<float>(ew), h = static_cast<float>(eh);
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float dx = std::min(x, w - x), dy = std::min(y, h - y);
        const float szel = std::min(dx, dy);
        const bool sarok = dx < 40 && dy < 40;
        a = 0;
        // Must come before the frame tests: beyond the used area dx or dy is negative, which would
        // pass as szel < 2 and paint the unused part. a is already 0 here.
        if (x >= w || y >= h) return;
        // Corner brackets 4 pixels thick and 40 long; elsewhere a thinner line at coverage 0.6
        // joins them.
        if (szel < 4 && sarok) {
            c = Szin(1.0f, 0.9f, 0.45f);
            a = 1;
        } else if (szel < 2) {
            c = Szin(0.9f, 0.8f, 0.4f);
            a = 0.6f;
        }
    });
    return k;
}

kep Pipa() {
    kep k(64, 64);
    Reteg(k, [](float x, float y) { return KorTav(x, y, 32, 32, 28); }, Allando(Szin(0.02f, 0.12f, 0.04f)));
    Reteg(
        k, [](float x, float y) { return KorTav(x, y, 32, 32, 25); },
        [](float x, float y) {
            return Kever(Szin(0.45f, 0.95f, 0.4f), Szin(0.08f, 0.5f, 0.15f), Korlat((x + y) / 64 - 0.3f, 0.0f, 1.0f));
        });
    auto pipa = [](float x, float y) {
        // Both strokes share the point (28, 43), so they join without a gap, and 4.2 off the
        // distance gives thick lines with round ends.
        return std::min(SzakaszTav(x, y, 18, 33, 28, 43), SzakaszTav(x, y, 28, 43, 47, 21)) - 4.2f;
    };
    Reteg(k, [&](float x, float y) { return pipa(x, y) - 1.8f; }, Allando(Szin(0.02f, 0.15f, 0.05f)), 0.8f);
    Reteg(k, pipa, Allando(Szin(1, 1, 1)));
    return k;
}

kep Feketelyuk() {
    const int m = 128;
    kep k(m, m);
    // The picture turns about 0.61 of its size from the top-left corner.
    const float c0 = m * 0.61f, R = m * 0.38f;
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float dx = x - c0, dy = y - c0;
            const float d = Hossz(dx, dy) / R;
            // Centre plus radius is 0.61 + 0.38 = 0.99 of the picture, so the disc ends just
            // before the right and bottom edges.
            if (d >= 1) {
                a = 0;
                return;
            }
            const float sz = std::atan2(dy, dx);
            // Adding the logarithm of the distance to the angle winds the noise into spiral arms.
            // The floor of 0.05 keeps the logarithm finite at the centre, and the period of 6 used
            // below closes the seam of the angle.
            const float u = sz / (2 * PI) + 0.5f + std::log(std::max(d, 0.05f)) * 0.55f;
            const float kar = Fbm(u * 6, d * 4, 91, 4, 6);
            // A ring: the first factor fades it out from 0.55 to the rim, the second opens the
            // hole between 0.32 and 0.2.
            const float korong = Lepcso(1.0f, 0.55f, d) * Lepcso(0.2f, 0.32f, d);
            const float sur = Korlat(korong * (0.35f + 1.1f * (kar - 0.3f)), 0.0f, 1.0f);
            const szin forro = Kever(Szin(1.0f, 0.95f, 0.75f), Szin(1.0f, 0.55f, 0.15f), Lepcso(0.25f, 0.6f, d));
            c = Kever(forro, Szin(0.45f, 0.1f, 0.55f), Lepcso(0.5f, 0.95f, d));
            a = sur;
            // A thin bright ring at 0.23, laid over the disc's inner edge where korong has nearly
            // gone. Below 0.05 it is too faint to matter and is skipped.
            const float foton = std::exp(-((d - 0.23f) / 0.03f) * ((d - 0.23f) / 0.03f));
            if (foton > 0.05f) {
                c = Kever(c, Szin(1.0f, 0.98f, 0.9f), foton);
                a = std::max(a, foton);
            }
            // Comes last so that the core stays black and opaque whatever the arms and the bright
            // ring put there.
            if (d < 0.21f) {
                c = Szin(0, 0, 0);
                a = 1;
            }
        },
        2);
    return k;
}

kep Sima(int m, const szin& c) {
    kep k(m, m);
    Reteg(k, [m](float x, float y) { return KorTav(x, y, m * 0.5f, m * 0.5f, m * 0.4f); }, Allando(c));
    return k;
}

}  // namespace

kep RepuloKep(int w) {
    // Drawn on a 128 x 90 design grid nose to the right, then mirrored: a flyer
    // travels and fires towards its heading + 180, so on screen the nose leads.
    const float s = w / 128.0f;
    const int h = static_cast<int>(std::lround(90 * s));
    kep k(w, w);  // square: the texture is a power of two; the picture fills the top 128 x 90
    const std::vector<float> torzs = {124, 45, 102, 36, 62, 31, 26, 34, 17, 39, 17, 51, 26, 56, 62, 59, 102, 54};
    const std::vector<float> felso = {74, 34, 46, 7, 31, 5, 33, 35};
    const std::vector<float> also = {74, 56, 46, 83, 31, 85, 33, 55};
    // Looks the point up in design units and multiplies the answer by s, so the distance is in
    // pixels again and edges keep their softness at any w.
    auto S = [s](const std::vector<float>& p, float x, float y) { return SokszogTav(x / s, y / s, p) * s; };
    // Engine flames behind the nozzles.
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float u = x / s, v = y / s;
        a = 0;
        for (float ny : {40.0f, 50.0f}) {
            const float dy = (v - ny) / 3.5f;
            if (u < 17 && u > 0) {
                // 0 at the nozzle, u = 17, and about 1 at the tail, so the flame both narrows and
                // fades. Below u = 1 the last factor turns slightly negative, and the max with a
                // keeps coverage at 0.
                const float hossz = (17 - u) / 16;
                a = std::max(a, std::exp(-dy * dy / (1 - hossz * 0.8f)) * (1 - hossz));
            }
        }
        c = Kever(Szin(1.0f, 0.95f, 0.6f), Szin(1.0f, 0.45f, 0.1f), Korlat(1 - x / (17 * s), 0.0f, 1.0f));
    });
    const float korvonal = 1.6f * s;
    // The outline grows the union of hull and wings in one go and lies beneath them, so it shows
    // round the whole silhouette and draws no line between the parts.
    Reteg(k, [&](float x, float y) { return std::min(S(torzs, x, y), std::min(S(felso, x, y), S(also, x, y))) - korvonal; },
          Allando(Szin(0.04f, 0.03f, 0.06f)));
    auto szarny = [&](float, float y) {
        const float v = y / s;
        const float el = std::fabs(v - 45) > 30 ? 1.0f : 0.0f;
        const szin alap = Kever(Szin(0.62f, 0.1f, 0.16f), Szin(0.35f, 0.04f, 0.1f), Korlat((v - 5) / 80, 0.0f, 1.0f));
        return Kever(alap, Szin(0.95f, 0.45f, 0.4f), el * 0.5f);
    };
    Reteg(k, [&](float x, float y) { return S(felso, x, y); }, szarny);
    Reteg(k, [&](float x, float y) { return S(also, x, y); }, szarny);
    Reteg(
        k, [&](float x, float y) { return S(torzs, x, y); },
        [&](float x, float y) {
            // 0 at the top of the hull, design row 31, and 1 at its bottom, row 59. The shading
            // and the stripe at half height both rest on it.
            const float v = (y / s - 31) / 28;
            const float u = x / s;
            szin c = Kever(Szin(0.85f, 0.84f, 0.92f), Szin(0.3f, 0.28f, 0.38f), Lepcso(0.0f, 1.0f, v));
            if (std::fabs(u - 60) < 0.8f || std::fabs(u - 84) < 0.8f) c = Szoroz(c, 0.6f);  // panel seams
            if (std::fabs(v - 0.5f) < 0.07f && u > 30 && u < 100) c = Kever(c, Szin(0.8f, 0.15f, 0.2f), 0.7f);
            return c;
        });
    // Cockpit glass.
    Reteg(
        k, [&](float x, float y) {
            // Scales the ellipse to a unit circle. Multiplying by the short half axis 6 turns the
            // result back into pixels: right above and below the glass, an approximation towards
            // its pointed ends.
            const float u = (x / s - 92) / 13, v = (y / s - 45) / 6;
            return (Hossz(u, v) - 1) * 6 * s;
        },
        [&](float x, float y) {
            const float t = Korlat((y / s - 39) / 12, 0.0f, 1.0f);
            szin c = Kever(Szin(0.6f, 0.95f, 1.0f), Szin(0.05f, 0.25f, 0.45f), t);
            if (Hossz(x / s - 95, y / s - 42) < 2.5f) c = Szin(1, 1, 1);
            return c;
        });
    // Nozzles and wing-tip lights.
    for (float ny : {40.0f, 50.0f}) {
        Reteg(k, [&](float x, float y) { return LekerekitettTeglalapTav(x / s, y / s, 12, ny - 3, 20, ny + 3, 1.5f) * s; },
              Allando(Szin(0.25f, 0.24f, 0.3f)));
    }
    for (float ly : {9.0f, 81.0f}) {
        Reteg(k, [&](float x, float y) { return KorTav(x / s, y / s, 40, ly, 2.2f) * s; }, Allando(Szin(1.0f, 0.35f, 0.3f)));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            // The left pixel is saved before it is overwritten, then written to the right. The
            // loop stops at w / 2, as going on would swap the columns back. Rows from h down hold
            // no picture and are left alone.
            const szin c = k.Szine(x, y);
            const float a = k.Fedes(x, y);
            k.Allit(x, y, k.Szine(w - 1 - x, y), k.Fedes(w - 1 - x, y));
            k.Allit(w - 1 - x, y, c, a);
        }
    return k;
}

// Draws the characters into a 16 x 16 grid indexed by code. White is written throughout, so
// coverage alone carries the letters. With cella = 32 the picture is 512 x 512 and the letters
// have size 28.
kep BetuKep(betutipus& mono, int cella) {
    const int m = cella * 16;
    kep racs(m, m);
    const int meret = cella * 7 / 8;  // advance about 0.53 of a cell, as most callers space their text
    for (unsigned c = 32; c < 256; ++c) {
        if (c >= 127 && c < 160) continue;  // control codes; 160 to 255 are Latin-1
        // Each glyph is drawn into its own cell so that a tall accent cannot reach the neighbour.
        kep egy(cella, cella);
        mono.Jel(egy, c, cella * 0.5f, cella * 0.75f, meret, Szin(1, 1, 1));
        // The column is the code's remainder by 16 and the row its quotient: code 65 goes to
        // column 1, row 4, which is x0 = 32, y0 = 128 for cells of 32.
        const int x0 = static_cast<int>(c % 16) * cella, y0 = static_cast<int>(c / 16) * cella;
        for (int y = 0; y < cella; ++y)
            for (int x = 0; x < cella; ++x) racs.Allit(x0 + x, y0 + y, Szin(1, 1, 1), egy.Fedes(x, y));
    }
    // The ordinary grid mirrored top to bottom: the text drawing maps a cell's
    // bottom edge to the top of the character.
    kep k(m, m);
    // Flips the order of rows and the letters themselves: at 512 pixels, rows 128 to 159 end up at
    // 383 down to 352.
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < m; ++x) k.Allit(x, m - 1 - y, Szin(1, 1, 1), racs.Fedes(x, y));
    return k;
}

std::vector<std::uint8_t> Rgba(const textura& t) { return t.k.Rgba(t.kev, t.ew, t.eh, t.sotet_szegely); }

// Slots are reached by constant, so most lines may change places. The exception is sotet_szegely:
// it must be set after its slot is filled, because the assignment replaces the whole entry.
std::vector<textura> Texturak(betuk& b) {
    std::vector<textura> t(TEXTURA_SZAM);
    const keveres I = keveres::inverz, A = keveres::additiv, N = keveres::nincs;
    t[TX_NEM_HASZNALT_1] = Kesz(Folt(32, [](float d) { return Lepcso(1.0f, 0.0f, d); }), A, "unused");
    t[TX_CSILLAG] = Kesz(Fenypont(), A, "star, projectile, trail");
    t[TX_METEOR] = Kesz(MeteorKep(64, 31), I, "meteor");
    t[TX_KOD] = Kesz(Kod(), A, "nebula", 0, 0, Szin(0.5f, 0.3f, 0.9f));
    t[TX_LOGO_1] = Kesz(Logo1(b), I, "logo: studio");
    t[TX_LOGO_2] = Kesz(Logo2(b), I, "logo: title");
    t[TX_LOGO_3] = Kesz(Logo3(b), I, "logo: controls");
    t[TX_BETU] = Kesz(BetuKep(b.mono, 32), A, "font");
    t[TX_ENERGIA] = Kesz(Energia(), I, "energy");
    t[TX_NEM_HASZNALT_10] = Kesz(Sima(32, Szin(0.5f, 0.5f, 0.55f)), I, "unused");
    t[TX_KIJELZO_KERET] = Kesz(KijelzoKeret(), N, "gauge frame", 0, 0, Szin(0.9f, 0.2f, 0.2f));
    t[TX_KIJELZO_TOLTES] = Kesz(KijelzoToltes(), N, "gauge fill", 0, 0, Szin(0.258f, 0.78f, 1.0f));
    t[TX_ROBBANAS] = Kesz(Robbanas(), A, "explosion", 0, 0, Szin(1, 1, 0));
    t[TX_ROBBANAS_METEOR] = Kesz(MeteorRobbanas(), I, "meteor explosion", 0, 0, Szin(0.95f, 0.7f, 0.1f));
    // As its life runs out the debris turns its whole square opaque: black there
    // melts into space instead of showing a coloured square.
    t[TX_ROBBANAS_METEOR].sotet_szegely = true;
    t[TX_PAJZS] = Kesz(Pajzs(), A, "shield", 0, 0, Szin(1, 1, 0.7f));
    t[TX_NAGY_ENERGIA] = Kesz(NagyEnergia(), I, "large energy");
    t[TX_LASSABB] = Kesz(Lassabb(), I, "slower");
    t[TX_ELET] = Kesz(Elet(), I, "life");
    t[TX_GYORSABB] = Kesz(Gyorsabb(), I, "faster");
    t[TX_SZELESEBB] = Kesz(Szelesebb(), I, "wider turning");
    t[TX_SZUKEBB] = Kesz(Szukebb(), I, "narrower turning");
    t[TX_NEM_HASZNALT_22] = Kesz(Sima(32, Szin(0.6f, 0.6f, 0.5f)), I, "unused");
    t[TX_BOLYGO_KULSO] = Kesz(BolygoKulso(), A, "planet outer layer", 0, 0, Szin(1, 1, 0));
    t[TX_BOLYGO] = Kesz(BolygoKep(128), A, "planet", 0, 0, Szin(0.5f, 1, 1));
    t[TX_KIS_HATTER] = Kesz(KisHatter(), I, "menu backdrop");
    t[TX_KURZOR] = Kesz(Kurzor(), I, "cursor", 26, 32);
    t[TX_CSIK] = Kesz(Csik(), I, "divider");
    // The size given to the painter and the used size given to Kesz must agree, here 53 rows; the
    // same holds for the window, the scroll track and the marker frame.
    t[TX_CIM] = Kesz(Cim(b, 53), I, "title", 512, 53);
    t[TX_ABLAK] = Kesz(Ablak(433), I, "message window", 433, 256);
    t[TX_FEL_NYIL] = Kesz(Gomb(true), I, "up arrow");
    t[TX_LE_NYIL] = Kesz(Gomb(false), I, "down arrow");
    t[TX_SAV] = Kesz(Sav(25), I, "scroll track", 25, 512);
    t[TX_X_KEP] = Kesz(XKep(256, 192), I, "marker frame", 256, 192);
    t[TX_PIPA] = Kesz(Pipa(), I, "tick");
    t[TX_REPULO] = Kesz(RepuloKep(128), I, "flyer", 128, 90);
    t[TX_FEKETELYUK] = Kesz(Feketelyuk(), I, "black hole");
    return t;
}

}  // namespace adat
