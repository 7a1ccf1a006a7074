/*
 * Turns frames into bytes, and received bytes back into whole frames. KeretIr appends a header and
 * its body to the output; keret_olvaso gathers input in puffer, where eleje marks the first byte
 * not yet handed out. A receiver calls Betesz with what came, then Kovetkezo until it gives nincs.
 * The first bad header sets elrontva, and from then on the reader takes no bytes and answers
 * hibas.
 */
#include "net/keret.h"

#include <cstdio>

namespace {

// The longest frame each kind may be; 0 for a kind unknown to this version.
std::size_t LeghosszabbKeret(std::uint8_t t) {
    switch (static_cast<keret_tipus>(t)) {
    case keret_tipus::koszones: return 1 + 1 + 2 * (1 + 40) + 8;  // with who the game is
    case keret_tipus::kezdet: return 13;  // with the count of the progress entries
    case keret_tipus::menet: return 38;
    case keret_tipus::hash: return 9 + 4 * 60;
    case keret_tipus::vege: return 0;
    case keret_tipus::gomb: return 2;
    case keret_tipus::elutasit: return 1 + 1 + 100;  // with the host's version
    case keret_tipus::haladas: return 1 + 4 * 60;
    case keret_tipus::allapot_fej: return 20;
    case keret_tipus::allapot: return keret_max;
    }
    // No known kind reaches this value, so Kovetkezo can tell an unknown kind from vege, whose
    // longest body is 0.
    return keret_max + 1;
}

}  // namespace

void KeretIr(std::vector<std::uint8_t>& ki, keret_tipus t, const std::uint8_t* adat, std::size_t n) {
    ki.push_back(halo_verzio);
    ki.push_back(static_cast<std::uint8_t>(t));
    // High byte first: a body of 256 bytes is written as 1, 0 and one of 241 as 0, 241.
    ki.push_back(static_cast<std::uint8_t>(n >> 8));
    ki.push_back(static_cast<std::uint8_t>(n & 0xFF));
    ki.insert(ki.end(), adat, adat + n);
}

void keret_olvaso::Betesz(const std::uint8_t* p, std::size_t n) {
    if (elrontva) return;
    // What was taken out goes before more comes in: the buffer holds at most
    // one unfinished frame besides the new bytes.
    if (eleje > 0) {
        puffer.erase(puffer.begin(), puffer.begin() + static_cast<std::ptrdiff_t>(eleje));
        eleje = 0;
    }
    puffer.insert(puffer.end(), p, p + n);
}

keret_olvaso::eredmeny keret_olvaso::Kovetkezo(keret& k, std::string& hiba) {
    if (elrontva) {
        hiba = "the stream was already broken";
        return hibas;
    }
    const std::size_t maradt = puffer.size() - eleje;
    if (maradt < keret_fej) return nincs;
    const std::uint8_t* f = puffer.data() + eleje;
    char ok[96];
    if (f[0] != halo_verzio) {
        std::snprintf(ok, sizeof ok, "a frame of protocol version %u (this game speaks %u)",
                      static_cast<unsigned>(f[0]), static_cast<unsigned>(halo_verzio));
        hiba = ok;
        elrontva = true;
        idegen = f[0];
        return hibas;
    }
    const std::size_t hossz = (static_cast<std::size_t>(f[2]) << 8) | f[3];
    const std::size_t max = LeghosszabbKeret(f[1]);
    if (max > keret_max) {
        std::snprintf(ok, sizeof ok, "a frame of unknown kind %u", static_cast<unsigned>(f[1]));
        hiba = ok;
        elrontva = true;
        return hibas;
    }
    if (hossz > max) {
        std::snprintf(ok, sizeof ok, "a frame of %zu bytes where at most %zu belong", hossz, max);
        hiba = ok;
        elrontva = true;
        return hibas;
    }
    // The header is judged before its body has come, so a bad frame is refused at once. Nothing is
    // consumed here, and the next call reads the same header again.
    if (maradt < keret_fej + hossz) return nincs;
    k.tipus = static_cast<keret_tipus>(f[1]);
    k.hossz = hossz;
    // hossz is at most keret_max here, so it fits k.adat; bytes past hossz keep what k held
    // before.
    for (std::size_t i = 0; i < hossz; ++i) k.adat[i] = f[keret_fej + i];
    eleje += keret_fej + hossz;
    if (eleje == puffer.size()) {
        puffer.clear();
        eleje = 0;
    }
    return van;
}
