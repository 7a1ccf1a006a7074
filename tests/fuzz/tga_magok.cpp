// Writes the fuzzer's seed corpus into the directory given: small valid files
// of every accepted type and row order, and a few broken ones.
#include <cstdio>
#include <string>
#include <vector>

#include "tamogatas/tga_iro.h"

using bajtok = std::vector<std::uint8_t>;

namespace {

teszt::tga_kep Minta(int w, int h, int bpp) {
    teszt::tga_kep k;
    k.w = w;
    k.h = h;
    k.bpp = bpp;
    // Dividing by 3 gives three pixels in a row the same value, so the run-length files have runs
    // to pack. In the first three channels, pixels 0 to 2 hold 0, 70, 140 and pixels 3 to 5 hold
    // 11, 81, 151. Sums past 255 wrap in the cast.
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < bpp / 8; ++c) k.pixel.push_back(static_cast<std::uint8_t>(i / 3 * 11 + c * 70));
    return k;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    std::vector<bajtok> magok;
    for (bool felulrol : {true, false}) {
        for (int bpp : {24, 32}) {
            const teszt::tga_kep k = Minta(7, 5, bpp);
            magok.push_back(teszt::TgaBajtok(k, felulrol, false));
            magok.push_back(teszt::TgaBajtok(k, felulrol, true));
            magok.push_back(teszt::TgaBajtokRle(k, felulrol));
        }
        bajtok ix, pal;
        // Runs of four on rows of six: the second run starts in one row and goes on in the next.
        for (int i = 0; i < 6 * 4; ++i) ix.push_back(static_cast<std::uint8_t>(i / 4 * 40));
        for (int i = 0; i < 768; ++i) pal.push_back(static_cast<std::uint8_t>(i * 3));
        magok.push_back(teszt::SzinesBajtok(6, 4, ix, pal, felulrol, false));
        magok.push_back(teszt::SzinesBajtok(6, 4, ix, pal, felulrol, true));
    }
    // With an ID field.
    bajtok id = teszt::TgaBajtokRle(Minta(4, 4, 32), true);
    // Byte 0 of a TGA header is the length of the ID field, which sits right after the 18-byte
    // header, so the pixel data moves back by five bytes.
    id[0] = 5;
    id.insert(id.begin() + 18, 5, 'z');
    magok.push_back(id);
    // Broken: cut short, a huge header on a small file, a run past the end,
    // an unsupported type.
    bajtok rovid = teszt::TgaBajtok(Minta(7, 5, 32));
    rovid.resize(rovid.size() - 1);
    magok.push_back(rovid);
    teszt::tga_fejlec ora;
    ora.tipus = 10;
    ora.w = ora.h = 32767;
    bajtok b = teszt::Fejlec(ora);
    b.insert(b.end(), {0xFF, 1, 2, 3, 4, 0x7F, 9});
    magok.push_back(b);
    teszt::tga_fejlec ket;
    ket.tipus = 10;
    ket.w = ket.h = 2;
    b = teszt::Fejlec(ket);
    // 0x85 announces a run of (0x85 & 0x7F) + 1 = 6 pixels, but the picture has only 2 * 2 = 4.
    b.insert(b.end(), {0x85, 1, 2, 3, 4});
    magok.push_back(b);
    teszt::tga_fejlec szurke;
    // The four data bytes fit 2 x 2 pixels of 8 bits, so the length gives no reason to refuse the
    // file; only type 3, uncompressed grey, does.
    szurke.tipus = 3;
    szurke.bpp = 8;
    szurke.w = szurke.h = 2;
    b = teszt::Fejlec(szurke);
    b.insert(b.end(), {1, 2, 3, 4});
    magok.push_back(b);

    for (std::size_t i = 0; i < magok.size(); ++i) {
        const std::string ut = std::string(argv[1]) + "/mag_" + std::to_string(i) + ".tga";
        if (!teszt::FajlIr(ut, magok[i])) {
            std::fprintf(stderr, "cannot write %s\n", ut.c_str());
            return 1;
        }
    }
    return 0;
}
