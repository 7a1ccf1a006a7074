/*
 * Serves one game to several machines from a single byte buffer: records and hashes are appended
 * to folyam once, and each machine's poz says how much of it has been sent. Positions count from
 * the start of the session, so the byte at poz lies at folyam[poz - alap]. Fogad accepts and
 * reads, Gomb hands out the keys that arrived, and Menet and Hash append and send. Closing only
 * marks a machine through its f; Takarit removes it after the loops over gepek are done.
 */
#include "net/gazda.h"

#include <algorithm>
#include <cstdio>

#include "state/billentyu_kod.h"

namespace {

// A machine that has said nothing in this many passes after connecting
// (some seconds) is not a game.
constexpr int koszones_menet = 1000;
// Keys waiting for passes beyond this are not a player's hands.
constexpr std::size_t max_gomb = 64;
// What is read from one machine in one pass.
constexpr std::size_t olvasas_menetenkent = 4096;

}  // namespace

// After Vege gepek is empty and only the listening socket is left to close; without Vege the
// machines are cut off with no end frame.
halo_gazda::~halo_gazda() {
    for (auto& g : gepek)
        if (g->f != nincs_foglalat) SysBezar(g->f);
    if (hallgato != nincs_foglalat) SysBezar(hallgato);
}

bool halo_gazda::Indit(const halo_cim& c, std::string& hiba) {
    if (!SysHaloIndit(hiba)) return false;
    hallgato = SysHallgat(c.gep.empty() ? nullptr : c.gep.c_str(), c.port, hiba);
    if (hallgato == nincs_foglalat) return false;
    // With port 0 in c the system picks the number, so it is asked back from the socket.
    port = SysHelyiPort(hallgato);
    return true;
}

// Appends without sending; the bytes leave at the next Iras. It has to run before the first Menet,
// since a newcomer reads from position 0.
void halo_gazda::Kezd(long long ora, const std::vector<int>& palyak) {
    HaladasIr(folyam, palyak);
    KezdetIr(folyam, ora);
}

void halo_gazda::Fogad() {
    Elfogad();
    for (auto& g : gepek) {
        if (g->f == nincs_foglalat) continue;
        // The greeting is awaited for 1000 passes; the 1001st closes the connection without
        // reading it.
        if (!g->koszont && ++g->varakozo_menet > koszones_menet) {
            Bont(*g, "it did not say who it is");
            continue;
        }
        Olvas(*g);
    }
    Takarit();
}

void halo_gazda::Elfogad() {
    for (;;) {
        std::string nev;
        const foglalat f = SysElfogad(hallgato, nev);
        if (f == nincs_foglalat) return;
        auto g = std::make_unique<gep>();
        g->f = f;
        g->nev = nev;
        const auto elo = std::count_if(gepek.begin(), gepek.end(),
                                       [](const auto& x) { return x->f != nincs_foglalat; });
        if (elo >= halo_max_gep || tele_tortenet) {
            ElutasitIr(g->sajat, elo >= halo_max_gep ? halo_elutasitas::tele : halo_elutasitas::keso);
            // g is not in gepek, so there is no later try: what the socket takes now is all that
            // is sent.
            Kuld(*g);
            std::fprintf(stderr, "zorvanta: %s refused: %s\n", nev.c_str(),
                         elo >= halo_max_gep ? "8 machines are connected" : "the session is too long");
            SysBezar(f);
            continue;
        }
        gepek.push_back(std::move(g));
    }
}

bool halo_gazda::Olvas(gep& g) {
    std::uint8_t b[1024];
    std::size_t osszes = 0;
    // The total is checked before a read, so a pass can end above the limit: 4095 bytes followed
    // by a full 1024 make 5119. Further bytes wait for the next pass, so one busy machine cannot
    // hold up the game.
    while (osszes < olvasas_menetenkent) {
        const long n = SysFogad(g.f, b, sizeof b);
        if (n == 0) break;
        if (n < 0) {
            Bont(g, "the connection was closed");
            return false;
        }
        osszes += static_cast<std::size_t>(n);
        g.olvaso.Betesz(b, static_cast<std::size_t>(n));
        keret k;
        std::string hiba;
        for (;;) {
            const auto e = g.olvaso.Kovetkezo(k, hiba);
            if (e == keret_olvaso::nincs) break;
            if (e == keret_olvaso::hibas) {
                Bont(g, hiba);
                return false;
            }
            if (!g.koszont) {
                halo_szerep sz;
                if (!KoszonesOlvas(k, sz, hiba)) {
                    Bont(g, hiba);
                    return false;
                }
                if (sz == halo_szerep::jatekos) {
                    // g itself cannot match, as its koszont is still false.
                    const bool foglalt = std::any_of(gepek.begin(), gepek.end(), [](const auto& x) {
                        return x->f != nincs_foglalat && x->koszont && x->szerep == halo_szerep::jatekos;
                    });
                    if (foglalt) {
                        ElutasitIr(g.sajat, halo_elutasitas::foglalt);
                        Kuld(g);
                        Bont(g, "player 2 is taken");
                        return false;
                    }
                }
                if (alap != 0) {
                    // The stream's start is no longer kept.
                    ElutasitIr(g.sajat, halo_elutasitas::keso);
                    Kuld(g);
                    Bont(g, "the session is too long to be caught up with");
                    return false;
                }
                g.koszont = true;
                g.szerep = sz;
                g.poz = alap;  // the stream from its start
                // The backlog at joining is added to the allowance: with 1000000 bytes already in
                // the stream the limit is 1262144, so a latecomer is not closed merely for having
                // the history still to read.
                g.hatar = Irt() - alap + halo_lemaradas;
                std::fprintf(stderr, "zorvanta: %s joined as %s\n", g.nev.c_str(),
                             sz == halo_szerep::jatekos ? "player 2" : "a watcher");
                continue;
            }
            bool le = false;
            int kod = 0;
            if (g.szerep != halo_szerep::jatekos || !GombOlvas(k, le, kod, hiba)) {
                Bont(g, g.szerep == halo_szerep::jatekos ? hiba : "a watcher sent a frame");
                return false;
            }
            if (gombok.size() >= max_gomb) {
                Bont(g, "more keys than any pass can take");
                return false;
            }
            // Remembers what is held so that Bont can release it.
            g.le[kod == BILL_A ? 0 : 1] = le;
            gombok.push_back({le ? skript_uzenet::gomb_le : skript_uzenet::gomb_fel, kod, 0, 0});
        }
    }
    return true;
}

bool halo_gazda::Gomb(skript_uzenet& u) {
    if (gombok.empty()) return false;
    u = gombok.front();
    gombok.pop_front();
    return true;
}

void halo_gazda::Menet(const halo_menet& m) {
    MenetIr(folyam, m);
    Iras();
}

void halo_gazda::Hash(long long pass, std::uint32_t h) {
    // One start number stands for the whole block, so the passes must come one by one without
    // gaps. With a window of 60, a block begun at pass 120 is sent in the call for pass 179.
    if (hashek.h.empty()) hashek.elso = pass;
    hashek.h.push_back(h);
    if (static_cast<int>(hashek.h.size()) < hash_ablak) return;
    HashIr(folyam, hashek);
    hashek.h.clear();
    Iras();
}

void halo_gazda::Iras() {
    for (auto& g : gepek)
        if (g->f != nincs_foglalat && g->koszont) Kuld(*g);
    Takarit();
}

bool halo_gazda::Kuld(gep& g) {
    // A refusal goes ahead of the stream, and a machine that has not greeted gets nothing else.
    while (!g.sajat.empty()) {
        const long n = SysKuld(g.f, g.sajat.data(), g.sajat.size());
        if (n <= 0) return false;
        g.sajat.erase(g.sajat.begin(), g.sajat.begin() + n);
    }
    if (!g.koszont) return true;
    while (g.poz < Irt()) {
        const long n = SysKuld(g.f, folyam.data() + (g.poz - alap), Irt() - g.poz);
        if (n < 0) {
            Bont(g, "the connection was closed");
            return false;
        }
        if (n == 0) break;
        g.poz += static_cast<std::size_t>(n);
    }
    // Measured after sending, so only what the socket would not take counts as lag.
    if (Irt() - g.poz > g.hatar) {
        Bont(g, "it fell too far behind the game");
        return false;
    }
    return true;
}

void halo_gazda::Bont(gep& g, const std::string& miert) {
    if (g.f == nincs_foglalat) return;
    SysBezar(g.f);
    g.f = nincs_foglalat;
    if (g.koszont && g.szerep == halo_szerep::jatekos) {
        std::fprintf(stderr, "zorvanta: player 2 (%s) has left: %s; player 2 stays idle\n",
                     g.nev.c_str(), miert.c_str());
        // Keys it held are let go, or player 2 would turn for ever.
        if (g.le[0]) gombok.push_back({skript_uzenet::gomb_fel, BILL_A, 0, 0});
        if (g.le[1]) gombok.push_back({skript_uzenet::gomb_fel, BILL_D, 0, 0});
    } else {
        std::fprintf(stderr, "zorvanta: closed the connection of %s: %s\n", g.nev.c_str(),
                     miert.c_str());
    }
}

void halo_gazda::Takarit() {
    gepek.erase(std::remove_if(gepek.begin(), gepek.end(),
                               [](const auto& g) { return g->f == nincs_foglalat; }),
                gepek.end());
    if (Irt() - alap <= halo_max_tortenet) return;
    // Past this length the history is no longer kept for newcomers; only
    // what the connected machines still lack.
    tele_tortenet = true;
    // With no greeted machine min stays at the end of the stream, and the whole history goes.
    std::size_t min = Irt();
    for (const auto& g : gepek)
        if (g->koszont) min = std::min(min, g->poz);
    // Erasing shifts the bytes that remain, so it waits until more than half can go: with alap 0
    // and 70000000 bytes kept, the slowest machine must be past 35000000.
    if (min > alap + folyam.size() / 2) {
        folyam.erase(folyam.begin(), folyam.begin() + static_cast<std::ptrdiff_t>(min - alap));
        alap = min;
    }
}

void halo_gazda::Vege(int ms) {
    // The last window may be short; its hashes have to precede the end frame.
    if (!hashek.h.empty()) {
        HashIr(folyam, hashek);
        hashek.h.clear();
    }
    VegeIr(folyam);
    // The watchers should see the end too; a slow one is not waited for long.
    const int lepes = 10;
    // Time is counted in rounds: 500 ms allow at most 50.
    for (int t = 0; t < ms; t += lepes) {
        bool mind = true;
        for (auto& g : gepek) {
            if (g->f == nincs_foglalat || !g->koszont) continue;
            if (!Kuld(*g)) continue;
            if (g->poz < Irt()) {
                mind = false;
                SysVar(g->f, lepes, true);
            }
        }
        if (mind) break;
    }
    for (auto& g : gepek)
        if (g->f != nincs_foglalat) {
            SysBezar(g->f);
            g->f = nincs_foglalat;
        }
    gepek.clear();
}
