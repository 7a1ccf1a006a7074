// The world objects that are not players: planets, flyers and their shots, the
// black hole, background stars and nebulae, and the collectable items. Meteors
// are plain terep objects of type 3.
#pragma once

#include <memory>

#include "core/idozito.h"
#include "objects/kijelzo.h"
#include "objects/objektum.h"

class alkalmazas;
enum class fajta : int;

// Planet: type 22 sways between headings -90 and 90, type 23 circles.
class bolygo : public terep {
public:
    // Elements 0..5 as terep, 6 sway direction (non-zero: adds to the heading).
    explicit bolygo(const float* _t);
    ~bolygo() override;
    bolygo(const bolygo&) = delete;
    bolygo& operator=(const bolygo&) = delete;

    void Rajzol() override;
    bool Sebzes() override;
    void SebzesBeallit(float _sebzes) override;
    kijelzo* Kijelzo_p() override;
    void Fordul(float _szog) override;
    void Adatok() override;
    void SzinBeallit();
    void Allapot(allapot_folyam& f) override;

protected:
    float r;
    float g;
    float b;
    bool fordulas_irany;
    bool sebzes;  // armed: a hit now damages the planet
    std::unique_ptr<kijelzo> kijelzo_p;
};

// Flyer, type 35: drawn centred on (x, y), turns at random, fires bursts of shots.
class repulo : public terep {
public:
    explicit repulo(const float* _t);
    ~repulo() override;
    repulo(const repulo&) = delete;
    repulo& operator=(const repulo&) = delete;

    void Rajzol() override;
    void UjLoves() override;
    void Fordul(float _szog) override;
    void AlkalmazasBeallit(alkalmazas* _alk) { alk_p = _alk; }
    void Allapot(allapot_folyam& f) override;

    float FSebesseg() const { return f_sebesseg; }
    int LovesDb() const { return loves_db; }
    int LovesSzunet() const { return loves_szunet; }
    double LovesSzamlalo() const { return loves_szamlalo; }

protected:
    // One draw for the sign, one for the size: +-0.1 or +-0.2.
    void UjFordulas();

    float f_sebesseg;
    std::unique_ptr<idozito> r_idozito;
    alkalmazas* alk_p;
    double loves_szamlalo;  // reference frames towards the next shot of a burst
    int loves_db;
    int loves_szunet;
    std::unique_ptr<idozito> l_idozito;
};

// Projectile, type 36: lives 500 reference frames.
class lovedek : public terep {
public:
    explicit lovedek(const float* _t);
    void Rajzol() override;
    float Elet() override;
    void EletCsokkent() override;
    void Allapot(allapot_folyam& f) override;

protected:
    float elet;
};

// Black hole, type 37: its behaviour exists, but no level makes one.
class feketelyuk : public terep {
public:
    explicit feketelyuk(const float* _t);
    void Rajzol() override;
    void Fordul(float _szog) override;
    float MjIrany() const { return mj_irany; }
    void Allapot(allapot_folyam& f) override;

protected:
    float mj_irany;
};

// Background star (type 2) or nebula (type 4); stands still.
class hatter : public terep {
public:
    // Elements 0..4 as terep, 5..7 colour, 8 brightness.
    explicit hatter(const float* _t);
    void Rajzol() override;
    void Mozgat() override;
    void Allapot(allapot_folyam& f) override;

protected:
    float feny;
    float feny_irany;
    float r;
    float g;
    float b;
    float szog;
};

// Item, types 9, 16 and 17..21: random heading, speed 0.4.
class fv_targy : public terep {
public:
    // Elements 0..4 as terep; no heading is read.
    explicit fv_targy(const float* _t);
    void Kiir() override;
};

// An item of a kind at a random place (draws: x, then y), its size its kind's.
fv_targy* VeletlenTargy(fajta _fajta);
// One of the special items at a random place (draws: x, y, then which).
fv_targy* VeletlenKulonleges();
