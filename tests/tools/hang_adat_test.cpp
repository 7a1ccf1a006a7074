// The game's sounds as the build writes them: every effect and bed there, in
// the one format, at rest at both ends, clear of clipping with headroom for
// all that can sound at once, the beds looping without a seam; and the maker
// refusing a broken sound source before it writes anything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/wav.h"
#include "tamogatas/e2e_futtato.h"

namespace {

const std::string ADAT = ZV_ADAT_DIR;

constexpr int TELJES = 32767;
// At most -1 dBFS: a file at full scale has no room for anything beside it.
const int HATAR = static_cast<int>(TELJES * std::pow(10.0, -1.0 / 20));

#define WAV_KELL(valtozo, ut)                                              \
    wav_hang valtozo;                                                      \
    {                                                                      \
        std::string hiba_;                                                 \
        if (!WavBetolt(ADAT + "/" + (ut), valtozo, hiba_)) {                \
            ADD_FAILURE() << hiba_;                                        \
            continue;                                                      \
        }                                                                  \
    }

int Csucs(const wav_hang& w) {
    int m = 0;
    for (const std::int16_t s : w.mintak) m = std::max(m, std::abs(static_cast<int>(s)));
    return m;
}

int CsucsIgy(std::initializer_list<hatas> hatasok) {
    int m = 0;
    for (const hatas h : hatasok) {
        wav_hang w;
        std::string hiba;
        EXPECT_TRUE(WavBetolt(ADAT + "/" + HatasFajl(h), w, hiba)) << hiba;
        m = std::max(m, Csucs(w));
    }
    return m;
}

TEST(HangAdat, MindenHatasMonoAKezdeteEsVegeCsend) {
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        const hatas h = static_cast<hatas>(i);
        SCOPED_TRACE(HatasNev(h));
        WAV_KELL(w, HatasFajl(h));
        EXPECT_EQ(w.csatornak, 1);
        EXPECT_EQ(w.mintaveteles, 44100);
        // Long enough to hear, short enough not to pile up.
        EXPECT_GT(w.Keretek(), 44100u / 50);
        EXPECT_LT(w.Keretek(), 44100u * 4);
        const int csucs = Csucs(w);
        EXPECT_LE(csucs, HATAR);
        EXPECT_GT(csucs, TELJES / 30) << "louder than -30 dBFS at its peak";
        // From rest and back to it: the first and last samples at zero, the
        // neighbours below -40 dBFS, so that no start or end clicks.
        ASSERT_GE(w.mintak.size(), 8u);
        EXPECT_EQ(w.mintak.front(), 0);
        EXPECT_EQ(w.mintak.back(), 0);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_LE(std::abs(w.mintak[k]), TELJES / 100) << "sample " << k;
            EXPECT_LE(std::abs(w.mintak[w.mintak.size() - 1 - k]), TELJES / 100) << "sample -" << k;
        }
        // A short attack: the effect is well under way within 0.4 s.
        const std::size_t hol = static_cast<std::size_t>(
            std::max_element(w.mintak.begin(), w.mintak.end(),
                             [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); }) -
            w.mintak.begin());
        EXPECT_LT(hol, 44100u * 8 / 10) << "its peak comes late";
    }
}

// The loudest frame a round can have: the hit that ends it with its explosion,
// the result's sting, an item and the shield crossing in the same frame, over
// the round's bed. Even with every peak at once, panned to the middle (0.707
// each side), it stays under -1 dBFS.
TEST(HangAdat, AFejteruletMindenreElegEgyKockaban) {
    const int utes = CsucsIgy({hatas::meteor_utes, hatas::bolygo_talalat, hatas::bolygo_pusztul,
                               hatas::repulo_pusztul, hatas::lovedek_pajzson, hatas::lovedek_talalat});
    const int robbanas = CsucsIgy({hatas::robbanas, hatas::robbanas_meteor});
    const int eredmeny = CsucsIgy({hatas::gyozelem, hatas::vesztes, hatas::meccs_vege});
    const int targy = CsucsIgy({hatas::energia, hatas::nagy_energia, hatas::lassitas, hatas::elet,
                                hatas::gyorsitas, hatas::fordulas_fel, hatas::fordulas_le});
    const int pajzs = CsucsIgy({hatas::pajzs_fel, hatas::pajzs_le});
    wav_hang kor;
    std::string hiba;
    ASSERT_TRUE(WavBetolt(ADAT + "/" + ZeneFajl(zene::kor), kor, hiba)) << hiba;
    const double osszeg = (utes + robbanas + eredmeny + targy + pajzs + Csucs(kor)) * std::sqrt(0.5);
    EXPECT_LE(osszeg, HATAR) << "hit " << utes << " explosion " << robbanas << " result " << eredmeny << " item "
                             << targy << " shield " << pajzs << " bed " << Csucs(kor);
    // The flyers' shots and the menu's ticks come often: well below the hits.
    EXPECT_LT(CsucsIgy({hatas::repulo_loves, hatas::menu_kijeloles}) * 4, utes);
}

// The takes of a flyer's shot: all there, each its own sound at the shot's
// level, spread in pitch (the zero crossings of the pulse come faster or slower).
TEST(HangAdat, ALovesValtozataiKulonHangokKisHangmagassagKulonbseggel) {
    const int n = HatasValtozatok(hatas::repulo_loves);
    ASSERT_GE(n, 3);
    std::vector<wav_hang> v;
    std::vector<int> atmenetek;
    for (int k = 0; k < n; ++k) {
        WAV_KELL(w, HatasFajl(hatas::repulo_loves, k));
        EXPECT_EQ(w.csatornak, 1);
        EXPECT_NEAR(Csucs(w), TELJES * std::pow(10.0, -27.0 / 20), 2) << k;
        // Zero crossings over the first 40 ms, where the tone leads.
        int db = 0;
        for (std::size_t i = 1; i < std::min<std::size_t>(w.mintak.size(), 1764); ++i)
            db += (w.mintak[i - 1] < 0) != (w.mintak[i] < 0);
        atmenetek.push_back(db);
        v.push_back(std::move(w));
    }
    for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = a + 1; b < v.size(); ++b) EXPECT_NE(v[a].mintak, v[b].mintak) << a << " and " << b;
    const auto mm = std::minmax_element(atmenetek.begin(), atmenetek.end());
    // A little: within half a semitone either way of the first, not nothing.
    EXPECT_GT(*mm.second, *mm.first);
    EXPECT_LT(*mm.second, *mm.first * 1.1);
}

TEST(HangAdat, AZenekSztereoHurkokVarratNelkul) {
    for (std::size_t i = 1; i < ZENE_DB; ++i) {
        const zene z = static_cast<zene>(i);
        SCOPED_TRACE(ZeneNev(z));
        WAV_KELL(w, ZeneFajl(z));
        EXPECT_EQ(w.csatornak, 2);
        EXPECT_EQ(w.mintaveteles, 44100);
        EXPECT_GT(w.Keretek(), 44100u * 8) << "a loop long enough not to nag";
        const int csucs = Csucs(w);
        // A bed sits under the effects: at most -18 dBFS.
        EXPECT_LE(csucs, static_cast<int>(TELJES * std::pow(10.0, -18.0 / 20)));
        EXPECT_GT(csucs, TELJES / 100);
        const std::size_t n = w.Keretek();
        for (int c = 0; c < 2; ++c) {
            std::vector<int> lepesek;
            for (std::size_t k = 1; k < n; ++k)
                lepesek.push_back(std::abs(w.mintak[2 * k + c] - w.mintak[2 * (k - 1) + c]));
            std::nth_element(lepesek.begin(), lepesek.begin() + lepesek.size() / 2, lepesek.end());
            const int median = lepesek[lepesek.size() / 2];
            const int varrat = std::abs(w.mintak[2 * (n - 1) + c] - w.mintak[c]);
            // From its end into its start no bigger a step than the music takes anyway.
            EXPECT_LE(varrat, 4 * median) << "channel " << c;
            // It starts near a zero crossing: the first sample played is near silence.
            EXPECT_LE(std::abs(w.mintak[c]), TELJES / 100) << "channel " << c;
        }
    }
}

// ---- the maker and broken sources ---------------------------------------------------

int Keszit(const std::string& forras, const std::string& ki, const std::string& hiba) {
    const std::string parancs = "'" ZV_BUILD_DIR "/tools/adatkeszito/zv_adatkeszito' '" + forras + "' '" + ki +
                                "' 2>'" + hiba + "'";
    const int r = std::system(parancs.c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

TEST(HangForras, HibasForrastIndokkalElutasitMielottIrna) {
    const std::string dir = teszt::UjKonyvtar("hang_forras");
    ASSERT_FALSE(dir.empty());
    const std::string jo = teszt::FajlOlvas(ZV_FORRAS_DIR "/data/hangok/meteor_utes.txt");
    ASSERT_FALSE(jo.empty());
    const struct eset {
        const char* miert;
        const char* fajl;  // under the source folder; empty: remove meteor_utes.txt
        std::string szoveg;
        const char* uzenet;
    } esetek[] = {
        {"a missing effect", "", "", "meteor_utes.txt is missing"},
        {"an effect the game does not know", "hangok/meteor_utesx.txt", jo, "no effect called 'meteor_utesx'"},
        {"a bed the game does not know", "zene/csata.txt", "tempo 90\n", "no music bed called 'csata'"},
        {"no peak", "hangok/meteor_utes.txt", "reteg szinusz\nhang 100\n", "csucs"},
        {"a peak at full scale", "hangok/meteor_utes.txt", "csucs 0\nreteg szinusz\n", "line 1: 0 is outside"},
        {"no layer", "hangok/meteor_utes.txt", "csucs -12\n", "no reteg"},
        {"an unknown line", "hangok/meteor_utes.txt", "csucs -12\nreteg zaj\nhangos 3\n", "line 3: unknown line 'hangos'"},
        {"an unknown wave", "hangok/meteor_utes.txt", "csucs -12\nreteg orgona\n", "line 2: reteg"},
        {"not a number", "hangok/meteor_utes.txt", "csucs -12\nreteg zaj\nszint hangos\n", "line 3: 'hangos' is not a number"},
        {"an attack that clicks", "hangok/meteor_utes.txt", "csucs -12\nreteg zaj\nburok 0 0 0.1\n",
         "line 3: 0 is outside"},
        {"not a note", "hangok/meteor_utes.txt", "csucs -12\nreteg szinusz\ndallam 0.1 C4 H4\n", "'H4' is not a note"},
        {"a hold of * in an effect", "hangok/meteor_utes.txt", "csucs -12\nreteg zaj\nburok 0.01 * 0.1\n",
         "for instruments"},
        {"a voice that does not fill the loop", "zene/menu.txt",
         "tempo 90\nutemek 1\ncsucs -20\nhangszer a\nreteg szinusz\nszolam a 0 0\njegyek C4/3\n", "last 3 beats, the loop 4"},
        {"takes the game does not play", "hangok/meteor_utes.txt", "csucs -12\nvaltozatok 3 20\nreteg zaj\n",
         "the game plays 1 take of it, not 3"},
        {"no takes where the game plays six", "hangok/repulo_loves.txt", "csucs -27\nreteg zaj\n",
         "6 takes of it (valtozatok 6 CENTS), not 1"},
        {"takes of a part of one", "hangok/repulo_loves.txt", "csucs -27\nvaltozatok 2.5 20\nreteg zaj\n",
         "a whole number of takes"},
        {"a voice without its instrument", "zene/menu.txt",
         "tempo 90\nutemek 1\ncsucs -20\nszolam b 0 0\njegyek C4/4\n", "no hangszer 'b'"},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.miert);
        const std::string forras = dir + "/forras", ki = dir + "/ki";
        ASSERT_EQ(std::system(("rm -rf '" + forras + "' '" + ki + "' && cp -r '" ZV_FORRAS_DIR "/data' '" + forras + "'")
                                  .c_str()),
                  0);
        if (*e.fajl)
            teszt::FajlIr(forras + "/" + e.fajl, e.szoveg);
        else
            std::remove((forras + "/hangok/meteor_utes.txt").c_str());
        EXPECT_EQ(Keszit(forras, ki, dir + "/hiba.txt"), 1);
        const std::string hiba = teszt::FajlOlvas(dir + "/hiba.txt");
        EXPECT_NE(hiba.find(e.uzenet), std::string::npos) << hiba;
        EXPECT_FALSE(std::ifstream(ki + "/textura/t1.tga")) << "nothing written";
    }
    // A sharp is no comment, and a sound source that is right passes.
    const std::string forras = dir + "/forras";
    ASSERT_EQ(std::system(("rm -rf '" + forras + "' && cp -r '" ZV_FORRAS_DIR "/data' '" + forras + "'").c_str()), 0);
    teszt::FajlIr(forras + "/hangok/meteor_utes.txt", "csucs -12  # peak\nreteg szinusz\ndallam 0.05 C#5 F#5\n");
    EXPECT_EQ(Keszit(forras, dir + "/ki", dir + "/hiba.txt"), 0) << teszt::FajlOlvas(dir + "/hiba.txt");
}

}  // namespace
