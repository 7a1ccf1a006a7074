/*
 * Runs the host's end of a network game on non-blocking sockets, driven by the game loop. Fogad
 * opens a pass: it accepts connections, reads their frames, turns a valid greeting into a reader
 * of the stream and queues player 2's keys for Gomb. Menet and Hash append to one shared byte
 * stream, and each machine holds an absolute position in it. A connection closed midway only has
 * its socket cleared; Takarit removes it once the loop over gepek is done. Indit must have
 * succeeded before Fogad, and Vege ends the run.
 */
#include "net/gazda.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "state/billentyu_kod.h"

namespace {

// Keys waiting for passes beyond this are not a player's hands.
constexpr std::size_t max_gomb = 64;
// What is read from one machine in one pass.
constexpr std::size_t olvasas_menetenkent = 4096;

// A steady clock, so a change of the system's date can neither expire a connection nor keep it
// alive.
long long RendszerOra() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Rounded up to whole seconds: 2000 ms gives 2 s, 2001 ms gives 3 s, and 1 ms is not shown as 0 s.
std::string Masodperc(long long ms) { return std::to_string((ms + 999) / 1000) + " s"; }

}  // namespace

halo_gazda::halo_gazda(std::function<long long()> _ora, halo_gazda_hatarok h)
    : ora(_ora ? std::move(_ora) : RendszerOra), hatarok(h) {}

halo_gazda::~halo_gazda() {
    for (auto& g : gepek)
        if (g->f != nincs_foglalat) SysBezar(g->f);
    if (hallgato != nincs_foglalat) SysBezar(hallgato);
}

bool halo_gazda::Indit(const halo_cim& c, std::string& hiba) {
    if (!SysHaloIndit(hiba)) return false;
    hallgato = SysHallgat(c.gep.empty() ? nullptr : c.gep.c_str(), c.port, hiba);
    if (hallgato == nincs_foglalat) return false;
    // Read back from the socket, as c.port may be 0 and the system then picks the port.
    port = SysHelyiPort(hallgato);
    return true;
}

void halo_gazda::Kezd(long long _ora, const std::vector<int>& palyak) {
    kezdo_ora = _ora;
    kezdo_palyak = palyak;
}

void halo_gazda::UjKezdet(gep& g) {
    halo_pillanat p;
    if (pillanat_forras)
        p = pillanat_forras();
    else
        p.palyak = kezdo_palyak;
    // Every win is an entry of the file, repeats too; the others need each
    // level once and how many entries there are.
    std::vector<int> egyszer;
    // Keeps the first occurrence of each level, in order: 3, 5, 3 becomes 3, 5, and the start
    // frame then carries the count 3 instead of -1.
    for (const int l : p.palyak)
        if (std::find(egyszer.begin(), egyszer.end(), l) == egyszer.end()) egyszer.push_back(l);
    HaladasIr(g.sajat, egyszer);
    AllapotIr(g.sajat, utolso_menet, p.allapot);
    KezdetIr(g.sajat, kezdo_ora,
             egyszer.size() == p.palyak.size() ? -1 : static_cast<long long>(p.palyak.size()));
    // The stream begins for it at the present end; the passes before that are already in the
    // state.
    g.poz = Irt();
}

// The role counts for greeted machines only; with koszont false sz is ignored, since an ungreeted
// machine has no role yet.
int halo_gazda::Elo(bool koszont, halo_szerep sz) const {
    return static_cast<int>(std::count_if(gepek.begin(), gepek.end(), [&](const auto& g) {
        return g->f != nincs_foglalat && g->koszont == koszont && (!koszont || g->szerep == sz);
    }));
}

void halo_gazda::Fogad() {
    most = ora();
    Elfogad();
    for (auto& g : gepek) {
        if (g->f == nincs_foglalat) continue;
        if (!Olvas(*g) || g->koszont) continue;
        // What it sent is read first: a greeting that waited for a slow pass counts.
        if (most - g->jott >= hatarok.koszones_ms)
            Bont(*g, "it did not say who it is within " + Masodperc(hatarok.koszones_ms));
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
        g->jott = most;
        // The door: connections that have not greeted yet.
        const int elo = Elo(false, halo_szerep::nezo);
        if (elo >= halo_max_gep) {
            ElutasitIr(g->sajat, halo_elutasitas::tele);
            Kuld(*g);
            std::fprintf(stderr, "zorvanta: %s refused: 8 machines are connected\n", nev.c_str());
            SysBezar(f);
            continue;
        }
        gepek.push_back(std::move(g));
    }
}

bool halo_gazda::Olvas(gep& g) {
    std::uint8_t b[1024];
    std::size_t osszes = 0;
    // Checked before a read, so one machine can hand over at most 4095 + 1024 = 5119 bytes in a
    // pass and cannot hold up the rest.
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
        // Empties the reader of whole frames before the next read; a greeting and the keys after
        // it may arrive in one piece, and a cut frame waits for more bytes.
        for (;;) {
            const auto e = g.olvaso.Kovetkezo(k, hiba);
            if (e == keret_olvaso::nincs) break;
            if (e == keret_olvaso::hibas) {
                // A newcomer of another protocol is told so in this one's
                // words: its own reader names the version it meets.
                if (!g.koszont && g.olvaso.IdegenVerzio() != 0) {
                    ElutasitIr(g.sajat, halo_elutasitas::masik_protokoll);
                    Kuld(g);
                }
                Bont(g, hiba);
                return false;
            }
            if (!g.koszont) {
                halo_koszones ko;
                if (!KoszonesOlvas(k, ko, hiba)) {
                    Bont(g, hiba);
                    return false;
                }
                if (!Azonos(g, ko)) return false;
                const halo_szerep sz = ko.szerep;
                // g is not marked as greeted yet, so it does not count itself here or among the
                // watchers below.
                if (sz == halo_szerep::jatekos && Elo(true, halo_szerep::jatekos) > 0) {
                    ElutasitIr(g.sajat, halo_elutasitas::foglalt);
                    Kuld(g);
                    Bont(g, "player 2 is taken");
                    return false;
                }
                // The last place is player 2's, whoever else comes.
                if (sz == halo_szerep::nezo && Elo(true, halo_szerep::nezo) >= halo_max_gep - 1) {
                    ElutasitIr(g.sajat, halo_elutasitas::tele);
                    Kuld(g);
                    Bont(g, std::to_string(halo_max_gep - 1) +
                                " watchers are connected and the last place is player 2's");
                    return false;
                }
                g.koszont = true;
                g.szerep = sz;
                UjKezdet(g);
                g.hatar = halo_lemaradas;
                g.vett = most;
                // Its start goes at once, before the next pass is written.
                Kuld(g);
                // The socket is tested rather than Kuld's result, which is also false when the
                // system merely takes no more bytes for now.
                if (g.f == nincs_foglalat) return false;
                g.vett = most;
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
            // Bont can still add releases above this bound, so the keys held down are let go even
            // when the queue is full.
            if (gombok.size() >= max_gomb) {
                Bont(g, "more keys than any pass can take");
                return false;
            }
            g.le[kod == BILL_A ? 0 : 1] = le;
            gombok.push_back({le ? skript_uzenet::gomb_le : skript_uzenet::gomb_fel, kod, 0, 0});
        }
    }
    return true;
}

// Checks the greeting's version and data against this host's. On a mismatch it sends the refusal,
// closes the socket and returns false, so the caller must stop using g's connection.
bool halo_gazda::Azonos(gep& g, const halo_koszones& ko) {
    halo_elutasitas ok = halo_elutasitas::masik_valtozat;
    if (ko.van_azonossag && AzonossagEgyezik(azonossag, ko.a, ok)) return true;
    std::string miert;
    if (!ko.van_azonossag) {
        miert = "it plays an older version of the game (its greeting does not say which), this machine " +
                AzonossagSzoveg(azonossag);
    } else if (ok == halo_elutasitas::masik_valtozat) {
        miert = "it plays version " + AzonossagSzoveg(ko.a) + " of the game, this machine " +
                AzonossagSzoveg(azonossag);
    } else {
        miert = "its data (level maps, menu) differs from this machine's";
    }
    ElutasitIr(g.sajat, ok, AzonossagSzoveg(azonossag));
    Kuld(g);
    std::fprintf(stderr, "zorvanta: %s refused: %s\n", g.nev.c_str(), miert.c_str());
    SysBezar(g.f);
    g.f = nincs_foglalat;
    return false;
}

bool halo_gazda::Gomb(skript_uzenet& u) {
    if (gombok.empty()) return false;
    u = gombok.front();
    gombok.pop_front();
    return true;
}

void halo_gazda::Menet(const halo_menet& m) {
    utolso_menet = m.sorszam;
    MenetIr(folyam, m);
    Iras();
}

void halo_gazda::Hash(long long pass, std::uint32_t h) {
    if (hashek.h.empty()) hashek.elso = pass;
    hashek.h.push_back(h);
    if (static_cast<int>(hashek.h.size()) < hash_ablak) return;
    HashIr(folyam, hashek);
    hashek.h.clear();
    Iras();
}

void halo_gazda::Iras() {
    most = ora();
    for (auto& g : gepek)
        if (g->f != nincs_foglalat && g->koszont) Kuld(*g);
    Takarit();
}

// Sends g's own frames first and the shared stream after them. False means a failed or closed
// connection, or own frames not all out yet; a stream the system takes only in part still gives
// true.
bool halo_gazda::Kuld(gep& g) {
    while (g.sajat_poz < g.sajat.size()) {
        const long n = SysKuld(g.f, g.sajat.data() + g.sajat_poz, g.sajat.size() - g.sajat_poz);
        // Before the greeting a failure is only returned: the callers close the socket themselves,
        // with their own reason.
        if (n < 0 && g.koszont) {
            Bont(g, "the connection was closed");
            return false;
        }
        if (n <= 0) return false;
        g.sajat_poz += static_cast<std::size_t>(n);
        g.vett = most;
    }
    if (!g.sajat.empty()) {
        // The swap gives the memory back, which clear() would keep; the game's state may have been
        // in it.
        std::vector<std::uint8_t>().swap(g.sajat);
        g.sajat_poz = 0;
    }
    if (!g.koszont) return true;
    while (g.poz < Irt()) {
        // Positions count from the stream's first byte, folyam from alap: with alap 1000, poz 1300
        // and Irt() 1500, 200 bytes go from offset 300.
        const long n = SysKuld(g.f, folyam.data() + (g.poz - alap), Irt() - g.poz);
        if (n < 0) {
            Bont(g, "the connection was closed");
            return false;
        }
        if (n == 0) break;
        g.poz += static_cast<std::size_t>(n);
        g.vett = most;
    }
    // A watcher that has everything is not silent: a stream with nothing new must not run out its
    // time.
    if (g.poz == Irt()) g.vett = most;
    if (Irt() - g.poz > g.hatar) {
        Bont(g, "it fell too far behind the game");
        return false;
    }
    // A watcher that takes nothing holds a place for nothing; player 2 is
    // bounded by its lag alone (its game waits for the passes).
    if (g.szerep == halo_szerep::nezo && most - g.vett >= hatarok.nezo_csend_ms) {
        Bont(g, "it has read nothing for " + Masodperc(hatarok.nezo_csend_ms));
        return false;
    }
    return true;
}

// Closes at most once, as a cleared f returns at the top. The entry stays in gepek, so loops over
// it and references to g remain valid until Takarit.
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
    // No history is kept: a newcomer starts from the state. What the
    // connected machines still lack stays, and goes once half of it is read.
    std::size_t min = Irt();
    for (const auto& g : gepek)
        if (g->koszont) min = std::min(min, g->poz);
    // With alap 1000 and 400 bytes kept, min 1200 cuts nothing and 1201 drops 201 bytes. Waiting
    // for more than half spares moving the rest of the vector at each send.
    if (min == Irt() || min > alap + folyam.size() / 2) {
        folyam.erase(folyam.begin(), folyam.begin() + static_cast<std::ptrdiff_t>(min - alap));
        alap = min;
    }
}

void halo_gazda::Vege(int ms) {
    if (!hashek.h.empty()) {
        HashIr(folyam, hashek);
        hashek.h.clear();
    }
    VegeIr(folyam);
    // The watchers should see the end too; a slow one is not waited for long.
    const int lepes = 10;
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
    // Closed without Bont, which would report player 2 as gone and queue releases of its keys.
    for (auto& g : gepek)
        if (g->f != nincs_foglalat) {
            SysBezar(g->f);
            g->f = nincs_foglalat;
        }
    gepek.clear();
}
