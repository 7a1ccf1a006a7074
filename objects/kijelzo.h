// kijelzo: a horizontal percentage bar with its number beside it, the only store
// of the players' life and energy. kiskijelzo: the planets' small bar, no number.
#pragma once

#include "objects/objektum.h"

class kijelzo : public objektum {
public:
    // Elements 0..3 box, 4..6 colour, 7 percent.
    explicit kijelzo(const float* _t);

    void Kiir() override;
    void Rajzol() override;
    void Allapot(allapot_folyam& f) override;

    float Szazalek() const { return szazalek; }
    // Adds, then clamps at 100.
    void SzazalekNovel(float _ertek);
    // Subtracts, then clamps at 0.
    void SzazalekCsokkent(float _ertek);

protected:
    // Frame and fill, steps shared with the small gauge.
    void Savok();

    float r;
    float g;
    float b;
    float szazalek;
};

class kiskijelzo : public kijelzo {
public:
    explicit kiskijelzo(const float* _t);
    void Rajzol() override;
};
