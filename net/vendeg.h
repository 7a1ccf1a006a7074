// halo_vendeg: a joined or watching machine's side of a network game. It
// takes the game's state as it stands on the host when it comes, then the
// host's passes from there on, and hands them out in order;
// the host's hashes are checked against this machine's own, and the first
// pass whose state differs ends the run. A joined player's steering keys go
// back to the host as player 2's.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "services/halo_cim.h"
#include "net/foglalat.h"
#include "net/halo_uzenet.h"
#include "net/keret.h"
#include "net/utem.h"

class halo_vendeg {
public:
    ~halo_vendeg();
    // Who this machine's game is, for the greeting (before Kapcsol; this
    // build's without a data hash unless set).
    void AzonossagBeallit(const halo_azonossag& a) { azonossag = a; }
    // The passes are handed out at the host's pace (net/utem.h) rather than
    // as they come; ora_ms is the pace's clock in milliseconds (null: a
    // steady one). Every other frame keeps its place among the passes.
    void EgyenletesBe(std::function<double()> ora_ms = nullptr);
    // Connects, greets and waits for the host's start (at most ms). False
    // with the reason.
    bool Kapcsol(const halo_cim& c, halo_szerep sz, int ms, std::string& hiba);
    long long KezdoOra() const { return kezdo_ora; }
    // The progress the host's game started with: its levels, and as many
    // entries as it counts (a level it won again is there again).
    const std::vector<int>& Haladas() const { return haladas; }
    // The game's state the host sent to start from, and the pass it stands
    // after (the passes handed out follow it); none from a host that sends
    // its stream from the first pass.
    bool VanAllapot() const { return van_allapot; }
    long long AllapotPass() const { return allapot_pass; }
    const std::vector<std::uint8_t>& Allapot() const { return allapot; }
    void AllapotElenged() { std::vector<std::uint8_t>().swap(allapot); }

    enum eredmeny { menet, var, vege };
    // The host's next pass, waiting for it at most var_ms: menet, it came;
    // var, not yet (the caller has its own business, then asks again); vege,
    // the run ends: hiba is empty when the host's run ended, else it says why
    // this machine stops (and the run failed), among others a host that has
    // sent nothing for csend_ms.
    eredmeny Kovetkezo(halo_menet& m, int var_ms, int csend_ms, std::string& hiba);
    // The same, waiting for the pass as long as the host is not silent for
    // csend_ms. False: vege.
    bool Kovetkezo(halo_menet& m, int csend_ms, std::string& hiba);
    // This machine's hash of the pass it has just run; the host's hashes are
    // checked when they come.
    void SajatHash(long long pass, std::uint32_t h);
    // One of this player's keys (any key code): the steering ones go to the
    // host as player 2's, each change once.
    void Gomb(bool le, int kod);
    void Bezar();

private:
    using ora = std::chrono::steady_clock;
    // A whole frame within var_ms (var: none yet); vege when the connection
    // is lost, the stream is broken or nothing has come for csend_ms.
    eredmeny KeretVar(keret& k, int var_ms, int csend_ms, std::string& hiba);
    bool HashEllenoriz(const halo_hashek& h, std::string& hiba);
    // KeretVar at the host's pace: the frames that have come wait in elore,
    // a pass until it is due.
    eredmeny KeretVarSima(keret& k, int var_ms, int csend_ms, std::string& hiba);
    void Szivattyu();
    // A frame of the state before the start; false with the reason.
    bool AllapotKeret(const keret& k, std::string& hiba);

    foglalat f = nincs_foglalat;
    keret_olvaso olvaso;
    long long kezdo_ora = 0;
    std::vector<int> haladas;
    long long utolso = 0;  // the last pass handed out
    ora::time_point utolso_keret{};  // when the last whole frame came
    // This machine's hashes of the passes not yet checked, from elso_sajat on.
    std::vector<std::uint32_t> sajat;
    long long elso_sajat = 1;
    bool le[2] = {false, false};
    halo_azonossag azonossag = SajatAzonossag();
    bool sima = false;
    std::function<double()> utem_ora;
    halo_utem utem;
    std::deque<keret> elore;  // whole frames not handed out yet
    bool elore_vege = false;  // what follows them: the stream's end or fault
    std::string elore_hiba;
    bool van_allapot = false;
    long long allapot_pass = 0;
    std::size_t allapot_hossz = 0;
    std::uint64_t allapot_hash = 0;
    std::vector<std::uint8_t> allapot;
};
