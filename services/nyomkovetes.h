// The per-pass trace: one line of the game's state after every pass, so that
// two runs can be compared line by line and end-to-end tests can check what a
// script did to the screens, the lists and the players.
#pragma once

#include <string>

#include "game/jatek.h"
#include "services/kimeneti_fajl.h"

// A trace line: the pass and the game's snapshot after it.
struct nyom_allapot : jatek_pillanat {
    long long pass;
};

// The line without a newline.
std::string NyomSzoveg(const nyom_allapot& _n);

class nyomkoveto {
public:
    bool Megnyit(const char* fajl, std::string& hiba) { return f.Megnyit(fajl, hiba); }
    void Sor(long long _pass, const jatek_pillanat& _p);
    bool Lezar(std::string& hiba) { return f.Lezar(hiba); }
    bool Nyitva() const { return f.Nyitva(); }

private:
    kimeneti_fajl f;
};
