// The craft against the world (rams, shield, planets, the end of a round) and
// against the items (effects and their replacements).
#include <cstdlib>
#include <iterator>

#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/fajta.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"

namespace {

bool Atfed(const jatekos* _j, const terep* _o) { return _j && _j->ObjUtkozik(_o); }

// Where an object is heard: its middle (a flyer's x is its middle already).
float HangX(const terep* _o) { return FajtaLeiras(_o->Tipus()).kozepen ? _o->X() : _o->X() + _o->W() / 2; }

// A planet's last hit sounds bigger than the ones it survives.
void BolygoHang(const terep* _o, const kijelzo* _mj) {
    // The gauge must already have taken the hit when this runs. SzazalekCsokkent clamps at 0, so
    // the exact comparison holds, and an object without a gauge gets the ordinary hit sound.
    Hang(_mj && _mj->Szazalek() == 0 ? hatas::bolygo_pusztul : hatas::bolygo_talalat, HangX(_o));
}

// An explosion at the hit object, heard where it starts: the plain kind when
// the hit cost life, the meteor kind when the shield took it.
void Robbant(alkalmazas* _alk, const terep* _o, bool _pajzs) {
    _alk->RobbanasIndit(_o->X(), _o->Y(), _pajzs);
    Hang(_pajzs ? hatas::robbanas_meteor : hatas::robbanas, HangX(_o));
}

// Whether the world still holds an object the win waits for; the cursor ends on the first node.
bool GyozelemhezVan(lista<terep>& _terep) {
    bool van = false;
    while (lista_elem<terep>* e = _terep.KovElem())
        if (FajtaLeiras(e->Adat()->Tipus()).gyozelemhez) van = true;
    return van;
}

}  // namespace

void jatekos::TerepUtkozik() {
    if (!terep_p || !alk_p) return;
    const bool ketten = alk_p->Multiplayer();

    lista_elem<terep>* e;
    while ((e = terep_p->KovElem()) != nullptr) {
        terep* o = e->Adat();
        const int t = o->Tipus();
        const bool pajzs = energia_kijelzo->Szazalek() >= 50;

        const fajta_leiras& f = FajtaLeiras(t);

        // A flyer is touched by the round test, as it is drawn by its centre.
        if (f.talalat == talalat_mod::utes && (f.kozepen ? ObjUtkozik2(o) : ObjUtkozik(o))) {
            e->Torolhet();
            PontNovel(t);
            Hang(pajzs ? f.hang_pajzs : f.hang, HangX(o));
            if (!pajzs) {
                elet_kijelzo->SzazalekCsokkent(f.elet_ara);
                Robbant(alk_p, o, false);
            } else {
                Robbant(alk_p, o, true);
                energia_kijelzo->SzazalekCsokkent(15);
            }
            break;
        }
        if (f.talalat == talalat_mod::bolygo && ObjUtkozik(o)) {
            // One hit per contact: the planet stays unarmed until a walk
            // finds no craft over it, and the walk stops here until then.
            kijelzo* mj = o->Kijelzo_p();
            if (!pajzs && o->Sebzes()) {
                PontNovel(t);
                o->SebzesBeallit(0);
                if (mj) {
                    mj->SzazalekCsokkent(30);
                    if (mj->Szazalek() == 0) e->Torolhet();
                }
                elet_kijelzo->SzazalekCsokkent(f.elet_ara);
                Robbant(alk_p, o, false);
                BolygoHang(o, mj);
            } else if (pajzs && o->Sebzes()) {
                PontNovel(t);
                o->SebzesBeallit(0);
                Robbant(alk_p, o, true);
                energia_kijelzo->SzazalekCsokkent(15);
                if (mj) {
                    mj->SzazalekCsokkent(30);
                    if (mj->Szazalek() == 0) e->Torolhet();
                }
                BolygoHang(o, mj);
            }
            break;
        }
        if (!ketten) {
            if (!ObjUtkozik(o)) o->SebzesBeallit(1.0f);
        } else if (!Atfed(alk_p->Jatekos1(), o) && !Atfed(alk_p->Jatekos2(), o)) {
            o->SebzesBeallit(1.0f);
        }
    }
    // Also puts the cursor back on the first node when the walk stopped early.
    terep_p->Torol(nullptr, false);

    if (ketten) {
        const jatekos* a = alk_p->Jatekos1();
        const jatekos* b = alk_p->Jatekos2();
        const bool a_kiesett = !a || a->EletKijelzo()->Szazalek() <= 0;
        const bool b_kiesett = !b || b->EletKijelzo()->Szazalek() <= 0;
        if (a_kiesett && b_kiesett) alk_p->AblakBeallit(false, false, false, true);
    } else if (elet_kijelzo->Szazalek() <= 0) {
        alk_p->AblakBeallit(false, true, false, false);
    }
    if (!GyozelemhezVan(*terep_p)) {
        if (ketten)
            alk_p->AblakBeallit(false, false, false, true);
        else
            alk_p->AblakBeallit(false, false, true, false);
    }
}

void jatekos::TargyHozzaad() {
    if (!fv_targy_p || !alk_p) return;
    int potlas[std::size(FAJTAK)] = {};
    bool uj_bonusz = false;

    lista_elem<fv_targy>* e;
    while ((e = fv_targy_p->KovElem()) != nullptr) {
        fv_targy* i = e->Adat();
        if (!ObjUtkozik(i)) continue;
        e->Torolhet();
        const fajta_leiras& f = FajtaLeiras(i->Tipus());
        if (f.talalat != talalat_mod::targy) continue;
        Hang(f.hang, HangX(i));
        if (f.energia != 0) energia_kijelzo->SzazalekNovel(f.energia);
        if (f.elet != 0) elet_kijelzo->SzazalekNovel(f.elet);
        if (f.gyorsit != 0) Gyorsit(f.gyorsit);
        if (f.fordulas != 0) FordulasNovel(f.fordulas);
        if (f.potlas && FajtaSor(f) >= 0) ++potlas[FajtaSor(f)];
        if (f.kulonleges) uj_bonusz = true;
    }
    fv_targy_p->Torol(nullptr, false);

    // Put back in the table's order, each at a random place.
    for (std::size_t k = 0; k < std::size(FAJTAK); ++k)
        for (int n = 0; n < potlas[k]; ++n) fv_targy_p->Beszur(VeletlenTargy(FAJTAK[k].kod));

    idozito* ido = alk_p->TargyIdozito();
    if (ido) {
        ido->IdoSzamol();
        if (ido->ElteltIdo() > 4) uj_bonusz = true;
    }
    if (uj_bonusz) {
        if (ido) ido->IdoNullaz();
        while ((e = fv_targy_p->KovElem()) != nullptr)
            if (FajtaLeiras(e->Adat()->Tipus()).kulonleges) e->Torolhet();
        fv_targy_p->Torol(nullptr, false);
        fv_targy_p->Beszur(VeletlenKulonleges());
    }
}
