// foglalat_felulet: the system's sockets as the network game uses them: TCP,
// every socket non-blocking, TCP_NODELAY on every connection.
// Implemented by shell/posix (POSIX sockets) and shell/win32 (Winsock); the
// platform in force brings its own (shell/platform.h), a test may give another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

using foglalat = std::intptr_t;
constexpr foglalat nincs_foglalat = -1;

class foglalat_felulet {
public:
    virtual ~foglalat_felulet() = default;

    // The system's side, once before any socket; false with the reason.
    virtual bool HaloIndit(std::string& hiba) = 0;
    // A listening socket on cim (null: every address) and port (0: one the
    // system chooses). nincs_foglalat with the reason.
    virtual foglalat Hallgat(const char* cim, int port, std::string& hiba) = 0;
    // The port a listening socket has; 0 when unknown.
    virtual int HelyiPort(foglalat f) const = 0;
    // A connection waiting on a listening socket, or nincs_foglalat when none
    // waits; partner is its address as text.
    virtual foglalat Elfogad(foglalat hallgato, std::string& partner) = 0;
    // Connects to gep:port, waiting at most ms; nincs_foglalat with the reason.
    virtual foglalat Kapcsol(const char* gep, int port, int ms, std::string& hiba) = 0;
    // Bytes sent (0: the system takes none now), or -1: the connection is gone.
    virtual long Kuld(foglalat f, const void* p, std::size_t n) = 0;
    // Bytes read (0: none waits), or -1: the connection is closed or failed.
    virtual long Fogad(foglalat f, void* p, std::size_t n) = 0;
    // Waits at most ms for the socket to be readable (or, with irni, writable).
    // False when the time ran out.
    virtual bool Var(foglalat f, int ms, bool irni) const = 0;
    virtual void Bezar(foglalat f) = 0;
};

// The sockets in force: the platform's while one is (PlatformBeallit), else
// the program's own (the tests', a tool's); null before either.
inline foglalat_felulet*& FoglalatokHelye() {
    static foglalat_felulet* f = nullptr;
    return f;
}
inline foglalat_felulet& Foglalatok() { return *FoglalatokHelye(); }
inline void FoglalatokBeallit(foglalat_felulet* f) { FoglalatokHelye() = f; }
