// The pace of a joined or watching machine's passes, on a clock of the
// test's own: the host's passes come over a path with a scripted delay and
// jitter, and the machine presents each as soon as the pace lets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "net/utem.h"

namespace {

constexpr double dt = 1000.0 / 60;  // the host's pass, ms

struct futas {
    std::vector<double> bemutatva;  // when each pass was presented
    std::vector<std::size_t> varo;  // passes waiting after each
};

// Presents every pass as soon as it has come and is due.
futas Szimulal(const std::vector<double>& erkezes, double idotartam = dt / 1000) {
    halo_utem u;
    futas f;
    std::size_t kov = 0;
    double most = 0;
    while (f.bemutatva.size() < erkezes.size()) {
        while (kov < erkezes.size() && erkezes[kov] <= most) u.Jott(erkezes[kov++], idotartam);
        if (u.Van() && u.Mikor() <= most) {
            u.Kiadva(most);
            f.bemutatva.push_back(most);
            f.varo.push_back(u.Varo());
            continue;
        }
        double kovetkezo = kov < erkezes.size() ? erkezes[kov] : 1e300;
        if (u.Van()) kovetkezo = std::min(kovetkezo, u.Mikor());
        most = std::max(most, kovetkezo);
    }
    return f;
}

// The host sends a pass every dt from tol on; each comes késés plus 0 to zaj
// ms later, none before the one sent before it (TCP).
void Erkezik(std::vector<double>& e, int db, double kesles, double zaj, std::mt19937& r, double tol = 0) {
    std::uniform_real_distribution<double> z(0, zaj);
    const std::size_t n = e.size();
    for (int i = 0; i < db; ++i) {
        const double t = tol + static_cast<double>(n + static_cast<std::size_t>(i)) * dt + kesles + z(r);
        e.push_back(e.empty() ? t : std::max(e.back(), t));
    }
}

// Every interval between two presented passes from pass tol on, as a share
// of the host's pass.
std::pair<double, double> Kozok(const std::vector<double>& t, std::size_t tol, std::size_t ig = SIZE_MAX) {
    double lo = 1e9, hi = 0;
    for (std::size_t i = std::max<std::size_t>(tol, 1); i < std::min(ig, t.size()); ++i) {
        lo = std::min(lo, (t[i] - t[i - 1]) / dt);
        hi = std::max(hi, (t[i] - t[i - 1]) / dt);
    }
    return {lo, hi};
}

}  // namespace

// With 0-50 ms of jitter the passes come anyhow; once the buffer has seen the
// path they are presented a pass apart (a tenth of a pass off at most, while
// the buffer moves), with a few passes waiting at most.
TEST(HaloUtem, JitterMellettEgyenletes) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 r(seed);
        std::vector<double> e;
        Erkezik(e, 1800, 100, 50, r);
        const auto [elo, ehi] = Kozok(e, 240);
        ASSERT_LT(elo, 0.5) << "the scripted path has no jitter to smooth";
        ASSERT_GT(ehi, 1.5) << "the scripted path has no jitter to smooth";
        const futas f = Szimulal(e);
        const auto [lo, hi] = Kozok(f.bemutatva, 240);
        EXPECT_GE(lo, 0.9 - 1e-9) << seed;
        EXPECT_LE(hi, 1.1 + 1e-9) << seed;
        for (std::size_t i = 240; i < e.size(); ++i) {
            EXPECT_LE(f.varo[i], 5u) << "pass " << i;
            EXPECT_LE(f.bemutatva[i] - e[i], 6 * dt) << "pass " << i;
        }
    }
}

// On a calm path the buffer is next to nothing. When jitter starts it grows
// (the first second of it judders: the buffer has to see the path first),
// and when the jitter stops it shrinks back, evenly all the while.
TEST(HaloUtem, AlkalmazkodikAzUthoz) {
    std::mt19937 r(4);
    std::vector<double> e;
    Erkezik(e, 1200, 30, 0, r);
    Erkezik(e, 1200, 30, 50, r);
    Erkezik(e, 1200, 30, 0, r);
    const futas f = Szimulal(e);
    for (const auto& [tol, ig] : {std::pair<std::size_t, std::size_t>{240, 1200}, {1260, 3600}}) {
        const auto [lo, hi] = Kozok(f.bemutatva, tol, ig);
        EXPECT_GE(lo, 0.9 - 1e-9) << tol;
        EXPECT_LE(hi, 1.1 + 1e-9) << tol;
    }
    const auto Kesik = [&](std::size_t i) { return f.bemutatva[i] - e[i]; };
    EXPECT_LE(Kesik(1199), 3.0) << "calm, the buffer should be a couple of ms";
    EXPECT_GE(Kesik(2399), 30.0) << "the buffer did not grow with the jitter";
    EXPECT_LE(Kesik(3599), 3.0) << "the buffer did not shrink once the path was calm";
}

// A newcomer's history comes at once: it is presented at once (all but the
// last few passes of it, which go at the pace), and the live passes after it
// are paced as ever.
TEST(HaloUtem, ElmaradastAzonnalBehoz) {
    std::vector<double> e(3000, 5.0);
    std::mt19937 r(5);
    // The live passes, as the host's clock had them after the history.
    Erkezik(e, 1200, 25 - 3000 * dt, 10, r);
    const futas f = Szimulal(e);
    EXPECT_LE(f.bemutatva[2990], 5.0) << "the history was not run at once";
    EXPECT_LE(f.bemutatva[2999], 5.0 + 7 * dt);
    const auto [lo, hi] = Kozok(f.bemutatva, 3000 + 240);
    EXPECT_GE(lo, 0.9 - 1e-9);
    EXPECT_LE(hi, 1.1 + 1e-9);
}

// A host faster than its frame times (a replayed script: a pass a
// millisecond, each of 11.7 ms) is followed within a few of its passes.
TEST(HaloUtem, GyorsGazdatKovet) {
    std::vector<double> e;
    for (int i = 0; i < 3000; ++i) e.push_back(i * 1.0);
    const futas f = Szimulal(e, 0.0117);
    for (std::size_t i = 0; i < e.size(); ++i)
        ASSERT_LE(f.bemutatva[i] - e[i], (halo_utem::max_passok + halo_utem::max_elteres_passok) * 11.7 + 1)
            << "pass " << i;
}
