/*
 * Serves the clock's count and frequency through two replaceable function pointers, which start
 * out on the performance counter.
 */
#include "shell/ora.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

std::uint64_t QpcSzamlalo() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<std::uint64_t>(t.QuadPart);
}

std::uint64_t QpcFrekvencia() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<std::uint64_t>(f.QuadPart);
}

ora_fv szamlalo_fv = QpcSzamlalo;
ora_fv frekvencia_fv = QpcFrekvencia;

}  // namespace

std::uint64_t OraSzamlalo() { return szamlalo_fv(); }
std::uint64_t OraFrekvencia() { return frekvencia_fv(); }

// A null argument keeps the reader already in place. Replace both together when the units differ,
// since a count means nothing without its own frequency.
void OraBeallit(ora_fv szamlalo, ora_fv frekvencia) {
    if (szamlalo) szamlalo_fv = szamlalo;
    if (frekvencia) frekvencia_fv = frekvencia;
}

void OraAlap() {
    szamlalo_fv = QpcSzamlalo;
    frekvencia_fv = QpcFrekvencia;
}
