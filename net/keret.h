// keret: the frames of the network game's stream. Every frame is a header of
// four bytes (the protocol's version, the frame's kind, the length of what
// follows, big-endian) and at most keret_max bytes. The reader takes the bytes
// as they come and hands out whole frames; a frame of another version, of an
// unknown kind or longer than any frame of its kind is refused before a byte
// of it is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint8_t halo_verzio = 2;
constexpr std::size_t keret_fej = 4;
constexpr std::size_t keret_max = 256;

enum class keret_tipus : std::uint8_t {
    koszones = 1,  // a new machine to the host: a player or a watcher
    kezdet = 2,    // the host's answer: the clock of its start-up
    menet = 3,     // one pass of the host's journal
    hash = 4,      // the host's state hashes of the last passes
    vege = 5,      // the host's run is over
    gomb = 6,      // player 2's key, to the host
    elutasit = 7,  // the host refuses the machine, and why
    haladas = 8,   // levels of the host's progress, before its start
    allapot_fej = 9,  // the game's state a newcomer starts from: its pass, length and hash
    allapot = 10,     // the next bytes of that state
};

struct keret {
    keret_tipus tipus = keret_tipus::vege;
    std::size_t hossz = 0;
    std::array<std::uint8_t, keret_max> adat{};
};

// Appends a whole frame (header and n bytes, n <= keret_max) to ki.
void KeretIr(std::vector<std::uint8_t>& ki, keret_tipus t, const std::uint8_t* adat, std::size_t n);

class keret_olvaso {
public:
    enum eredmeny { van, nincs, hibas };
    // Takes bytes as they came off the connection.
    void Betesz(const std::uint8_t* p, std::size_t n);
    // The next whole frame; nincs while it is incomplete; hibas with the reason
    // (the stream is then past saving: the caller closes the connection).
    eredmeny Kovetkezo(keret& k, std::string& hiba);
    // The version of the frame that broke the stream when that was its fault
    // (0 otherwise): the other side speaks another protocol.
    std::uint8_t IdegenVerzio() const { return idegen; }

private:
    std::vector<std::uint8_t> puffer;
    std::size_t eleje = 0;
    bool elrontva = false;
    std::uint8_t idegen = 0;
};
