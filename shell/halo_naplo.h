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

#include "net/halo_uzenet.h"
#include "services/halo_cim.h"
#include "services/visszajatszas.h"
#include "shell/naplo.h"

// Who this machine's game is for a network game's greeting: this build, with
// its data's fingerprint when the start found its data.
halo_azonossag HaloAzonossag(const visszajatszas_beallitas& b);

// Listens on c (null with the reason); ora is the clock of the start-up.
// Newcomers whose game is not a (another version, other data) are refused.
std::unique_ptr<naplo_figyelo> GazdaFigyelo(const halo_cim& c, std::time_t ora, const halo_azonossag& a,
                                            std::string& hiba);
// Connects to c as player 2 (jatekos) or a watcher; sajat_skript, when given,
// is the player's own keys pass by pass. A pass that has not come is waited
// for in short slices (the loop takes its messages between them), and a host
// silent for csend_ms ends the run. Null with the reason.
std::unique_ptr<naplo_forras> VendegForras(const halo_cim& c, bool jatekos,
                                           std::vector<skript_parancs>* sajat_skript, int csend_ms,
                                           const halo_azonossag& a, std::string& hiba);

// The hash both sides compare: of the game's whole state after the pass.
std::uint32_t AllapotHash(long long pass);
