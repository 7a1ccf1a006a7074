// The settings of the run under way and the write-back of a change made in
// the game.
#include <cstdio>

#include "services/beallitasok.h"

namespace beallitas {

namespace {

struct futas {
    ertekek e;
    std::string fajl;
    bool irhato = false;
    // A change not yet written while another copy held the file.
    valtozas fuggo;
    bool van_fuggo = false;
    bool foglalt_mondva = false;
};

// b's settings over a's.
void Osszevon(valtozas& a, const valtozas& b) {
    for (int i = 0; i < MUVELET_DB; ++i)
        if (b.billentyu[i]) a.billentyu[i] = b.billentyu[i];
    if (b.megjelenes) a.megjelenes = b.megjelenes;
    if (b.fuggoleges_szinkron) a.fuggoleges_szinkron = b.fuggoleges_szinkron;
    if (b.effekt_hangero) a.effekt_hangero = b.effekt_hangero;
    if (b.zene_hangero) a.zene_hangero = b.zene_hangero;
    if (b.nemitas) a.nemitas = b.nemitas;
}

futas& F() {
    static futas f;
    return f;
}

}  // namespace

const ertekek& Akt() { return F().e; }

void AktBeallit(const ertekek& e, const std::string& fajl, bool irhato) {
    futas f;
    f.e = e;
    f.fajl = fajl;
    f.irhato = irhato && !fajl.empty();
    F() = f;
}

allapot Visszair(const valtozas& v) {
    futas& f = F();
    Alkalmaz(f.e, v);
    if (!f.irhato) return allapot::rendben;
    Osszevon(f.fuggo, v);
    const allapot a = Ment(f.fajl, f.fuggo);
    f.van_fuggo = a == allapot::foglalt;
    if (!f.van_fuggo) f.fuggo = valtozas{};
    if (a == allapot::foglalt) {
        if (!f.foglalt_mondva)
            std::fprintf(stderr,
                         "zorvanta: %s: another copy of the game holds it; the change is kept and written "
                         "later\n",
                         f.fajl.c_str());
        f.foglalt_mondva = true;
    } else if (a == allapot::csak_olvashato || a == allapot::idegen) {
        // Said once: nothing more is written to it in this run.
        f.irhato = false;
        std::fprintf(stderr, "zorvanta: %s: %s; changes hold for this run only\n", f.fajl.c_str(),
                     a == allapot::csak_olvashato ? "the file is read-only"
                                                  : "not a settings file, so nothing is written into it");
    } else if (a == allapot::olvashatatlan)
        std::fprintf(stderr, "zorvanta: %s: cannot be read; the change is not saved\n", f.fajl.c_str());
    else if (a != allapot::rendben)
        std::fprintf(stderr, "zorvanta: %s: cannot be written; the change holds for this run only\n",
                     f.fajl.c_str());
    return a;
}

void FuggoVisszair() {
    futas& f = F();
    if (!f.van_fuggo || !f.irhato) return;
    f.van_fuggo = false;
    const allapot a = Ment(f.fajl, f.fuggo);
    f.fuggo = valtozas{};
    if (a != allapot::rendben)
        std::fprintf(stderr, "zorvanta: %s: %s; the change is not saved\n", f.fajl.c_str(),
                     a == allapot::foglalt ? "still held by another copy of the game" : "cannot be written");
}

}  // namespace beallitas
