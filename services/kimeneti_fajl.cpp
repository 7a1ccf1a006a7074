#include "services/kimeneti_fajl.h"

#include <cstdarg>

#include <string>

#include "state/rendszer.h"

kimeneti_fajl::~kimeneti_fajl() {
    // Never closed: the output is not complete, and the target stays as it was.
    if (f) SysKimenetLezar(f, ideiglenes, nev.c_str(), false);
}

bool kimeneti_fajl::Megnyit(const char* fajl, std::string& hiba) {
    // Written beside the target and renamed over it by Lezar.
    f = SysKimenetNyit(fajl, ideiglenes, true);
    if (!f) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    nev = fajl;
    hibas = false;
    return true;
}

void kimeneti_fajl::Ir(const char* forma, ...) {
    if (!f) return;
    std::va_list a;
    va_start(a, forma);
    if (std::vfprintf(f, forma, a) < 0) hibas = true;
    va_end(a);
}

bool kimeneti_fajl::Lezar(std::string& hiba) {
    if (!f) return true;
    const bool jo = SysKimenetLezar(f, ideiglenes, nev.c_str(), !hibas);
    f = nullptr;
    if (jo) return true;
    hiba = nev + ": could not be written completely";
    return false;
}
