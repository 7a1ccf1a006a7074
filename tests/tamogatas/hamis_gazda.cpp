#include "tamogatas/hamis_gazda.h"

#include <chrono>

#include "net/foglalat.h"

namespace teszt {

namespace {

constexpr long long hamis_ora = 1000000000;

// Every wait of the server is bounded: a machine that never comes or never
// reads cannot keep a test for ever.
constexpr auto korlat = std::chrono::seconds(60);

}  // namespace

bool hamis_gazda::Indit(std::string& hiba) {
    if (!SysHaloIndit(hiba)) return false;
    hallgato = SysHallgat("127.0.0.1", 0, hiba);
    if (hallgato == nincs_foglalat) return false;
    port = SysHelyiPort(hallgato);
    t = std::thread([this] { Kiszolgal(); });
    return true;
}

void hamis_gazda::Leallit() {
    allj = true;
    if (t.joinable()) t.join();
    if (hallgato != nincs_foglalat) SysBezar(hallgato);
    hallgato = nincs_foglalat;
}

void hamis_gazda::Kiszolgal() {
    const auto hatar = std::chrono::steady_clock::now() + korlat;
    const auto lejart = [&] { return allj || std::chrono::steady_clock::now() >= hatar; };
    std::string nev;
    foglalat f = nincs_foglalat;
    while (f == nincs_foglalat && !lejart()) {
        f = SysElfogad(hallgato, nev);
        if (f == nincs_foglalat) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (f == nincs_foglalat) return;
    // The greeting: a whole frame of its kind, whatever role it names.
    keret_olvaso o;
    keret k;
    std::string hiba;
    bool koszont = false;
    while (!koszont && !lejart()) {
        std::uint8_t b[256];
        const long n = SysFogad(f, b, sizeof b);
        if (n < 0) break;
        if (n == 0) {
            SysVar(f, 20, false);
            continue;
        }
        o.Betesz(b, static_cast<std::size_t>(n));
        halo_szerep sz;
        koszont = o.Kovetkezo(k, hiba) == keret_olvaso::van && KoszonesOlvas(k, sz, hiba);
    }
    std::size_t poz = 0;
    while (koszont && poz < folyam.size() && !lejart()) {
        const long n = SysKuld(f, folyam.data() + poz, folyam.size() - poz);
        if (n < 0) break;
        if (n == 0) SysVar(f, 20, true);
        poz += static_cast<std::size_t>(n > 0 ? n : 0);
    }
    elkuldte = koszont && poz == folyam.size();
    // Silent from now on; what the machine sends (a player's keys) is read.
    while (!lejart()) {
        std::uint8_t b[256];
        const long n = SysFogad(f, b, sizeof b);
        if (n < 0) break;
        if (n == 0) SysVar(f, 20, false);
    }
    SysBezar(f);
}

void HamisKezdet(std::vector<std::uint8_t>& ki) { KezdetIr(ki, hamis_ora); }

void HamisMenet(std::vector<std::uint8_t>& ki, long long sorszam, const skript_uzenet* u) {
    halo_menet m{sorszam, 0.0117, hamis_ora, u != nullptr, {}};
    if (u) m.u = *u;
    MenetIr(ki, m);
}

}  // namespace teszt
