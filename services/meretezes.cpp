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
    mx = my = 0;
}

void eger_lekepezes::Ki() {
    szorzo = 1.0;
    mx = my = 0;
}

void eger_lekepezes::Lekepez(int dx, int dy, int& jx, int& jy) {
    mx += dx * szorzo;
    my += dy * szorzo;
    const double ex = std::trunc(mx), ey = std::trunc(my);
    mx -= ex;
    my -= ey;
    jx = static_cast<int>(ex);
    jy = static_cast<int>(ey);
}
