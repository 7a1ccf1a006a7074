// Particle explosions: 50 squares that fly apart from one point, fade from
// yellow towards orange and die together. robbanas: large, short, additive;
// robbanas_meteor: small, three times as long, inverted blend.
#pragma once

#include "objects/objektum.h"

struct reszecske_str {
    float x, y;
    float r_in, g_in, b_in;
    float r_out, g_out, b_out;  // end colour minus birth colour
    float r, g, b;
    float elet;   // 1 at birth, 0 at the end; also the alpha
    float meret;  // edge length in pixels
    float mx, my; // movement per reference frame
};

class robbanas : public terep {
public:
    robbanas(float x, float y);

    void Rajzol() override;
    // Advances one frame; true when every particle's life has run out.
    virtual bool Szamol();
    void Allapot(allapot_folyam& f) override;

    const reszecske_str& Reszecske(int i) const { return reszecskek[i]; }
    static constexpr int RESZECSKE_DB = 50;

protected:
    // Births all particles at (x, y): meret = Veletlen() % meret_mod, then
    // mx, my = Veletlen() % mozgas_mod - mozgas_eltolas, particle by particle.
    void Szuletes(float x, float y, int meret_mod, int mozgas_mod, int mozgas_eltolas);
    // One frame: life lost per reference frame, and the size below which a
    // particle stops shrinking.
    bool Lepes(double fogyas, float zsugor_kuszob);
    // The particles with the given blend factors.
    void Reszecskek(unsigned forras, unsigned cel);

    reszecske_str reszecskek[RESZECSKE_DB];
};

class robbanas_meteor : public robbanas {
public:
    robbanas_meteor(float x, float y);

    void Rajzol() override;
    bool Szamol() override;
    void Init(float x, float y);
};
