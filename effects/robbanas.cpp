/*
 * Gives birth to, ages and draws a fixed set of particles. Szuletes sets them all up, Lepes moves
 * them by the frame's IdoSzorzo and tells when the last has died, and Reszecskek draws them. The
 * two classes share these three and differ in the numbers and blend factors they pass.
 */
#include "effects/robbanas.h"

#include "core/allapot_folyam.h"
#include "core/veletlen.h"
#include "files.h"
#include "objects/fajta.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

// ---- robbanas ------------------------------------------------------------------

robbanas::robbanas(float x, float y) : terep() {
    tipus = Kod(fajta::robbanas);
    Szuletes(x, y, 80, 4, 2);
}

void robbanas::Szuletes(float _x, float _y, int meret_mod, int mozgas_mod, int mozgas_eltolas) {
    for (reszecske_str& p : reszecskek) {
        p.x = _x;
        p.y = _y;
        p.r_in = 1.0f;
        p.g_in = 1.0f;
        p.b_in = 0.0f;
        // Stored as differences, so that Lepes needs one product per channel: red goes from 1.0 by
        // -0.1 to 0.9 as the life reaches 0.
        p.r_out = 0.9f - p.r_in;
        p.g_out = 0.45f - p.g_in;
        p.b_out = 0.2f - p.b_in;
        p.r = p.r_in;
        p.g = p.g_in;
        p.b = p.b_in;
        p.elet = 1.0f;
        // Three numbers per particle, in this order: a seeded run depends on it.
        p.meret = static_cast<float>(Veletlen() % meret_mod);
        // A remainder of 0 to 3 less 2 gives -2 to 1, so the cloud drifts slightly towards smaller
        // x and y.
        p.mx = static_cast<float>(Veletlen() % mozgas_mod - mozgas_eltolas);
        p.my = static_cast<float>(Veletlen() % mozgas_mod - mozgas_eltolas);
    }
}

bool robbanas::Lepes(double fogyas, float zsugor_kuszob) {
    bool vege = true;
    for (reszecske_str& p : reszecskek) {
        const double f = IdoSzorzo();
        p.x = static_cast<float>(p.x + p.mx * f);
        p.y = static_cast<float>(p.y + p.my * f);
        p.elet = static_cast<float>(p.elet - f * fogyas);
        // A life of exactly 0 still counts as alive. With IdoSzorzo at 1, a loss of 0.03 ends the
        // explosion in the 34th step.
        if (p.elet < 0)
            p.elet = 0;
        else
            vege = false;
        if (p.meret >= zsugor_kuszob) p.meret = static_cast<float>(p.meret - f * 0.05);
        const double kor = 1.0 - p.elet;
        p.r = static_cast<float>(kor * p.r_out + p.r_in);
        p.g = static_cast<float>(kor * p.g_out + p.g_in);
        p.b = static_cast<float>(kor * p.b_out + p.b_in);
    }
    return vege;
}

bool robbanas::Szamol() { return Lepes(0.03, 10); }

void robbanas::Reszecskek(unsigned forras, unsigned cel) {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzKeveres(forras, cel);
    const int index = FajtaTextura(tipus);
    for (const reszecske_str& p : reszecskek) {
        // Dead particles too: the alpha is the remaining life.
        RajzSzin(p.r, p.g, p.b, p.elet);
        TexturaKot(index);
        RajzMatrixMent();
        RajzEltol(p.x, p.y);
        teglalap(0, 0, p.meret, p.meret, KiterjedesTipus(index), 0);
        RajzMatrixVissza();
    }
}

void robbanas::Rajzol() { Reszecskek(GL_SRC_ALPHA, GL_ONE); }

// ---- robbanas_meteor -----------------------------------------------------------

robbanas_meteor::robbanas_meteor(float x, float y) : robbanas(x, y) { Init(x, y); }

// The base constructor has already run its own Szuletes, so a new robbanas_meteor draws 300 random
// numbers, 150 there and 150 here. Leaving out the first birth would shift every later number of a
// seeded run.
void robbanas_meteor::Init(float x, float y) {
    tipus = Kod(fajta::robbanas_meteor);
    Szuletes(x, y, 10, 6, 3);
}

bool robbanas_meteor::Szamol() { return Lepes(0.01, 5); }

// Invisible at birth, covering more of what lies beneath as its life runs out.
void robbanas_meteor::Rajzol() { Reszecskek(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA); }

void robbanas::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    // 15 floats for each of 50 particles, 3000 bytes after those of terep; changing the order or
    // the number of fields makes earlier saved states unreadable.
    for (reszecske_str& p : reszecskek)
        for (float* m : {&p.x, &p.y, &p.r_in, &p.g_in, &p.b_in, &p.r_out, &p.g_out, &p.b_out, &p.r, &p.g,
                         &p.b, &p.elet, &p.meret, &p.mx, &p.my})
            f(*m);
}
