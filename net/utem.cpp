#include "net/utem.h"

#include <algorithm>
#include <vector>

void halo_utem::Jott(double most_ms, double idotartam) {
    const double dt = idotartam * 1000.0;
    gazda_ido += dt;
    // The host's frame times, as an average over a couple of seconds.
    dt_atlag += (std::min(dt, 1000.0) - dt_atlag) / 32.0;
    varo.push_back(gazda_ido);
    eltolasok.push_back(most_ms - gazda_ido);
    if (eltolasok.size() > ablak) eltolasok.pop_front();
    Igazit();
    if (elso) {
        eltolas = cel;
        elso = false;
    }
    // More waiting than the buffer ever holds: the passes came long after
    // their time (a history, a host faster than its frame times), and the
    // offset goes where it should be at once, which makes them due.
    if (static_cast<double>(varo.size()) > max_passok + max_elteres_passok) eltolas = std::min(eltolas, cel);
}

void halo_utem::Igazit() {
    alap = *std::min_element(eltolasok.begin(), eltolasok.end());
    double zaj = 0;
    for (const double e : eltolasok) zaj = std::max(zaj, e - alap);
    cel = alap + std::min(zaj + tartalek_ms, max_passok * dt_atlag);
}

double halo_utem::Mikor() const { return varo.empty() ? 0 : varo.front() + eltolas; }

void halo_utem::Kiadva(double /*most_ms*/) {
    if (varo.empty()) return;
    varo.pop_front();
    const double lep = lepes * dt_atlag;
    eltolas += std::clamp(cel - eltolas, -lep, lep);
}
