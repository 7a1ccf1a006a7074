#include "services/kimeneti_fajl.h"

#include <cstdarg>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "state/rendszer.h"

namespace {

// The files open now: a run that ends through exit() (the quit entry, a fatal
// error) finishes them as they stand, as a closed stream would have been.
std::vector<kimeneti_fajl*>& Nyitottak() {
    static std::vector<kimeneti_fajl*> v;
    return v;
}

void KilepeskorLezar() {
    std::vector<kimeneti_fajl*> v;
    v.swap(Nyitottak());
    for (kimeneti_fajl* k : v) {
        std::string hiba;
        if (!k->Lezar(hiba)) std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
    }
}

}  // namespace

kimeneti_fajl::~kimeneti_fajl() {
    auto& v = Nyitottak();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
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
    // The list first: made before the handler is registered, it outlives it.
    static const bool bejegyezve = (Nyitottak(), std::atexit(KilepeskorLezar) == 0);
    (void)bejegyezve;
    Nyitottak().push_back(this);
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
    auto& v = Nyitottak();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    const bool jo = SysKimenetLezar(f, ideiglenes, nev.c_str(), !hibas);
    f = nullptr;
    if (jo) return true;
    hiba = nev + ": could not be written completely";
    return false;
}
