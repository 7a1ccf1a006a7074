/*
 * Relays TCP streams over loopback in one background thread, holding each received piece in a
 * queue until its due time. Indit opens the listening socket and starts Fut, where every accepted
 * connection becomes a par with one irany queue for each direction. A round of Fut accepts, waits
 * for data or the next due moment, reads, sends what is due and drops finished pairs. The queues
 * belong to that thread alone; other threads see only the atomic stop flag and byte count.
 */
#include "tamogatas/kesleltet.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace teszt {

namespace {

using ora = std::chrono::steady_clock;

// The loops around accept and recv in Fut end when the call would block, so one blocking
// descriptor would stall every connection. TCP_NODELAY keeps small pieces from being held back,
// which would add to the delay asked for.
void NemBlokkolo(int f) {
    fcntl(f, F_SETFL, fcntl(f, F_GETFL, 0) | O_NONBLOCK);
    const int egy = 1;
    setsockopt(f, IPPROTO_TCP, TCP_NODELAY, &egy, sizeof egy);
}

sockaddr_in Cim(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Bytes on their way one direction: each piece as it came, with the moment
// it may go on.
struct irany {
    int be = -1, ki = -1;
    struct darab {
        ora::time_point mikor;
        std::vector<std::uint8_t> b;
        // Bytes of b already sent; after a partial send the next one continues from here.
        std::size_t kuldve = 0;
    };
    std::deque<darab> sor;
    ora::time_point utolso{};  // the last piece's moment: none overtakes another
    bool vege = false;         // be has closed; ki is shut once the rest has gone
    bool lezarva = false;
};

// Both directions use the same two sockets, so neither may be closed until both are shut.
struct par {
    irany oda, vissza;  // machine to target, target to machine
    bool Kesz() const { return oda.lezarva && vissza.lezarva; }
};

}  // namespace

bool kesleltet::Indit(int _cel, int kesles_ms, int zaj_ms, std::uint32_t _seed, std::string& hiba, int _port) {
    cel = _cel;
    kesles = kesles_ms;
    zaj = zaj_ms;
    seed = _seed;
    hallgato = socket(AF_INET, SOCK_STREAM, 0);
    const int egy = 1;
    setsockopt(hallgato, SOL_SOCKET, SO_REUSEADDR, &egy, sizeof egy);
    sockaddr_in a = Cim(_port);
    socklen_t n = sizeof a;
    // getsockname writes the bound address back into a, so with _port 0 the port read from it
    // below is the one the system chose.
    if (hallgato < 0 || bind(hallgato, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(hallgato, 16) != 0 ||
        getsockname(hallgato, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        // The reason is taken before close, which may change errno.
        hiba = std::string("the proxy cannot listen: ") + std::strerror(errno);
        if (hallgato >= 0) close(hallgato);
        hallgato = -1;
        return false;
    }
    NemBlokkolo(hallgato);
    port = ntohs(a.sin_port);
    t = std::thread([this] { Fut(); });
    return true;
}

// The thread is joined before the socket is closed, so Fut never polls a closed descriptor. A
// second call, such as the destructor's, finds nothing to join or close.
void kesleltet::Leallit() {
    allj = true;
    if (t.joinable()) t.join();
    if (hallgato >= 0) close(hallgato);
    hallgato = -1;
}

void kesleltet::Fut() {
    std::mt19937 veletlen(seed);
    // The distribution needs an upper bound not below 0, hence the clamp for a negative jitter.
    std::uniform_int_distribution<int> eloszlas(0, std::max(zaj, 0));
    std::vector<std::unique_ptr<par>> parok;
    const auto Olvas = [&](irany& i) {
        std::uint8_t b[65536];
        for (;;) {
            const ssize_t n = recv(i.be, b, sizeof b, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                i.vege = true;
                return;
            }
            if (n < 0) return;
            const auto most = ora::now();
            auto mikor = most + std::chrono::milliseconds(kesles + (zaj > 0 ? eloszlas(veletlen) : 0));
            // A smaller random share must not let a later piece overtake. With delay 100 and
            // jitter up to 50, a piece at 0 ms drawing 40 is due at 140; one at 10 ms drawing 5
            // would be due at 115 and is raised to 140.
            mikor = std::max(mikor, i.utolso);
            i.utolso = mikor;
            i.sor.push_back({mikor, std::vector<std::uint8_t>(b, b + n), 0});
        }
    };
    // Due times never decrease along the queue, so looking at the front is enough.
    const auto Kuld = [&](irany& i) {
        const auto most = ora::now();
        while (!i.sor.empty() && i.sor.front().mikor <= most) {
            auto& d = i.sor.front();
            const ssize_t n = send(i.ki, d.b.data() + d.kuldve, d.b.size() - d.kuldve, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                // The receiver is gone: what waits for it is dropped and this direction ends,
                // falling through to the shutdown below.
                i.sor.clear();
                i.vege = true;
                break;
            }
            d.kuldve += static_cast<std::size_t>(n);
            atadott += static_cast<std::uint64_t>(n);
            if (d.kuldve < d.b.size()) return;
            i.sor.pop_front();
        }
        // The end of the stream is passed on only after the delayed bytes have gone, and only for
        // this direction; the other may still carry data.
        if (i.vege && i.sor.empty() && !i.lezarva) {
            shutdown(i.ki, SHUT_WR);
            i.lezarva = true;
        }
    };
    while (!allj) {
        // New machines, each with its own connection to the target.
        for (;;) {
            const int f = accept(hallgato, nullptr, nullptr);
            if (f < 0) break;
            const int c = socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in a = Cim(cel);
            // Connecting while c is still blocking means the connection is complete before any
            // piece is relayed.
            if (c < 0 || connect(c, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
                close(f);
                if (c >= 0) close(c);
                continue;
            }
            NemBlokkolo(f);
            NemBlokkolo(c);
            auto p = std::make_unique<par>();
            p->oda.be = p->vissza.ki = f;
            p->oda.ki = p->vissza.be = c;
            parok.push_back(std::move(p));
        }
        std::vector<pollfd> figyelt{{hallgato, POLLIN, 0}};
        // At most 20 ms pass before the stop flag is looked at again, even when nothing moves.
        auto kovetkezo = ora::now() + std::chrono::milliseconds(20);
        for (auto& p : parok) {
            for (irany* i : {&p->oda, &p->vissza}) {
                // An ended stream stays readable, so polling it would wake every round at once.
                if (!i->vege) figyelt.push_back({i->be, POLLIN, 0});
                if (!i->sor.empty()) kovetkezo = std::min(kovetkezo, i->sor.front().mikor);
            }
        }
        const auto var = std::chrono::duration_cast<std::chrono::microseconds>(kovetkezo - ora::now()).count();
        // poll counts milliseconds: the last one is slept off finer.
        if (var > 1000) {
            // With 3400 µs left this waits up to 3 ms, and the remaining 400 µs or so are slept in
            // the next round.
            poll(figyelt.data(), figyelt.size(), static_cast<int>(var / 1000));
        } else if (var > 0) {
            poll(figyelt.data(), figyelt.size(), 0);
            std::this_thread::sleep_for(std::chrono::microseconds(var));
        } else {
            poll(figyelt.data(), figyelt.size(), 0);
        }
        for (auto& p : parok) {
            for (irany* i : {&p->oda, &p->vissza}) {
                if (!i->vege) Olvas(*i);
                Kuld(*i);
            }
        }
        parok.erase(std::remove_if(parok.begin(), parok.end(),
                                   [](const auto& p) {
                                       // Closing inside the predicate works because remove_if
                                       // applies it exactly once to each pair.
                                       if (!p->Kesz()) return false;
                                       close(p->oda.be);
                                       close(p->oda.ki);
                                       return true;
                                   }),
                    parok.end());
    }
    // Stopping discards the pieces still queued.
    for (auto& p : parok) {
        close(p->oda.be);
        close(p->oda.ki);
    }
}

}  // namespace teszt
