/*
 * Renders a described sound effect into 16-bit mono samples, and offers its note renderer and its
 * filter separately. A note is built sample by sample: an oscillator or noise, then the filter,
 * the distortion and the envelope. HatasSzol sums such notes at their start times, then applies
 * filter, echo, offset removal, limiter, end fades and the scaling to the peak, in that order.
 * Phases, filter memory and noise state live inside one call, so notes do not influence each
 * other.
 */
#include "tools/adatkeszito/szinti.h"

#include <algorithm>
#include <cmath>

#include "hang/hatarolo.h"

namespace adat {

namespace {

constexpr double PI = 3.14159265358979323846;

// Our own noise: the same numbers on every system.
struct zaj_t {
    std::uint32_t s;
    // A zero seed is replaced, since xor and shifts would keep zero at zero and the noise would be
    // a constant -1.
    explicit zaj_t(std::uint32_t mag) : s(mag ? mag : 0x6d2b79f5u) {}
    // Uniform in [-1, 1).
    double Kov() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<double>(s) / 2147483648.0 - 1.0;
    }
};

// Band-limited steps for the saw and the pulse, so that high notes do not alias.
double PolyBlep(double t, double dt) {
    // t is the phase in [0, 1), dt its step per sample; only samples within one step of the wrap
    // are altered. At t = 0 the result is -1, which lifts the saw's -1 to 0, the middle of its
    // jump. With dt = 0 neither branch runs, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A state-variable filter in its topology-preserving form: stable however
// fast its cutoff moves.
class svf {
public:
    void Beallit(double fc, double q) {
        // The tangent grows without bound towards half the sampling rate, so the cutoff stops at
        // 19845 Hz. Only coefficients change here; ic1 and ic2 carry on, so a moving cutoff does
        // not restart the filter. q must not be zero.
        fc = std::clamp(fc, 10.0, MINTAVETEL * 0.45);
        const double g = std::tan(PI * fc / MINTAVETEL);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Lep(double v0, szuro_p::tipus_t t) {
        // v1 is the band output and v2 the low one; the high output is what they leave of the
        // input.
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (t) {
        case szuro_p::alul: return v2;
        case szuro_p::felul: return v0 - k * v1 - v2;
        case szuro_p::sav: return v1 * k;  // unity gain at the centre
        default: return v0;
        }
    }

private:
    // Until Beallit has run, the low and band outputs are silent.
    double k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

// A value sweeping from a to b (b < 0: none) as u goes 0..1, in pitch or linearly.
double Csuszik(double a, double b, double u, bool lin) {
    // Halfway from 200 to 800 the pitch sweep gives 400, the linear one 500. The pitch sweep works
    // by ratio, so it needs a nonzero a.
    if (b < 0 || b == a) return a;
    return lin ? a + (b - a) * u : a * std::pow(b / a, u);
}

// Coefficients are recomputed every few samples while a cutoff moves.
constexpr int SZURO_LEPES = 8;

// A raised-cosine rise, a hold at 1, then a power curve down to 0: with gorbe = 2 the level
// halfway through the release is 0.25. When fel is 0 the first test fails, which avoids the
// division.
double Burok(const reteg_p& r, double t, double tart) {
    if (t < r.fel) return 0.5 - 0.5 * std::cos(PI * t / r.fel);
    if (t < r.fel + tart) return 1.0;
    const double u = std::min(1.0, (t - r.fel - tart) / r.le);
    return std::pow(1.0 - u, r.gorbe);
}

}  // namespace

std::uint32_t NevMag(const std::string& nev) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : nev) {
        // Without the cast, a negative char would be sign-extended and change the upper bits,
        // giving other seeds where char is signed.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

double RetegHossz(const reteg_p& r, double jegy) {
    // The attack counts as part of the note: 0.5 s with a 0.1 s attack holds for 0.4 s. A note
    // shorter than its attack still gets the whole attack, with no hold. RetegSzol repeats this
    // formula, so change both together.
    const double tart = r.tart_jegy ? std::max(0.0, jegy - r.fel) : r.tart;
    return r.fel + tart + r.le;
}

std::vector<double> RetegSzol(const reteg_p& r, double alap, double jegy, std::uint32_t mag) {
    const double tart = r.tart_jegy ? std::max(0.0, jegy - r.fel) : r.tart;
    const double hossz = r.fel + tart + r.le;
    const std::size_t n = static_cast<std::size_t>(std::ceil(hossz * MINTAVETEL));
    std::vector<double> ki(n);
    zaj_t zaj(mag);
    svf szuro;
    const bool szuro_mozog = r.szuro.f2 >= 0 && r.szuro.f2 != r.szuro.f1;
    if (r.szuro.tipus != szuro_p::nincs) szuro.Beallit(r.szuro.f1, r.szuro.q);
    // Without its own time the pitch sweep spans the whole note; with one, the pitch stays at its
    // end value afterwards.
    const double csuszas = r.csuszas > 0 ? r.csuszas : hossz;
    const double hangolas = std::pow(2.0, r.elhangolas / 1200.0);
    const double szint = Erosites(r.szint);
    // Dividing by this keeps an input of 1 at 1: with torzitas = 2, an input of 0.5 comes out as
    // about 0.79.
    const double hajtas = r.torzitas > 0 ? std::tanh(r.torzitas) : 1.0;
    double fazis = 0, fm_fazis = 0, recseg = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MINTAVETEL;
        double f = Csuszik(r.f1, r.f2, std::min(1.0, t / csuszas), r.lin) * (alap > 0 ? alap : 1.0) * hangolas;
        if (r.vib_cent > 0) f *= std::pow(2.0, r.vib_cent / 1200.0 * std::sin(2 * PI * r.vib_hz * t));
        // The cap at half a cycle keeps the two corrected zones of PolyBlep from overlapping.
        const double dt = std::min(0.5, f / MINTAVETEL);
        double v = 0;
        switch (r.h) {
        case hullam::szinusz: {
            double pm = 0;
            if (r.fm_arany > 0) {
                // Linear, because an index starting at 0 has no ratio to sweep by.
                const double index = Csuszik(r.fm_i1, r.fm_i2, t / hossz, true);
                pm = index * std::sin(2 * PI * fm_fazis);
                fm_fazis += f * r.fm_arany / MINTAVETEL;
                fm_fazis -= std::floor(fm_fazis);
            }
            v = std::sin(2 * PI * fazis + pm);
            break;
        }
        case hullam::haromszog: v = 1.0 - 4.0 * std::fabs(fazis - 0.5); break;
        case hullam::fureszfog: v = 2.0 * fazis - 1.0 - PolyBlep(fazis, dt); break;
        case hullam::negyszog: {
            v = fazis < r.kitoltes ? 1.0 : -1.0;
            v += PolyBlep(fazis, dt);
            // The falling edge's phase, shifted so that it wraps where the pulse drops: with
            // kitoltes = 0.25, a fazis of 0.25 becomes 0.
            double masik = fazis + 1.0 - r.kitoltes;
            masik -= std::floor(masik);
            v -= PolyBlep(masik, dt);
            break;
        }
        case hullam::zaj: v = zaj.Kov(); break;
        case hullam::recseg: {
            // Sparse clicks of random strength, each ringing out in about a millisecond.
            const double p = (zaj.Kov() + 1.0) * 0.5;
            // Drawn at every sample, click or not, so with the same seed a higher suruseg keeps
            // the existing clicks and adds more.
            const double ero = zaj.Kov();
            if (p < r.suruseg / MINTAVETEL) recseg += (ero < 0 ? -0.3 : 0.3) + 0.7 * ero;
            v = recseg;
            recseg *= 0.96;
            break;
        }
        }
        fazis += dt;
        fazis -= std::floor(fazis);
        if (r.szuro.tipus != szuro_p::nincs) {
            if (szuro_mozog && i % SZURO_LEPES == 0)
                szuro.Beallit(Csuszik(r.szuro.f1, r.szuro.f2, t / hossz, false), r.szuro.q);
            v = szuro.Lep(v, r.szuro.tipus);
        }
        // Distorting before the envelope keeps the drive constant while the note fades.
        if (r.torzitas > 0) v = std::tanh(r.torzitas * v) / hajtas;
        ki[i] = v * Burok(r, t, tart) * szint;
    }
    return ki;
}

void Szur(std::vector<double>& x, const szuro_p& f, bool kor) {
    if (f.tipus == szuro_p::nincs || x.empty()) return;
    svf s;
    s.Beallit(f.f1, f.q);
    const bool mozog = f.f2 >= 0 && f.f2 != f.f1;
    const double n = static_cast<double>(x.size());
    // A loop goes round once to settle the filter, then once for real.
    for (int kor_db = kor ? 2 : 1; kor_db > 0; --kor_db)
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (mozog && i % SZURO_LEPES == 0) s.Beallit(Csuszik(f.f1, f.f2, static_cast<double>(i) / n, false), f.q);
            const double y = s.Lep(x[i], f.tipus);
            // The settling pass only moves the filter's state; writing its output would filter the
            // loop twice.
            if (kor_db == 1) x[i] = y;
        }
}

bool HatasSzol(const hatas_p& h, std::vector<std::int16_t>& ki, std::string& hiba) {
    std::vector<double> x;
    const auto Hozzaad = [&x](const std::vector<double>& v, double kezd) {
        const std::size_t eleje = static_cast<std::size_t>(std::lround(kezd * MINTAVETEL));
        if (x.size() < eleje + v.size()) x.resize(eleje + v.size());
        for (std::size_t i = 0; i < v.size(); ++i) x[eleje + i] += v[i];
    };
    const std::uint32_t alap_mag = NevMag(h.nev);
    for (std::size_t li = 0; li < h.retegek.size(); ++li) {
        const reteg_p& r = h.retegek[li];
        // The multiplier is odd, so layers without a seed of their own each get a different one.
        const std::uint32_t mag = r.van_mag ? r.mag : alap_mag ^ static_cast<std::uint32_t>((li + 1) * 0x9E3779B9u);
        if (r.dallam.empty()) {
            Hozzaad(RetegSzol(r, 0, 0, mag), r.kezd);
        } else {
            for (std::size_t i = 0; i < r.dallam.size(); ++i)
                Hozzaad(RetegSzol(r, r.dallam[i], 0, mag + static_cast<std::uint32_t>(i) * 7919u),
                        r.kezd + static_cast<double>(i) * r.dallam_koz);
        }
    }
    // The echo's repeats until they fall below -60 dB.
    const visszhang_p& e = h.visszhang;
    double farok = 0;
    if (e.ido > 0) {
        const double ned = Erosites(e.szint);
        // Counts repeats until ned * vissza^k reaches 0.001: at -6 dB with vissza = 0.5 that is 9,
        // so the tail is 10 delays, at most 3 s. An echo already below that level would give a
        // negative count, hence the floor of 1 below.
        const double ismetles = e.vissza > 0 ? std::ceil(std::log(0.001 / ned) / std::log(e.vissza)) : 1;
        farok = std::min(3.0, (std::max(1.0, ismetles) + 1) * e.ido);
    }
    const double hossz = h.hossz > 0 ? h.hossz : static_cast<double>(x.size()) / MINTAVETEL + farok;
    // Resized before the filter and the echo, so both can ring on into the added silence. A length
    // set in the source cuts or pads instead, with no tail added.
    x.resize(static_cast<std::size_t>(std::lround(hossz * MINTAVETEL)));
    if (x.size() < 64) {
        hiba = "shorter than a few samples";
        return false;
    }
    Szur(x, h.szuro, false);
    if (e.ido > 0) {
        const std::size_t d = static_cast<std::size_t>(std::lround(e.ido * MINTAVETEL));
        const double ned = Erosites(e.szint);
        std::vector<double> vonal(x.size(), 0.0);  // what the delay line gives out
        // The delay line is kept apart from x, so a click returns at d, 2d, 3d with strengths 1,
        // vissza, vissza squared, each then scaled by ned.
        for (std::size_t i = d; i < x.size(); ++i) vonal[i] = x[i - d] + e.vissza * vonal[i - d];
        for (std::size_t i = 0; i < x.size(); ++i) x[i] += ned * vonal[i];
    }
    // No offset: a mixer adding many effects must not drift.
    double x1 = 0, y1 = 0;
    // A high-pass with its corner near 15 Hz: a constant input decays to zero. It follows the
    // echo, so it also removes offset the repeats add up.
    const double r = 1.0 - 2 * PI * 15.0 / MINTAVETEL;
    for (double& v : x) {
        const double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
    // The peaks held down against the body by the mix's own limiter.
    if (h.surites > 0) {
        double csucs = 0;
        for (const double v : x) csucs = std::max(csucs, std::fabs(v));
        if (csucs > 0) {
            // The logarithm is the gain that would bring the peak exactly to PLAFON, so surites
            // counts from there whatever level the layers summed to.
            hatarolo l(static_cast<int>(MINTAVETEL), 20.0 * std::log10(hatarolo::PLAFON / csucs) + h.surites);
            // Both channels carry the mono signal. The extra silent frames push the end through
            // the look-ahead, and reading back from the same offset keeps the timing.
            std::vector<double> sz(2 * (x.size() + hatarolo::ELORELATAS - 1), 0.0);
            for (std::size_t i = 0; i < x.size(); ++i) sz[2 * i] = sz[2 * i + 1] = x[i];
            l.Feldolgoz(sz.data(), sz.size() / 2);
            for (std::size_t i = 0; i < x.size(); ++i) x[i] = sz[2 * (i + hatarolo::ELORELATAS - 1)];
        }
    }
    // Both ends at rest: a millisecond in, the kifutas out.
    const std::size_t be = std::min(x.size(), static_cast<std::size_t>(0.001 * MINTAVETEL));
    const std::size_t ki_n = std::min(x.size(), static_cast<std::size_t>(std::lround(h.kifutas * MINTAVETEL)));
    for (std::size_t i = 0; i < be; ++i) x[i] *= 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / be);
    for (std::size_t i = 0; i < ki_n; ++i)
        x[x.size() - 1 - i] *= 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / ki_n);
    double csucs = 0;
    for (const double v : x) csucs = std::max(csucs, std::fabs(v));
    if (csucs <= 0) {
        hiba = "it is silent";
        return false;
    }
    // Measured after every other step, so the loudest sample lands on h.csucs: -6 dB gives about
    // 16422. Above 0 dB the values would no longer fit 16 bits.
    const double g = Erosites(h.csucs) / csucs * 32767.0;
    ki.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) ki[i] = static_cast<std::int16_t>(std::lround(x[i] * g));
    return true;
}

}  // namespace adat
