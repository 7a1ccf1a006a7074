// jatekos: a player's craft. It flies forward on its own, turns on the player's
// keys, bounces off the edges, leaves a fading trail, and owns its score and its
// life and energy gauges. jatekos_resz: one segment of the trail.
#pragma once

#include <memory>

#include "core/generikuslista.h"
#include "objects/kijelzo.h"
#include "objects/objektum.h"

class alkalmazas;
class fv_targy;

// A fault the network tests make on one machine (ZORVANTA_TEST_TURNING): the
// crafts' turning speed at their start, times this. 1 everywhere else.
inline float jatekos_fordulas_proba = 1.0f;

class jatekos_resz : public terep {
public:
    // Elements 0..4 as terep, 5..7 colour, 8 brightness.
    explicit jatekos_resz(const float* _t);
    void Rajzol() override;
    float Feny() const { return feny; }
    // Decays by the frame time in seconds: feny -= feny * idotartam * 5.
    void FenyCsokkent();
    void Allapot(allapot_folyam& f) override;

protected:
    float feny;
    float r;
    float g;
    float b;
};

class jatekos : public terep {
public:
    // 13 elements: x, y, w, h, type, life, score, speed, heading, r, g, b, gauge x.
    explicit jatekos(const float* _t);
    ~jatekos() override;
    jatekos(const jatekos&) = delete;
    jatekos& operator=(const jatekos&) = delete;

    void Rajzol() override;  // trail and shield glow
    void Mozgat() override;  // one frame of flight, collisions included
    // The trail and the gauges with it; the pointers back are the owner's to set.
    void Allapot(allapot_folyam& f) override;

    // 1 clockwise, 2 anticlockwise, anything else nothing. The inherited
    // Fordul(float) stays as it is: the craft never turns through it.
    using terep::Fordul;
    void Fordul(int _irany);
    void FordulasNovel(float _szog);
    // Adds to the speed, keeping it at least 2.0.
    void Gyorsit(float _ertek);
    // The points of a kind (objects/fajta.h).
    void PontNovel(int _tipus);
    void TerepUtkozik();
    void TargyHozzaad();
    void PontKiir();

    int Pont() const { return pont; }
    float Sebesseg() const { return sebesseg; }
    float Irany() const { return irany; }
    float FordulasSzog() const { return fordulas_szog; }
    float R() const { return r; }
    float G() const { return g; }
    float B() const { return b; }
    kijelzo* EletKijelzo() const { return elet_kijelzo.get(); }
    kijelzo* EnergiaKijelzo() const { return energia_kijelzo.get(); }
    const lista<jatekos_resz>& Csik() const { return jr_lista; }
    void AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }
    void ListaBeallit(lista<terep>* _terep_p, lista<fv_targy>* _fv_targy_p) {
        terep_p = _terep_p;
        fv_targy_p = _fv_targy_p;
    }

protected:
    // Steps 3 to 5 of a frame: a new segment at the craft, fade all, drop the faint.
    void CsikFrissit();

    int elet;
    int pont;
    float sebesseg;  // hides terep::sebesseg: the craft moves by its own pair
    float irany;     // hides terep::irany
    float fordulas_szog;
    float r;
    float g;
    float b;
    lista<jatekos_resz> jr_lista;
    alkalmazas* alk_p;
    std::unique_ptr<kijelzo> elet_kijelzo;
    std::unique_ptr<kijelzo> energia_kijelzo;
    lista<terep>* terep_p;
    lista<fv_targy>* fv_targy_p;
};
