// A host of the test's own making on the loopback address, talking the real
// protocol: it takes one machine, reads its greeting, sends it the stream it
// was given (the start, passes, perhaps the end), then keeps the connection
// open and silent, reading what comes, until it is stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "net/halo_uzenet.h"

namespace teszt {

class hamis_gazda {
public:
    ~hamis_gazda() { Leallit(); }
    // The frames sent once the machine has greeted.
    std::vector<std::uint8_t> folyam;
    // Listens on 127.0.0.1 and starts serving; false with the reason.
    bool Indit(std::string& hiba);
    int Port() const { return port; }
    // Whether the whole stream has been sent.
    bool Elkuldte() const { return elkuldte; }
    // Closes the connection and waits for the server to end.
    void Leallit();

private:
    void Kiszolgal();
    std::intptr_t hallgato = -1;
    int port = 0;
    std::thread t;
    std::atomic<bool> allj{false}, elkuldte{false};
};

// The start, and a pass of the host's journal: numbered from 1, the frame
// time of the game's reference, the start's clock, the message if any.
void HamisKezdet(std::vector<std::uint8_t>& ki);
void HamisMenet(std::vector<std::uint8_t>& ki, long long sorszam, const skript_uzenet* u = nullptr);

}  // namespace teszt
