/*
 * Moves a player's craft through a frame, keeps its fading trail, and draws the trail, the shield
 * glow and the score. The frame step flies the craft and bounces it, adds a trail segment and
 * fades them all, then runs the world and item collisions, which change the craft's gauges, score,
 * speed and turning. The energy gauge carries state between the two sides: the collisions fill and
 * drain it, and the drawing shows the shield from 50 up. Saving and loading pass through the same
 * Allapot methods, so the order of the fields there is the layout of the stream.
 */
#include "objects/jatekos.h"

#include "core/allapot_folyam.h"
#include "files.h"
#include "objects/fajta.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

// ---- jatekos_resz --------------------------------------------------------------

jatekos_resz::jatekos_resz(const float* _t)
    : terep(_t), feny(_t[8]), r(_t[5]), g(_t[6]), b(_t[7]) {}

// A 0.02 s frame keeps nine tenths of the brightness. A frame over 0.2 s would take it below zero,
// which the trail's limit of 0.1 also catches.
void jatekos_resz::FenyCsokkent() {
    // Frame time in seconds, not the frame factor: about e^-5 per second.
    feny = static_cast<float>(feny - static_cast<double>(feny) * idotartam * 5.0);
}

void jatekos_resz::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(feny);
    f(r);
    f(g);
    f(b);
}

// The brightness goes in as alpha and the blend adds to what is already there, so overlapping
// segments light each other up.
void jatekos_resz::Rajzol() {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(r, g, b, feny);
    TexturaKot(FajtaTextura(tipus));
    RajzKeveres(GL_SRC_ALPHA, GL_ONE);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, KiterjedesTipus(FajtaTextura(tipus)), 0);
    RajzMatrixVissza();
}

// ---- jatekos -------------------------------------------------------------------

jatekos::jatekos(const float* _t)
    : terep(_t),
      elet(static_cast<int>(_t[5])),
      pont(static_cast<int>(_t[6])),
      sebesseg(_t[7]),
      irany(_t[8]),
      fordulas_szog(5.0f * jatekos_fordulas_proba),
      r(_t[9]),
      g(_t[10]),
      b(_t[11]),
      alk_p(nullptr),
      terep_p(nullptr),
      fv_targy_p(nullptr) {
    const float resz[9] = {x, y, 20, 20, Kod(fajta::csillag), r, g, b, 1.0f};
    for (int i = 0; i < 3; ++i) jr_lista.Beszur(new jatekos_resz(resz));
    const float elet_t[8] = {_t[12], 670, 161, 8, 0.9f, 0.2f, 0.2f, 100};
    elet_kijelzo = std::make_unique<kijelzo>(elet_t);
    const float energia_t[8] = {_t[12], 700, 161, 8, 0.258f, 0.7803f, 1.0f, 100};
    energia_kijelzo = std::make_unique<kijelzo>(energia_t);
}

// The gauges are owned; the trail list deletes its own segments.
jatekos::~jatekos() = default;

void jatekos::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(elet);
    f(pont);
    f(sebesseg);
    f(irany);
    f(fordulas_szog);
    f(r);
    f(g);
    f(b);
    // A segment lives well under a second; a trail is never longer than that.
    ListaAllapot(
        f, jr_lista, 1 << 20, [](jatekos_resz*) { return 0; },
        [](int k) -> jatekos_resz* {
            const float t[9] = {};
            return k == 0 ? new jatekos_resz(t) : nullptr;
        });
    elet_kijelzo->Allapot(f);
    energia_kijelzo->Allapot(f);
}

void jatekos::Fordul(int _irany) {
    if (_irany == 1)
        irany = static_cast<float>(irany + fordulas_szog * IdoSzorzo());
    else if (_irany == 2)
        irany = static_cast<float>(irany - fordulas_szog * IdoSzorzo());
}

void jatekos::FordulasNovel(float _szog) { fordulas_szog += _szog; }

// The floor holds after any change: 2.5 slowed by 1 gives 1.5 and becomes 2. There is no upper
// limit here.
void jatekos::Gyorsit(float _ertek) {
    sebesseg += _ertek;
    if (sebesseg < 2.0f) sebesseg = 2.0f;
}

void jatekos::PontNovel(int _tipus) { pont += FajtaLeiras(_tipus).pont; }

// The new segment is faded in the same pass. At 0.02 s a frame it falls from 1 to 0.9 at once and
// is dropped on its 22nd fade, after about 0.44 s.
void jatekos::CsikFrissit() {
    const float resz[9] = {x, y, 20, 20, Kod(fajta::csillag), r, g, b, 1.0f};
    jr_lista.Beszur(new jatekos_resz(resz));
    while (lista_elem<jatekos_resz>* e = jr_lista.KovElem()) {
        e->Adat()->FenyCsokkent();
        if (e->Adat()->Feny() <= 0.1f) e->Torolhet();
    }
    // Torolhet only marks a segment; the marked ones leave the list here, after the walk.
    jr_lista.Torol(nullptr, false);
}

// The bounce comes before the trail, so a segment starts at the corrected place. Items come last:
// energy taken now shields the craft only from the next frame's hits.
void jatekos::Mozgat() {
    mozgas::Elore(x, y, irany, sebesseg);
    mozgas::Pattan(x, y, irany, w, h);
    CsikFrissit();
    TerepUtkozik();
    TargyHozzaad();
}

void jatekos::Rajzol() {
    jr_lista.ListaRajzol();
    const float e = energia_kijelzo->Szazalek();
    if (e < 50) return;
    // The shield glow: alpha 0.6 at 50, 1 at full. From 0.6 up its ring stands
    // out at a glance, over black space and over a nebula alike.
    RajzSzin(1, 1, 0.7f, 0.6f + (e - 50) / 125);
    TexturaKot(TX_PAJZS);
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzKeveres(GL_SRC_ALPHA, GL_ONE);
    RajzMatrixMent();
    RajzEltol(x - 5, y - 5);
    teglalap(0, 0, w + 10, h + 10, KiterjedesTipus(TX_PAJZS), 0);
    RajzMatrixVissza();
}

void jatekos::PontKiir() {
    TexturaKot(TX_BETU);
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(r, g, b);
    char szoveg[100];
    // The question mark is the last character, which the text drawing leaves out.
    std::snprintf(szoveg, sizeof szoveg, "%d ?", pont);
    // The gauge's side of the screen decides the score's side, so each player's number stands with
    // their own gauges.
    const float hely = energia_kijelzo->X() < 512 ? 30.0f : 939.0f;
    szoveg_kiir(szoveg, hely, 30, 19, 40, 40);
}
