#include "services/felvetel.h"

felvevo::~felvevo() {
    if (f) std::fclose(f);
}

bool felvevo::Megnyit(const char* fajl, std::time_t _ido, std::string& hiba) {
    f = std::fopen(fajl, "w");
    if (!f) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    nev = fajl;
    hibas = std::fprintf(f, "# recorded by zorvanta --record\nclock %lld\n",
                         static_cast<long long>(_ido)) < 0;
    ora.Beallit(_ido);
    return true;
}

void felvevo::Pass(std::time_t _ido, double _dt, const skript_uzenet* _u) {
    if (!f) return;
    // Seventeen significant digits read back to the very same double. The dt
    // line comes first, so that a clock line of the first pass is not taken
    // for the start-up's.
    if (std::fprintf(f, "dt %.17g\n", _dt) < 0) hibas = true;
    if (_ido != ora.Ido()) {
        if (std::fprintf(f, "clock %lld\n", static_cast<long long>(_ido)) < 0) hibas = true;
        ora.Beallit(_ido);
    }
    if (_u && std::fprintf(f, "%s\n", UzenetSzoveg(*_u).c_str()) < 0) hibas = true;
    if (std::fputs("wait 1\n", f) < 0) hibas = true;
    ora.Eltelt(_dt);
}

bool felvevo::Lezar(std::string& hiba) {
    if (!f) return true;
    const bool jo = !hibas && std::fflush(f) == 0 && !std::ferror(f);
    const bool zarva = std::fclose(f) == 0;
    f = nullptr;
    if (jo && zarva) return true;
    hiba = nev + ": could not be written completely";
    return false;
}
