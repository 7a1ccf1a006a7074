/*
 * Owns the game's one application object and passes the shell's calls on to it. JatekLetrehoz must
 * come first. Before it and after JatekTorol alk is null, and the forwarding calls then do
 * nothing. Pillanat flattens the application's state into plain values for the trace through
 * read-only access.
 */
#include "game/jatek.h"

#include <memory>

#include "game/alkalmazas.h"
#include "menu/menu.h"
#include "objects/jatekos.h"
#include "objects/kijelzo.h"

alkalmazas* alk = nullptr;

namespace {

// The owner; alk only observes it.
std::unique_ptr<alkalmazas>& Alkalmazas() {
    static std::unique_ptr<alkalmazas> a;
    return a;
}

}  // namespace

void JatekLetrehoz() {
    Alkalmazas() = std::make_unique<alkalmazas>();
    // Set only once the constructor has returned, so code run during the first construction still
    // finds alk null.
    alk = Alkalmazas().get();
}

bool JatekVan() { return alk != nullptr; }

void JatekKepkocka() {
    if (alk) alk->Fut();
}

void JatekKurzorMozgat(float _x, float _y) {
    if (alk) alk->KurzorMozgat(_x, _y);
}

void JatekFokuszElveszett() {
    if (alk) alk->FokuszElveszett();
}

void JatekFuggoMent() {
    if (alk) alk->HaladasFuggoMent();
}

void JatekTorol() {
    // Destructors run here still see alk set; it becomes null only afterwards.
    Alkalmazas().reset();
    alk = nullptr;
}

namespace {

jatekos_pillanat Jatekos(const jatekos* j) {
    // Zeroed first, so a missing player yields van false and zeros throughout.
    jatekos_pillanat n{};
    if (!j) return n;
    n.van = true;
    n.x = j->X();
    n.y = j->Y();
    n.irany = j->Irany();
    n.sebesseg = j->Sebesseg();
    n.elet = j->EletKijelzo() ? j->EletKijelzo()->Szazalek() : 0;
    n.energia = j->EnergiaKijelzo() ? j->EnergiaKijelzo()->Szazalek() : 0;
    n.pont = j->Pont();
    return n;
}

}  // namespace

jatek_pillanat Pillanat(const alkalmazas& _a) {
    jatek_pillanat n{};
    const bool jatek = !_a.Start() && !_a.MenuFut() && !_a.PalyaValasztoFut();
    // The first match wins: a running logo hides the menu, and "options" needs an existing menu
    // with its settings open.
    n.kepernyo = _a.Start()               ? "logo"
                 : _a.MenuFut() && _a.Menu() && _a.Menu()->BeallitasokNyitva() ? "options"
                 : _a.MenuFut()           ? "menu"
                 : _a.PalyaValasztoFut()  ? "selector"
                                          : "game";
    n.logo = _a.AktLogo();
    // Window flags count only on the game screen; if several are set, the start window is named
    // first.
    n.ablak = !jatek               ? "none"
              : _a.KezdoAblak()    ? "start"
              : _a.VesztesAblak()  ? "failure"
              : _a.NyertesAblak()  ? "success"
              : _a.MultiAblak()    ? "match"
                                   : "none";
    n.mod = _a.Multiplayer() ? 2 : 1;
    n.palya = _a.AktPalya();
    if (const terep* k = _a.Kurzor()) {
        n.van_kurzor = true;
        n.kx = k->X();
        n.ky = k->Y();
    }
    n.vilag = _a.TerepLista().Darab();
    n.targy = _a.FvTargyLista().Darab();
    n.hatter = _a.HatterLista().Darab();
    n.robbanas = _a.RobbanasLista().Darab();
    n.teljesitett = _a.TpDb();
    n.j1 = Jatekos(_a.Jatekos1());
    n.j2 = Jatekos(_a.Jatekos2());
    return n;
}

bool JatekPillanat(jatek_pillanat& p) {
    if (!alk) return false;
    p = Pillanat(*alk);
    return true;
}
