// What the frames of the network game carry, and their checked reading: every
// field read off the network is bounded here (pass numbers, frame times,
// clocks, key codes, pointer offsets) before anything else sees it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "net/keret.h"
#include "services/skript.h"

// Who a new machine is.
enum class halo_szerep : std::uint8_t { jatekos = 1, nezo = 2 };

// Why the host refuses a machine.
enum class halo_elutasitas : std::uint8_t {
    foglalt = 1,  // player 2 is taken
    tele = 2,     // as many machines as the host takes
    keso = 3,     // the session is too long to be caught up with
    masik_protokoll = 4,  // the machine speaks another protocol version
    masik_valtozat = 5,   // it plays another version of the game
    mas_adat = 6,         // its level maps or menu differ from the host's
};
const char* ElutasitasSzoveg(halo_elutasitas o);
// What the newcomer is told, with the host's own words (its version) where
// the refusal carries them, beside the newcomer's own.
std::string ElutasitasSzoveg(halo_elutasitas o, const std::string& gazda_szoveg, const std::string& sajat_szoveg);

// Who a machine's game is: its version, the commit it was built from (empty
// where the sources did not say), and a hash of the data its logic reads
// (level maps, menu file) once it has found its data. Two games that differ
// in any of these would leave each other's step sooner or later.
constexpr std::size_t azonossag_max_szoveg = 40;
struct halo_azonossag {
    std::string valtozat;
    std::string commit;
    bool van_adat = false;
    std::uint64_t adat = 0;
};
// This build's, without the data's hash.
halo_azonossag SajatAzonossag();
// "1.1 (commit 0123456789ab)", or "1.1".
std::string AzonossagSzoveg(const halo_azonossag& a);
// Whether a newcomer (uj) may join the host (gazda): the version must be the
// same, the commit too when both know theirs, the data's hash when both have
// one (a machine without its data stops on its own). False with the refusal.
bool AzonossagEgyezik(const halo_azonossag& gazda, const halo_azonossag& uj, halo_elutasitas& ok);

// A greeting: who the machine is, and its game (none from a game older than
// the greeting's second half).
struct halo_koszones {
    halo_szerep szerep = halo_szerep::nezo;
    bool van_azonossag = false;
    halo_azonossag a;
};

// One pass of the host's journal.
struct halo_menet {
    long long sorszam = 0;
    double idotartam = 0;
    long long ora = 0;
    bool van_uzenet = false;
    skript_uzenet u{skript_uzenet::bezar, 0, 0, 0};
};

// The hashes of one window of passes, from elso on.
constexpr int hash_ablak = 60;
struct halo_hashek {
    long long elso = 0;
    std::vector<std::uint32_t> h;
};

// The host's completed levels go in frames of at most this many, each level
// once; a joining machine takes no more than halo_max_haladas in all. The
// progress file holds every win, repeats too: the start says how many entries
// the host's game counts (halo_max_bejegyzes at most) when that is more than
// its levels.
constexpr int haladas_keretben = 60;
constexpr std::size_t halo_max_haladas = 4096;
constexpr long long halo_max_bejegyzes = 1LL << 22;

// The greeting with this build's identity (no data hash), or with a.
void KoszonesIr(std::vector<std::uint8_t>& ki, halo_szerep sz);
void KoszonesIr(std::vector<std::uint8_t>& ki, halo_szerep sz, const halo_azonossag& a);
// As many frames as the levels need (none for none).
void HaladasIr(std::vector<std::uint8_t>& ki, const std::vector<int>& palyak);
// bejegyzesek: the entries of the host's progress, or -1 when they are its
// levels, each once (then the frame is as it always was).
void KezdetIr(std::vector<std::uint8_t>& ki, long long ora, long long bejegyzesek = -1);
void MenetIr(std::vector<std::uint8_t>& ki, const halo_menet& m);
void HashIr(std::vector<std::uint8_t>& ki, const halo_hashek& h);
void VegeIr(std::vector<std::uint8_t>& ki);
void GombIr(std::vector<std::uint8_t>& ki, bool le, int kod);
void ElutasitIr(std::vector<std::uint8_t>& ki, halo_elutasitas o);
// With the host's words: its version, for masik_valtozat (at most 100 bytes kept).
void ElutasitIr(std::vector<std::uint8_t>& ki, halo_elutasitas o, const std::string& szoveg);

// The readers: false with the reason when the frame is not one of its kind
// with every field in bounds.
bool KoszonesOlvas(const keret& k, halo_szerep& sz, std::string& hiba);
bool KoszonesOlvas(const keret& k, halo_koszones& ko, std::string& hiba);
// bejegyzesek is -1 when the start does not give them.
bool KezdetOlvas(const keret& k, long long& ora, long long& bejegyzesek, std::string& hiba);
// Appends the frame's levels to palyak.
bool HaladasOlvas(const keret& k, std::vector<int>& palyak, std::string& hiba);
bool MenetOlvas(const keret& k, halo_menet& m, std::string& hiba);
bool HashOlvas(const keret& k, halo_hashek& h, std::string& hiba);
bool GombOlvas(const keret& k, bool& le, int& kod, std::string& hiba);
bool ElutasitOlvas(const keret& k, halo_elutasitas& o, std::string& hiba);
// szoveg: the host's words, empty when the refusal carries none.
bool ElutasitOlvas(const keret& k, halo_elutasitas& o, std::string& szoveg, std::string& hiba);

// A newcomer starts from the game's state as it stands after the host's last
// pass: one header (the pass, the length, a hash of the bytes), then the bytes
// in frames of their own. No game's state is longer than this.
constexpr std::size_t halo_max_allapot = 256u * 1024 * 1024;
void AllapotIr(std::vector<std::uint8_t>& ki, long long pass, const std::vector<std::uint8_t>& allapot);
bool AllapotFejOlvas(const keret& k, long long& pass, std::size_t& hossz, std::uint64_t& hash,
                     std::string& hiba);
// The header's hash of the state's bytes.
std::uint64_t AllapotBajtHash(const std::vector<std::uint8_t>& b);

// The keys a joined player steers with, as player 2's: Left and A turn one
// way, Right and D the other; -1 for every other key.
int Jatekos2Gomb(int kod);
