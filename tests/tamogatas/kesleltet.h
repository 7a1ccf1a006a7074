// A delaying proxy on the loopback address, for trying the network game as a
// distant machine would play it: it listens on a port of its own, connects
// each machine that comes to the target port, and hands every byte on in
// both directions a given time after it came (the one-way delay), plus a
// random share of the jitter; the order of a stream's bytes is kept, as TCP
// keeps it. Runs in a thread of its own until stopped (POSIX sockets).
//
// The tool (zv_kesleltet) runs one from the command line:
//
//     build/zv_kesleltet TARGET_PORT DELAY_MS [JITTER_MS [PORT]]
//     ./build/zorvanta --window --host 127.0.0.1:27183
//     build/zv_kesleltet 27183 100 &          # says "listening on port N"
//     ./build/zorvanta --window --join 127.0.0.1:N
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace teszt {

class kesleltet {
public:
    ~kesleltet() { Leallit(); }
    // Listens on 127.0.0.1:port (0: one the system chooses) for machines to
    // hand on to 127.0.0.1:cel; every byte waits kesles_ms plus 0 to zaj_ms
    // (drawn from seed). False with the reason.
    bool Indit(int cel, int kesles_ms, int zaj_ms, std::uint32_t seed, std::string& hiba, int port = 0);
    int Port() const { return port; }
    // Bytes handed on so far, both directions together.
    std::uint64_t Atadott() const { return atadott; }
    void Leallit();

private:
    void Fut();
    int hallgato = -1;
    int port = 0, cel = 0, kesles = 0, zaj = 0;
    std::uint32_t seed = 1;
    std::thread t;
    std::atomic<bool> allj{false};
    std::atomic<std::uint64_t> atadott{0};
};

}  // namespace teszt
