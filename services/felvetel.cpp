#include "services/felvetel.h"

bool felvevo::Megnyit(const char* fajl, std::time_t _ido, std::string& hiba) {
    if (!f.Megnyit(fajl, hiba)) return false;
    f.Ir("# recorded by zorvanta --record\nclock %lld\n", static_cast<long long>(_ido));
    ora.Beallit(_ido);
    return true;
}

void felvevo::Pass(std::time_t _ido, double _dt, const skript_uzenet* _u) {
    if (!f.Nyitva()) return;
    // Seventeen significant digits read back to the very same double. The dt
    // line comes first, so that a clock line of the first pass is not taken
    // for the start-up's.
    f.Ir("dt %.17g\n", _dt);
    if (_ido != ora.Ido()) {
        f.Ir("clock %lld\n", static_cast<long long>(_ido));
        ora.Beallit(_ido);
    }
    if (_u) f.Ir("%s\n", UzenetSzoveg(*_u).c_str());
    f.Ir("wait 1\n");
    ora.Eltelt(_dt);
}

bool felvevo::Lezar(std::string& hiba) { return f.Lezar(hiba); }
