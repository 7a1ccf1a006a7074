// The system's sockets as the network game uses them: TCP, every socket
// non-blocking, TCP_NODELAY on every connection. Declared here, implemented by
// each system's folder (shell/posix: POSIX sockets, shell/win32: Winsock).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

using foglalat = std::intptr_t;
constexpr foglalat nincs_foglalat = -1;

// The system's side, once before any socket; false with the reason.
bool SysHaloIndit(std::string& hiba);
// A listening socket on cim (null: every address) and port (0: one the
// system chooses). nincs_foglalat with the reason.
foglalat SysHallgat(const char* cim, int port, std::string& hiba);
// The port a listening socket has; 0 when unknown.
int SysHelyiPort(foglalat f);
// A connection waiting on a listening socket, or nincs_foglalat when none
// waits; partner is its address as text.
foglalat SysElfogad(foglalat hallgato, std::string& partner);
// Connects to gep:port, waiting at most ms; nincs_foglalat with the reason.
foglalat SysKapcsol(const char* gep, int port, int ms, std::string& hiba);
// Bytes sent (0: the system takes none now), or -1: the connection is gone.
long SysKuld(foglalat f, const void* p, std::size_t n);
// Bytes read (0: none waits), or -1: the connection is closed or failed.
long SysFogad(foglalat f, void* p, std::size_t n);
// Waits at most ms for the socket to be readable (or, with irni, writable).
// False when the time ran out.
bool SysVar(foglalat f, int ms, bool irni);
void SysBezar(foglalat f);
