// halo_gazda: the host's side of a network game. Its journal is the stream:
// every pass's record and, every 60 passes, the hashes of its state. A machine
// that comes is sent the game's state as it stands and the progress the game
// holds, and reads the stream from the next pass on, at its own pace: no
// history is kept beyond what the connected machines have still to read. Player 2's keys come back from the joined machine and
// wait, in arrival order, for the passes that take them. The game never waits
// on a connection: a machine that falls more than halo_lemaradas bytes behind
// what it had to catch up with when it came is closed, and so is a watcher
// that has taken nothing of the stream for a while.
//
// Places: player 2's and halo_max_gep - 1 watchers'; a watcher never takes
// player 2's. A new connection waits at the door (halo_max_gep at most) until
// it greets, and is closed when it has not greeted in time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/halo_cim.h"
#include "net/foglalat.h"
#include "net/halo_uzenet.h"
#include "net/keret.h"

constexpr int halo_max_gep = 8;
// How long a new connection has to greet, and how long a watcher may take
// nothing of the stream while there is some for it.
struct halo_gazda_hatarok {
    long long koszones_ms = 2000;
    long long nezo_csend_ms = 30000;
};
constexpr std::size_t halo_lemaradas = 256 * 1024;

// What a newcomer starts from: the game's state after the last pass and the
// progress the game holds (every entry, repeats too).
struct halo_pillanat {
    std::vector<int> palyak;
    std::vector<std::uint8_t> allapot;
};

class halo_gazda {
public:
    // ora: the milliseconds of a steady clock (null: the system's); tests give
    // their own clock and bounds.
    explicit halo_gazda(std::function<long long()> ora = nullptr, halo_gazda_hatarok h = {});
    ~halo_gazda();
    // Listens on c; false with the reason.
    bool Indit(const halo_cim& c, std::string& hiba);
    // The clock of the start-up and the completed levels the game started
    // with, for the newcomers (each level once, with the count of the entries
    // when there are repeats).
    void Kezd(long long ora, const std::vector<int>& palyak);
    // Where a newcomer's state and progress come from (the game); without
    // one it is sent an empty state, and the progress Kezd was given.
    void PillanatForras(std::function<halo_pillanat()> f) { pillanat_forras = std::move(f); }
    int Port() const { return port; }
    // Who this host's game is (this build's without a data hash unless set):
    // a newcomer of another version or other data is refused at its greeting.
    void AzonossagBeallit(const halo_azonossag& a) { azonossag = a; }

    // The start of a pass: new machines, and what the connected ones sent.
    void Fogad();
    // Player 2's next key, if one waits.
    bool Gomb(skript_uzenet& u);
    // The pass's record, sent at once.
    void Menet(const halo_menet& m);
    // The hash of the pass just over; every hash_ablak passes they are sent.
    void Hash(long long pass, std::uint32_t h);
    // The run is over: the end frame, and a short while for the stream to
    // leave (at most ms), then every connection is closed.
    void Vege(int ms);

    // For the measurements: bytes written to the stream so far.
    std::size_t Irt() const { return alap + folyam.size(); }
    // Whether a machine reads the stream: only its passes' hashes are checked.
    bool Olvassak() const { return Elo(true, halo_szerep::jatekos) + Elo(true, halo_szerep::nezo) > 0; }
    // Bytes of the stream kept for the machines that have still to read them.
    std::size_t Tartott() const { return folyam.size(); }

private:
    struct gep {
        foglalat f = nincs_foglalat;
        std::string nev;
        keret_olvaso olvaso;
        bool koszont = false;       // its greeting came: it reads the stream
        halo_szerep szerep = halo_szerep::nezo;
        std::size_t poz = 0;        // how far it has been sent the stream
        std::size_t hatar = 0;      // how far behind it may fall
        long long jott = 0;         // when it connected
        long long vett = 0;         // when it last took some of the stream, or had it all
        bool le[2] = {false, false};  // player 2's keys it holds down (A, D)
        std::vector<std::uint8_t> sajat;  // its own frames before the stream (a refusal, its start)
        std::size_t sajat_poz = 0;        // how much of them it has been sent
    };
    // A newcomer's start: the progress, the state, the clock; the stream from now on.
    void UjKezdet(gep& g);
    void Elfogad();
    bool Olvas(gep& g);
    bool Azonos(gep& g, const halo_koszones& ko);
    bool Kuld(gep& g);
    void Bont(gep& g, const std::string& miert);
    void Iras();
    void Takarit();
    int Elo(bool koszont, halo_szerep sz) const;

    std::function<long long()> ora;
    halo_gazda_hatarok hatarok;
    long long most = 0;  // the clock, read at every pass's start and write
    foglalat hallgato = nincs_foglalat;
    int port = 0;
    std::vector<std::unique_ptr<gep>> gepek;
    std::vector<std::uint8_t> folyam;  // the stream from byte alap on
    std::size_t alap = 0;
    std::deque<skript_uzenet> gombok;
    halo_hashek hashek;
    halo_azonossag azonossag = SajatAzonossag();
    long long kezdo_ora = 0;
    std::vector<int> kezdo_palyak;
    long long utolso_menet = 0;  // the last pass written
    std::function<halo_pillanat()> pillanat_forras;
};
