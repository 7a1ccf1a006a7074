// The addresses of --host, --join and --watch: "HOST[:PORT]", "[IPv6]:PORT",
// or a port alone for --host.
#pragma once

#include <string>

constexpr int halo_alap_port = 27183;

struct halo_cim {
    std::string gep;  // empty: every address (--host only)
    int port = halo_alap_port;
};

// --join and --watch: HOST[:PORT] with a host. False with the reason.
bool CimOlvas(const char* s, halo_cim& c, std::string& hiba);
// --host's optional argument: PORT, ADDRESS or ADDRESS:PORT.
bool GazdaCimOlvas(const char* s, halo_cim& c, std::string& hiba);
// Whether the word after --host is its argument rather than the next option.
bool GazdaCimE(const char* s);
