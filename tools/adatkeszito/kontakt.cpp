#include "tools/adatkeszito/kontakt.h"

#include "tools/adatkeszito/palyak.h"
#include "tools/adatkeszito/rajz.h"

#include <algorithm>
#include <cmath>

namespace adat {

namespace {

int CELLA = 180, KEP = 160, OSZLOP = 9;

struct vaszon {
    int w, h;
    std::vector<float> p;  // rgb
    void Tesz(int x, int y, float r, float g, float b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* q = &p[(static_cast<std::size_t>(y) * w + x) * 3];
        q[0] = r;
        q[1] = g;
        q[2] = b;
    }
    const float* Ez(int x, int y) const { return &p[(static_cast<std::size_t>(y) * w + x) * 3]; }
};

// One channel of a texel of alpha a over the channel alap beneath it, as the
// game's blend functions give it.
float Kever(keveres kev, float c, float alap, float a) {
    switch (kev) {
        case keveres::inverz: return c * (1 - a) + alap * a;
        case keveres::additiv: return std::min(1.0f, alap + c * a);
        case keveres::nincs: break;
    }
    return c;
}

// Draws one picture into its cell as the game would blend it over the grey.
void Cella(vaszon& v, int cx, int cy, const std::vector<std::uint8_t>& rgba, int w, int h, keveres kev,
           const szin& arny, int ew, int eh) {
    const float s = std::min(static_cast<float>(KEP) / w, static_cast<float>(KEP) / h);
    const int dw = static_cast<int>(w * s), dh = static_cast<int>(h * s);
    const int x0 = cx + (CELLA - dw) / 2, y0 = cy + 4 + (KEP - dh) / 2;
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            const int sx = std::min(w - 1, static_cast<int>((x + 0.5f) / s));
            const int sy = std::min(h - 1, static_cast<int>((y + 0.5f) / s));
            const std::uint8_t* q = &rgba[(static_cast<std::size_t>(sy) * w + sx) * 4];
            const float r = q[0] / 255.0f * arny.r, g = q[1] / 255.0f * arny.g, b = q[2] / 255.0f * arny.b;
            const float a = q[3] / 255.0f;
            const float* alap = v.Ez(x0 + x, y0 + y);
            v.Tesz(x0 + x, y0 + y, Kever(kev, r, alap[0], a), Kever(kev, g, alap[1], a),
                   Kever(kev, b, alap[2], a));
        }
    }
    // The intended extent, outlined in red.
    const int ex = static_cast<int>((ew > 0 ? ew : w) * s), ey = static_cast<int>((eh > 0 ? eh : h) * s);
    for (int x = 0; x < ex; ++x) {
        v.Tesz(x0 + x, y0 - 1, 0.9f, 0.1f, 0.1f);
        v.Tesz(x0 + x, y0 + ey, 0.9f, 0.1f, 0.1f);
    }
    for (int y = 0; y < ey; ++y) {
        v.Tesz(x0 - 1, y0 + y, 0.9f, 0.1f, 0.1f);
        v.Tesz(x0 + ex, y0 + y, 0.9f, 0.1f, 0.1f);
    }
}

void Felirat(vaszon& v, betutipus& f, const std::string& s, int x, int y) {
    kep k(CELLA, 20);
    f.Ir(k, s, 4, 14, 12, Szin(1, 1, 1));
    for (int yy = 0; yy < 20; ++yy)
        for (int xx = 0; xx < CELLA; ++xx) {
            const float a = k.Fedes(xx, yy);
            if (a <= 0) continue;
            const float* q = v.Ez(x + xx, y + yy);
            v.Tesz(x + xx, y + yy, q[0] * (1 - a) + a, q[1] * (1 - a) + a, q[2] * (1 - a) + a);
        }
}

}  // namespace

bool KontaktLap(const std::string& ut, const std::vector<textura>& t, const std::vector<kep>& palyak,
                const std::vector<kep>& mpalyak, betuk& b, int meret) {
    KEP = meret;
    CELLA = meret + 20;
    OSZLOP = meret > 200 ? 4 : 9;
    const int db = static_cast<int>(t.size() + palyak.size() + mpalyak.size());
    vaszon v;
    v.w = OSZLOP * CELLA;
    v.h = ((db + OSZLOP - 1) / OSZLOP) * (CELLA + 20);
    v.p.assign(static_cast<std::size_t>(v.w) * v.h * 3, 0.35f);
    int i = 0;
    auto hely = [&](int n, int& x, int& y) {
        x = (n % OSZLOP) * CELLA;
        y = (n / OSZLOP) * (CELLA + 20);
    };
    for (const textura& tx : t) {
        int x, y;
        hely(i, x, y);
        Cella(v, x, y, Rgba(tx), tx.k.W(), tx.k.H(), tx.kev, tx.arnyalat, tx.ew, tx.eh);
        Felirat(v, b.sans, "t" + std::to_string(i + 1) + " " + tx.nev, x, y + CELLA - 6);
        ++i;
    }
    int n = 1;
    for (const std::vector<kep>* lista : {&palyak, &mpalyak}) {
        n = 1;
        for (const kep& k : *lista) {
            int x, y;
            hely(i, x, y);
            Cella(v, x, y, k.Rgba(keveres::inverz, KEP_W, KEP_H), k.W(), k.H(), keveres::inverz, Szin(1, 1, 1), KEP_W,
                  KEP_H);
            Felirat(v, b.sans, std::string(lista == &palyak ? "level " : "two-player ") + std::to_string(n), x,
                    y + CELLA - 6);
            ++i;
            ++n;
        }
    }
    std::vector<std::uint8_t> rgb(v.p.size());
    for (std::size_t j = 0; j < v.p.size(); ++j)
        rgb[j] = static_cast<std::uint8_t>(std::lround(Korlat(v.p[j], 0.0f, 1.0f) * 255));
    return PngIr(ut, v.w, v.h, rgb);
}

}  // namespace adat
