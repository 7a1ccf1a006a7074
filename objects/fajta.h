// The kinds of object: one row per kind says what the game and the data maker
// need to know of it (its picture, its size, its points, what a hit sounds
// like and does, how it moves, whether it stands between the player and the
// win), and one row per map colour says which kind a level map's cell places.
// A kind's code is the number the objects carry (terep::Tipus()); it is its
// picture's texture number + 1, as the first levels were made.
// Header only: the data maker (tools/adatkeszito) reads it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "hang/hang.h"
#include "render/textura_index.h"

enum class fajta : int {
    nincs = 0,
    csillag = 2,           // background star; the craft and its trail carry it too
    meteor = 3,
    kod = 4,               // nebula
    energia = 9,
    robbanas = 13,         // explosion particles: the hit cost life
    robbanas_meteor = 14,  // explosion particles: the shield took the hit
    nagy_energia = 16,
    lassitas = 17,         // the special items, one of them on the screen at a time
    elet = 18,
    gyorsitas = 19,
    fordulas_fel = 20,
    fordulas_le = 21,
    bolygo_lengo = 22,     // sways between headings -90 and 90
    bolygo_kori = 23,      // circles
    repulo = 35,
    lovedek = 36,          // a flyer's shot
    feketelyuk = 37,       // its behaviour exists, but no level makes one
};

constexpr int Kod(fajta f) { return static_cast<int>(f); }

// How a world object moves in a frame (terep::Mozgat).
enum class mozgas_mod {
    all,           // stands still
    pattan,        // forward, bouncing off the edges
    pattan_forog,  // forward, turning 5 degrees a frame, bouncing
    leng,          // sways (Fordul 0.3), forward, wraps round the edges
    repul,         // turns at random, backwards, fires, wraps round the edges
    kering,        // circles, with no edge rule
};

// What the craft's touching it does.
enum class talalat_mod {
    nincs,   // nothing
    utes,    // it is gone: points, its sound, life or (shield up) energy
    bolygo,  // one hit per contact on its gauge; gone when the gauge is empty
    targy,   // an item taken: its effects
};

struct fajta_leiras {
    fajta kod;
    int textura;        // the picture it is drawn with
    float w, h;         // its size where the game places it (0: the placer decides)
    bool kozepen;       // placed, drawn and heard by its centre; touched by the round test
    int pont;           // points for hitting it
    mozgas_mod mozgas;
    talalat_mod talalat;
    hatas hang;         // heard when it is hit or taken (shield down)
    hatas hang_pajzs;   // heard when it is hit with the shield up
    float elet_ara;     // life a hit costs with the shield down
    float energia;      // an item's energy
    float gyorsit;      // an item's change of speed
    float elet;         // an item's life
    float fordulas;     // an item's change of turning speed
    bool potlas;        // an item that is put back at random when taken
    bool kulonleges;    // a special item: one at a time, changed every few seconds
    bool gyozelemhez;   // the round is won when none of these is left in the world
};

namespace fajta_sorok {
using M = mozgas_mod;
using T = talalat_mod;
using H = hatas;
// The sound of a row that is never hit: never heard.
constexpr H CSEND = hatas::meteor_utes;

// clang-format off
inline constexpr fajta_leiras TABLA[] = {
    // kind                   texture             w   h  centre pts moves            hit
    //  sound                    with shield            life energy speed life turn put-back special win
    {fajta::csillag,         TX_CSILLAG,          0,  0, false, 0, M::all,          T::nincs,
     CSEND,                   CSEND,                      0,    0,    0,    0,    0,  false, false, false},
    {fajta::meteor,          TX_METEOR,          32, 32, false, 2, M::pattan,       T::utes,
     H::meteor_utes,          H::meteor_utes,            10,    0,    0,    0,    0,  false, false, true},
    {fajta::kod,             TX_KOD,              0,  0, false, 0, M::all,          T::nincs,
     CSEND,                   CSEND,                      0,    0,    0,    0,    0,  false, false, false},
    {fajta::energia,         TX_ENERGIA,         30, 30, false, 0, M::pattan,       T::targy,
     H::energia,              H::energia,                 0,   10, 0.01f,    0,    0,  true,  false, false},
    {fajta::robbanas,        TX_ROBBANAS,         0,  0, false, 0, M::all,          T::nincs,
     CSEND,                   CSEND,                      0,    0,    0,    0,    0,  false, false, false},
    {fajta::robbanas_meteor, TX_ROBBANAS_METEOR,  0,  0, false, 0, M::all,          T::nincs,
     CSEND,                   CSEND,                      0,    0,    0,    0,    0,  false, false, false},
    {fajta::nagy_energia,    TX_NAGY_ENERGIA,    50, 50, false, 0, M::pattan,       T::targy,
     H::nagy_energia,         H::nagy_energia,            0,   25, 0.05f,    0,    0,  true,  false, false},
    {fajta::lassitas,        TX_LASSABB,         28, 28, false, 0, M::pattan,       T::targy,
     H::lassitas,             H::lassitas,                0,    0, -1.0f,    0,    0,  false, true,  false},
    {fajta::elet,            TX_ELET,            28, 28, false, 0, M::pattan,       T::targy,
     H::elet,                 H::elet,                    0,    0,    0,   25,    0,  false, true,  false},
    {fajta::gyorsitas,       TX_GYORSABB,        28, 28, false, 0, M::pattan,       T::targy,
     H::gyorsitas,            H::gyorsitas,               0,    0, 1.0f,    0,    0,  false, true,  false},
    {fajta::fordulas_fel,    TX_SZELESEBB,       28, 28, false, 0, M::pattan,       T::targy,
     H::fordulas_fel,         H::fordulas_fel,            0,    0,    0,    0,    2,  false, true,  false},
    {fajta::fordulas_le,     TX_SZUKEBB,         28, 28, false, 0, M::pattan,       T::targy,
     H::fordulas_le,          H::fordulas_le,             0,    0,    0,    0,   -2,  false, true,  false},
    {fajta::bolygo_lengo,    TX_BOLYGO,          32, 32, false, 4, M::leng,         T::bolygo,
     H::bolygo_talalat,       H::bolygo_talalat,         20,    0,    0,    0,    0,  false, false, true},
    {fajta::bolygo_kori,     TX_BOLYGO,          32, 32, false, 5, M::kering,       T::bolygo,
     H::bolygo_talalat,       H::bolygo_talalat,         20,    0,    0,    0,    0,  false, false, true},
    {fajta::repulo,          TX_REPULO,          64, 45, true, 10, M::repul,        T::utes,
     H::repulo_pusztul,       H::repulo_pusztul,         30,    0,    0,    0,    0,  false, false, true},
    {fajta::lovedek,         TX_CSILLAG,         25, 25, false, 3, M::pattan,       T::utes,
     H::lovedek_talalat,      H::lovedek_pajzson,        10,    0,    0,    0,    0,  false, false, true},
    {fajta::feketelyuk,      TX_FEKETELYUK,       0,  0, false, 0, M::pattan_forog, T::nincs,
     CSEND,                   CSEND,                      0,    0,    0,    0,    0,  false, false, true},
};
// clang-format on
}  // namespace fajta_sorok

inline constexpr const auto& FAJTAK = fajta_sorok::TABLA;

// One row a kind: a code written twice would hide the second row.
constexpr bool FajtakEgyediek() {
    for (std::size_t i = 0; i < std::size(FAJTAK); ++i)
        for (std::size_t k = i + 1; k < std::size(FAJTAK); ++k)
            if (FAJTAK[i].kod == FAJTAK[k].kod) return false;
    return true;
}
static_assert(FajtakEgyediek(), "a kind has two rows in FAJTAK");

// A row a test adds for the time being (fajta_proba in the tests); the game has none.
inline const fajta_leiras* fajta_proba_sor = nullptr;

// The row of a code; nullptr for a code that is no kind (a picture's, a thumbnail's).
inline const fajta_leiras* FajtaKeres(int kod) {
    for (const fajta_leiras& f : FAJTAK)
        if (Kod(f.kod) == kod) return &f;
    if (fajta_proba_sor && Kod(fajta_proba_sor->kod) == kod) return fajta_proba_sor;
    return nullptr;
}

// The row of a code; a code that is no kind stands still, is never hit and
// does not count for the win.
inline const fajta_leiras& FajtaLeiras(int kod) {
    static constexpr fajta_leiras SEMMI = {fajta::nincs, -1, 0, 0, false, 0, mozgas_mod::all, talalat_mod::nincs,
                                           hatas::meteor_utes, hatas::meteor_utes, 0, 0, 0, 0, 0,
                                           false, false, false};
    const fajta_leiras* f = FajtaKeres(kod);
    return f ? *f : SEMMI;
}
inline const fajta_leiras& FajtaLeiras(fajta f) { return FajtaLeiras(Kod(f)); }

// Where a row stands in FAJTAK; -1 for one that is not there.
inline int FajtaSor(const fajta_leiras& f) {
    for (std::size_t k = 0; k < std::size(FAJTAK); ++k)
        if (&FAJTAK[k] == &f) return static_cast<int>(k);
    return -1;
}

// The texture of a code: its kind's, or for a plain picture its code - 1.
inline int FajtaTextura(int kod) {
    const fajta_leiras* f = FajtaKeres(kod);
    return f ? f->textura : kod - 1;
}

// The n-th special item, in the table's order.
inline fajta Kulonleges(int n) {
    for (const fajta_leiras& f : FAJTAK)
        if (f.kulonleges && n-- == 0) return f.kod;
    return fajta::nincs;
}
constexpr int KulonlegesDb() {
    int n = 0;
    for (const fajta_leiras& f : FAJTAK)
        if (f.kulonleges) ++n;
    return n;
}

// A level map's cell colours: the kind each places, with its heading and, for
// a planet, its sway. The map's text writes each with its letter (jel).
struct palya_cella {
    char jel;
    std::uint8_t r, g, b;
    fajta kod;
    float irany;  // heading; a flyer takes a random one
    float leng;   // a planet's sway direction
};

inline constexpr palya_cella PALYA_CELLAK[] = {
    {'M', 255, 0, 0, fajta::meteor, 0, 0},          // meteor heading right
    {'V', 0, 0, 255, fajta::meteor, 90, 0},         // meteor heading down
    {'S', 255, 255, 0, fajta::bolygo_lengo, 0, -45},  // swaying planet
    {'K', 0, 255, 0, fajta::bolygo_kori, 0, 0},     // circling planet
    {'R', 0, 255, 255, fajta::repulo, 0, 0},        // flyer
};

// The cell a map pixel places, or nullptr.
inline const palya_cella* PalyaCella(int r, int g, int b) {
    for (const palya_cella& c : PALYA_CELLAK)
        if (c.r == r && c.g == g && c.b == b) return &c;
    return nullptr;
}
