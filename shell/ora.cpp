/*
 * Routes both clock calls through two replaceable function pointers that start at the platform's
 * counter; OraBeallit swaps either one and OraAlap restores both.
 */
#include "shell/ora.h"

namespace {

ora_fv szamlalo_fv = OraRendszerSzamlalo;
ora_fv frekvencia_fv = OraRendszerFrekvencia;

}  // namespace

std::uint64_t OraSzamlalo() { return szamlalo_fv(); }
std::uint64_t OraFrekvencia() { return frekvencia_fv(); }

void OraBeallit(ora_fv szamlalo, ora_fv frekvencia) {
    if (szamlalo) szamlalo_fv = szamlalo;
    if (frekvencia) frekvencia_fv = frekvencia;
}

void OraAlap() {
    szamlalo_fv = OraRendszerSzamlalo;
    frekvencia_fv = OraRendszerFrekvencia;
}
