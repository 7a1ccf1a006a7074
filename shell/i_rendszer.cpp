#include "shell/i_rendszer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::time_t AlapIdo() { return std::time(nullptr); }
void AlapUzenet(const char*, const char*) {}
void AlapLeallit() {}

rendszer_hivasok hivasok = {AlapIdo, AlapUzenet, AlapLeallit};

std::string& HaladasFajl() {
    static std::string ut = "kod.dat";
    return ut;
}

}  // namespace

void SysHivasokBeallit(const rendszer_hivasok& h) {
    if (h.ido) hivasok.ido = h.ido;
    if (h.uzenet) hivasok.uzenet = h.uzenet;
    if (h.leallit) hivasok.leallit = h.leallit;
}

void SysHivasokAlap() {
    hivasok = {AlapIdo, AlapUzenet, AlapLeallit};
    HaladasFajl() = "kod.dat";
}

const char* SysHaladasFajl() { return HaladasFajl().c_str(); }

void SysHaladasFajlBeallit(const char* ut) { HaladasFajl() = ut && *ut ? ut : "kod.dat"; }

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
