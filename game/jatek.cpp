#include "game/jatek.h"

#include "game/alkalmazas.h"

alkalmazas* alk = nullptr;

void JatekLetrehoz() { alk = new alkalmazas; }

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

void JatekTorol() {
    delete alk;
    alk = nullptr;
}

const alkalmazas* JatekAllapot() { return alk; }
