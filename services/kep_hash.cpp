#include "services/kep_hash.h"

#include <GL/gl.h>

#include <vector>

std::uint64_t KepHash() {
    constexpr int szel = 1024, mag = 768;
    // 1024 x 768 x 3 bytes are a whole number of eight-byte words.
    static std::vector<std::uint64_t> kep(static_cast<std::size_t>(szel) * mag * 3 / 8);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, szel, mag, GL_RGB, GL_UNSIGNED_BYTE, kep.data());
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint64_t w : kep) {
        h ^= w;
        h *= 0x100000001b3ULL;
    }
    return h;
}
