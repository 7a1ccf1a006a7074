#include "game/alkalmazas.h"

#include "effects/robbanas.h"
#include "files.h"
#include "game/ablak.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"

// The screens and rounds are filled in with the rounds work; until then the
// object holds its lists and flags only.

alkalmazas::alkalmazas()
    : start(false), menu_be(false), palya_valaszto_be(false), jatek_vege(false),
      ujra_proba(false), multiplayer(false), kezdo_ablak(false), nyertes_ablak(false),
      vesztes_ablak(false), multi_ablak(false), k_ablak(nullptr), v_ablak(nullptr),
      ny_ablak(nullptr), m_ablak(nullptr), logo_idozito(nullptr), targy_idozito(nullptr),
      akt_logo(0), kurzor(nullptr), j1(nullptr), j2(nullptr), m(nullptr), p_valaszto(nullptr),
      akt_palya(0), tp_db(0), teljesitett_palya(nullptr) {
    targy_idozito = new idozito;
}

alkalmazas::~alkalmazas() {
    delete targy_idozito;
}

void alkalmazas::AblakBeallit(bool _k_ablak, bool _v_ablak, bool _ny_ablak, bool _m_ablak) {
    kezdo_ablak = _k_ablak;
    vesztes_ablak = _v_ablak;
    nyertes_ablak = _ny_ablak;
    multi_ablak = _m_ablak;
}

void alkalmazas::PalyaValaszto(bool _be) { palya_valaszto_be = _be; }

void alkalmazas::KurzorLetrehoz(terep* _kurzor) { kurzor = _kurzor; }

// Filled in with the rounds work.
void alkalmazas::Init() {}
void alkalmazas::Fut() {}
void alkalmazas::logok() {}
void alkalmazas::Iranyit() {}
void alkalmazas::Rajzol() {}
void alkalmazas::Adatok() {}
void alkalmazas::KurzorMozgat(float, float) {}
void alkalmazas::UjJatek(int) {}
void alkalmazas::JatekVege() {}
void alkalmazas::Robbanas() {}
void alkalmazas::PalyaNovel() {}
void alkalmazas::ListaBetolt(int) {}
void alkalmazas::ListaTorol() {}
