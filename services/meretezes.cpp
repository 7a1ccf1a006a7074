#include "services/meretezes.h"

#include <GL/gl.h>

#include <cmath>

#include "services/gl_nezet.h"

eger_lekepezes eger_terkep;

terulet KepTerulet(int w, int h) {
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    terulet t;
    // Width-limited when the drawable is wider than 4:3 lets the height be.
    if (static_cast<long long>(w) * 3 >= static_cast<long long>(h) * 4) {
        // 1920 x 1080: 5760 is at least 4320, so the height rules and the area is 1440 x 1080 with
        // x = 240.
        t.h = h;
        t.w = static_cast<int>(static_cast<long long>(h) * 4 / 3);
    } else {
        t.w = w;
        t.h = static_cast<int>(static_cast<long long>(w) * 3 / 4);
    }
    if (t.w < 1) t.w = 1;
    if (t.h < 1) t.h = 1;
    t.x = (w - t.w) / 2;
    t.y = (h - t.h) / 2;
    return t;
}

terulet ElsoFoablak(const asztal& a, int w, int h) {
    const int kw = a.w > 0 ? a.w : w, kh = a.h > 0 ? a.h : h;
    terulet hely = a.hasznalhato;
    if (hely.w <= 0 || hely.h <= 0) hely = {0, 0, kw, kh};
    const int keret_w = a.keret_bal + a.keret_jobb, keret_h = a.keret_fent + a.keret_lent;
    terulet t = {0, 0, w, h};
    const int fer_w = hely.w - keret_w, fer_h = hely.h - keret_h;
    if (w > fer_w || h > fer_h) {
        const terulet k = KepTerulet(fer_w > 64 ? fer_w : 64, fer_h > 48 ? fer_h : 48);
        t.w = k.w;
        t.h = k.h;
    } else {
        // On a large screen a whole multiple of the game's size, so that the
        // first window is no stamp in the middle; a tenth of the usable area
        // stays free around it.
        int n = 1;
        while (static_cast<long>(n + 1) * w * 10 <= static_cast<long>(fer_w) * 9 &&
               static_cast<long>(n + 1) * h * 10 <= static_cast<long>(fer_h) * 9)
            ++n;
        t.w = n * w;
        t.h = n * h;
    }
    t.x = kw / 2 - t.w / 2;
    t.y = kh / 2 - t.h / 2;
    // The client area's first pixel, so that the frame stays inside [tol, tol + hossz).
    auto bele = [](int kezd, int meret, int elol, int hatul, int tol, int hossz) {
        const int felso = tol + hossz - meret - hatul;
        if (kezd > felso) kezd = felso;
        if (kezd < tol + elol) kezd = tol + elol;
        return kezd;
    };
    t.x = bele(t.x, t.w, a.keret_bal, a.keret_jobb, hely.x, hely.w);
    t.y = bele(t.y, t.h, a.keret_fent, a.keret_lent, hely.y, hely.h);
    return t;
}

void MeretezettNezet(int w, int h) {
    const terulet t = KepTerulet(w, h);
    // GL counts the viewport's rows from the bottom.
    PixelVetites(t.x, h - t.y - t.h, t.w, t.h, 1024, 768);
}

void JatekPont(const terulet& t, double x, double y, double& jx, double& jy) {
    jx = (x - t.x) * 1024.0 / t.w;
    jy = (y - t.y) * 768.0 / t.h;
}

void eger_lekepezes::Beallit(const terulet& t, double suruseg) {
    szorzo = 1024.0 / t.w * (suruseg > 0 ? suruseg : 1.0);
    // The kept fractions were gathered at the old scale, so they are dropped.
    mx = my = 0;
}

void eger_lekepezes::Ki() {
    szorzo = 1.0;
    mx = my = 0;
}

void eger_lekepezes::Lekepez(int dx, int dy, int& jx, int& jy) {
    mx += dx * szorzo;
    my += dy * szorzo;
    // Truncating towards zero treats both directions alike. At a factor of 0.5, motions of 1 and 1
    // give 0, then 1.
    const double ex = std::trunc(mx), ey = std::trunc(my);
    mx -= ex;
    my -= ey;
    jx = static_cast<int>(ex);
    jy = static_cast<int>(ey);
}
