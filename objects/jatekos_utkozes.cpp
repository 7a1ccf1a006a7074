// The craft against the world (rams, shield, planets, the end of a round) and
// against the items (effects and their replacements).
#include <cstdlib>

#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"

namespace {

bool Atfed(const jatekos* _j, const terep* _o) { return _j && _j->ObjUtkozik(_o); }

// Where an object is heard: its middle (a flyer's x is its middle already).
float HangX(const terep* _o) { return _o->Tipus() == 35 ? _o->X() : _o->X() + _o->W() / 2; }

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

}  // namespace

// Walks the world list once and handles at most one hit per call, since each hit branch ends the
// walk. Hit objects are only marked on the way; the sweep afterwards takes them out, and the end
// of the round is judged last.
void jatekos::TerepUtkozik() {
    if (!terep_p || !alk_p) return;
    const bool ketten = alk_p->Multiplayer();

    lista_elem<terep>* e;
    while ((e = terep_p->KovElem()) != nullptr) {
        terep* o = e->Adat();
        const int t = o->Tipus();
        // Read before the hit is charged, so a shield that meets a hit takes all of it. At 15 per
        // hit a full gauge goes 100, 85, 70, 55, 40: four hits are absorbed and the fifth costs
        // life.
        const bool pajzs = energia_kijelzo->Szazalek() >= 50;

        if (ObjUtkozik(o)) {
            if (t == 3 || t == 36) {
                e->Torolhet();
                PontNovel(t);
                if (t == 3)
                    Hang(hatas::meteor_utes, HangX(o));
                else
                    Hang(pajzs ? hatas::lovedek_pajzson : hatas::lovedek_talalat, HangX(o));
                if (!pajzs) {
                    elet_kijelzo->SzazalekCsokkent(10);
                    Robbant(alk_p, o, false);
                } else {
                    Robbant(alk_p, o, true);
                    energia_kijelzo->SzazalekCsokkent(15);
                }
                break;
            }
            if (t == 22 || t == 23) {
                // One hit per contact: the planet stays unarmed until a walk
                // finds no craft over it, and the walk stops here until then.
                kijelzo* mj = o->Kijelzo_p();
                // An unarmed planet matches neither branch and goes straight to the break, so
                // staying on it costs nothing more.
                if (!pajzs && o->Sebzes()) {
                    PontNovel(t);
                    o->SebzesBeallit(0);
                    if (mj) {
                        mj->SzazalekCsokkent(30);
                        // The gauge falls 100, 70, 40, 10 and is then clamped to 0, so the fourth
                        // hit removes the planet. A planet without a gauge is not removed here.
                        if (mj->Szazalek() == 0) e->Torolhet();
                    }
                    elet_kijelzo->SzazalekCsokkent(20);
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
        }
        // A flyer's (x, y) is its middle, so the box test above would be off by half its size;
        // this one compares the distance of the centres instead.
        if (t == 35 && ObjUtkozik2(o)) {
            e->Torolhet();
            PontNovel(35);
            Hang(hatas::repulo_pusztul, HangX(o));
            if (!pajzs) {
                elet_kijelzo->SzazalekCsokkent(30);
                Robbant(alk_p, o, false);
            } else {
                Robbant(alk_p, o, true);
                energia_kijelzo->SzazalekCsokkent(15);
            }
            break;
        }
        // Reached only by objects that did not stop the walk. With two craft both must be clear,
        // or one craft's walk would rearm a planet the other still covers; a missing craft counts
        // as clear.
        if (!ketten) {
            if (!ObjUtkozik(o)) o->SebzesBeallit(1.0f);
        } else if (!Atfed(alk_p->Jatekos1(), o) && !Atfed(alk_p->Jatekos2(), o)) {
            o->SebzesBeallit(1.0f);
        }
    }
    // Also puts the cursor back on the first node when the walk stopped early.
    terep_p->Torol(nullptr, false);

    // With two players the round goes on until both are out; a missing craft counts as out.
    if (ketten) {
        const jatekos* a = alk_p->Jatekos1();
        const jatekos* b = alk_p->Jatekos2();
        const bool a_kiesett = !a || a->EletKijelzo()->Szazalek() <= 0;
        const bool b_kiesett = !b || b->EletKijelzo()->Szazalek() <= 0;
        if (a_kiesett && b_kiesett) alk_p->AblakBeallit(false, false, false, true);
    } else if (elet_kijelzo->Szazalek() <= 0) {
        alk_p->AblakBeallit(false, true, false, false);
    }
    // Tested after the sweep, so an object destroyed in this call no longer counts.
    if (terep_p->Ures()) {
        if (ketten)
            alk_p->AblakBeallit(false, false, false, true);
        else
            alk_p->AblakBeallit(false, false, true, false);
    }
}

// Applies every touched item in one walk, without stopping at the first, and only notes what must
// come back. New items are inserted after the sweep, so this walk cannot meet them.
void jatekos::TargyHozzaad() {
    if (!fv_targy_p || !alk_p) return;
    int uj_db = 0;
    int uj_db2 = 0;
    bool uj_bonusz = false;

    lista_elem<fv_targy>* e;
    while ((e = fv_targy_p->KovElem()) != nullptr) {
        fv_targy* i = e->Adat();
        if (!ObjUtkozik(i)) continue;
        e->Torolhet();
        switch (i->Tipus()) {
            case 9:
                Hang(hatas::energia, HangX(i));
                energia_kijelzo->SzazalekNovel(10);
                Gyorsit(0.01f);
                ++uj_db;
                break;
            case 16:
                Hang(hatas::nagy_energia, HangX(i));
                energia_kijelzo->SzazalekNovel(25);
                Gyorsit(0.05f);
                ++uj_db2;
                break;
            case 17:
                Hang(hatas::lassitas, HangX(i));
                Gyorsit(-1.0f);
                // A flag, not a count: two bonuses picked up in one call still bring a single new
                // one.
                uj_bonusz = true;
                break;
            case 18:
                Hang(hatas::elet, HangX(i));
                elet_kijelzo->SzazalekNovel(25);
                uj_bonusz = true;
                break;
            case 19:
                Hang(hatas::gyorsitas, HangX(i));
                Gyorsit(1.0f);
                uj_bonusz = true;
                break;
            case 20:
                Hang(hatas::fordulas_fel, HangX(i));
                FordulasNovel(2.0f);
                uj_bonusz = true;
                break;
            case 21:
                Hang(hatas::fordulas_le, HangX(i));
                FordulasNovel(-2.0f);
                uj_bonusz = true;
                break;
            default:
                break;
        }
    }
    fv_targy_p->Torol(nullptr, false);

    for (int n = 0; n < uj_db; ++n) {
        const int x = std::rand() % 1024;
        const int y = std::rand() % 768;
        // Five elements are enough because fv_targy reads no heading. The corner may land too near
        // the right or bottom edge; from x 1010 the first bounce check pulls a 30 wide item back
        // to 994.
        const float t[5] = {static_cast<float>(x), static_cast<float>(y), 30, 30, 9};
        fv_targy_p->Beszur(new fv_targy(t));
    }
    for (int n = 0; n < uj_db2; ++n) {
        const int x = std::rand() % 1024;
        const int y = std::rand() % 768;
        const float t[5] = {static_cast<float>(x), static_cast<float>(y), 50, 50, 16};
        fv_targy_p->Beszur(new fv_targy(t));
    }

    idozito* ido = alk_p->TargyIdozito();
    if (ido) {
        ido->IdoSzamol();
        // Without a pickup, the bonus is still replaced once more than 4 has passed on the timer.
        if (ido->ElteltIdo() > 4) uj_bonusz = true;
    }
    if (uj_bonusz) {
        if (ido) ido->IdoNullaz();
        // Clears the bonuses still lying about, so that one is out at a time; types 9 and 16 stay.
        // The new bonus has to be inserted after this walk, or it would be marked as well.
        while ((e = fv_targy_p->KovElem()) != nullptr)
            if (e->Adat()->Tipus() > 16 && e->Adat()->Tipus() <= 21) e->Torolhet();
        fv_targy_p->Torol(nullptr, false);
        const int x = std::rand() % 1024;
        const int y = std::rand() % 768;
        const int tipus = 17 + std::rand() % 5;
        const float t[5] = {static_cast<float>(x), static_cast<float>(y), 28, 28,
                            static_cast<float>(tipus)};
        fv_targy_p->Beszur(new fv_targy(t));
    }
}
