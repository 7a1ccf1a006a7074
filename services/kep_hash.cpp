#include "services/kep_hash.h"

#include <cstring>
#include <vector>

#include "services/kep_olvasas.h"

std::uint64_t KepHash() {
    const std::vector<unsigned char>& kep = KepOlvas();
    // 1024 x 768 x 3 bytes are a whole number of eight-byte words.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i + 8 <= kep.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, &kep[i], 8);
        h ^= w;
        h *= 0x100000001b3ULL;
    }
    return h;
}
