/*
 * Draws a percentage bar in two layers, a frame over the whole box and a fill as wide as the
 * percentage, and in the large form adds the number to the right. The two changing methods check
 * one end each, so amounts must not be negative and the starting value must lie in 0 to 100.
 */
#include "objects/kijelzo.h"

#include "core/allapot_folyam.h"
#include "files.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

kijelzo::kijelzo(const float* _t)
    : objektum(_t), r(_t[4]), g(_t[5]), b(_t[6]), szazalek(_t[7]) {}

void kijelzo::Kiir() {}

void kijelzo::Allapot(allapot_folyam& f) {
    objektum::Allapot(f);
    f(r);
    f(g);
    f(b);
    f(szazalek);
}

void kijelzo::SzazalekNovel(float _ertek) {
    szazalek += _ertek;
    if (szazalek > 100) szazalek = 100;
}

void kijelzo::SzazalekCsokkent(float _ertek) {
    szazalek -= _ertek;
    if (szazalek < 0) szazalek = 0;
}

void kijelzo::Savok() {
    RajzSzin(r, g, b);
    RajzKi(GL_BLEND);
    RajzBe(GL_DEPTH_TEST);

    TexturaKot(TX_KIJELZO_KERET);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, KiterjedesTipus(TX_KIJELZO_KERET), 0);
    RajzMatrixVissza();

    // The fill grows from the left edge.
    TexturaKot(TX_KIJELZO_TOLTES);
    RajzMatrixMent();
    RajzEltol(x, y);
    // With szazalek 37.5 and w 200 the fill is 75 wide; the picture is squeezed into that width,
    // not cut off.
    teglalap(0, 0, szazalek / 100 * w, h, KiterjedesTipus(TX_KIJELZO_TOLTES), 0);
    RajzMatrixVissza();
}

void kijelzo::Rajzol() {
    Savok();
    TexturaKot(TX_BETU);
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(1, 1, 1);
    char szoveg[100];
    // Truncated, not rounded; the closing question mark is never drawn.
    std::snprintf(szoveg, sizeof szoveg, "%d ?", static_cast<int>(szazalek));
    szoveg_kiir(szoveg, x + w + 20, y, 19, 20, 20);
}

kiskijelzo::kiskijelzo(const float* _t) : kijelzo(_t) {}

// No number: the planet's drawing sets the state it needs afterwards.
void kiskijelzo::Rajzol() { Savok(); }
