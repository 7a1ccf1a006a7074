#include "tools/adatkeszito/zene.h"

#include <algorithm>
#include <cmath>

#include "tools/adatkeszito/szinti.h"

namespace adat {

namespace {

constexpr double PI = 3.14159265358979323846;

// A stereo ping-pong echo over a loop: the sum of both channels goes into the
// left line, the left line feeds the right, the right feeds the left again.
// Run round the loop until its tail has settled, so that the loop's end rings
// on into its start.
void Visszhang(std::vector<double>& bal, std::vector<double>& jobb, const visszhang_p& e) {
    if (e.ido <= 0 || bal.empty()) return;
    const std::size_t n = bal.size();
    const std::size_t d = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(e.ido * MINTAVETEL)));
    const double ned = Erosites(e.szint);
    std::vector<double> vb(d, 0.0), vj(d, 0.0);  // the two delay lines
    std::vector<double> kb(n), kj(n);
    std::size_t p = 0;
    for (int kor = 0; kor < 3; ++kor)
        for (std::size_t i = 0; i < n; ++i) {
            const double ob = vb[p], oj = vj[p];
            vb[p] = 0.5 * (bal[i] + jobb[i]) + e.vissza * oj;
            vj[p] = ob;
            p = (p + 1) % d;
            kb[i] = bal[i] + ned * ob;
            kj[i] = jobb[i] + ned * oj;
        }
    bal.swap(kb);
    jobb.swap(kj);
}

}  // namespace

bool ZeneSzol(const zene_p& z, std::vector<std::int16_t>& ki, std::string& hiba) {
    const double utes_mp = 60.0 / z.tempo;
    const std::size_t n = static_cast<std::size_t>(
        std::lround(static_cast<double>(z.utemek) * z.utem * utes_mp * MINTAVETEL));
    std::vector<double> bal(n, 0.0), jobb(n, 0.0);
    const std::uint32_t alap_mag = NevMag(z.nev);
    std::uint32_t sorszam = 0;  // every note of every layer its own noise
    for (const szolam_p& v : z.szolamok) {
        const hangszer_p* h = nullptr;
        for (const hangszer_p& m : z.hangszerek)
            if (m.nev == v.hangszer) h = &m;
        if (!h) {
            hiba = "no instrument '" + v.hangszer + "'";
            return false;
        }
        for (const jegy_p& j : v.jegyek)
            for (const double hz : j.hangok)
                for (const reteg_p& r : h->retegek) {
                    const std::uint32_t mag = r.van_mag ? r.mag + sorszam : alap_mag ^ (++sorszam * 0x9E3779B9u);
                    const std::vector<double> x = RetegSzol(r, hz, j.hossz * utes_mp, mag);
                    const double pan = std::clamp(v.pan + r.pan, -1.0, 1.0);
                    const double szog = (pan + 1.0) * 0.25 * PI;
                    const double g = Erosites(v.szint);
                    const double gb = g * std::cos(szog), gj = g * std::sin(szog);
                    const std::size_t eleje =
                        static_cast<std::size_t>(std::lround((j.utes * utes_mp + r.kezd) * MINTAVETEL));
                    // A note past the loop's end comes round into its start.
                    for (std::size_t i = 0; i < x.size(); ++i) {
                        const std::size_t k = (eleje + i) % n;
                        bal[k] += x[i] * gb;
                        jobb[k] += x[i] * gj;
                    }
                }
    }
    Szur(bal, z.szuro, true);
    Szur(jobb, z.szuro, true);
    Visszhang(bal, jobb, z.visszhang);
    // No offset in a loop: its mean is exactly what it would drift by.
    for (std::vector<double>* c : {&bal, &jobb}) {
        double atlag = 0;
        for (const double v : *c) atlag += v;
        atlag /= static_cast<double>(n);
        for (double& v : *c) v -= atlag;
    }
    // Start where both channels are quiet and move least, within the first
    // tenth of a second: the first sample a player hears is near silence.
    std::size_t kezd = 0;
    double legjobb = 1e300;
    for (std::size_t k = 0; k < std::min<std::size_t>(n, 4410); ++k) {
        const std::size_t e = (k + n - 1) % n;
        const double m = std::fabs(bal[k]) + std::fabs(jobb[k]) + std::fabs(bal[k] - bal[e]) + std::fabs(jobb[k] - jobb[e]);
        if (m < legjobb) {
            legjobb = m;
            kezd = k;
        }
    }
    double csucs = 0;
    for (std::size_t i = 0; i < n; ++i) csucs = std::max({csucs, std::fabs(bal[i]), std::fabs(jobb[i])});
    if (csucs <= 0) {
        hiba = "it is silent";
        return false;
    }
    const double g = Erosites(z.csucs) / csucs * 32767.0;
    ki.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (i + kezd) % n;
        ki[2 * i] = static_cast<std::int16_t>(std::lround(bal[k] * g));
        ki[2 * i + 1] = static_cast<std::int16_t>(std::lround(jobb[k] * g));
    }
    return true;
}

}  // namespace adat
