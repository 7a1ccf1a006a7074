/*
 * Keeps one picture per texture index in memory, then Betolt sends them through real TGA files
 * into the global textura array. Pictures set with Kep count from the next Betolt on. Since the
 * array is global, destroying any of these objects releases the textures loaded last.
 */
#include "tamogatas/proba_texturak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "render/megjelenites.h"

namespace teszt {

proba_texturak::proba_texturak() : kepek(TEXTURA_SZAM, Egyszinu(8, 8, 255, 255, 255, 0)) {}

proba_texturak::~proba_texturak() { TexturaFelszabadit(); }

// An index outside the set throws std::out_of_range.
void proba_texturak::Kep(int index, const tga_kep& k) { kepek.at(index) = k; }

bool proba_texturak::Betolt() {
    std::string minta = testing::TempDir() + "zv_texturak_XXXXXX";
    // mkdtemp overwrites the X letters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> ut(minta.begin(), minta.end());
    ut.push_back('\0');
    if (!mkdtemp(ut.data())) return false;
    const std::string konyvtar = ut.data();
    TexturaFelszabadit();
    textura = new TGAImg[TEXTURA_SZAM];
    textura_db = TEXTURA_SZAM;
    bool ok = true;
    for (int i = 0; i < TEXTURA_SZAM; ++i) {
        const std::string fajl = konyvtar + "/t" + std::to_string(i + 1) + ".tga";
        // ok stands last so that the remaining files are still tried after a failure.
        ok = FajlIr(fajl, TgaBajtok(kepek[i])) && textura[i].Load(fajl.c_str()) == TGAImg::OK && ok;
        std::remove(fajl.c_str());
    }
    rmdir(konyvtar.c_str());
    return ok;
}

tga_kep Negyedek(int meret, const std::uint8_t (&bf)[3], const std::uint8_t (&jf)[3],
                 const std::uint8_t (&ba)[3], const std::uint8_t (&ja)[3]) {
    tga_kep k;
    k.w = k.h = meret;
    k.bpp = 32;
    for (int sor = 0; sor < meret; ++sor)
        for (int o = 0; o < meret; ++o) {
            // For an odd size the second half is larger: 5 splits into 2 and 3.
            const bool jobb = o >= meret / 2, lent = sor >= meret / 2;
            const std::uint8_t* c = lent ? (jobb ? ja : ba) : (jobb ? jf : bf);
            k.pixel.insert(k.pixel.end(), {c[0], c[1], c[2], 0});
        }
    return k;
}

}  // namespace teszt
