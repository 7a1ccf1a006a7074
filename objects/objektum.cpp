/*
 * Holds the base box, the default behaviour of a terep, and movement rules that work on bare
 * coordinates. Mozgat looks up the kind's movement in its table entry, turns and steps the object,
 * then applies an edge rule where the kind has one. Steps are scaled by IdoSzorzo, so the pace
 * does not depend on the frame rate. Derived classes join in by overriding the virtual hooks,
 * which here do nothing or give fixed answers.
 */
#include "objects/objektum.h"

#include "core/allapot_folyam.h"
#include "files.h"
#include "objects/fajta.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

// ---- objektum ----------------------------------------------------------------

objektum::objektum() : x(0), y(0), w(0), h(0), uj_x(0), uj_y(0) {}

objektum::objektum(const float* _t)
    : x(_t[0]), y(_t[1]), w(_t[2]), h(_t[3]), uj_x(_t[0]), uj_y(_t[1]) {}

void objektum::Kiir() { std::printf("x: %g y: %g\n", x, y); }

void objektum::Rajzol() {
    RajzSzin(1, 1, 1);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, -1, 0);
    RajzMatrixVissza();
}

// The same calls save and restore, so their order is the layout of the state: moving or adding a
// field changes both directions at once.
void objektum::Allapot(allapot_folyam& f) {
    f(x);
    f(y);
    f(w);
    f(h);
    f(uj_x);
    f(uj_y);
}

bool objektum::ObjUtkozik(const objektum* _obj) const {
    if (_obj->x >= x + w) return false;
    if (x >= _obj->x + _obj->w) return false;
    if (_obj->y >= y + h) return false;
    if (y >= _obj->y + _obj->h) return false;
    return true;
}

bool objektum::ObjUtkozik2(const objektum* _obj) const {
    // Example: w = h = 40 at (0, 0) against width 10 at (30, 20) gives distance 10, less than 20 +
    // 5, so they hit. Heights only place the centre; the reach comes from the widths.
    const double dx = w / 2.0 + x - _obj->x;
    const double dy = h / 2.0 + y - _obj->y;
    const double d = std::sqrt(dx * dx + dy * dy);
    return w / 2.0 + _obj->w / 2.0 > d;
}

// ---- terep -------------------------------------------------------------------

terep::terep() : objektum(), tipus(0), irany(0), sebesseg(0) {}

terep::terep(const float* _t)
    : objektum(_t), tipus(static_cast<int>(_t[4])), irany(_t[5]), sebesseg(1.0f) {}

terep::terep(const float* _t, float _irany)
    : objektum(_t), tipus(static_cast<int>(_t[4])), irany(_irany), sebesseg(1.0f) {}

void terep::Kiir() {}

void terep::Allapot(allapot_folyam& f) {
    objektum::Allapot(f);
    f(tipus);
    f(irany);
    f(sebesseg);
}

void terep::Rajzol() {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(1, 1, 1);
    TexturaKot(FajtaTextura(tipus));
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, KiterjedesTipus(FajtaTextura(tipus)), 0);
    RajzMatrixVissza();
}

void terep::UjLoves() {}
float terep::Elet() { return 1.0f; }
bool terep::Sebzes() { return false; }
void terep::EletCsokkent() {}
void terep::SebzesBeallit(float) {}
kijelzo* terep::Kijelzo_p() { return nullptr; }
void terep::Fordul(float) {}
void terep::Adatok() {}

void terep::Mozgat() {
    switch (FajtaLeiras(tipus).mozgas) {
        case mozgas_mod::pattan:
        case mozgas_mod::pattan_forog:
            mozgas::Elore(x, y, irany, sebesseg);
            if (FajtaLeiras(tipus).mozgas == mozgas_mod::pattan_forog) Fordul(5.0f);
            mozgas::Pattan(x, y, irany, w, h);
            break;
        case mozgas_mod::leng:
        case mozgas_mod::repul:
            if (FajtaLeiras(tipus).mozgas == mozgas_mod::repul) {
                // Turning comes first, so the new heading counts at once. repulo ignores the 0 and
                // uses its own rate. A shot starts from the moved place, before the wrap.
                Fordul(0);
                mozgas::Hatra(x, y, irany, sebesseg);
                UjLoves();
            } else {
                Fordul(0.3f);
                mozgas::Elore(x, y, irany, sebesseg);
            }
            mozgas::Korbe(x, y, w, h);
            Adatok();
            break;
        case mozgas_mod::kering:
            // No edge rule: a circling planet near an edge may leave the screen in part.
            irany = static_cast<float>(irany + IdoSzorzo() * 0.3);
            // At speed 1 a full turn takes 360 / 0.3 = 1200 reference frames, so the path is a
            // circle some 191 pixels in radius.
            mozgas::Elore(x, y, irany, sebesseg);
            break;
        default:
            break;
    }
}

// ---- the shared movement rules -------------------------------------------------

namespace mozgas {

namespace {

void Lep(float& x, float& y, float a, float v, double elojel) {
    const double szog = a / 180.0 * pi;
    const double f = IdoSzorzo();
    x = static_cast<float>(x + elojel * std::cos(szog) * v * f);
    y = static_cast<float>(y + elojel * std::sin(szog) * v * f);
}

}  // namespace

void Elore(float& x, float& y, float a, float v) { Lep(x, y, a, v, 1.0); }

void Hatra(float& x, float& y, float a, float v) { Lep(x, y, a, v, -1.0); }

// 180 - a reverses the horizontal part of the step, -a the vertical. With w 40 and jobb 1024, x =
// 990 at heading 30 becomes 984 at 150. Left outside the edge, the box could be turned again on
// the next call and stick there.
void PattanDobozban(float& x, float& y, float& a, float w, float h,
                    float bal, float fent, float jobb, float lent) {
    if (x < bal) {
        a = 180 - a;
        x = bal;
    } else if (x > jobb - w) {
        a = 180 - a;
        x = jobb - w;
    } else if (y < fent) {
        a = -a;
        y = fent;
    } else if (y > lent - h) {
        a = -a;
        y = lent - h;
    }
}

void Pattan(float& x, float& y, float& a, float w, float h) {
    PattanDobozban(x, y, a, w, h, 0, 0, 1024, 768);
}

// A box wraps only once it is wholly outside: with w 40, x = -41 becomes 1024. The comparisons are
// strict, so 1024 itself is not sent back to -40.
void Korbe(float& x, float& y, float w, float h) {
    if (x < -w)
        x = 1024;
    else if (x > 1024)
        x = -w;
    else if (y < -h)
        y = 768;
    else if (y > 768)
        y = -h;
}

}  // namespace mozgas
