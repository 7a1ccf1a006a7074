/*
 * Keeps a joining or watching machine in step with the host over one connection. Kapcsol comes
 * first: it greets the host and gathers its progress, an optional state and the start clock. The
 * caller then takes passes from Kovetkezo and reports the hash of each through SajatHash, as the
 * host's hash frames are compared with those. Frames come straight from KeretVar or, after
 * EgyenletesBe, through the queue elore, which Szivattyu fills and KeretVarSima empties at the
 * pace of utem.
 */
#include "net/vendeg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "state/billentyu_kod.h"

halo_vendeg::~halo_vendeg() { Bezar(); }

void halo_vendeg::Bezar() {
    if (f != nincs_foglalat) SysBezar(f);
    f = nincs_foglalat;
}

// ms bounds the connecting and then the silence before each frame, not the whole exchange. A false
// after the connection was made leaves f open; Bezar or the destructor closes it.
bool halo_vendeg::Kapcsol(const halo_cim& c, halo_szerep sz, int ms, std::string& hiba) {
    if (!SysHaloIndit(hiba)) return false;
    f = SysKapcsol(c.gep.c_str(), c.port, ms, hiba);
    if (f == nincs_foglalat) return false;
    std::vector<std::uint8_t> b;
    KoszonesIr(b, sz, azonossag);
    // A greeting of a few bytes on a new connection is taken at once.
    if (SysKuld(f, b.data(), b.size()) != static_cast<long>(b.size())) {
        hiba = "the host closed the connection at once";
        return false;
    }
    utolso_keret = ora::now();
    keret k;
    for (;;) {
        if (KeretVar(k, ms, ms, hiba) != menet) {
            if (hiba.empty()) hiba = "nothing came from the host for " + std::to_string(ms / 1000) + " s";
            return false;
        }
        if (k.tipus == keret_tipus::allapot_fej || k.tipus == keret_tipus::allapot) {
            if (!AllapotKeret(k, hiba)) {
                hiba = "the host sent " + hiba;
                return false;
            }
            continue;
        }
        if (k.tipus != keret_tipus::haladas) break;
        if (!HaladasOlvas(k, haladas, hiba)) {
            hiba = "the host sent " + hiba;
            return false;
        }
    }
    halo_elutasitas ok;
    std::string h2, szoveg;
    if (ElutasitOlvas(k, ok, szoveg, h2)) {
        hiba = ElutasitasSzoveg(ok, szoveg, AzonossagSzoveg(azonossag));
        return false;
    }
    long long bejegyzesek = -1;
    if (!KezdetOlvas(k, kezdo_ora, bejegyzesek, hiba)) {
        hiba = "the host sent " + hiba;
        return false;
    }
    // The start is what ends the state's frames, so the state's length and hash are judged here
    // and not in AllapotKeret.
    if (van_allapot) {
        if (allapot.size() != allapot_hossz || AllapotBajtHash(allapot) != allapot_hash) {
            hiba = "the host sent a state that came incomplete or damaged";
            return false;
        }
        // The passes go on from the state's.
        utolso = allapot_pass;
        elso_sajat = allapot_pass + 1;
    }
    if (bejegyzesek < 0) return true;
    // Each level came once: the entries beyond them are its repeats, and
    // the game counts them as the host's does.
    if (haladas.empty() ? bejegyzesek > 0 : bejegyzesek < static_cast<long long>(haladas.size())) {
        hiba = "the host sent a count of progress entries that does not fit its levels";
        return false;
    }
    // Taken before the list grows, so that the repeats cycle through the original levels: levels
    // 4, 5, 9 and a count of 7 give 4 5 9 4 5 9 4. With no levels the count is 0 here, and the
    // loop with its remainder does not run.
    const std::size_t szintek = haladas.size();
    haladas.reserve(static_cast<std::size_t>(bejegyzesek));
    for (std::size_t i = 0; haladas.size() < static_cast<std::size_t>(bejegyzesek); ++i)
        haladas.push_back(haladas[i % szintek]);
    return true;
}

// menet here means a whole frame of whatever kind. Frames already buffered in olvaso go out before
// the connection is read again, so what came together with the start in Kapcsol is not lost.
halo_vendeg::eredmeny halo_vendeg::KeretVar(keret& k, int var_ms, int csend_ms, std::string& hiba) {
    const auto kezd = ora::now();
    const auto hatar = kezd + std::chrono::milliseconds(var_ms);
    for (;;) {
        switch (olvaso.Kovetkezo(k, hiba)) {
        // Only a whole frame renews the silence clock: bytes that trickle in without completing
        // one do not put off the csend_ms limit.
        case keret_olvaso::van: utolso_keret = ora::now(); return menet;
        case keret_olvaso::hibas:
            if (olvaso.IdegenVerzio() != 0) {
                hiba = "the host speaks protocol version " + std::to_string(olvaso.IdegenVerzio()) +
                       ", this game " + std::to_string(halo_verzio) + " (another version of the game)";
                return vege;
            }
            hiba = "the host sent " + hiba;
            return vege;
        case keret_olvaso::nincs: break;
        }
        std::uint8_t b[4096];
        const long n = SysFogad(f, b, sizeof b);
        if (n < 0) {
            hiba = "the connection to the host was lost";
            return vege;
        }
        if (n > 0) {
            olvaso.Betesz(b, static_cast<std::size_t>(n));
            continue;
        }
        const auto most = ora::now();
        const auto csend = utolso_keret + std::chrono::milliseconds(csend_ms);
        if (most >= csend) {
            hiba = "nothing came from the host for " + std::to_string(csend_ms / 1000) + " s";
            return vege;
        }
        if (most >= hatar) return var;
        const auto hatra =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::min(hatar, csend) - most).count();
        // hatra is cut to whole milliseconds, so one is added: with 0.4 ms left it is 0, and a
        // wait of 0 would spin.
        SysVar(f, static_cast<int>(hatra < 100 ? hatra + 1 : 100), false);
    }
}

void halo_vendeg::EgyenletesBe(std::function<double()> ora_ms) {
    sima = true;
    utem_ora = ora_ms ? std::move(ora_ms) : [] {
        return std::chrono::duration<double, std::milli>(ora::now().time_since_epoch()).count();
    };
}

void halo_vendeg::Szivattyu() {
    // Everything that has come, as whole frames; a pass's arrival is told to
    // the pace (its frame time read as the pass will be, a bad one is found
    // out when its turn comes).
    // What waits beyond a few hundred frames stays with the connection: a
    // history caught up with is due at once anyway.
    constexpr std::size_t max_elore = 256;
    // An end is met once and remembered; KeretVarSima tells it after the frames queued before it
    // have gone out.
    if (elore_vege) return;
    while (elore.size() < max_elore) {
        keret k;
        std::string hiba;
        // No wait, and a silence bound of 2^30 ms, about 12 days: silence is judged in
        // KeretVarSima, with the caller's csend_ms.
        const auto e = KeretVar(k, 0, 1 << 30, hiba);
        if (e == var) return;
        if (e == vege) {
            elore_vege = true;
            elore_hiba = hiba;
            return;
        }
        if (k.tipus == keret_tipus::menet) {
            halo_menet m;
            std::string h;
            // An unreadable pass is told to utem too, with a frame time of 0, because KeretVarSima
            // calls Kiadva for each pass it takes out; a missing entry would tie due times to the
            // wrong passes.
            utem.Jott(utem_ora(), MenetOlvas(k, m, h) ? m.idotartam : 0);
        }
        elore.push_back(k);
    }
}

halo_vendeg::eredmeny halo_vendeg::KeretVarSima(keret& k, int var_ms, int csend_ms, std::string& hiba) {
    const auto hatar = ora::now() + std::chrono::milliseconds(var_ms);
    for (;;) {
        Szivattyu();
        if (!elore.empty()) {
            // Frames other than passes have no due time, but they still wait behind the passes
            // before them: a hash frame overtaking its passes would be refused by HashEllenoriz.
            const bool menet_e = elore.front().tipus == keret_tipus::menet;
            const double most = utem_ora();
            if (!menet_e || utem.Mikor() <= most) {
                k = elore.front();
                elore.pop_front();
                if (menet_e) utem.Kiadva(most);
                return menet;
            }
            const auto meddig = std::chrono::duration_cast<std::chrono::milliseconds>(hatar - ora::now()).count();
            if (meddig <= 0) return var;
            // Until it is due, or more comes.
            const double kell = utem.Mikor() - most;
            SysVar(f, static_cast<int>(std::min<double>(static_cast<double>(meddig), kell + 1)), false);
            continue;
        }
        if (elore_vege) {
            hiba = elore_hiba;
            return vege;
        }
        // Nothing waits: as without the pace, with its silence bound.
        const auto most = ora::now();
        if (most >= utolso_keret + std::chrono::milliseconds(csend_ms)) {
            hiba = "nothing came from the host for " + std::to_string(csend_ms / 1000) + " s";
            return vege;
        }
        if (most >= hatar) return var;
        const auto hatra = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::min(hatar, utolso_keret + std::chrono::milliseconds(csend_ms)) - most)
                               .count();
        SysVar(f, static_cast<int>(hatra < 100 ? hatra + 1 : 100), false);
    }
}

// var is no end here, the wait just starts anew. After the host's regular end, false comes with an
// empty hiba.
bool halo_vendeg::Kovetkezo(halo_menet& m, int csend_ms, std::string& hiba) {
    for (;;) {
        switch (Kovetkezo(m, csend_ms, csend_ms, hiba)) {
        case menet: return true;
        case var: continue;
        case vege: return false;
        }
    }
}

halo_vendeg::eredmeny halo_vendeg::Kovetkezo(halo_menet& m, int var_ms, int csend_ms, std::string& hiba) {
    hiba.clear();
    if (f == nincs_foglalat) {
        hiba = "the connection to the host was lost";
        return vege;
    }
    for (;;) {
        keret k;
        switch (sima ? KeretVarSima(k, var_ms, csend_ms, hiba) : KeretVar(k, var_ms, csend_ms, hiba)) {
        case menet: break;
        case var: return var;
        case vege: Bezar(); return vege;
        }
        // A break in this switch marks a bad frame and leads to the closing below; a good one
        // leaves by return or continue.
        switch (k.tipus) {
        case keret_tipus::menet:
            if (!MenetOlvas(k, m, hiba)) break;
            if (m.sorszam != utolso + 1) {
                hiba = "a pass out of order";
                break;
            }
            utolso = m.sorszam;
            return menet;
        case keret_tipus::hash: {
            halo_hashek h;
            if (!HashOlvas(k, h, hiba)) break;
            if (!HashEllenoriz(h, hiba)) {
                Bezar();
                return vege;
            }
            continue;
        }
        case keret_tipus::vege:
            if (k.hossz != 0) {
                hiba = "an end of the wrong length";
                break;
            }
            Bezar();
            return vege;
        default: hiba = "a frame the host does not send"; break;
        }
        hiba = "the host sent " + hiba;
        Bezar();
        return vege;
    }
}

// sajat[i] is the hash of pass elso_sajat + i, so the caller has to report each pass once, in
// order, and before it asks for the next one, since the host's hashes may be read in that call.
void halo_vendeg::SajatHash(long long pass, std::uint32_t h) {
    if (sajat.empty()) elso_sajat = pass;
    // Passes are run in order; the window is checked before it grows past one.
    if (sajat.size() < 4 * static_cast<std::size_t>(hash_ablak)) sajat.push_back(h);
}

bool halo_vendeg::HashEllenoriz(const halo_hashek& h, std::string& hiba) {
    // The host's hashes follow the passes they are of: this machine has run them
    // all, but for those before the state it started from.
    const long long vege = h.elso + static_cast<long long>(h.h.size());
    // Holds until the first window has been matched. With a state of pass 500, a window of passes
    // 421 to 480 is passed over, while one of 481 to 540 loses its first 20 hashes and the other
    // 40 are compared from 501 on.
    if (h.elso < elso_sajat && van_allapot && elso_sajat == allapot_pass + 1) {
        if (vege <= elso_sajat) return true;
        halo_hashek resz;
        resz.elso = elso_sajat;
        resz.h.assign(h.h.begin() + (elso_sajat - h.elso), h.h.end());
        return HashEllenoriz(resz, hiba);
    }
    // The window must begin at the oldest pass not yet matched, so that none is skipped or
    // compared twice, and may not reach past the hashes reported.
    if (h.elso != elso_sajat || vege > elso_sajat + static_cast<long long>(sajat.size()) ||
        vege - 1 > utolso) {
        hiba = "the host sent hashes of passes this machine has not run";
        return false;
    }
    for (std::size_t i = 0; i < h.h.size(); ++i) {
        if (h.h[i] == sajat[i]) continue;
        hiba = "out of step with the host from pass " + std::to_string(h.elso + static_cast<long long>(i)) +
               ": its state differs from this machine's (another data folder or version?)";
        return false;
    }
    // Matched hashes go and the start moves with them, which keeps sajat[0] the hash of
    // elso_sajat: after 501 to 540 the next window has to begin at 541.
    sajat.erase(sajat.begin(), sajat.begin() + static_cast<std::ptrdiff_t>(h.h.size()));
    elso_sajat = vege;
    return true;
}

// Sends a key only when its held state changes. A failed send closes the connection, and the next
// Kovetkezo reports it as lost, even with frames still queued in elore.
void halo_vendeg::Gomb(bool _le, int kod) {
    if (f == nincs_foglalat) return;
    const int g = Jatekos2Gomb(kod);
    if (g < 0) return;
    bool& tartva = le[g == BILL_A ? 0 : 1];
    if (tartva == _le) return;  // the system's repeats
    tartva = _le;
    std::vector<std::uint8_t> b;
    GombIr(b, _le, g);
    // Two keys fit in any socket buffer; a host that takes none is gone.
    if (SysKuld(f, b.data(), b.size()) != static_cast<long>(b.size())) Bezar();
}

bool halo_vendeg::AllapotKeret(const keret& k, std::string& hiba) {
    if (k.tipus == keret_tipus::allapot_fej) {
        if (van_allapot) {
            hiba = "a second state";
            return false;
        }
        if (!AllapotFejOlvas(k, allapot_pass, allapot_hossz, allapot_hash, hiba)) return false;
        van_allapot = true;
        allapot.clear();
        allapot.reserve(allapot_hossz);
        return true;
    }
    if (!van_allapot) {
        hiba = "a state's bytes before its header";
        return false;
    }
    // Tested before the bytes are kept: for an announced length of 600, frames of 256, 256 and 88
    // bytes fit and one byte more is refused. A state that is too short shows in Kapcsol.
    if (allapot.size() + k.hossz > allapot_hossz) {
        hiba = "a state longer than its header says";
        return false;
    }
    allapot.insert(allapot.end(), k.adat.begin(), k.adat.begin() + static_cast<std::ptrdiff_t>(k.hossz));
    return true;
}
