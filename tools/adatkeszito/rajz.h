// Painting tools of the data maker: a seeded random generator of our own (the
// same numbers on every machine), value noise, distance functions of simple
// shapes, and per-pixel painting with supersampling.
#pragma once

#include "tools/adatkeszito/kep.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace adat {

class veletlen {
public:
    explicit veletlen(std::uint64_t mag) : allapot(mag) {}
    std::uint64_t Kov();
    float Egyseg();                     // 0 <= v < 1
    float Kozt(float lo, float hi);
    int Egesz(int n);                   // 0 <= v < n
private:
    std::uint64_t allapot;
};

// Smooth value noise in [0, 1]; fbm adds `oktav` octaves. Periodic with `periodus`
// cells when it is positive, so tiles and round things have no seam.
float Zaj(float x, float y, std::uint32_t mag, int periodus = 0);
float Fbm(float x, float y, std::uint32_t mag, int oktav, int periodus = 0);

float Lepcso(float e0, float e1, float x);  // smoothstep
// Length of (x, y): the square root is exact everywhere, unlike the library's hypot.
inline float Hossz(float x, float y) { return std::sqrt(x * x + y * y); }
float Korlat(float v, float lo, float hi);

// Signed distances in pixels: negative inside.
float KorTav(float x, float y, float cx, float cy, float r);
float SzakaszTav(float x, float y, float ax, float ay, float bx, float by);
float SokszogTav(float x, float y, const std::vector<float>& xy);  // x0, y0, x1, y1, ...
float LekerekitettTeglalapTav(float x, float y, float x0, float y0, float x1, float y1, float r);
// Distance to a circular arc from angle a0 to a1 (radians, clockwise on screen).
float IvTav(float x, float y, float cx, float cy, float r, float a0, float a1);

// Coverage of a shape of signed distance d, anti-aliased over one pixel.
float Fedettseg(float d);

// Paints every pixel from the function f(x, y, colour, coverage) at n x n samples
// per pixel; feny adds light instead of painting over.
using arnyalo = std::function<void(float x, float y, szin& c, float& a)>;
struct doboz {
    int x0 = 0, y0 = 0, x1 = 1 << 30, y1 = 1 << 30;  // pixels painted: [x0, x1) x [y0, y1)
};
doboz Doboz(float x0, float y0, float x1, float y1);  // the pixels touching this rectangle
void Rajzol(kep& k, const arnyalo& f, int n = 3, bool feny = false, const doboz& d = doboz());

// Paints a shape of one colour given by its distance function.
void Alakzat(kep& k, const std::function<float(float, float)>& tav, const szin& c, float a = 1.0f, int n = 3);

// Soft blur of the coverage and colour (three box passes), radius in pixels.
kep Elmos(const kep& k, int r);

// Paints k2 over k at (x, y) scaled by s (bilinear).
void Rarak(kep& k, const kep& k2, float x, float y, float s, bool feny = false, float a = 1.0f);

const float PI = 3.14159265f;

// Lambert light from the top left, a little in front, on a surface of normal (nx, ny, nz).
float Fenyesseg(float nx, float ny, float nz);

// A soft round light m x m: the profile gives coverage from the distance (0 centre, 1 edge).
kep Folt(int m, const std::function<float(float)>& profil, const szin& c = Szin(1, 1, 1));

// A layer whose shape is a distance function (in pixels) and whose colour is a function of the point.
void Reteg(kep& k, const std::function<float(float, float)>& tav, const std::function<szin(float, float)>& szine,
           float a = 1.0f, const doboz& db = doboz());
std::function<szin(float, float)> Allando(const szin& c);

// db small soft stars scattered over [x0, x1) x [y0, y1), the same for the same seed.
void Csillagpor(kep& k, unsigned mag, int db, float x0, float y0, float x1, float y1, float fenyes);

}  // namespace adat
