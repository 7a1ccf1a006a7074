/*
 * Composes one large sheet that shows the textures, a few staged game scenes and the level
 * pictures in a grid of captioned cells, and saves it as a PNG. KontaktLap sets the cell sizes,
 * converts the textures to the bytes their files would hold, then fills the cells in order.
 * Pictures go through Rajz, which samples texels, tints them and blends them over what the sheet
 * already holds, so the backdrop has to be drawn first and overlapping pictures from back to
 * front. The cell sizes are shared by the helpers and must be set before any of them runs.
 */
#include "tools/adatkeszito/kontakt.h"

#include "render/textura_index.h"
#include "tools/adatkeszito/palyak.h"
#include "tools/adatkeszito/rajz.h"

#include <algorithm>
#include <cmath>

namespace adat {

namespace {

// Not constants: KontaktLap overwrites all three on each call, and the helpers read them while
// drawing. KEP is the picture's side, CELLA the cell's width and OSZLOP the number of columns.
int CELLA = 180, KEP = 160, OSZLOP = 9;

struct vaszon {
    int w, h;
    std::vector<float> p;  // rgb
    // The defaults impose no limit beyond the sheet itself. KontaktLap narrows the box around a
    // scene and opens it again afterwards.
    int kx0 = 0, ky0 = 0, kx1 = 1 << 30, ky1 = 1 << 30;  // drawing stays inside this box
    void Tesz(int x, int y, float r, float g, float b) {
        if (x < 0 || y < 0 || x >= w || y >= h || x < kx0 || y < ky0 || x >= kx1 || y >= ky1) return;
        float* q = &p[(static_cast<std::size_t>(y) * w + x) * 3];
        q[0] = r;
        q[1] = g;
        q[2] = b;
    }
    // Does no bounds check, unlike Tesz, so the caller must pass a pixel inside the sheet.
    const float* Ez(int x, int y) const { return &p[(static_cast<std::size_t>(y) * w + x) * 3]; }
};

// One channel of a texel of alpha a over the channel alap beneath it, as the
// game's blend functions give it.
float Kever(keveres kev, float c, float alap, float a) {
    switch (kev) {
        // Low alpha covers here: c = 0.8 over 0.2 with a = 0.25 gives 0.6 + 0.05 = 0.65.
        case keveres::inverz: return c * (1 - a) + alap * a;
        // The same 0.8 over 0.2 with a = 0.5 gives 0.6. Sums above 1 saturate, as they would on
        // screen.
        case keveres::additiv: return std::min(1.0f, alap + c * a);
        case keveres::nincs: break;
    }
    return c;
}

// A texture file's pixels as the game holds them.
struct kepfajl {
    int w, h;
    // Four bytes per texel, rows from the top, with alpha already following the blend in kev.
    std::vector<std::uint8_t> rgba;
    keveres kev;
};

// The texel (x, y) with OpenGL's repeat wrap, 0..1.
void Texel(const kepfajl& k, int x, int y, float c[4]) {
    // The remainder of a negative number is negative in C++, so the width is added and the
    // remainder taken again: -1 in a 256 wide texture becomes 255.
    x = ((x % k.w) + k.w) % k.w;
    y = ((y % k.h) + k.h) % k.h;
    const std::uint8_t* q = &k.rgba[(static_cast<std::size_t>(y) * k.w + x) * 4];
    for (int i = 0; i < 4; ++i) c[i] = q[i] / 255.0f;
}

// Draws the top-left ew x eh texels of k over the rectangle (x, y, w, h) as the
// game does: bilinear, modulated by the colour and alpha, blended by the picture's blend.
void Rajz(vaszon& v, const kepfajl& k, float x, float y, float w, float h, const szin& szine, float alfa,
          int ew = 0, int eh = 0) {
    if (ew <= 0) ew = k.w;
    if (eh <= 0) eh = k.h;
    const float sz[3] = {Korlat(szine.r, 0, 1), Korlat(szine.g, 0, 1), Korlat(szine.b, 0, 1)};
    alfa = Korlat(alfa, 0, 1);
    // Clipping to the sheet here is what makes the unchecked read through Ez below valid.
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(v.w, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(v.h, static_cast<int>(std::ceil(y + h)));
    for (int yy = y0; yy < y1; ++yy) {
        // Pixels are tested at their centre, so two rectangles sharing an edge do not both draw
        // the pixels along it.
        const float fy = (yy + 0.5f - y) / h;
        if (fy < 0 || fy >= 1) continue;
        for (int xx = x0; xx < x1; ++xx) {
            const float fx = (xx + 0.5f - x) / w;
            if (fx < 0 || fx >= 1) continue;
            // The half texel shift puts whole numbers on texel centres. At the rectangle's edges
            // the sample reaches one texel further: it wraps round the texture, or takes the texel
            // just beyond a smaller extent.
            const float tx = fx * ew - 0.5f, ty = fy * eh - 0.5f;
            const int ix = static_cast<int>(std::floor(tx)), iy = static_cast<int>(std::floor(ty));
            const float ax = tx - ix, ay = ty - iy;
            float c[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    float t[4];
                    Texel(k, ix + i, iy + j, t);
                    const float suly = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
                    for (int n = 0; n < 4; ++n) c[n] += t[n] * suly;
                }
            // alfa scales the texture's alpha before blending. In the additive blend a lower alfa
            // dims the picture; in the inverted one it makes it cover more, so 1 is the value that
            // shows a picture as it is.
            const float a = c[3] * alfa;
            const float* alap = v.Ez(xx, yy);
            float o[3];
            for (int n = 0; n < 3; ++n) {
                const float s = c[n] * sz[n];
                o[n] = Kever(k.kev, s, alap[n], a);
            }
            v.Tesz(xx, yy, o[0], o[1], o[2]);
        }
    }
}

// Nebulae and stars over the whole sheet, drawn with the game's own pictures as a level draws them.
void Kodok(vaszon& v, const kepfajl& kod, const kepfajl& csillag) {
    veletlen r(2024);
    // The count grows with the area and never falls below four: a sheet of 1000 x 700 gets 10 + 4
    // = 14.
    const int db = v.w * v.h / 70000 + 4;
    for (int i = 0; i < db; ++i) {
        const float s = r.Kozt(160, 420);
        // Both ends of the range let up to three tenths of a nebula hang over the sheet's edge,
        // where Rajz clips it.
        const float x = r.Kozt(-s * 0.3f, v.w - s * 0.7f), y = r.Kozt(-s * 0.3f, v.h - s * 0.7f);
        // Every third a green one: the second player's colour is the hardest case.
        const szin c = i % 3 == 0 ? Szin(r.Kozt(0.0f, 0.4f), r.Kozt(0.7f, 1.0f), r.Kozt(0.1f, 0.5f))
                                  : Szin(r.Egyseg(), r.Egyseg(), r.Egyseg());
        Rajz(v, kod, x, y, s, s, c, 1);
    }
    const int csillagok = v.w * v.h / 960;
    for (int i = 0; i < csillagok; ++i) {
        const float s = static_cast<float>(r.Egesz(i % 40 == 0 ? 20 : 6));
        Rajz(v, csillag, r.Kozt(0, static_cast<float>(v.w)), r.Kozt(0, static_cast<float>(v.h)), s, s,
             Szin(1, 1, 1), 1);
    }
}

// One picture in its cell, scaled to fit, with its intended extent outlined in red.
void Cella(vaszon& v, int cx, int cy, const kepfajl& k, const szin& arny, int ew, int eh) {
    // The tighter side decides, so proportions are kept: a 512 x 64 picture with KEP at 160 gets s
    // = 0.3125 and is drawn 160 x 20, centred in its cell.
    const float s = std::min(static_cast<float>(KEP) / k.w, static_cast<float>(KEP) / k.h);
    const int dw = static_cast<int>(k.w * s), dh = static_cast<int>(k.h * s);
    const int x0 = cx + (CELLA - dw) / 2, y0 = cy + 4 + (KEP - dh) / 2;
    Rajz(v, k, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(dw), static_cast<float>(dh), arny, 1);
    // An extent of 0 stands for the whole side. The complete picture is drawn either way, so
    // anything painted outside the red outline can be seen.
    const int ex = static_cast<int>((ew > 0 ? ew : k.w) * s), ey = static_cast<int>((eh > 0 ? eh : k.h) * s);
    for (int x = 0; x < ex; ++x) {
        v.Tesz(x0 + x, y0 - 1, 0.9f, 0.1f, 0.1f);
        v.Tesz(x0 + x, y0 + ey, 0.9f, 0.1f, 0.1f);
    }
    for (int y = 0; y < ey; ++y) {
        v.Tesz(x0 - 1, y0 + y, 0.9f, 0.1f, 0.1f);
        v.Tesz(x0 + ex, y0 + y, 0.9f, 0.1f, 0.1f);
    }
}

// A craft's trail as the game leaves it: 20 x 20 segments 3 px apart along a
// curve, each faded once per frame since it was laid, oldest drawn first; the
// shield glow over the head when alfa_pajzs > 0.
void CsikJelenet(vaszon& v, const std::vector<kepfajl>& k, int cx, int cy, const szin& sz, float alfa_pajzs) {
    // The scene's measures are written for a 160 pixel picture; s fits them to the current KEP.
    const float s = KEP / 160.0f;
    std::vector<float> xs, ys;
    // The heading is in degrees, and as y grows downwards a negative one climbs. It turns by 2.2
    // degrees per step, which bends the trail.
    float x = 20, y = 120, irany = -20;
    for (int i = 0; i < 40; ++i) {
        xs.push_back(x);
        ys.push_back(y);
        x += std::cos(irany / 180 * PI) * 3;
        y += std::sin(irany / 180 * PI) * 3;
        irany -= 2.2f;
    }
    const int n = static_cast<int>(xs.size());
    for (int i = 0; i < n; ++i) {
        // Each frame keeps 0.9415 of the light. The newest segment has aged one frame and shows at
        // 0.94; those aged 39 and 40 frames fall below 0.1 and are skipped, so 38 of the 40 are
        // drawn.
        const float feny = std::pow(1.0f - 0.0117f * 5, static_cast<float>(n - i));
        if (feny <= 0.1f) continue;
        Rajz(v, k[TX_CSILLAG], cx + xs[i] * s, cy + ys[i] * s, 20 * s, 20 * s, sz, feny);
    }
    // The glow is 30 wide against the segment's 20, so moving it back by 5 centres it on the last
    // segment. A strength above 1, as the energy 100 scene passes, is clamped by Rajz.
    if (alfa_pajzs > 0)
        Rajz(v, k[TX_PAJZS], cx + (xs[n - 1] - 5) * s, cy + (ys[n - 1] - 5) * s, 30 * s, 30 * s, Szin(1, 1, 0.7f),
             alfa_pajzs);
}

// An explosion of 50 particles after `kepkocka` reference frames, with the
// constants of its kind, from a burst at the cell's centre.
void RobbanasJelenet(vaszon& v, const std::vector<kepfajl>& k, int cx, int cy, bool meteor, int kepkocka) {
    const float s = KEP / 160.0f;
    veletlen r(meteor ? 14 : 13);
    const int tex = meteor ? TX_ROBBANAS_METEOR : TX_ROBBANAS;
    for (int i = 0; i < 50; ++i) {
        float meret = static_cast<float>(r.Egesz(meteor ? 10 : 80));
        const int mx = r.Egesz(meteor ? 6 : 4) - (meteor ? 3 : 2), my = r.Egesz(meteor ? 6 : 4) - (meteor ? 3 : 2);
        // Remaining life, from 1 down to 0. After 15 frames an ordinary explosion has 1 - 0.45 =
        // 0.55 left; a meteor burst loses a third as much per frame.
        const float elet = std::max(0.0f, 1.0f - kepkocka * (meteor ? 0.01f : 0.03f));
        for (int f = 0; f < kepkocka; ++f)
            if (meret >= (meteor ? 5 : 10)) meret -= 0.05f;
        // Fades from pure yellow (1, 1, 0) at birth to a dull orange (0.9, 0.45, 0.2) at the end
        // of life.
        const szin c = Szin(1.0f - 0.1f * (1 - elet), 1.0f - 0.55f * (1 - elet), 0.2f * (1 - elet));
        // The cell's centre is divided by s because the position is multiplied by s again when
        // drawn. Fast particles can travel out of the cell, and the clip box set by KontaktLap
        // cuts them off.
        const float x = CELLA * 0.5f / s - 10 + mx * kepkocka, y = KEP * 0.5f / s + my * kepkocka;
        Rajz(v, k[tex], cx + x * s, cy + 4 + y * s, meret * s, meret * s, c, elet);
    }
}

void Felirat(vaszon& v, betutipus& f, const std::string& s, int x, int y) {
    // The text is first drawn on a strip one cell wide, so a long name is cut there instead of
    // running into the next cell.
    kep k(CELLA, 20);
    f.Ir(k, s, 4, 14, 12, Szin(1, 1, 1));
    for (int yy = 0; yy < 20; ++yy)
        for (int xx = 0; xx < CELLA; ++xx) {
            const float a = k.Fedes(xx, yy);
            if (a <= 0 || x + xx >= v.w || y + yy >= v.h) continue;
            const float* q = v.Ez(x + xx, y + yy);
            v.Tesz(x + xx, y + yy, q[0] * (1 - a) + a, q[1] * (1 - a) + a, q[2] * (1 - a) + a);
        }
}

}  // namespace

bool KontaktLap(const std::string& ut, const std::vector<textura>& t, const std::vector<kep>& palyak,
                const std::vector<kep>& mpalyak, betuk& b, int meret, bool kodon) {
    // Must come before any drawing, because the helpers take their measures from these variables.
    KEP = meret;
    CELLA = meret + 20;
    OSZLOP = meret > 200 ? 4 : 9;
    std::vector<kepfajl> k;
    // Keeps the order of t, so the TX_ indices used for the scenes and the backdrop find their
    // pictures only if t is in that same order and holds them all.
    for (const textura& tx : t) k.push_back({tx.k.W(), tx.k.H(), Rgba(tx), tx.kev});
    struct jelenet {
        const char* nev;
        std::function<void(vaszon&, int, int)> rajz;
    };
    const szin sarga = Szin(0.941f, 0.941f, 0.745f), zold = Szin(0.123f, 0.765f, 0.321f);
    const std::vector<jelenet> jelenetek = {
        {"trail, player 1", [&](vaszon& v, int x, int y) { CsikJelenet(v, k, x, y, sarga, 0); }},
        {"trail, player 2", [&](vaszon& v, int x, int y) { CsikJelenet(v, k, x, y, zold, 0); }},
        {"trail, energy 60", [&](vaszon& v, int x, int y) { CsikJelenet(v, k, x, y, sarga, 0.4f); }},
        {"trail, energy 100", [&](vaszon& v, int x, int y) { CsikJelenet(v, k, x, y, zold, 1.2f); }},
        {"explosion, frame 3", [&](vaszon& v, int x, int y) { RobbanasJelenet(v, k, x, y, false, 3); }},
        {"explosion, frame 15", [&](vaszon& v, int x, int y) { RobbanasJelenet(v, k, x, y, false, 15); }},
        {"explosion, frame 28", [&](vaszon& v, int x, int y) { RobbanasJelenet(v, k, x, y, false, 28); }},
        {"meteor burst, frame 20", [&](vaszon& v, int x, int y) { RobbanasJelenet(v, k, x, y, true, 20); }},
        {"meteor burst, frame 85", [&](vaszon& v, int x, int y) { RobbanasJelenet(v, k, x, y, true, 85); }},
    };
    // Has to count exactly the cells filled below, since the sheet's height follows from it.
    const int db = static_cast<int>(t.size() + jelenetek.size() + palyak.size() + mpalyak.size());
    vaszon v;
    v.w = OSZLOP * CELLA;
    // Rounds up to whole rows: 50 cells in 9 columns need (50 + 8) / 9 = 6. The extra 20 pixels
    // per row make room for the caption.
    v.h = ((db + OSZLOP - 1) / OSZLOP) * (CELLA + 20);
    v.p.assign(static_cast<std::size_t>(v.w) * v.h * 3, 0.0f);
    // Goes in before the cells, because each picture blends with the pixels already beneath it.
    if (kodon) Kodok(v, k[TX_KOD], k[TX_CSILLAG]);
    int i = 0;
    auto hely = [&](int n, int& x, int& y) {
        // With 9 columns and CELLA at 180, cell 10 is the second one in the second row: x = 180, y
        // = 200.
        x = (n % OSZLOP) * CELLA;
        y = (n / OSZLOP) * (CELLA + 20);
    };
    for (std::size_t n = 0; n < t.size(); ++n) {
        int x, y;
        hely(i++, x, y);
        Cella(v, x, y, k[n], t[n].arnyalat, t[n].ew, t[n].eh);
        Felirat(v, b.sans, "t" + std::to_string(n + 1) + " " + t[n].nev, x, y + CELLA - 6);
    }
    for (const jelenet& j : jelenetek) {
        int x, y;
        hely(i++, x, y);
        v.kx0 = x;
        v.ky0 = y;
        v.kx1 = x + CELLA;
        // The box ends where the caption begins. It is opened again before Felirat, whose pixels
        // also go through Tesz and would otherwise be dropped.
        v.ky1 = y + CELLA - 6;
        j.rajz(v, x, y);
        v.kx0 = v.ky0 = 0;
        v.kx1 = v.ky1 = 1 << 30;
        Felirat(v, b.sans, j.nev, x, y + CELLA - 6);
    }
    // Both lists share one loop. Comparing the address picks the caption, and the numbering
    // restarts at 1 for each list.
    for (const std::vector<kep>* lista : {&palyak, &mpalyak}) {
        int n = 1;
        for (const kep& p : *lista) {
            int x, y;
            hely(i++, x, y);
            Cella(v, x, y, {p.W(), p.H(), p.Rgba(keveres::inverz, KEP_W, KEP_H), keveres::inverz}, Szin(1, 1, 1), KEP_W,
                  KEP_H);
            Felirat(v, b.sans, std::string(lista == &palyak ? "level " : "two-player ") + std::to_string(n++), x,
                    y + CELLA - 6);
        }
    }
    std::vector<std::uint8_t> rgb(v.p.size());
    for (std::size_t j = 0; j < v.p.size(); ++j)
        rgb[j] = static_cast<std::uint8_t>(std::lround(Korlat(v.p[j], 0.0f, 1.0f) * 255));
    return PngIr(ut, v.w, v.h, rgb);
}

}  // namespace adat
