#include "shell/i_rendszer.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::time_t AlapIdo() { return std::time(nullptr); }
void AlapUzenet(const char*, const char*) {}
void AlapLeallit() {}

rendszer_hivasok hivasok = {AlapIdo, AlapUzenet, AlapLeallit};

}  // namespace

void SysHivasokBeallit(const rendszer_hivasok& h) {
    if (h.ido) hivasok.ido = h.ido;
    if (h.uzenet) hivasok.uzenet = h.uzenet;
    if (h.leallit) hivasok.leallit = h.leallit;
}

void SysHivasokAlap() { hivasok = {AlapIdo, AlapUzenet, AlapLeallit}; }

std::time_t SysIdo() { return hivasok.ido(); }

void SysUzenet(const char* szoveg, const char* cim) {
    std::fprintf(stderr, "%s: %s\n", cim, szoveg);
    hivasok.uzenet(szoveg, cim);
}

void SysKilep(int status) {
    hivasok.leallit();
    std::fflush(nullptr);
    std::exit(status);
}
