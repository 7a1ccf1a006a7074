// The network game in the journal: on the host a consumer that streams every
// pass and the hashes of its state, and hands player 2's keys to the passes;
// on a joined or watching machine a producer that runs the host's passes as a
// replay does and sends a joined player's steering keys back.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "services/halo_cim.h"
#include "shell/naplo.h"

// Listens on c (null with the reason); ora is the clock of the start-up.
std::unique_ptr<naplo_figyelo> GazdaFigyelo(const halo_cim& c, std::time_t ora, std::string& hiba);
// Connects to c as player 2 (jatekos) or a watcher; sajat_skript, when given,
// is the player's own keys pass by pass. A pass that has not come is waited
// for in short slices (the loop takes its messages between them), and a host
// silent for csend_ms ends the run. Null with the reason.
std::unique_ptr<naplo_forras> VendegForras(const halo_cim& c, bool jatekos,
                                           std::vector<skript_parancs>* sajat_skript, int csend_ms,
                                           std::string& hiba);

// The hash both sides compare: of the game's whole state after the pass.
std::uint32_t AllapotHash(long long pass);
