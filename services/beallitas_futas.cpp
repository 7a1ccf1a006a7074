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
};

futas& F() {
    static futas f;
    return f;
}

}  // namespace

const ertekek& Akt() { return F().e; }

void AktBeallit(const ertekek& e, const std::string& fajl, bool irhato) {
    F() = futas{e, fajl, irhato && !fajl.empty()};
}

allapot Visszair(const valtozas& v) {
    futas& f = F();
    Alkalmaz(f.e, v);
    if (!f.irhato) return allapot::rendben;
    const allapot a = Ment(f.fajl, v);
    if (a == allapot::olvashatatlan)
        std::fprintf(stderr, "zorvanta: %s: cannot be read; the change is not saved\n", f.fajl.c_str());
    else if (a != allapot::rendben)
        std::fprintf(stderr, "zorvanta: %s: cannot be written; the change holds for this run only\n",
                     f.fajl.c_str());
    return a;
}

}  // namespace beallitas
