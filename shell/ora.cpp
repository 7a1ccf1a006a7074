#include "shell/ora.h"

#include <SDL2/SDL_timer.h>

namespace {

std::uint64_t SdlSzamlalo() { return SDL_GetPerformanceCounter(); }
std::uint64_t SdlFrekvencia() { return SDL_GetPerformanceFrequency(); }

ora_fv szamlalo_fv = SdlSzamlalo;
ora_fv frekvencia_fv = SdlFrekvencia;

}  // namespace

std::uint64_t OraSzamlalo() { return szamlalo_fv(); }
std::uint64_t OraFrekvencia() { return frekvencia_fv(); }

void OraBeallit(ora_fv szamlalo, ora_fv frekvencia) {
    if (szamlalo) szamlalo_fv = szamlalo;
    if (frekvencia) frekvencia_fv = frekvencia;
}

void OraAlap() {
    szamlalo_fv = SdlSzamlalo;
    frekvencia_fv = SdlFrekvencia;
}
