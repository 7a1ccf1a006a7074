// Fixtures for the rounds tests: a private working directory, a clock the test
// sets, level maps, and a complete texture set made of tiny pictures.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "tamogatas/tga_iro.h"

namespace teszt {

// A fresh directory under the test temp dir that is the working directory for
// the object's life; the old one is restored and the directory removed after.
class munka_konyvtar {
public:
    explicit munka_konyvtar(const std::string& nev);
    ~munka_konyvtar();
    munka_konyvtar(const munka_konyvtar&) = delete;
    munka_konyvtar& operator=(const munka_konyvtar&) = delete;
    const std::string& Ut() const { return ut; }

private:
    std::string ut;
    std::string regi;
};

// The calendar clock the game reads, set by the test. Installed by OraBe,
// removed (back to the real clock) by OraKi.
void OraBe(std::time_t _most);
void OraAllit(std::time_t _most);
void OraLeptet(int _mp);
void OraKi();

// What every round test starts from: the frame time of frame factor 1, no key
// or button held, the calendar clock at _most (OraBe) and rand seeded with _mag.
void KorKezd(std::time_t _most, unsigned _mag);

// A 32 x 25 black level map (no objects, black tint).
tga_kep UresPalya(int w = 32, int h = 25);
void Kepont(tga_kep& k, int oszlop, int sor, std::uint8_t r, std::uint8_t g, std::uint8_t b,
            std::uint8_t a = 255);
// An empty map with one meteor in its top right corner, far from the craft.
tga_kep EgyMeteorosPalya();
// Writes "palya/p<n>.tga" (or "multi_palya/...") in the working directory.
bool PalyaIr(int n, const tga_kep& k, bool multi = false);

// A font picture of 16 x 16 cells of 8 x 8 texels, alpha 0 where nothing is
// lit. `jel` says which texels of a character's cell are lit.
tga_kep Betukep(bool (*jel)(int kod, int cx, int cy));

// Writes the 36 textures (white and opaque, but for the window panel, index 28,
// and the font, index 7) into the working directory and loads them with
// TexturaBetolt. Needs a current GL context. Release with TexturaFelszabadit.
void TexturakBetolt(const tga_kep& betu, std::uint8_t panel_r = 40, std::uint8_t panel_g = 80,
                    std::uint8_t panel_b = 160);

}  // namespace teszt
