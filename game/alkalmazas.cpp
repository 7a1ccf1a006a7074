#include "game/alkalmazas.h"

#include "effects/robbanas.h"
#include "files.h"
#include "game/ablak.h"
#include "game/haladas.h"
#include "game/legjobb.h"
#include "hang/hang.h"
#include "menu/menu.h"
#include "objects/rajz_seged.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/hatter_kep.h"
#include "render/megjelenites.h"
#include "selector/palyavalaszto.h"
#include "state/billentyu_kod.h"

namespace {

// True for a key that is down in keys but not yet in keys_be, so holding it does not count as
// pressing it again once keys_be has caught up.
bool Uj(int _k) { return keys[_k] && !keys_be[_k]; }

bool Pajzs(const jatekos* _j) { return _j->EnergiaKijelzo()->Szazalek() >= 50; }

// The shield came up or went down during the craft's step (hits, items, the drain).
void PajzsValtas(const jatekos* _j, bool _elotte) {
    if (Pajzs(_j) != _elotte) Hang(Pajzs(_j) ? hatas::pajzs_fel : hatas::pajzs_le, _j->X() + _j->W() / 2);
}

}  // namespace

const char* const alkalmazas::HALADAS_FAJL = "kod.dat";

alkalmazas::alkalmazas()
    : start(false), menu_be(false), palya_valaszto_be(false), jatek_vege(false),
      ujra_proba(false), multiplayer(false), kezdo_ablak(false), nyertes_ablak(false),
      vesztes_ablak(false), multi_ablak(false), szunet(false), akt_logo(0),
      akt_palya(0), haladas_memoriaban(false), legjobb_memoriaban(false),
      logo_hang(0) {
    Init();
}

alkalmazas::~alkalmazas() {
    JatekVege();
    // The menu and the selector go before the cursor, as they always have.
    m.reset();
    p_valaszto.reset();
}

void alkalmazas::Init() {
    start = true;
    menu_be = true;
    palya_valaszto_be = false;
    multiplayer = false;
    ujra_proba = false;
    logo_idozito = std::make_unique<idozito>();
    akt_logo = 1;
    m = std::make_unique<menu>(this);
    p_valaszto = std::make_unique<palya_valaszto>(this);
    std::vector<int> palyak;
    // What a save killed half-way left behind (the file itself is whole).
    haladas::RegiIdeiglenesekTorol(SysHaladasFajl());
    haladas::RegiIdeiglenesekTorol(legjobb::Fajl(SysHaladasFajl()).c_str());
    if (haladas::Olvas(SysHaladasFajl(), palyak) == haladas::allapot::olvashatatlan)
        HaladasOlvashatatlan();
    HaladasAtvesz(palyak);
    legjobb_memoriaban =
        legjobb::Olvas(legjobb::Fajl(SysHaladasFajl()).c_str(), legjobb_pontok) == haladas::allapot::olvashatatlan;
    j1.reset();
    j2.reset();
}

void alkalmazas::Fut() {
    // Each frame starts from what it sets itself, whatever happened in
    // between, and leaves nothing waiting to be drawn.
    RajzAllapotFelejt();
    if (start) {
        logok();
    } else if (menu_be) {
        m->menu_iranyit();
        m->menu_megjelenit();
        TexturaElore();
    } else if (palya_valaszto_be) {
        p_valaszto->Iranyit();
        // A round was chosen: its first picture is drawn once here, under the
        // selector's (whose clear takes it away), so that what the driver does
        // on the first use of each picture and state is done before the
        // round's first frame, and its background is kept already.
        if (!palya_valaszto_be && !menu_be && j1) Rajzol();
        p_valaszto->Rajzol();
        TexturaElore();
    } else {
        Iranyit();
        Rajzol();
        Adatok();
    }
    if (HangNemaJel()) {
        RajzEgyseg();
        NemaJelRajzol();
    }
    RajzUrit();
    ZeneKer(KellZene());
    HangKepkockaVege(idotartam);
}

zene alkalmazas::KellZene() const {
    if (start) return zene::nincs;
    if (menu_be || palya_valaszto_be) return zene::menu;
    // A result's sting sounds alone.
    if (vesztes_ablak || nyertes_ablak || multi_ablak) return zene::nincs;
    return zene::kor;
}

void alkalmazas::logok() {
    RajzTorloSzin(0, 0, 0, 1);
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RajzSzin(1, 1, 1);
    RajzEgyseg();
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);

    logo_idozito->IdoSzamol();
    if (logo_idozito->ElteltIdo() > 3) {
        ++akt_logo;
        logo_idozito->IdoNullaz();
    } else {
        if (akt_logo >= 1 && akt_logo <= 3) {
            const int i = TX_LOGO_1 + akt_logo - 1;
            TexturaKot(i);
            teglalap(256, 128, 512, 512, KiterjedesTipus(i), 0);
            if (logo_hang != akt_logo) {
                Hang(hatas::logo, HANG_KOZEP);
                logo_hang = akt_logo;
            }
        }
        if (Uj(BILL_ENTER) || (bal_eger && !bal_eger_be) || (jobb_eger && !jobb_eger_be)) {
            ++akt_logo;
            logo_idozito->IdoNullaz();
        }
    }
    if (akt_logo > 3) start = false;
    BemenetMasol(true);
}

void alkalmazas::FokuszElveszett() {
    if (start || menu_be || palya_valaszto_be) return;
    menu_be = true;
    // Whoever comes back finds "Back to the game" in view, one click away;
    // Escape keeps the level the player left the menu at.
    m->VisszaKiemel(true);
}

void alkalmazas::KurzorMozgat(float _x, float _y) {
    if (!kurzor) return;
    // An offset is how far the hand moved, not a speed: the frame time has no
    // part in it, or the same movement would carry further at a lower frame rate.
    if ((menu_be || palya_valaszto_be) && !start) {
        // The position is an offset from the centre (512, 384). With the cursor at 1020, an _x of
        // 522 adds 10 and gives 1030, which the limits below bring back to 1024.
        kurzor->XBeallit(static_cast<float>(static_cast<double>(kurzor->X()) + (_x - 512)));
        kurzor->YBeallit(static_cast<float>(static_cast<double>(kurzor->Y()) + (_y - 384)));
    }
    if (kurzor->X() < 0) kurzor->XBeallit(0);
    if (kurzor->X() > 1024) kurzor->XBeallit(1024);
    if (kurzor->Y() < 0) kurzor->YBeallit(0);
    if (kurzor->Y() > 768) kurzor->YBeallit(768);
}

bool alkalmazas::VanAblak() const {
    return kezdo_ablak || vesztes_ablak || nyertes_ablak || multi_ablak;
}

void alkalmazas::Iranyit() {
    const bool eredmeny_volt = vesztes_ablak || nyertes_ablak || multi_ablak;
    if (Uj(BILL_ESCAPE)) {
        menu_be = true;
        m->VisszaKiemel(false);
    }
    // A pause is for play: over a window P means nothing.
    if (Uj(BILL_P) && j1 && !VanAblak()) SzunetBe(!szunet);
    if (szunet) {
        BemenetMasol(false);
        return;
    }
    if (kezdo_ablak && Uj(BILL_ENTER)) {
        kezdo_ablak = false;
        Hang(hatas::kezdes, HANG_KOZEP);
        if (j1) j1->EnergiaKijelzo()->SzazalekCsokkent(100);
        if (multiplayer && j2) j2->EnergiaKijelzo()->SzazalekCsokkent(100);
    }
    if (vesztes_ablak || multi_ablak) {
        if (Uj(BILL_ENTER)) jatek_vege = true;
        if (Uj(BILL_R)) {
            jatek_vege = true;
            ujra_proba = true;
        }
    }
    if (nyertes_ablak && Uj(BILL_ENTER)) jatek_vege = true;

    if (!VanAblak()) {
        if (j1) {
            if (keys[BILL_BAL]) j1->Fordul(2);
            if (keys[BILL_JOBB]) j1->Fordul(1);
        }
        if (multiplayer && j2) {
            if (keys[BILL_A]) j2->Fordul(2);
            if (keys[BILL_D]) j2->Fordul(1);
        }
    }

    hatter_lista.ListaMozgat();
    terep_lista.ListaMozgat();
    fv_targy_lista.ListaMozgat();
    Robbanas();

    if (!VanAblak()) {
        const bool ketten = multiplayer;
        if (j1 && j1->EletKijelzo()->Szazalek() > 0) {
            const bool pajzs = Pajzs(j1.get());
            j1->Mozgat();
            j1->EnergiaKijelzo()->SzazalekCsokkent(static_cast<float>(IdoSzorzo() * 0.1));
            PajzsValtas(j1.get(), pajzs);
        }
        if (ketten && j2 && j2->EletKijelzo()->Szazalek() > 0) {
            const bool pajzs = Pajzs(j2.get());
            j2->Mozgat();
            j2->EnergiaKijelzo()->SzazalekCsokkent(static_cast<float>(IdoSzorzo() * 0.1));
            PajzsValtas(j2.get(), pajzs);
        }
    }
    // The players' steps have decided the round: one sting for the window that
    // stands at the end of them (a success outranks a death in the same frame).
    if (!eredmeny_volt) {
        if (nyertes_ablak)
            Hang(hatas::gyozelem, HANG_KOZEP);
        else if (vesztes_ablak)
            Hang(hatas::vesztes, HANG_KOZEP);
        else if (multi_ablak)
            Hang(hatas::meccs_vege, HANG_KOZEP);
    }
    BemenetMasol(false);
}

void alkalmazas::Rajzol() {
    // The background never moves during a round: after the round's first
    // frame its kept picture covers the viewport, and the colour needs no clear.
    const bool kep = HatterKepVan();
    RajzTorloSzin(0, 0, 0, 1);
    RajzTorol(kep ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RajzEgyseg();

    if (kep) {
        HatterKepRajzol();
    } else {
        hatter_lista.ListaRajzol();
        HatterKepMent(hatter_lista.Ures());
    }
    terep_lista.ListaRajzol();
    fv_targy_lista.ListaRajzol();
    robbanas_lista.ListaRajzol();

    if (!vesztes_ablak && !nyertes_ablak && !multi_ablak) {
        if (j1 && j1->EletKijelzo()->Szazalek() > 0) j1->Rajzol();
        if (multiplayer && j2 && j2->EletKijelzo()->Szazalek() > 0) j2->Rajzol();
    }
    if (j1) {
        j1->EletKijelzo()->Rajzol();
        j1->EnergiaKijelzo()->Rajzol();
    }
    if (multiplayer && j1 && j2) {
        j2->EletKijelzo()->Rajzol();
        j2->EnergiaKijelzo()->Rajzol();
        j1->PontKiir();
        j2->PontKiir();
    } else if (j1) {
        j1->PontKiir();  // one player's score, where two-player rounds write it
    }
    if (kezdo_ablak && k_ablak) k_ablak->Rajzol();
    if (vesztes_ablak && v_ablak) v_ablak->Rajzol();
    if (nyertes_ablak && ny_ablak) ny_ablak->Rajzol();
    if (multi_ablak && m_ablak) m_ablak->Rajzol();
    if (szunet) SzunetRajzol();
}

void alkalmazas::Adatok() {
    if (szunet) return;
    lista_elem<terep>* e;
    while ((e = terep_lista.KovElem()) != nullptr) {
        e->Adat()->EletCsokkent();
        if (e->Adat()->Elet() <= 0) e->Torolhet();
    }
    terep_lista.Torol(nullptr, false);

    if (!jatek_vege) return;
    JatekVege();
    menu_be = true;
    if (nyertes_ablak) {
        // The level was recorded when the window opened.
        nyertes_ablak = false;
        PalyaValaszto(true);
        menu_be = false;
    } else if (vesztes_ablak || multi_ablak) {
        vesztes_ablak = false;
        multi_ablak = false;
        if (ujra_proba) {
            JatekVege();
            UjJatek(akt_palya);
            ujra_proba = false;
            menu_be = false;
        } else {
            PalyaValaszto(true);
            menu_be = false;
        }
    }
}

void alkalmazas::AblakBeallit(bool _k_ablak, bool _v_ablak, bool _ny_ablak, bool _m_ablak) {
    // A won level is recorded the moment it is won: whatever the player does
    // with the window afterwards (Escape, the menu, Quit) cannot lose it.
    const bool gyozelem = _ny_ablak && !nyertes_ablak && j1;
    const bool vege = (gyozelem || (_v_ablak && !vesztes_ablak)) && j1 && !j2;
    kezdo_ablak = _k_ablak;
    vesztes_ablak = _v_ablak;
    nyertes_ablak = _ny_ablak;
    multi_ablak = _m_ablak;
    if (vege) LegjobbFeljegyez();
    if (gyozelem) PalyaNovel();
}

void alkalmazas::SzunetBe(bool _be) {
    if (szunet == _be) return;
    szunet = _be;
    if (szunet)
        NaptarMegallit();
    else
        NaptarIndit();
}

void alkalmazas::PalyaValaszto(bool _be) {
    palya_valaszto_be = _be;
    if (p_valaszto) p_valaszto->AktSorNull();
}

void alkalmazas::KurzorLetrehoz(terep* _kurzor) {
    if (kurzor.get() != _kurzor) kurzor.reset(_kurzor);
}
