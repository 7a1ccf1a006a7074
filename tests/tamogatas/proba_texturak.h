// A complete set of 36 test pictures in the texture registry (`textura`), for
// the objects' drawing tests. Every picture is a plain one unless a test puts
// its own in its place; the set is released with the object.
#pragma once

#include <string>
#include <vector>

#include "tamogatas/tga_iro.h"

namespace teszt {

class proba_texturak {
public:
    // Every picture 8 x 8 white with alpha 0: opaque under the inverted blend,
    // invisible under the additive one.
    proba_texturak();
    ~proba_texturak();
    proba_texturak(const proba_texturak&) = delete;
    proba_texturak& operator=(const proba_texturak&) = delete;

    void Kep(int index, const tga_kep& k);
    // Writes the pictures into a fresh temporary directory and loads them into
    // `textura` (needs the GL context). False when a file cannot be written.
    bool Betolt();

private:
    std::vector<tga_kep> kepek;
};

// A picture of four coloured quarters, rows from the top: top-left, top-right,
// bottom-left, bottom-right. Alpha 0 throughout (the inverted blend draws it).
tga_kep Negyedek(int meret, const std::uint8_t (&bf)[3], const std::uint8_t (&jf)[3],
                 const std::uint8_t (&ba)[3], const std::uint8_t (&ja)[3]);

}  // namespace teszt
