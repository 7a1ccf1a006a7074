// libFuzzer entry: any bytes through the TGA decoder, with the mask measured.
// Beyond the sanitizers it checks the promise of a read: success means the
// pixels (and for colour-mapped pictures the palette) are all there, failure
// means nothing is left behind.
#include <cstddef>
#include <cstdint>

#include "render/tga.h"

namespace {

void Ellenoriz(bool feltetel) {
    if (!feltetel) __builtin_trap();
}

void Vizsgal(const TGAImg& kep, int kod) {
    if (kod != TGAImg::OK) {
        Ellenoriz(kep.GetImg() == nullptr && kep.GetPalette() == nullptr && kep.ImageSize() == 0);
        return;
    }
    const int bpp = kep.GetBPP();
    Ellenoriz(bpp == 8 || bpp == 24 || bpp == 32);
    Ellenoriz(kep.GetWidth() > 0 && kep.GetHeight() > 0);
    Ellenoriz(kep.ImageSize() == static_cast<std::uint32_t>(bpp / 8) * kep.GetWidth() * kep.GetHeight());
    Ellenoriz(kep.GetImg() != nullptr);
    Ellenoriz((bpp == 8) == (kep.GetPalette() != nullptr));
    Ellenoriz(kep.MaszkW() >= 0 && kep.MaszkW() <= kep.GetWidth());
    Ellenoriz(kep.MaszkH() >= 0 && kep.MaszkH() <= kep.GetHeight());
    // Touch every byte, so the address checker sees the whole buffer.
    volatile unsigned osszeg = 0;
    for (std::uint32_t i = 0; i < kep.ImageSize(); ++i) osszeg = osszeg + kep.GetImg()[i];
    if (kep.GetPalette())
        for (int i = 0; i < 768; ++i) osszeg = osszeg + kep.GetPalette()[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    TGAImg kep;
    Vizsgal(kep, kep.Dekodol(adat, meret, true));
    // A second read on the same object drops the first one's buffers.
    Vizsgal(kep, kep.Dekodol(adat, meret / 2, false));
    return 0;
}
