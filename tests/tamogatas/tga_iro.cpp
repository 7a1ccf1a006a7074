#include "tamogatas/tga_iro.h"

#include <cstdio>

namespace teszt {

tga_kep Egyszinu(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    tga_kep k;
    k.w = w;
    k.h = h;
    k.bpp = 32;
    k.pixel.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        k.pixel.push_back(r);
        k.pixel.push_back(g);
        k.pixel.push_back(b);
        k.pixel.push_back(a);
    }
    return k;
}

std::vector<std::uint8_t> TgaBajtok(const tga_kep& k, bool felulrol, bool rle) {
    const int bajt = k.bpp / 8;
    std::vector<std::uint8_t> f(18, 0);
    f[2] = rle ? 10 : 2;
    f[12] = static_cast<std::uint8_t>(k.w & 0xFF);
    f[13] = static_cast<std::uint8_t>(k.w >> 8);
    f[14] = static_cast<std::uint8_t>(k.h & 0xFF);
    f[15] = static_cast<std::uint8_t>(k.h >> 8);
    f[16] = static_cast<std::uint8_t>(k.bpp);
    f[17] = felulrol ? 0x20 : (k.bpp == 32 ? 0x08 : 0);
    // Stored pixels: BGR(A), rows in file order.
    std::vector<std::uint8_t> sorok;
    for (int i = 0; i < k.h; ++i) {
        const int sor = felulrol ? i : k.h - 1 - i;
        for (int c = 0; c < k.w; ++c) {
            const std::uint8_t* p = &k.pixel[(static_cast<std::size_t>(sor) * k.w + c) * bajt];
            sorok.push_back(p[2]);
            sorok.push_back(p[1]);
            sorok.push_back(p[0]);
            if (bajt == 4) sorok.push_back(p[3]);
        }
    }
    if (!rle) {
        f.insert(f.end(), sorok.begin(), sorok.end());
        return f;
    }
    // Raw packets of up to 128 pixels; enough for tests that only need type 10.
    const std::size_t db = sorok.size() / bajt;
    for (std::size_t i = 0; i < db; i += 128) {
        const std::size_t n = db - i < 128 ? db - i : 128;
        f.push_back(static_cast<std::uint8_t>(n - 1));
        f.insert(f.end(), sorok.begin() + i * bajt, sorok.begin() + (i + n) * bajt);
    }
    return f;
}

bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok) {
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace teszt
