// The sockets (net/foglalat_felulet.h) on Winsock 2.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>

#include "shell/win32/win32_rendszer.h"

namespace {

SOCKET S(foglalat f) { return static_cast<SOCKET>(f); }

// Turns a Winsock or getaddrinfo code into one line that fits after a colon. The buffer starts
// empty, so a code the system has no text for falls through to "error N". Line ends and the final
// full stop are cut.
std::string Szoveg(int kod) {
    char b[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(kod), 0, b, sizeof b, nullptr);
    std::string s = b;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == '.')) s.pop_back();
    return s.empty() ? "error " + std::to_string(kod) : s;
}

// Non-blocking, and every small frame sent at once.
bool Hangol(SOCKET s) {
    u_long nem_var = 1;
    BOOL azonnal = TRUE;
    if (ioctlsocket(s, FIONBIO, &nem_var) != 0) return false;
    // The result is ignored on purpose: without TCP_NODELAY the socket still works, small frames
    // may only wait longer. A socket that stays blocking is refused above, since Kuld, Fogad and
    // Elfogad count on returning at once.
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&azonnal), sizeof azonnal);
    return true;
}

// select, not WSAPoll: a refused connect shows only in the exception set.
bool Valaszra(SOCKET s, int ms, bool irni) {
    fd_set kesz, hibas;
    FD_ZERO(&kesz);
    FD_ZERO(&hibas);
    FD_SET(s, &kesz);
    FD_SET(s, &hibas);
    // Milliseconds split into seconds and microseconds: 1500 becomes 1 and 500000.
    timeval t{ms / 1000, (ms % 1000) * 1000};
    // Winsock ignores the first argument. True also when only the exception set fired, so a caller
    // must still ask the socket whether it succeeded. A timeout and a failed select both give
    // false.
    return select(0, irni ? nullptr : &kesz, irni ? &kesz : nullptr, &hibas, &t) > 0;
}

class win32_foglalatok : public foglalat_felulet {
public:
    bool HaloIndit(std::string& hiba) override;
    foglalat Hallgat(const char* cim, int port, std::string& hiba) override;
    int HelyiPort(foglalat f) const override;
    foglalat Elfogad(foglalat hallgato, std::string& partner) override;
    foglalat Kapcsol(const char* gep, int port, int ms, std::string& hiba) override;
    long Kuld(foglalat f, const void* p, std::size_t n) override;
    long Fogad(foglalat f, void* p, std::size_t n) override;
    bool Var(foglalat f, int ms, bool irni) const override;
    void Bezar(foglalat f) override;
};

}  // namespace

foglalat_felulet& Win32Foglalatok() {
    static win32_foglalatok f;
    return f;
}

// Must succeed before any other socket call. WSAStartup returns its error directly, not through
// WSAGetLastError. A failure leaves kesz false, so a later call tries again.
bool win32_foglalatok::HaloIndit(std::string& hiba) {
    static bool kesz = false;
    if (kesz) return true;
    WSADATA w;
    if (const int e = WSAStartup(MAKEWORD(2, 2), &w)) {
        hiba = "Winsock did not start: " + Szoveg(e);
        return false;
    }
    kesz = true;
    return true;
}

// Tries each address found until one can be bound, listened on and made non-blocking. With cim
// null, AI_PASSIVE yields the wildcard address.
foglalat win32_foglalatok::Hallgat(const char* cim, int port, std::string& hiba) {
    ADDRINFOA kell{};
    kell.ai_family = cim ? AF_UNSPEC : AF_INET6;
    kell.ai_socktype = SOCK_STREAM;
    kell.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    const std::string p = std::to_string(port);
    ADDRINFOA* talalat = nullptr;
    int e = getaddrinfo(cim, p.c_str(), &kell, &talalat);
    if (e != 0 && !cim) {
        // No IPv6 here: IPv4's every address.
        kell.ai_family = AF_INET;
        e = getaddrinfo(cim, p.c_str(), &kell, &talalat);
    }
    if (e != 0) {
        hiba = "cannot listen on port " + p + ": " + Szoveg(e);
        return nincs_foglalat;
    }
    SOCKET s = INVALID_SOCKET;
    for (ADDRINFOA* a = talalat; a; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) {
            e = WSAGetLastError();
            continue;
        }
        DWORD ketto = 0;
        // Windows makes IPv6 sockets IPv6-only by default; switching that off lets one listening
        // socket take IPv4 callers too.
        if (a->ai_family == AF_INET6)
            setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&ketto), sizeof ketto);
        if (bind(s, a->ai_addr, static_cast<int>(a->ai_addrlen)) == 0 && listen(s, 8) == 0 && Hangol(s)) break;
        // Read before closesocket, which may overwrite the last error.
        e = WSAGetLastError();
        closesocket(s);
        s = INVALID_SOCKET;
    }
    freeaddrinfo(talalat);
    if (s == INVALID_SOCKET) {
        hiba = "cannot listen on port " + p + ": " + Szoveg(e);
        return nincs_foglalat;
    }
    return static_cast<foglalat>(s);
}

// Asks the system rather than remembering the request: a socket bound to port 0 gets its real
// number only at bind. Returns 0 on failure.
int win32_foglalatok::HelyiPort(foglalat f) const {
    sockaddr_storage sa{};
    int n = sizeof sa;
    if (getsockname(S(f), reinterpret_cast<sockaddr*>(&sa), &n) != 0) return 0;
    const u_short p = sa.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&sa)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&sa)->sin_port;
    return ntohs(p);
}

// The listening socket does not block, so nincs_foglalat usually just means nobody is waiting; a
// real failure looks the same. In both cases partner is left untouched.
foglalat win32_foglalatok::Elfogad(foglalat hallgato, std::string& partner) {
    sockaddr_storage sa{};
    int n = sizeof sa;
    const SOCKET s = accept(S(hallgato), reinterpret_cast<sockaddr*>(&sa), &n);
    if (s == INVALID_SOCKET) return nincs_foglalat;
    if (!Hangol(s)) {
        closesocket(s);
        return nincs_foglalat;
    }
    char gep[NI_MAXHOST] = "?", szolg[NI_MAXSERV] = "?";
    getnameinfo(reinterpret_cast<sockaddr*>(&sa), n, gep, sizeof gep, szolg, sizeof szolg,
                NI_NUMERICHOST | NI_NUMERICSERV);
    // Brackets keep the colons of an IPv6 address apart from the one before the port. If the name
    // lookup fails, the question marks stand in.
    partner = std::string(sa.ss_family == AF_INET6 ? "[" : "") + gep +
              (sa.ss_family == AF_INET6 ? "]:" : ":") + szolg;
    return static_cast<foglalat>(s);
}

// Tries the addresses in turn and keeps the first that connects. The limit ms applies to each
// address, not to the whole call: two silent addresses at 3000 ms can take 6 seconds.
foglalat win32_foglalatok::Kapcsol(const char* gep, int port, int ms, std::string& hiba) {
    ADDRINFOA kell{};
    kell.ai_family = AF_UNSPEC;
    kell.ai_socktype = SOCK_STREAM;
    kell.ai_flags = AI_NUMERICSERV;
    const std::string p = std::to_string(port);
    ADDRINFOA* talalat = nullptr;
    if (const int e = getaddrinfo(gep, p.c_str(), &kell, &talalat)) {
        hiba = "cannot find the address: " + Szoveg(e);
        return nincs_foglalat;
    }
    // A wait that runs out sets no error of its own, so timeout is the starting value; a refusal
    // replaces it.
    int e = WSAETIMEDOUT;
    SOCKET s = INVALID_SOCKET;
    for (ADDRINFOA* a = talalat; a && s == INVALID_SOCKET; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) continue;
        bool jo = Hangol(s);
        if (jo && connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen)) != 0) {
            const int most = WSAGetLastError();
            if (most != WSAEWOULDBLOCK) e = most;
            // On a non-blocking socket WSAEWOULDBLOCK means the connection is under way; its
            // outcome shows once the socket turns writable or lands in the exception set.
            jo = most == WSAEWOULDBLOCK && Valaszra(s, ms, true);
            int hk = 0, n = sizeof hk;
            // SO_ERROR holds the real outcome, as the wait also ends on a refused connection.
            if (jo && getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&hk), &n) == 0 && hk)
                jo = false, e = hk;
        }
        if (!jo) {
            closesocket(s);
            s = INVALID_SOCKET;
        }
    }
    freeaddrinfo(talalat);
    if (s == INVALID_SOCKET) {
        hiba = "cannot connect: " + Szoveg(e);
        return nincs_foglalat;
    }
    return static_cast<foglalat>(s);
}

// Returns the bytes taken, 0 when the send buffer is full, -1 when the connection failed. It may
// take fewer than n, at most 65536 a call, so the caller must send the rest again.
long win32_foglalatok::Kuld(foglalat f, const void* p, std::size_t n) {
    const int k = send(S(f), static_cast<const char*>(p), static_cast<int>(n > 65536 ? 65536 : n), 0);
    if (k != SOCKET_ERROR) return k;
    return WSAGetLastError() == WSAEWOULDBLOCK ? 0 : -1;
}

long win32_foglalatok::Fogad(foglalat f, void* p, std::size_t n) {
    const int k = recv(S(f), static_cast<char*>(p), static_cast<int>(n > 65536 ? 65536 : n), 0);
    if (k > 0) return k;
    // Zero from recv means the other side closed in order; it is reported as -1 because 0 here
    // means nothing has arrived yet.
    if (k == 0) return -1;
    return WSAGetLastError() == WSAEWOULDBLOCK ? 0 : -1;
}

bool win32_foglalatok::Var(foglalat f, int ms, bool irni) const { return Valaszra(S(f), ms, irni); }

void win32_foglalatok::Bezar(foglalat f) {
    // Closing nincs_foglalat does nothing.
    if (f != nincs_foglalat) closesocket(S(f));
}
