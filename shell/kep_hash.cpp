/*
 * Folds the back buffer's RGB bytes into a 64-bit FNV-1a hash; it needs a current GL context and
 * must run before the swap.
 */
#include "shell/kep_hash.h"

#include <GL/gl.h>

#include <vector>

std::uint64_t KepHash() {
    constexpr int szel = 1024, mag = 768;
    static std::vector<unsigned char> kep(static_cast<std::size_t>(szel) * mag * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, szel, mag, GL_RGB, GL_UNSIGNED_BYTE, kep.data());
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const unsigned char c : kep) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}
