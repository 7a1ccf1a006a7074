/*
 * Paints the three 512 x 512 logo screens and the wide title strip, using the shape and text
 * helpers. Each logo is built from back to front: an opaque sky with star dust, Elhalvanyit to
 * fade that sky out at the edges, then the artwork and the lettering at full strength. The order
 * matters, because the fade lowers the coverage of everything painted so far. FenyloSzoveg and
 * Billentyu are the shared pieces for glowing titles and drawn keys, while Cim applies the title's
 * layers itself, since its word is stretched first.
 */
#include "tools/adatkeszito/logok.h"

#include "tools/adatkeszito/rajz.h"

#include <cmath>

namespace adat {

namespace {

void FenyloSzoveg(kep& k, betutipus& f, const std::string& s, float x, float y, int meret, const szin& c1,
                  const szin& c2, const szin& izzas) {
    // The letters are kept as a white mask, because their coverage is needed twice: for the dark
    // outline and for the final gradient.
    kep maszk(k.W(), k.H());
    f.Ir(maszk, s, x, y, meret, Szin(1, 1, 1));
    kep fenyudvar(k.W(), k.H());
    f.Ir(fenyudvar, s, x, y, meret, izzas);
    fenyudvar = Elmos(fenyudvar, 6);
    // Layers go from back to front: the glow, the dark outline, then the sharp letters on top.
    Rarak(k, fenyudvar, 0, 0, 1, false, 0.9f);
    kep korvonal = Elmos(maszk, 1);
    for (int yy = 0; yy < k.H(); ++yy) {
        for (int xx = 0; xx < k.W(); ++xx) {
            const float a = korvonal.Fedes(xx, yy);
            // Multiplying by 2.5 turns the soft edge into a firm line: coverage of 0.4 or more
            // becomes solid, and only the outermost part still fades.
            if (a > 0) k.Fest(xx, yy, Szin(0.05f, 0.02f, 0.0f), Korlat(a * 2.5f, 0.0f, 1.0f));
        }
    }
    // y is the baseline and the letters are taken to rise three quarters of the size. For y = 190
    // and size 68 the gradient runs from row 139 to row 190; rows above or below keep the end
    // colours.
    const float teteje = y - meret * 0.75f;
    for (int yy = 0; yy < k.H(); ++yy) {
        const float t = Korlat((yy - teteje) / (meret * 0.75f), 0.0f, 1.0f);
        const szin c = Kever(c1, c2, t);
        for (int xx = 0; xx < k.W(); ++xx) {
            const float a = maszk.Fedes(xx, yy);
            if (a > 0) k.Fest(xx, yy, c, a);
        }
    }
}

void Billentyu(kep& k, betutipus& f, const std::string& jel, float x, float y, float w, int meret) {
    const float h = 44;
    // Limits the painting to the key's own box, so the whole picture is not worked through for
    // each key.
    const doboz db = Doboz(x, y, x + w, y + h);
    Reteg(k, [&](float xx, float yy) { return LekerekitettTeglalapTav(xx, yy, x, y, x + w, y + h, 8); },
          Allando(Szin(0.02f, 0.02f, 0.05f)), 1.0f, db);
    // The light face is inset by 2 pixels at the top and sides but 4 at the bottom, so the dark
    // shape beneath shows a thicker lower edge and the key looks raised.
    Reteg(
        k, [&](float xx, float yy) { return LekerekitettTeglalapTav(xx, yy, x + 2, y + 2, x + w - 2, y + h - 4, 7); },
        [&](float, float yy) { return Kever(Szin(0.9f, 0.92f, 0.98f), Szin(0.55f, 0.6f, 0.72f), (yy - y) / h); }, 1.0f,
        db);
    const float tw = f.Szelesseg(jel, meret);
    // Centres the label across the key. Its baseline sits about a third of the size below the
    // middle, which centres capitals: for size 28 that is 22 + 10.08 - 1, about 31 pixels below
    // the key's top.
    f.Ir(k, jel, x + (w - tw) / 2, y + h / 2 + meret * 0.36f - 1, meret, Szin(0.08f, 0.1f, 0.2f));
}

// The backdrop fades to nothing towards the edges: whole inside a rounded
// square 180 px from the centre, gone 232 px out, so the logo's box never shows
// against the black screen.
void Elhalvanyit(kep& k) {
    // The centre is taken from the width for both axes, so the picture must be square.
    const float c = k.W() * 0.5f;
    for (int y = 0; y < k.H(); ++y)
        for (int x = 0; x < k.W(); ++x) {
            const float dx = std::fabs(x + 0.5f - c) / 232.0f, dy = std::fabs(y + 0.5f - c) / 232.0f;
            // The fourth power sum gives the rounded square: along an axis n equals the plain
            // distance, while on the diagonal it is only about 1.19 times one axis distance, where
            // a circle would have 1.41.
            const float n = std::sqrt(std::sqrt(dx * dx * dx * dx + dy * dy * dy * dy));
            k.FedesSzoroz(x, y, Lepcso(1.0f, 180.0f / 232.0f, n));
        }
}

}  // namespace

kep Logo1(betuk& b) {
    const int m = 512;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float d = Hossz(x - 256, y - 220) / 360;
            // The sky darkens away from a point a little above the middle and reaches its darkest
            // 360 pixels out.
            c = Kever(Szin(0.07f, 0.06f, 0.13f), Szin(0.0f, 0.0f, 0.02f), Korlat(d, 0.0f, 1.0f));
            a = 1;
        },
        1);
    Csillagpor(k, 101, 120, 0, 0, m, m, 0.6f);
    // Called before the mark and the name are painted, so they keep their full coverage.
    Elhalvanyit(k);
    // The studio's mark: an anvil-like hexagon holding a four-pointed star, ringed by an orbit.
    const float cx = 256, cy = 200;
    // The mark is assembled on its own empty picture and laid over the sky as one piece at the
    // end.
    kep jel(m, m);
    const doboz db = Doboz(cx - 125, cy - 125, cx + 125, cy + 125);
    // The absolute distance from the circle less 5 is negative within 5 pixels of it on either
    // side, which gives a ring 10 pixels wide from radius 113 to 123, just inside the box of 125.
    Reteg(jel, [&](float x, float y) { return std::fabs(KorTav(x, y, cx, cy, 118)) - 5; },
          [&](float, float y) { return Kever(Szin(1.0f, 0.75f, 0.3f), Szin(0.9f, 0.35f, 0.15f), Korlat((y - 90) / 220, 0.0f, 1.0f)); },
          1.0f, db);
    std::vector<float> hat;
    for (int i = 0; i < 6; ++i) {
        // Corners are 60 degrees apart, starting at 30, so the hexagon stands on a point and its
        // left and right sides are upright.
        hat.push_back(cx + std::cos(i * PI / 3 + PI / 6) * 92);
        hat.push_back(cy + std::sin(i * PI / 3 + PI / 6) * 92);
    }
    Reteg(jel, [&](float x, float y) { return SokszogTav(x, y, hat); },
          [&](float x, float y) { return Kever(Szin(0.2f, 0.22f, 0.38f), Szin(0.06f, 0.07f, 0.14f), Korlat((x + y - 200) / 300, 0.0f, 1.0f)); }, 1.0f, db);
    std::vector<float> csillag;
    for (int i = 0; i < 8; ++i) {
        // Long and short radii alternate every 45 degrees, starting straight up, which gives four
        // long points with narrow notches between them.
        const float r = (i % 2 == 0) ? 78.0f : 18.0f;
        csillag.push_back(cx + std::cos(i * PI / 4 - PI / 2) * r);
        csillag.push_back(cy + std::sin(i * PI / 4 - PI / 2) * r);
    }
    kep izzas(m, m);
    // Taking 6 from the distance grows the star by 6 pixels, so its glow shows around the sharp
    // star painted over it later.
    Reteg(izzas, [&](float x, float y) { return SokszogTav(x, y, csillag) - 6; }, Allando(Szin(1.0f, 0.8f, 0.4f)), 1.0f, db);
    izzas = Elmos(izzas, 8);
    Rarak(jel, izzas, 0, 0, 1, false, 0.8f);
    Reteg(jel, [&](float x, float y) { return SokszogTav(x, y, csillag); },
          [&](float x, float y) { return Kever(Szin(1, 1, 0.95f), Szin(1.0f, 0.8f, 0.35f), Korlat(Hossz(x - cx, y - cy) / 70, 0.0f, 1.0f)); }, 1.0f, db);
    Rarak(k, jel, 0, 0, 1);
    const char* nev = "CSILLAGKOVÁCS";
    const float w = b.sans.Szelesseg(nev, 42);
    // The shadow is the same text 2 pixels right and down, painted first so that the bright
    // letters cover it.
    b.sans.Ir(k, nev, 256 - w / 2 + 2, 388 + 2, 42, Szin(0, 0, 0), 0.8f);
    b.sans.Ir(k, nev, 256 - w / 2, 388, 42, Szin(1.0f, 0.85f, 0.55f));
    const char* al = "g a m e   s t u d i o";
    const float w2 = b.sans.Szelesseg(al, 20);
    b.sans.Ir(k, al, 256 - w2 / 2, 424, 20, Szin(0.6f, 0.7f, 0.9f));
    return k;
}

kep Logo2(betuk& b) {
    const int m = 512;
    kep k(m, m);
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            const float u = x / m, v = y / m;
            const float kod = Fbm(u * 3 + 1, v * 3, 111, 6);
            const float kod2 = Fbm(u * 5, v * 5 + 2, 112, 5);
            c = Szin(0.01f, 0.01f, 0.04f);
            // Noise below 0.45 leaves the sky dark and stronger noise brings in violet, up to 80
            // percent: 0.7 gives 0.25 * 2.2 * 0.8 = 0.44.
            c = Kever(c, Szin(0.35f, 0.1f, 0.45f), Korlat((kod - 0.45f) * 2.2f, 0.0f, 1.0f) * 0.8f);
            c = Kever(c, Szin(0.1f, 0.35f, 0.6f), Korlat((kod2 - 0.5f) * 2.4f, 0.0f, 1.0f) * 0.6f);
            a = 1;
        },
        1);
    Csillagpor(k, 113, 260, 0, 0, m, m, 0.9f);
    Elhalvanyit(k);
    // A ringed planet below the title, lit from the left; planet and ring stay
    // well inside the picture (the ring reaches 1.8 radii sideways, 0.8 up and down).
    const float px = 292, py = 372, pr = 80;
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        const float dx = (x - px) / pr, dy = (y - py) / pr;
        const float d = Hossz(dx, dy);
        // d is in planet radii, so it is scaled back to pixels for the edge to be smoothed over
        // pixels and not over radii.
        a = Fedettseg((d - 1) * pr);
        if (a <= 0) return;
        // Samples on the smoothed rim can lie slightly outside the disc. The cap keeps the root
        // below real there.
        const float dd = std::min(d, 0.999f);
        // dx, dy and the root form the direction in which the sphere's surface faces at this
        // point, and the light falls by it.
        const float fel = Fenyesseg(dx, dy, std::sqrt(1 - dd * dd));
        // The noise changes fast with height and slowly sideways, which gives slightly slanted
        // bands across the planet.
        const float csik = Fbm(1.0f, dy * 8 + dx * 0.6f, 114, 4);
        // The 0.08 keeps the dark side faintly visible.
        c = Szoroz(Kever(Szin(0.85f, 0.55f, 0.35f), Szin(0.95f, 0.85f, 0.65f), csik), 0.08f + 1.0f * fel);
    }, 3, false, Doboz(px - pr - 2, py - pr - 2, px + pr + 2, py + pr + 2));
    Rajzol(k, [&](float x, float y, szin& c, float& a) {
        // The ring: an ellipse, hidden behind the planet on its far half.
        const float dx = (x - px) / pr, dy = (y - py) / pr;
        // Turns the point by about 20 degrees, then stretches one axis 3.6 times, so a flat tilted
        // ring can be measured as a plain circle.
        const float rx = dx * 0.94f + dy * 0.34f, ry = (-dx * 0.34f + dy * 0.94f) * 3.6f;
        const float e = Hossz(rx, ry);
        // One step rises from 1.25 to 1.33 radii and the other falls from 1.71 to 1.79, leaving a
        // band with soft edges.
        const float gy = Lepcso(1.25f, 1.33f, e) * Lepcso(1.79f, 1.71f, e);
        // The ring is painted after the planet, so its far half, where ry is negative, has to be
        // cut out over the disc. The near half passes in front.
        const bool mogotte = ry < 0 && Hossz(dx, dy) < 1;
        // The sine splits the band into finer rings, with coverage swinging between 0.15 and 0.95.
        a = mogotte ? 0 : gy * (0.55f + 0.4f * std::sin(e * 48.0f));
        c = Szin(0.9f, 0.8f, 0.65f);
    }, 3, false, Doboz(px - 1.8f * pr, py - 0.9f * pr, px + 1.8f * pr, py + 0.9f * pr));
    FenyloSzoveg(k, b.sans, "ZORVANTA", 256 - b.sans.Szelesseg("ZORVANTA", 68) / 2, 190, 68, Szin(1.0f, 0.95f, 0.7f),
                 Szin(1.0f, 0.5f, 0.12f), Szin(1.0f, 0.45f, 0.2f));
    const char* al = "a space arcade for one or two players";
    b.sans.Ir(k, al, 256 - b.sans.Szelesseg(al, 19) / 2, 234, 19, Szin(0.75f, 0.85f, 1.0f));
    return k;
}

kep Logo3(betuk& b) {
    const int m = 512;
    kep k(m, m);
    Rajzol(
        k,
        [&](float, float y, szin& c, float& a) {
            c = Kever(Szin(0.06f, 0.08f, 0.18f), Szin(0.01f, 0.01f, 0.04f), Korlat(y / m, 0.0f, 1.0f));
            a = 1;
        },
        1);
    Csillagpor(k, 121, 90, 0, 0, m, m, 0.5f);
    Elhalvanyit(k);
    const char* cim = "HOW TO FLY";
    FenyloSzoveg(k, b.sans, cim, 256 - b.sans.Szelesseg(cim, 40) / 2, 98, 40, Szin(1.0f, 0.95f, 0.75f),
                 Szin(1.0f, 0.6f, 0.2f), Szin(1.0f, 0.5f, 0.2f));
    const szin cimke = Szin(0.8f, 0.88f, 1.0f);
    const szin sarga = Szin(0.94f, 0.94f, 0.6f), zold = Szin(0.35f, 0.85f, 0.45f);
    const float x = 62;
    // y is the top of the current row and moves down after each one. Keys hang from it, and the
    // text beside them has its baseline 30 pixels lower, within the 44 pixel key.
    float y = 120;
    b.sans.Ir(k, "Player 1", x, y + 30, 24, sarga);
    // Two keys of 52 pixels placed 58 apart leave a gap of 6; the second player's row uses the
    // same columns.
    Billentyu(k, b.sans, "\xE2\x86\x90", x + 136, y, 52, 28);
    Billentyu(k, b.sans, "\xE2\x86\x92", x + 194, y, 52, 28);
    b.sans.Ir(k, "turn", x + 262, y + 30, 22, cimke);
    y += 56;
    b.sans.Ir(k, "Player 2", x, y + 30, 24, zold);
    Billentyu(k, b.sans, "A", x + 136, y, 52, 26);
    Billentyu(k, b.sans, "D", x + 194, y, 52, 26);
    b.sans.Ir(k, "turn", x + 262, y + 30, 22, cimke);
    y += 64;
    Billentyu(k, b.sans, "Enter", x, y, 104, 22);
    b.sans.Ir(k, "start the round", x + 122, y + 30, 22, cimke);
    y += 54;
    Billentyu(k, b.sans, "Esc", x, y, 104, 22);
    b.sans.Ir(k, "menu", x + 122, y + 30, 22, cimke);
    y += 54;
    Billentyu(k, b.sans, "R", x, y, 104, 24);
    b.sans.Ir(k, "play the level again", x + 122, y + 30, 22, cimke);
    y += 74;
    const char* t1 = "Ram meteors, planets and flyers.";
    const char* t2 = "Energy above half is your shield.";
    b.sans.Ir(k, t1, 256 - b.sans.Szelesseg(t1, 19) / 2, y, 19, Szin(1.0f, 0.85f, 0.55f));
    b.sans.Ir(k, t2, 256 - b.sans.Szelesseg(t2, 19) / 2, y + 26, 19, Szin(1.0f, 0.85f, 0.55f));
    return k;
}

kep Cim(betuk& b, int eh) {
    kep k(512, 64);
    const char* s = "ZORVANTA";
    // Wide letters: the title is shown at 230 x 24, so the word is stretched sideways
    // to fill the picture rather than spaced out.
    const int meret = 56;
    const float w = b.sans.Szelesseg(s, meret);
    // Twice the final width, so the word can be drawn at its natural width before it is fitted to
    // the strip.
    kep szo(1024, 64);
    // Centres the capitals within the extent eh, not within the full 64 rows.
    const float alap = eh * 0.5f + meret * 0.36f;
    b.sans.Ir(szo, s, 2, alap, meret, Szin(1, 1, 1));
    // Fits the word and its 2 pixel margin into 504 of the 512 columns, which leaves 4 at each
    // side for the outline and glow.
    const float sx = 504.0f / (w + 2);
    kep maszk(512, 64);
    for (int yy = 0; yy < 64; ++yy) {
        for (int xx = 0; xx < 512; ++xx) {
            szin c;
            float a = 0;
            // Works backwards from the target pixel to its place in the unstretched word: position
            // 4 maps to 2, where the word starts. Rows map one to one, so only the width changes.
            szo.Mintaz((xx + 0.5f - 4) / sx + 2, yy + 0.5f, c, a);
            if (a > 0) maszk.Allit(xx, yy, Szin(1, 1, 1), a);
        }
    }
    kep izzas = maszk;
    // The glow takes the mask's coverage unchanged and only swaps white for orange.
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 0; xx < 512; ++xx) izzas.Allit(xx, yy, Szin(1.0f, 0.45f, 0.15f), maszk.Fedes(xx, yy));
    izzas = Elmos(izzas, 3);
    Rarak(k, izzas, 0, 0, 1, false, 0.8f);
    kep korvonal = Elmos(maszk, 1);
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 0; xx < 512; ++xx)
            if (korvonal.Fedes(xx, yy) > 0) k.Fest(xx, yy, Szin(0.06f, 0.02f, 0.0f), Korlat(korvonal.Fedes(xx, yy) * 2.5f, 0, 1));
    for (int yy = 0; yy < 64; ++yy) {
        // Runs from the top of the capitals, 0.73 * 56 or about 41 pixels above the baseline, down
        // to the baseline.
        const float t = Korlat((yy - (alap - meret * 0.73f)) / (meret * 0.73f), 0.0f, 1.0f);
        const szin c = Kever(Szin(1.0f, 0.96f, 0.72f), Szin(1.0f, 0.55f, 0.12f), t);
        // No test for empty pixels is needed, since Fest returns at zero coverage.
        for (int xx = 0; xx < 512; ++xx) k.Fest(xx, yy, c, maszk.Fedes(xx, yy));
    }
    // Nothing below the extent: the title is shown at its own proportions.
    for (int yy = eh; yy < 64; ++yy)
        for (int xx = 0; xx < 512; ++xx) k.Allit(xx, yy, k.Szine(xx, yy), 0);
    return k;
}

}  // namespace adat
