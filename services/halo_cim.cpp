#include "services/halo_cim.h"

#include <cctype>
#include <cstring>

namespace {

bool Szamjegyek(const std::string& s) {
    if (s.empty() || s.size() > 5) return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool Port(const std::string& s, int also, int& port) {
    if (!Szamjegyek(s)) return false;
    const int p = std::stoi(s);
    if (p < also || p > 65535) return false;
    port = p;
    return true;
}

// gep[:port] or [gep]:port; the port is left as it was when none is given.
bool Szetbont(const std::string& s, int port_also, halo_cim& c) {
    std::string gep = s, port;
    if (!s.empty() && s[0] == '[') {
        const auto z = s.find(']');
        if (z == std::string::npos) return false;
        gep = s.substr(1, z - 1);
        if (z + 1 < s.size()) {
            if (s[z + 1] != ':') return false;
            port = s.substr(z + 2);
            if (port.empty()) return false;
        }
    } else {
        const auto k = s.rfind(':');
        // More than one colon without brackets: an IPv6 address alone.
        if (k != std::string::npos && s.find(':') == k) {
            gep = s.substr(0, k);
            port = s.substr(k + 1);
            if (port.empty()) return false;
        }
    }
    if (gep.empty()) return false;
    for (const char ch : gep)
        if (std::iscntrl(static_cast<unsigned char>(ch)) || ch == ' ') return false;
    c.gep = gep;
    if (!port.empty() && !Port(port, port_also, c.port)) return false;
    return true;
}

}  // namespace

bool CimOlvas(const char* s, halo_cim& c, std::string& hiba) {
    c = halo_cim{};
    if (s && Szetbont(s, 1, c)) return true;
    hiba = std::string("needs HOST[:PORT] with a port from 1 to 65535, not '") + (s ? s : "") + "'";
    return false;
}

bool GazdaCimOlvas(const char* s, halo_cim& c, std::string& hiba) {
    c = halo_cim{};
    if (!s) return true;
    // Port 0: the system chooses one (and the host says which). Digits alone
    // are a port, never a host's name.
    const std::string sz = s;
    const bool szam = !sz.empty() && sz.find_first_not_of("0123456789") == std::string::npos;
    if (szam ? Port(sz, 0, c.port) : Szetbont(sz, 0, c)) return true;
    hiba = std::string("needs PORT, ADDRESS or ADDRESS:PORT with a port from 0 to 65535, not '") + s + "'";
    return false;
}

bool GazdaCimE(const char* s) { return s && *s && std::strncmp(s, "-", 1) != 0; }
