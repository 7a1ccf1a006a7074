// halo_gazda: the host's side of a network game. Its journal is the stream:
// every pass's record and, every 60 passes, the hashes of its state go into
// one history that every machine reads from the start (a late one catches up),
// each at its own pace. Player 2's keys come back from the joined machine and
// wait, in arrival order, for the passes that take them. The game never waits
// on a connection: a machine that falls more than halo_lemaradas bytes behind
// what it had to catch up with when it came is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/halo_cim.h"
#include "net/foglalat.h"
#include "net/halo_uzenet.h"
#include "net/keret.h"

constexpr int halo_max_gep = 8;
constexpr std::size_t halo_lemaradas = 256 * 1024;
// A session longer than this in the stream (some hours) takes nobody new.
constexpr std::size_t halo_max_tortenet = 64u * 1024 * 1024;

class halo_gazda {
public:
    ~halo_gazda();
    // Listens on c; false with the reason.
    bool Indit(const halo_cim& c, std::string& hiba);
    // What every machine reads first, before the first pass: the completed
    // levels the game started with, and the clock of the start-up.
    void Kezd(long long ora, const std::vector<int>& palyak);
    int Port() const { return port; }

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

private:
    struct gep {
        foglalat f = nincs_foglalat;
        std::string nev;
        keret_olvaso olvaso;
        bool koszont = false;       // its greeting came: it reads the stream
        halo_szerep szerep = halo_szerep::nezo;
        std::size_t poz = 0;        // how far it has been sent the stream
        std::size_t hatar = 0;      // how far behind it may fall
        int varakozo_menet = 0;     // passes without a greeting
        bool le[2] = {false, false};  // player 2's keys it holds down (A, D)
        std::vector<std::uint8_t> sajat;  // its own frames before the stream (a refusal)
    };
    void Elfogad();
    bool Olvas(gep& g);
    bool Kuld(gep& g);
    void Bont(gep& g, const std::string& miert);
    void Iras();
    void Takarit();

    foglalat hallgato = nincs_foglalat;
    int port = 0;
    std::vector<std::unique_ptr<gep>> gepek;
    std::vector<std::uint8_t> folyam;  // the stream from byte alap on
    std::size_t alap = 0;
    std::deque<skript_uzenet> gombok;
    halo_hashek hashek;
    bool tele_tortenet = false;
};
