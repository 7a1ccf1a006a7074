/*
 * Formats a snapshot as one line of name=value fields and writes it through kimeneti_fajl, which
 * holds back write errors until Lezar. The fields keep their order and are present in every line,
 * with a dash for an absent player or cursor, so lines from two runs can be matched field by
 * field.
 */
#include "services/nyomkovetes.h"

#include <cstdio>

namespace {

std::string JatekosSzoveg(const jatekos_pillanat& j) {
    if (!j.van) return "-";
    char b[256];
    // Two decimals: smaller differences do not show in the trace.
    std::snprintf(b, sizeof b, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%d", j.x, j.y, j.irany, j.sebesseg,
                  j.elet, j.energia, j.pont);
    return b;
}

}  // namespace

std::string NyomSzoveg(const nyom_allapot& n) {
    char kurzor[96] = "-";
    if (n.van_kurzor) std::snprintf(kurzor, sizeof kurzor, "%.2f,%.2f", n.kx, n.ky);
    char b[512];
    std::snprintf(b, sizeof b,
                  "pass=%lld screen=%s logo=%d window=%s mode=%d level=%d cursor=%s world=%d "
                  "items=%d background=%d explosions=%d completed=%d p1=%s p2=%s",
                  n.pass, n.kepernyo, n.logo, n.ablak, n.mod, n.palya, kurzor, n.vilag, n.targy,
                  n.hatter, n.robbanas, n.teljesitett, JatekosSzoveg(n.j1).c_str(),
                  JatekosSzoveg(n.j2).c_str());
    return b;
}

void nyomkoveto::Sor(long long _pass, const jatek_pillanat& _p) {
    nyom_allapot n{_p, _pass};
    f.Ir("%s\n", NyomSzoveg(n).c_str());
}
