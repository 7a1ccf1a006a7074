// The options of replays and their relatives: --play and --timedemo feed the
// loop from a script (messages, frame times, the calendar clock), --record
// writes a session as a script, --trace writes the game's state after every
// pass, --shot saves the frame of a given pass. The shell's journal
// (shell/naplo.h) does what they ask.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "services/halo_cim.h"
#include "services/sugo.h"

// A network game: this machine hosts it, joins it as player 2, or watches it.
enum class halo_mod { nincs, gazda, jatekos, nezo };

struct visszajatszas_beallitas {
    const char* jatszas = nullptr;   // --play or --timedemo FILE
    bool idomeres = false;           // --timedemo
    const char* felvetel = nullptr;  // --record FILE
    const char* nyom = nullptr;      // --trace FILE
    const char* hash = nullptr;      // --hashes FILE
    std::vector<std::pair<long long, std::string>> kepek;  // --shot N:FILE
    halo_mod halo = halo_mod::nincs;  // --host, --join, --watch
    halo_cim cim;                     // where
    // How long a joined or watching machine waits for a host that sends
    // nothing before it gives up (no option: tests shorten it).
    int halo_csend_ms = 30000;
    // The fingerprint of this machine's data (services/adat_hash.h), which a
    // network game's greeting carries; van_halo_adat is false when the data
    // folder was not found (the start then stops on that).
    bool van_halo_adat = false;
    std::uint64_t halo_adat = 0;
};

// Called by the command-line reader for every option. Returns false with a
// one-line reason on a bad or missing argument; otherwise sajat tells whether
// the option was one of these (its argument, if any, is then consumed).
bool VisszajatszasOpcio(int argc, char** argv, int& i, visszajatszas_beallitas& v, bool& sajat,
                        std::string& hiba);
// The rows of these options in --help's table, ended by a row of nulls.
const sugo_sor* VisszajatszasSugo();
