// The system's sockets as the network game calls them: each is the operation
// of the same name of the sockets in force (net/foglalat_felulet.h: shell/posix's,
// shell/win32's or a test's), which says what each does.
#pragma once

#include <cstddef>
#include <string>

#include "net/foglalat_felulet.h"

inline bool SysHaloIndit(std::string& hiba) { return Foglalatok().HaloIndit(hiba); }
inline foglalat SysHallgat(const char* cim, int port, std::string& hiba) {
    return Foglalatok().Hallgat(cim, port, hiba);
}
inline int SysHelyiPort(foglalat f) { return Foglalatok().HelyiPort(f); }
inline foglalat SysElfogad(foglalat hallgato, std::string& partner) {
    return Foglalatok().Elfogad(hallgato, partner);
}
inline foglalat SysKapcsol(const char* gep, int port, int ms, std::string& hiba) {
    return Foglalatok().Kapcsol(gep, port, ms, hiba);
}
inline long SysKuld(foglalat f, const void* p, std::size_t n) { return Foglalatok().Kuld(f, p, n); }
inline long SysFogad(foglalat f, void* p, std::size_t n) { return Foglalatok().Fogad(f, p, n); }
inline bool SysVar(foglalat f, int ms, bool irni) { return Foglalatok().Var(f, ms, irni); }
inline void SysBezar(foglalat f) { Foglalatok().Bezar(f); }
