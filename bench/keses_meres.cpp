// The input delay of the network game as its players feel it, measured (not a
// test): a host paced at 60 passes a second, and a joined machine in another
// thread that reaches it through the delaying proxy (tests/tamogatas/
// kesleltet.h) at each one-way delay asked for. It reports, per delay:
//
//   - the joined player's key until the first pass it presents that has run
//     the key (its own craft turns on its own screen): milliseconds and the
//     passes it presented meanwhile, the turning one included;
//   - the host's own player: a key during a frame until the end of the pass
//     that runs it;
//   - how evenly the joined machine presents its passes: the spread of the
//     times between two of them against the host's 16.7 ms.
//
// A key is pressed every 23 passes at a random moment between two presented
// passes and goes to the host at once (the game sends it when its loop takes
// it, within one of its waits at most, so this is the floor); a pass is
// "presented" when the joined machine has it to run (the game draws and
// swaps it then, a few ms more, the same on both sides).
//
//     build/bench/zv_keses_meres [--smooth] [--jitter MS] [--passes N] [DELAY_MS ...]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "net/gazda.h"
#include "net/vendeg.h"
#include "tamogatas/kesleltet.h"

namespace {

using ora = std::chrono::steady_clock;

double Szazalek(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

double Ms(ora::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct eredmeny {
    std::vector<double> vendeg_ms, vendeg_passok, gazda_ms, kozok;
    bool rendben = false;
};

eredmeny Mer(int kesles, int zaj, long long passok, bool sima) {
    eredmeny e;
    const auto dt = std::chrono::microseconds(16667);
    halo_gazda g;
    halo_cim c{"127.0.0.1", 0};
    std::string hiba;
    if (!g.Indit(c, hiba)) {
        std::fprintf(stderr, "%s\n", hiba.c_str());
        return e;
    }
    g.Kezd(1000000000, {});
    teszt::kesleltet k;
    if (!k.Indit(g.Port(), kesles, zaj, 11, hiba)) {
        std::fprintf(stderr, "%s\n", hiba.c_str());
        return e;
    }
    std::atomic<bool> kesz{false};
    std::thread vendeg([&] {
        halo_vendeg v;
        if (sima) v.EgyenletesBe();
        std::string h;
        if (!v.Kapcsol({"127.0.0.1", k.Port()}, halo_szerep::jatekos, 10000, h)) {
            std::fprintf(stderr, "%s\n", h.c_str());
            return;
        }
        std::mt19937 veletlen(5);
        std::uniform_int_distribution<int> pillanat(0, 16000);
        halo_menet m;
        long long bemutatott = 0, lenyomaskor = 0;
        ora::time_point lenyomva{}, elozo{};
        bool var = false, le = false;
        while (v.Kovetkezo(m, 5000, h)) {
            const auto most = ora::now();
            ++bemutatott;
            if (bemutatott > 120) e.kozok.push_back(Ms(most - elozo));
            elozo = most;
            if (var && m.van_uzenet && m.u.kod == 'D') {
                e.vendeg_ms.push_back(Ms(most - lenyomva));
                e.vendeg_passok.push_back(static_cast<double>(bemutatott - lenyomaskor));
                var = false;
            }
            v.SajatHash(m.sorszam, static_cast<std::uint32_t>(m.sorszam));
            if (!var && bemutatott > 60 && bemutatott % 23 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(pillanat(veletlen)));
                le = !le;
                lenyomva = ora::now();
                lenyomaskor = bemutatott;
                v.Gomb(le, 'D');
                var = true;
            }
        }
        kesz = true;
    });
    std::mt19937 veletlen(9);
    std::uniform_int_distribution<int> pillanat(0, 16666);
    auto kovetkezo = ora::now();
    ora::time_point elozo_kezdet = kovetkezo;
    for (long long p = 1; p <= passok; ++p) {
        std::this_thread::sleep_until(kovetkezo);
        kovetkezo += dt;
        const auto kezdet = ora::now();
        g.Fogad();
        halo_menet m{p, 1.0 / 60, 1000000000 + p / 60, false, {}};
        m.van_uzenet = g.Gomb(m.u);
        g.Menet(m);
        g.Hash(p, static_cast<std::uint32_t>(p));
        // The host's own key: it came during the frame before, and shows at
        // the end of this pass.
        if (p % 10 == 0) {
            const auto lenyomva = elozo_kezdet + std::chrono::microseconds(pillanat(veletlen));
            if (lenyomva < kezdet) e.gazda_ms.push_back(Ms(ora::now() - lenyomva));
        }
        elozo_kezdet = kezdet;
    }
    g.Vege(3000);
    vendeg.join();
    e.rendben = kesz;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    bool sima = false;
    int zaj = 0;
    long long passok = 1800;
    std::vector<int> kesesek;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smooth")) sima = true;
        else if (!std::strcmp(argv[i], "--jitter") && i + 1 < argc) zaj = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--passes") && i + 1 < argc) passok = std::atoll(argv[++i]);
        else kesesek.push_back(std::atoi(argv[i]));
    }
    if (kesesek.empty()) kesesek = {0, 50, 100, 150};
    std::printf("host at 60 passes a second, %lld passes a delay, jitter 0-%d ms, %s\n", passok, zaj,
                sima ? "smoothed presentation" : "passes presented as they come");
    std::printf("| one-way delay | joined player: key -> own craft turns (median, 90th pct) | passes (median) |"
                " host's own player (median) | joined machine's pass interval (sd, 1st-99th pct) |\n");
    std::printf("|---|---|---|---|---|\n");
    int hiba = 0;
    for (const int d : kesesek) {
        const eredmeny e = Mer(d, zaj, passok, sima);
        if (!e.rendben) hiba = 1;
        double atl = 0, sd = 0;
        for (const double x : e.kozok) atl += x;
        atl /= std::max<std::size_t>(e.kozok.size(), 1);
        for (const double x : e.kozok) sd += (x - atl) * (x - atl);
        sd = std::sqrt(sd / static_cast<double>(std::max<std::size_t>(e.kozok.size(), 1)));
        std::printf("| %d ms | %.0f ms, %.0f ms (%zu keys) | %.0f | %.1f ms | %.1f ms, %.1f-%.1f ms |\n", d,
                    Szazalek(e.vendeg_ms, 0.5), Szazalek(e.vendeg_ms, 0.9), e.vendeg_ms.size(),
                    Szazalek(e.vendeg_passok, 0.5), Szazalek(e.gazda_ms, 0.5), sd, Szazalek(e.kozok, 0.01),
                    Szazalek(e.kozok, 0.99));
        std::fflush(stdout);
    }
    return hiba;
}
