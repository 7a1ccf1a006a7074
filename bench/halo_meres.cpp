// The network game's costs over the loopback address, measured (not a test):
// a host paced at frame factor 1 (a pass every 0.0117 s) streaming to one
// joined machine in another thread. It reports how long a pass's record takes
// to arrive, what the host's network work costs it per pass, the joined
// player's own round trip (a key pressed until the pass that took it comes
// back), and the bytes per second the host writes to each machine.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "net/gazda.h"
#include "net/vendeg.h"
#include "shell/posix/posix_rendszer.h"

namespace {

using ora = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Szazalek(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

double Us(ora::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    PosixBeallit();
    const long long passok = argc > 1 ? std::atoll(argv[1]) : 3000;
    const auto dt = std::chrono::microseconds(11700);
    halo_gazda g;
    halo_cim c;
    c.gep = "127.0.0.1";
    c.port = 0;
    std::string hiba;
    if (!g.Indit(c, hiba)) {
        std::fprintf(stderr, "%s\n", hiba.c_str());
        return 1;
    }
    c.port = g.Port();
    g.Kezd(1000000000, {});
    std::vector<ora::time_point> kuldve(static_cast<std::size_t>(passok) + 2);
    std::vector<double> erkezes, kor;
    std::atomic<bool> kesz{false};
    std::thread vendeg([&] {
        halo_vendeg v;
        std::string h;
        if (!v.Kapcsol(c, halo_szerep::jatekos, 5000, h)) {
            std::fprintf(stderr, "%s\n", h.c_str());
            return;
        }
        halo_menet m;
        ora::time_point lenyomva{};
        bool le = false;
        while (v.Kovetkezo(m, 5000, h)) {
            const auto most = ora::now();
            if (m.sorszam > 10) erkezes.push_back(Us(most - kuldve[static_cast<std::size_t>(m.sorszam)]));
            if (m.van_uzenet && lenyomva != ora::time_point{}) {
                kor.push_back(Us(most - lenyomva));
                lenyomva = {};
            }
            v.SajatHash(m.sorszam, static_cast<std::uint32_t>(m.sorszam));
            // A key every 10 passes, pressed at a random point of the frame.
            if (m.sorszam % 10 == 0 && lenyomva == ora::time_point{}) {
                std::this_thread::sleep_for(std::chrono::microseconds((m.sorszam * 7919) % 11000));
                le = !le;
                lenyomva = ora::now();
                v.Gomb(le, 'D');
            }
        }
        kesz = true;
    });
    std::vector<double> munka;
    auto kovetkezo = ora::now();
    for (long long p = 1; p <= passok; ++p) {
        std::this_thread::sleep_until(kovetkezo);
        kovetkezo += dt;
        const auto t0 = ora::now();
        g.Fogad();
        halo_menet m{p, 0.0117, 1000000000 + p / 85, false, {}};
        m.van_uzenet = g.Gomb(m.u);
        kuldve[static_cast<std::size_t>(p)] = ora::now();
        g.Menet(m);
        g.Hash(p, static_cast<std::uint32_t>(p));
        munka.push_back(Us(ora::now() - t0));
    }
    g.Vege(2000);
    vendeg.join();
    const double mp = static_cast<double>(passok) * 0.0117;
    std::printf("passes: %lld at 0.0117 s (%.1f s of play)\n", passok, mp);
    std::printf("a pass's record, host to joined machine: median %.0f us, 99th percentile %.0f us\n",
                Median(erkezes), Szazalek(erkezes, 0.99));
    std::printf("the host's network work per pass: median %.1f us, 99th percentile %.1f us\n",
                Median(munka), Szazalek(munka, 0.99));
    std::printf("the joined player's key until its pass comes back: median %.1f ms, 99th percentile %.1f ms"
                " (%zu keys)\n",
                Median(kor) / 1000, Szazalek(kor, 0.99) / 1000, kor.size());
    std::printf("stream: %zu bytes, %.0f bytes/s to each machine (%.1f bytes a pass), TCP/IP headers not counted\n",
                g.Irt(), static_cast<double>(g.Irt()) / mp, static_cast<double>(g.Irt()) / static_cast<double>(passok));
    return kesz ? 0 : 1;
}
