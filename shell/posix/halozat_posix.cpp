// The sockets (net/foglalat_felulet.h) on POSIX.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/posix/posix_rendszer.h"

namespace {

// Kapcsol's time limit and the "nothing yet" answers of Kuld and Fogad depend on the socket not
// blocking, so failing to set that is an error. TCP_NODELAY only saves small sends from being held
// back, so its result is ignored.
bool Beallit(int fd) {
    const int fl = fcntl(fd, F_GETFL);
    if (fl < 0 || fcntl(fd, F_SETFL, fl | O_NONBLOCK) < 0) return false;
    const int egy = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &egy, sizeof egy);
    return true;
}

std::string Nev(const sockaddr* sa, socklen_t n) {
    // An IPv4 machine on the IPv6 socket of every address is shown as itself.
    sockaddr_in v4{};
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(sa);
    if (sa->sa_family == AF_INET6 && IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) {
        v4.sin_family = AF_INET;
        v4.sin_port = v6->sin6_port;
        // A mapped address carries the IPv4 one in the last four of its sixteen bytes, already in
        // network order. v4 is declared outside this block because sa points at it until the end
        // of the function.
        std::memcpy(&v4.sin_addr, &v6->sin6_addr.s6_addr[12], 4);
        sa = reinterpret_cast<const sockaddr*>(&v4);
        n = sizeof v4;
    }
    char gep[NI_MAXHOST], szolg[NI_MAXSERV];
    // Both flags ask for numbers, so naming a partner never waits for a name server.
    if (getnameinfo(sa, n, gep, sizeof gep, szolg, sizeof szolg, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "?";
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    return sa->sa_family == AF_INET6 ? "[" + std::string(gep) + "]:" + szolg
                                     : std::string(gep) + ":" + szolg;
}

class posix_foglalatok : public foglalat_felulet {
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

foglalat_felulet& PosixFoglalatok() {
    static posix_foglalatok f;
    return f;
}

bool posix_foglalatok::HaloIndit(std::string&) { return true; }

foglalat posix_foglalatok::Hallgat(const char* cim, int port, std::string& hiba) {
    addrinfo kell{};
    kell.ai_family = AF_UNSPEC;
    kell.ai_socktype = SOCK_STREAM;
    kell.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* lista = nullptr;
    const std::string p = std::to_string(port);
    if (const int e = getaddrinfo(cim, p.c_str(), &kell, &lista)) {
        hiba = std::string("cannot listen on ") + (cim ? cim : "every address") + ": " + gai_strerror(e);
        return nincs_foglalat;
    }
    // Every address: IPv6 with IPv4 beside it where the system has both.
    int fd = -1;
    int hibakod = 0;
    for (int kor = 0; kor < 2 && fd < 0; ++kor) {
        for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
            // With no address given, round 0 tries the IPv6 entries alone and round 1 the others,
            // so IPv4 is the fallback whatever order the list came in. With an address given
            // nothing is skipped, and a list that failed in round 0 is tried once more.
            if (!cim && (kor == 0) != (a->ai_family == AF_INET6)) continue;
            fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) continue;
            const int egy = 1, nulla = 0;
            setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &egy, sizeof egy);
            // Turned off explicitly because the system's default can differ; IPv4 partners then
            // arrive on this socket with mapped addresses, which Nev turns back.
            if (a->ai_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &nulla, sizeof nulla);
            if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, 8) != 0 || !Beallit(fd)) {
                // Saved before close, which may overwrite errno.
                hibakod = errno;
                close(fd);
                fd = -1;
            }
        }
    }
    freeaddrinfo(lista);
    if (fd < 0) {
        hiba = "cannot listen on port " + p + ": " + std::strerror(hibakod);
        return nincs_foglalat;
    }
    return fd;
}

// Tells which port the system chose when Hallgat was given port 0; 0 here means the socket could
// not be asked.
int posix_foglalatok::HelyiPort(foglalat f) const {
    sockaddr_storage sa{};
    socklen_t n = sizeof sa;
    if (getsockname(static_cast<int>(f), reinterpret_cast<sockaddr*>(&sa), &n) != 0) return 0;
    if (sa.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&sa)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&sa)->sin_port);
}

foglalat posix_foglalatok::Elfogad(foglalat hallgato, std::string& partner) {
    sockaddr_storage sa{};
    socklen_t n = sizeof sa;
    // The listener does not block, so an empty queue comes back at once, as nincs_foglalat just
    // like a real error. On Linux the new socket does not inherit O_NONBLOCK, hence the Beallit
    // call below.
    const int fd = accept4(static_cast<int>(hallgato), reinterpret_cast<sockaddr*>(&sa), &n, SOCK_CLOEXEC);
    if (fd < 0) return nincs_foglalat;
    if (!Beallit(fd)) {
        close(fd);
        return nincs_foglalat;
    }
    partner = Nev(reinterpret_cast<sockaddr*>(&sa), n);
    return fd;
}

// The limit ms holds for one address at a time: a name with three silent addresses and ms = 500
// can take about 1500 ms, and the name lookup before that is not limited at all.
foglalat posix_foglalatok::Kapcsol(const char* gep, int port, int ms, std::string& hiba) {
    addrinfo kell{};
    kell.ai_family = AF_UNSPEC;
    kell.ai_socktype = SOCK_STREAM;
    kell.ai_flags = AI_NUMERICSERV;
    addrinfo* lista = nullptr;
    const std::string p = std::to_string(port);
    if (const int e = getaddrinfo(gep, p.c_str(), &kell, &lista)) {
        hiba = std::string("cannot find the address: ") + gai_strerror(e);
        return nincs_foglalat;
    }
    int fd = -1;
    int hibakod = ETIMEDOUT;
    for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (!Beallit(fd)) {
            hibakod = errno;
            close(fd);
            fd = -1;
            continue;
        }
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            int e = errno;
            if (e == EINPROGRESS) {
                pollfd pf{fd, POLLOUT, 0};
                socklen_t n = sizeof e;
                // A socket turns writable when the attempt ends, well or badly, so poll alone does
                // not prove a connection. SO_ERROR puts the outcome into e: 0 is connected,
                // anything else sends the loop to the next address.
                if (poll(&pf, 1, ms) != 1 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &e, &n) != 0) e = ETIMEDOUT;
            }
            if (e != 0) {
                hibakod = e;
                close(fd);
                fd = -1;
            }
        }
    }
    freeaddrinfo(lista);
    if (fd < 0) hiba = std::string("cannot connect: ") + std::strerror(hibakod);
    return fd < 0 ? nincs_foglalat : fd;
}

long posix_foglalatok::Kuld(foglalat f, const void* p, std::size_t n) {
    // Without MSG_NOSIGNAL, sending to a partner who has gone would raise SIGPIPE, which ends the
    // process by default. Fewer than n bytes may be taken, so the caller has to send the rest
    // again.
    const ssize_t k = send(static_cast<int>(f), p, n, MSG_NOSIGNAL);
    if (k >= 0) return static_cast<long>(k);
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

long posix_foglalatok::Fogad(foglalat f, void* p, std::size_t n) {
    const ssize_t k = recv(static_cast<int>(f), p, n, 0);
    if (k > 0) return static_cast<long>(k);
    // recv gives 0 when the partner has closed its side; it becomes -1 so that 0 can mean "nothing
    // yet". A call with n = 0 would look like a closed connection too.
    if (k == 0) return -1;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
}

bool posix_foglalatok::Var(foglalat f, int ms, bool irni) const {
    pollfd pf{static_cast<int>(f), static_cast<short>(irni ? POLLOUT : POLLIN), 0};
    // An error or a hang-up also counts as ready, and the next Kuld or Fogad then reports it. A
    // timeout and an interrupted wait both give false.
    return poll(&pf, 1, ms) == 1;
}

void posix_foglalatok::Bezar(foglalat f) {
    if (f >= 0) close(static_cast<int>(f));
}
