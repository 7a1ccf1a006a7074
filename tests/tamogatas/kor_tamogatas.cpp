/*
 * Sets up the process-wide state a round test depends on: the working directory, the calendar
 * source, the input state and the random seed, and writes small TGA pictures for the game's
 * loaders. Level maps and textures go to relative paths, so a munka_konyvtar should exist before
 * PalyaIr or TexturakBetolt is called. KorKezd installs the test clock through OraBe, and it stays
 * installed until OraKi.
 */
#include "core/veletlen.h"
#include "tamogatas/kor_tamogatas.h"

#include "core/naptar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "render/megjelenites.h"
#include "state/bemenet.h"
#include "state/rendszer.h"

namespace teszt {

munka_konyvtar::munka_konyvtar(const std::string& nev) {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) regi = buf;
    // The process id keeps test programs running side by side apart; leftovers under the same name
    // are removed first.
    ut = testing::TempDir() + "/zv_" + nev + "_" + std::to_string(getpid());
    std::filesystem::remove_all(ut);
    std::filesystem::create_directories(ut);
    if (chdir(ut.c_str()) != 0) ADD_FAILURE() << "cannot enter " << ut;
    // The application reads its menu at construction and stops without one.
    std::ofstream("menu.txt") << "Play\n4\n";
}

// The directory is left before it is removed, and the error_code overload keeps a failed removal
// from throwing out of the destructor.
munka_konyvtar::~munka_konyvtar() {
    if (!regi.empty() && chdir(regi.c_str()) != 0) ADD_FAILURE() << "cannot return to " << regi;
    std::error_code hiba;
    std::filesystem::remove_all(ut, hiba);
}

namespace {
std::time_t ora_most = 0;
std::time_t OraIdo() { return ora_most; }
}  // namespace

void OraBe(std::time_t _most) {
    ora_most = _most;
    NaptarBeallit(OraIdo);
}
// Only changes the stored time; the game sees it once OraBe has installed OraIdo.
void OraAllit(std::time_t _most) { ora_most = _most; }
void OraLeptet(int _mp) { ora_most += _mp; }
void OraKi() { NaptarBeallit(nullptr); }

void KorKezd(std::time_t _most, unsigned _mag) {
    idotartam = 0.0117;
    BemenetTorol();
    OraBe(_most);
    VeletlenVet(_mag);
}

tga_kep UresPalya(int w, int h) { return Egyszinu(w, h, 0, 0, 0, 255); }

tga_kep EgyMeteorosPalya() {
    tga_kep k = UresPalya();
    Kepont(k, 31, 0, 255, 0, 0);
    return k;
}

// Coordinates are not checked and must lie inside the picture. At 4 bytes a pixel, column 31 of
// row 0 starts at byte 124; alpha is ignored for pictures without a fourth byte.
void Kepont(tga_kep& k, int oszlop, int sor, std::uint8_t r, std::uint8_t g, std::uint8_t b,
            std::uint8_t a) {
    const int bajt = k.bpp / 8;
    std::uint8_t* p = &k.pixel[(static_cast<std::size_t>(sor) * k.w + oszlop) * bajt];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    if (bajt == 4) p[3] = a;
}

bool PalyaIr(int n, const tga_kep& k, bool multi) {
    const std::string mappa = multi ? "multi_palya" : "palya";
    std::filesystem::create_directories(mappa);
    return FajlIr(mappa + "/p" + std::to_string(n) + ".tga", TgaBajtok(k));
}

tga_kep Betukep(bool (*jel)(int kod, int cx, int cy)) {
    tga_kep k = Egyszinu(128, 128, 255, 255, 255, 0);
    for (int kod = 0; kod < 256; ++kod) {
        // Cell row kod / 16 is counted from the bottom of the picture.
        const int oszlop = kod % 16;
        // Code 65 falls in column 1 and row 15 - 4 = 11, so its cell covers pixel rows 88 to 95.
        const int sor = 15 - kod / 16;
        for (int cy = 0; cy < 8; ++cy)
            for (int cx = 0; cx < 8; ++cx)
                if (jel(kod, cx, cy))
                    k.pixel[(static_cast<std::size_t>(sor * 8 + cy) * 128 + oszlop * 8 + cx) * 4 + 3] = 255;
    }
    return k;
}

void TexturakBetolt(const tga_kep& betu, std::uint8_t panel_r, std::uint8_t panel_g,
                    std::uint8_t panel_b) {
    std::filesystem::create_directories("textura");
    for (int i = 0; i < TEXTURA_SZAM; ++i) {
        tga_kep k = Egyszinu(4, 4, 255, 255, 255, 255);
        if (i == TX_ABLAK) k = Egyszinu(4, 4, panel_r, panel_g, panel_b, 0);
        if (i == TX_BETU) k = betu;
        // File numbers start at 1, so index 0 is written as t1.tga.
        FajlIr("textura/t" + std::to_string(i + 1) + ".tga", TgaBajtok(k));
    }
    TexturaBetolt();
}

}  // namespace teszt
