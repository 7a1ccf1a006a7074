#include "tools/adatkeszito/ikon.h"

#include "tools/adatkeszito/rajz.h"

#include <cmath>
#include <cstdio>

namespace adat {

namespace {

// The picture on 64 units, shared by the painted sizes and the vector file so
// that both show the same thing.
struct csillag {
    float x, y, r;
};

struct terv {
    // The rounded square of night sky, darker at the top.
    float keret0 = 2, keret1 = 62, sarok = 12;
    szin eg_fent = Szin(0.03f, 0.04f, 0.14f), eg_lent = Szin(0.13f, 0.06f, 0.27f);
    std::vector<csillag> csillagok;
    // The planet, lit from the upper left, in the game's cyan, with faint bands.
    float px = 40, py = 24, pr = 15;
    // The trail: a quadratic curve from the tail to the craft.
    float ax = 10, ay = 56, bx = 30, by = 46, ex = 46, ey = 46;
    static constexpr int nyom_db = 40;
    szin sarga = Szin(0.941f, 0.941f, 0.745f);
    // The craft's centre and the arrowhead around it.
    float cx = 0, cy = 0;
    std::vector<float> hegy;

    terv() {
        veletlen v(7);  // the same stars on every run
        for (int i = 0; i < 14; ++i) {
            const float x = v.Kozt(8, 56), y = v.Kozt(8, 56), r = v.Kozt(0.5f, 1.1f);
            csillagok.push_back({x, y, r});
        }
        const float dx = ex - bx, dy = ey - by, h = Hossz(dx, dy);
        const float ux = dx / h, uy = dy / h, nx = -uy, ny = ux;
        cx = ex + 3 * ux;
        cy = ey + 3 * uy;
        hegy = {cx + 7 * ux,          cy + 7 * uy,          cx - 5 * ux + 5 * nx, cy - 5 * uy + 5 * ny,
                cx - 2 * ux,          cy - 2 * uy,          cx - 5 * ux - 5 * nx, cy - 5 * uy - 5 * ny};
    }

    // Point i of the trail, from the tail (t 0) to the craft (t 1), its radius and opacity.
    void Nyom(int i, float& x, float& y, float& r, float& a) const {
        const float t = static_cast<float>(i) / (nyom_db - 1);
        x = (1 - t) * (1 - t) * ax + 2 * (1 - t) * t * bx + t * t * ex;
        y = (1 - t) * (1 - t) * ay + 2 * (1 - t) * t * by + t * t * ey;
        r = 0.6f + 1.6f * t;
        a = 0.25f * t;
    }

    // Brightness of the planet at (x, y) from its light at the upper left: 1 there,
    // falling linearly to 0.12 at 1.6 radii from it.
    float BolygoFeny(float x, float y) const {
        const float fx = (x - px) / pr + 0.45f, fy = (y - py) / pr + 0.45f;
        return Korlat(1.0f - 0.55f * Hossz(fx, fy), 0.12f, 1.0f);
    }
    float BolygoCsik(float y) const { return 0.08f * std::sin((y - py) / pr * 9.0f); }

    // The craft's glow: exponential fall-off, cut at 14 units.
    static float Udvar(float d) { return 0.5f * std::exp(-d / 3.5f); }
};

std::string Szam(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    // Trailing zeros say nothing; "-0" would be a needless difference.
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Hex(const szin& c) {
    char b[8];
    auto bajt = [](float v) { return static_cast<unsigned>(std::lround(Korlat(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(b, sizeof b, "#%02x%02x%02x", bajt(c.r), bajt(c.g), bajt(c.b));
    return b;
}

}  // namespace

kep Ikon(int m) {
    const terv t;
    kep k(m, m);
    const float s = m / 64.0f;
    // Below 32 pixels the stars would be grey specks and the craft a dot: the
    // small sizes leave the stars out and draw the trail and craft bolder.
    const bool kicsi = m < 32;
    const float vastag = kicsi ? 1.35f : 1.0f;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        a = Fedettseg(LekerekitettTeglalapTav(x, y, t.keret0 * s, t.keret0 * s, t.keret1 * s, t.keret1 * s,
                                             t.sarok * s));
        c = Kever(t.eg_fent, t.eg_lent, y / m);
    });
    if (!kicsi)
        for (const csillag& cs : t.csillagok) {
            const float cx = cs.x * s, cy = cs.y * s, r = cs.r * s;
            Rajzol(k, [&](float x, float y, szin& c, float& a) {
                c = Szin(1, 1, 1);
                a = 0.8f * Fedettseg(KorTav(x, y, cx, cy, r));
            }, 3, false, Doboz(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1));
        }
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        a = Fedettseg(KorTav(x, y, t.px * s, t.py * s, t.pr * s));
        c = Szoroz(Szin(0.45f + t.BolygoCsik(y / s), 0.95f, 1.0f), t.BolygoFeny(x / s, y / s));
    });
    for (int i = 0; i < terv::nyom_db; ++i) {
        float x0, y0, r, n;
        t.Nyom(i, x0, y0, r, n);
        x0 *= s;
        y0 *= s;
        r *= s * vastag;
        Rajzol(k, [&](float x, float y, szin& c, float& a) {
            c = t.sarga;
            a = n * vastag * Fedettseg(KorTav(x, y, x0, y0, r));
        }, 3, false, Doboz(x0 - r - 1, y0 - r - 1, x0 + r + 1, y0 + r + 1));
    }
    const float cx = t.cx * s, cy = t.cy * s;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        c = Szin(1.0f, 0.95f, 0.6f);
        a = terv::Udvar(Hossz(x - cx, y - cy) / s);
    }, 3, false, Doboz(cx - 14 * s, cy - 14 * s, cx + 14 * s, cy + 14 * s));
    std::vector<float> hegy = t.hegy;
    for (std::size_t i = 0; i < hegy.size(); i += 2) {
        // Bolder about its own centre at the small sizes.
        hegy[i] = (t.cx + (hegy[i] - t.cx) * vastag) * s;
        hegy[i + 1] = (t.cy + (hegy[i + 1] - t.cy) * vastag) * s;
    }
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        c = t.sarga;
        a = Fedettseg(SokszogTav(x, y, hegy));
    });
    return k;
}

std::string IkonSvg() {
    const terv t;
    std::string s;
    auto sor = [&](const std::string& x) { s += x + "\n"; };
    sor("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    sor("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">");
    sor("  <title>Zorvanta</title>");
    sor("  <defs>");
    sor("    <linearGradient id=\"eg\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"64\">");
    sor("      <stop offset=\"0\" stop-color=\"" + Hex(t.eg_fent) + "\"/>");
    sor("      <stop offset=\"1\" stop-color=\"" + Hex(t.eg_lent) + "\"/>");
    sor("    </linearGradient>");
    // The brightness falls linearly with the distance from the light, as painted.
    const szin bolygo = Szin(0.45f, 0.95f, 1.0f);
    sor("    <radialGradient id=\"bolygo\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Szam(t.px - 0.45f * t.pr) +
        "\" cy=\"" + Szam(t.py - 0.45f * t.pr) + "\" r=\"" + Szam(1.6f * t.pr) + "\">");
    sor("      <stop offset=\"0\" stop-color=\"" + Hex(bolygo) + "\"/>");
    sor("      <stop offset=\"1\" stop-color=\"" + Hex(Szoroz(bolygo, 0.12f)) + "\"/>");
    sor("    </radialGradient>");
    const float periodus = 2 * PI * t.pr / 9.0f;
    sor("    <linearGradient id=\"csik\" gradientUnits=\"userSpaceOnUse\" spreadMethod=\"repeat\" x1=\"0\" y1=\"" +
        Szam(t.py) + "\" x2=\"0\" y2=\"" + Szam(t.py + periodus) + "\">");
    struct {
        const char *hely, *szine, *fedes;
    } const csikok[] = {{"0", "#ff0000", "0"},    {"0.25", "#ff0000", "0.06"}, {"0.5", "#ff0000", "0"},
                        {"0.5", "#00ffff", "0"},  {"0.75", "#00ffff", "0.06"}, {"1", "#00ffff", "0"}};
    for (const auto& c : csikok)
        sor(std::string("      <stop offset=\"") + c.hely + "\" stop-color=\"" + c.szine + "\" stop-opacity=\"" +
            c.fedes + "\"/>");
    sor("    </linearGradient>");
    sor("    <clipPath id=\"bolygo_alak\"><circle cx=\"" + Szam(t.px) + "\" cy=\"" + Szam(t.py) + "\" r=\"" +
        Szam(t.pr) + "\"/></clipPath>");
    sor("    <radialGradient id=\"udvar\" gradientUnits=\"userSpaceOnUse\" cx=\"" + Szam(t.cx) + "\" cy=\"" +
        Szam(t.cy) + "\" r=\"14\">");
    for (int i = 0; i <= 8; ++i)
        sor("      <stop offset=\"" + Szam(i / 8.0f) + "\" stop-color=\"" + Hex(Szin(1.0f, 0.95f, 0.6f)) +
            "\" stop-opacity=\"" + Szam(i == 8 ? 0.0f : terv::Udvar(14.0f * i / 8)) + "\"/>");
    sor("    </radialGradient>");
    sor("  </defs>");
    sor("  <rect x=\"" + Szam(t.keret0) + "\" y=\"" + Szam(t.keret0) + "\" width=\"" + Szam(t.keret1 - t.keret0) +
        "\" height=\"" + Szam(t.keret1 - t.keret0) + "\" rx=\"" + Szam(t.sarok) + "\" fill=\"url(#eg)\"/>");
    sor("  <g fill=\"#ffffff\" fill-opacity=\"0.8\">");
    for (const csillag& c : t.csillagok)
        sor("    <circle cx=\"" + Szam(c.x) + "\" cy=\"" + Szam(c.y) + "\" r=\"" + Szam(c.r) + "\"/>");
    sor("  </g>");
    sor("  <circle cx=\"" + Szam(t.px) + "\" cy=\"" + Szam(t.py) + "\" r=\"" + Szam(t.pr) + "\" fill=\"url(#bolygo)\"/>");
    // The bands: a touch more red where the sine rises, less where it falls,
    // as soft as the painted ones.
    sor("  <rect x=\"" + Szam(t.px - t.pr) + "\" y=\"" + Szam(t.py - t.pr) + "\" width=\"" + Szam(2 * t.pr) +
        "\" height=\"" + Szam(2 * t.pr) + "\" fill=\"url(#csik)\" clip-path=\"url(#bolygo_alak)\"/>");
    sor("  <g fill=\"" + Hex(t.sarga) + "\">");
    for (int i = 0; i < terv::nyom_db; ++i) {
        float x, y, r, a;
        t.Nyom(i, x, y, r, a);
        if (a <= 0) continue;
        sor("    <circle cx=\"" + Szam(x) + "\" cy=\"" + Szam(y) + "\" r=\"" + Szam(r) + "\" fill-opacity=\"" +
            Szam(a) + "\"/>");
    }
    sor("  </g>");
    sor("  <circle cx=\"" + Szam(t.cx) + "\" cy=\"" + Szam(t.cy) + "\" r=\"14\" fill=\"url(#udvar)\"/>");
    std::string pontok;
    for (std::size_t i = 0; i < t.hegy.size(); i += 2)
        pontok += (i ? " " : "") + Szam(t.hegy[i]) + "," + Szam(t.hegy[i + 1]);
    sor("  <polygon points=\"" + pontok + "\" fill=\"" + Hex(t.sarga) + "\"/>");
    sor("</svg>");
    return s;
}

}  // namespace adat
