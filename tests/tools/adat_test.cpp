// The game's data directory as the build writes it: every picture decodes with
// our reader, the sets are numbered without gaps, each texture's alpha and mask
// extent suit the way it is blended, the font grid is where the text drawing
// looks, the level maps say what their sources say, and the maker repeats itself
// (the sounds are checked in hang_adat_test).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "render/megjelenites.h"
#include "render/tga.h"
#include "tamogatas/adat_png.h"
#include "tamogatas/tga_iro.h"

namespace {

const std::string ADAT = ZV_ADAT_DIR;
const std::string FORRAS = std::string(ZV_FORRAS_DIR) + "/data";
const std::string KESZITO = std::string(ZV_BUILD_DIR) + "/tools/adatkeszito/zv_adatkeszito";

std::string Nev(const char* minta, int n) {
    char b[100];
    std::snprintf(b, sizeof b, minta, n);
    return b;
}

bool Letezik(const std::string& ut) {
    std::ifstream f(ut, std::ios::binary);
    return static_cast<bool>(f);
}

std::vector<unsigned char> Bajtok(const std::string& ut) {
    std::ifstream f(ut, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string Szoveg(const std::string& ut) {
    std::ifstream f(ut, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Decodes a file as the game does: textures with their mask, maps without.
::testing::AssertionResult Olvas(const std::string& ut, TGAImg& k, bool maszk) {
    const std::vector<unsigned char> b = Bajtok(ut);
    if (b.empty()) return ::testing::AssertionFailure() << ut << " is missing or empty";
    const int r = k.Dekodol(b.data(), b.size(), maszk);
    if (r != TGAImg::OK) return ::testing::AssertionFailure() << ut << " does not decode: " << r;
    if (k.GetBPP() != 32) return ::testing::AssertionFailure() << ut << " has " << k.GetBPP() << " bits";
    return ::testing::AssertionSuccess();
}

int Alfa(const TGAImg& k, int x, int y) { return k.GetImg()[(y * k.GetWidth() + x) * 4 + 3]; }

// Files numbered from 1 without a gap: how many the game will count.
int Szamol(const std::string& minta) {
    int n = 1;
    while (Letezik(ADAT + "/" + Nev(minta.c_str(), n))) ++n;
    return n - 1;
}

// How each texture is drawn decides where its picture lies in alpha.
enum keveres { INVERZ, ADDITIV, NINCS };

struct textura_eset {
    int szam;  // file number
    int w, h;
    keveres kev;
    int ew, eh;       // the mask extent teglalap is meant to show
    bool kozep;       // the centre pixel carries picture
    bool sarok_ures;  // the top-left pixel shows nothing under its blend
};

const textura_eset TEXTURAK[] = {
    {1, 32, 32, ADDITIV, 32, 32, true, true},
    {2, 64, 64, ADDITIV, 64, 64, true, true},      // star, projectile, trail
    {3, 64, 64, INVERZ, 64, 64, true, true},       // meteor
    {4, 256, 256, ADDITIV, 256, 256, false, true}, // nebula
    {5, 512, 512, INVERZ, 512, 512, true, true},   // logos: nothing at their edges
    {6, 512, 512, INVERZ, 512, 512, true, true},
    {7, 512, 512, INVERZ, 512, 512, true, true},
    {8, 512, 512, ADDITIV, 512, 512, false, true}, // font
    {9, 64, 64, INVERZ, 64, 64, true, true},       // energy
    {10, 32, 32, INVERZ, 32, 32, true, true},
    {11, 256, 16, NINCS, 256, 16, true, false},    // gauge frame
    {12, 256, 16, NINCS, 256, 16, true, false},    // gauge fill
    {13, 64, 64, ADDITIV, 64, 64, true, true},     // explosion
    {14, 32, 32, INVERZ, 32, 32, true, true},      // meteor explosion
    {15, 64, 64, ADDITIV, 64, 64, true, true},     // shield glow: brightest over the craft
    {16, 64, 64, INVERZ, 64, 64, true, true},      // large energy
    {17, 64, 64, INVERZ, 64, 64, true, true},      // special items
    {18, 64, 64, INVERZ, 64, 64, true, true},
    {19, 64, 64, INVERZ, 64, 64, true, true},
    {20, 64, 64, INVERZ, 64, 64, true, true},
    {21, 64, 64, INVERZ, 64, 64, true, true},
    {22, 32, 32, INVERZ, 32, 32, true, true},
    {23, 128, 128, ADDITIV, 128, 128, false, true},// planet outer layer: a rim
    {24, 128, 128, ADDITIV, 128, 128, true, true}, // planet
    {25, 256, 256, INVERZ, 256, 256, true, false}, // menu backdrop
    {26, 32, 32, INVERZ, 26, 32, false, false},    // cursor: 23 x 28 on screen, tip at the top-left pixel
    {27, 512, 4, INVERZ, 512, 4, true, true},      // divider
    {28, 512, 64, INVERZ, 512, 53, false, true},   // title: 230 x 24 on screen
    {29, 512, 256, INVERZ, 433, 256, true, false}, // message window: 416 x 246 on screen
    {30, 32, 32, INVERZ, 32, 32, true, false},     // arrows
    {31, 32, 32, INVERZ, 32, 32, true, false},
    {32, 32, 512, INVERZ, 25, 512, true, false},   // scroll track: 22 x 453 on screen
    {33, 256, 256, INVERZ, 256, 192, false, false},// marker frame: 4:3 like the thumbnails
    {34, 64, 64, INVERZ, 64, 64, true, true},      // tick
    {35, 128, 128, INVERZ, 128, 90, true, true},   // flyer: 64 x 45 on screen
    {36, 128, 128, INVERZ, 128, 128, false, true}, // black hole (its centre is off the middle)
};

TEST(Adat, TexturaSzamozas) {
    EXPECT_EQ(Szamol("textura/t%d.tga"), TEXTURA_SZAM);
    EXPECT_EQ(sizeof TEXTURAK / sizeof TEXTURAK[0], static_cast<std::size_t>(TEXTURA_SZAM));
}

TEST(Adat, TexturakMereteAlfajaEsKiterjedese) {
    for (const textura_eset& e : TEXTURAK) {
        SCOPED_TRACE("t" + std::to_string(e.szam));
        TGAImg k;
        ASSERT_TRUE(Olvas(ADAT + "/" + Nev("textura/t%d.tga", e.szam), k, true));
        EXPECT_EQ(k.GetWidth(), e.w);
        EXPECT_EQ(k.GetHeight(), e.h);
        // Powers of two: OpenGL 1.1 takes nothing else.
        EXPECT_EQ(e.w & (e.w - 1), 0);
        EXPECT_EQ(e.h & (e.h - 1), 0);
        EXPECT_EQ(k.MaszkW(), e.ew);
        EXPECT_EQ(k.MaszkH(), e.eh);
        const int kozep = Alfa(k, e.w / 2, e.h / 2), sarok = Alfa(k, 0, 0);
        int legkisebb = 255, legnagyobb = 0;
        for (int i = 0; i < e.w * e.h; ++i) {
            legkisebb = std::min<int>(legkisebb, k.GetImg()[i * 4 + 3]);
            legnagyobb = std::max<int>(legnagyobb, k.GetImg()[i * 4 + 3]);
        }
        // Somewhere the picture shows strongly under its blend.
        if (e.kev == INVERZ) {
            EXPECT_LE(legkisebb, 10);
        } else if (e.kev == ADDITIV) {
            EXPECT_GE(legnagyobb, 180);
        }
        switch (e.kev) {
            case INVERZ:
                if (e.kozep) {
                    EXPECT_LE(kozep, 64) << "the picture should cover its middle";
                }
                if (e.sarok_ures) {
                    EXPECT_GE(sarok, 250) << "the corner should let the screen through";
                }
                // Outside the intended extent nothing may show.
                for (int y = 0; y < e.h; ++y) {
                    for (int x = 0; x < e.w; ++x) {
                        if (x >= e.ew || y >= e.eh) {
                            ASSERT_GE(Alfa(k, x, y), 250) << x << "," << y;
                        }
                    }
                }
                break;
            case ADDITIV:
                if (e.kozep) {
                    EXPECT_GE(kozep, 100) << "an added picture should be bright in its middle";
                }
                if (e.sarok_ures) {
                    EXPECT_LE(sarok, 5) << "an added picture should add nothing at its corner";
                }
                break;
            case NINCS: {
                // Drawn without blending and tinted by the bar colour: light pixels.
                long ossz = 0;
                for (int i = 0; i < e.w * e.h; ++i) ossz += k.GetImg()[i * 4 + 1];
                EXPECT_GT(ossz / (e.w * e.h), 70);
                break;
            }
        }
    }
}

// The logos are shown alone on the black screen: each fades to nothing well
// inside its 512 x 512 box, so the box never shows. The message panel covers
// what lies under it out to its rim.
TEST(Adat, LogokSzeleUresAPanelTakar) {
    for (int szam : {5, 6, 7}) {
        SCOPED_TRACE("t" + std::to_string(szam));
        TGAImg k;
        ASSERT_TRUE(Olvas(ADAT + "/" + Nev("textura/t%d.tga", szam), k, true));
        for (int y = 0; y < k.GetHeight(); ++y)
            for (int x = 0; x < k.GetWidth(); ++x)
                if (std::min(std::min(x, y), std::min(k.GetWidth() - 1 - x, k.GetHeight() - 1 - y)) < 16) {
                    // 249 at most on the far corner, which keeps the measured extent whole.
                    ASSERT_GE(Alfa(k, x, y), 249) << x << "," << y;
                }
    }
    TGAImg a;
    ASSERT_TRUE(Olvas(ADAT + "/textura/t29.tga", a, true));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 433; ++x) ASSERT_EQ(Alfa(a, x, y), 0) << x << "," << y;
}

TEST(Adat, KurzorHegyeABalFelsoPixel) {
    TGAImg k;
    ASSERT_TRUE(Olvas(ADAT + "/textura/t26.tga", k, true));
    EXPECT_LE(Alfa(k, 0, 0), 128);
    EXPECT_GE(Alfa(k, 31, 0), 250);
}

// The font: cell row c / 16 counted from the bottom of the picture; the text
// drawing puts the top of a character at t = 1 - row / 16, the bottom edge of its cell.
struct betu_cella {
    const TGAImg& k;
    int kod;
    int cella() const { return k.GetWidth() / 16; }
    // Coverage of the character as it appears on screen: (x, y) from its top-left.
    int Ernyon(int x, int y) const {
        const int c = cella();
        const int oszlop = kod % 16, sor = kod / 16;
        const int px = oszlop * c + x;
        const int also_szel = k.GetHeight() - sor * c;  // picture row where the screen's top edge samples
        const int py = also_szel - 1 - y;
        return Alfa(k, px, py);
    }
    int Osszes() const {
        int s = 0;
        for (int y = 0; y < cella(); ++y)
            for (int x = 0; x < cella(); ++x) s += Ernyon(x, y);
        return s;
    }
};

TEST(Adat, BetukeszletRacsa) {
    TGAImg k;
    ASSERT_TRUE(Olvas(ADAT + "/textura/t8.tga", k, true));
    ASSERT_EQ(k.GetWidth(), k.GetHeight());
    EXPECT_EQ(k.GetWidth() % 16, 0);
    EXPECT_EQ(betu_cella({k, ' '}).Osszes(), 0);
    for (int c = 33; c <= 126; ++c) EXPECT_GT(betu_cella({k, c}).Osszes(), 255 * 8) << "code " << c;
    // Upright on screen: the bar of T at the top, the bar of L at the bottom, the tail of g below the middle.
    auto sor_osszeg = [&](int kod, int y) {
        int s = 0;
        for (int x = 0; x < k.GetWidth() / 16; ++x) s += betu_cella({k, kod}).Ernyon(x, y);
        return s;
    };
    auto legszelesebb = [&](int kod) {
        int legjobb = 0, hol = 0;
        for (int y = 0; y < k.GetWidth() / 16; ++y)
            if (sor_osszeg(kod, y) > legjobb) {
                legjobb = sor_osszeg(kod, y);
                hol = y;
            }
        return hol;
    };
    const int fel = k.GetWidth() / 32;
    EXPECT_LT(legszelesebb('T'), fel);
    EXPECT_GT(legszelesebb('L'), fel);
    EXPECT_GT(legszelesebb('_'), legszelesebb('T'));
    // Left and right are not exchanged: the stem of 'L' is on the left.
    int bal = 0, jobb = 0;
    const int c = k.GetWidth() / 16;
    for (int y = 0; y < c; ++y)
        for (int x = 0; x < c; ++x) (x < c / 2 ? bal : jobb) += betu_cella({k, 'L'}).Ernyon(x, y);
    EXPECT_GT(bal, jobb);
}

// ---- levels ------------------------------------------------------------------

struct palya_forras {
    int r = -1, g = -1, b = -1;
    std::vector<std::string> sorok;
};

// Reads a level source the simple way: key lines, comments, and 24 rows of cells.
palya_forras ForrasOlvas(const std::string& ut) {
    palya_forras p;
    std::istringstream be(Szoveg(ut));
    std::string sor;
    while (std::getline(be, sor)) {
        if (sor.empty() || sor[0] == '#') continue;
        if (sor.rfind("szin ", 0) == 0) {
            std::istringstream(sor.substr(5)) >> p.r >> p.g >> p.b;
        } else if (sor.rfind("nev ", 0) != 0 && sor.rfind("tarolas", 0) != 0) {
            p.sorok.push_back(sor);
        }
    }
    return p;
}

struct cella_szin {
    char jel;
    int r, g, b;
};
const cella_szin CELLAK[] = {{'M', 255, 0, 0}, {'V', 0, 0, 255}, {'S', 255, 255, 0}, {'K', 0, 255, 0}, {'R', 0, 255, 255}};

class Palyak : public ::testing::TestWithParam<bool> {};

TEST_P(Palyak, TerkepekEsKepekParban) {
    const bool multi = GetParam();
    const std::string mappa = multi ? "multi_palya" : "palya";
    const int db = Szamol(mappa + "/p%d.tga");
    EXPECT_GE(db, multi ? 6 : 12);
    EXPECT_EQ(Szamol(mappa + "_kep/p%d.tga"), db);
    std::set<std::vector<int>> arnyalatok;
    std::set<int> tipusok, sorrendek;
    for (int n = 1; n <= db; ++n) {
        SCOPED_TRACE(mappa + " " + std::to_string(n));
        const std::string ut = ADAT + "/" + Nev((mappa + "/p%d.tga").c_str(), n);
        const std::vector<unsigned char> fajl = Bajtok(ut);
        ASSERT_GE(fajl.size(), 18u);
        tipusok.insert(fajl[2]);
        sorrendek.insert(fajl[17] & 0x20);
        TGAImg k;
        ASSERT_TRUE(Olvas(ut, k, false));
        ASSERT_EQ(k.GetWidth(), 32);
        ASSERT_EQ(k.GetHeight(), 25);
        const palya_forras f = ForrasOlvas(FORRAS + "/" + Nev((mappa + "/p%d.txt").c_str(), n));
        ASSERT_EQ(f.sorok.size(), 24u);
        const unsigned char* p = k.GetImg();
        const unsigned char* tint = p + 24 * 32 * 4;
        EXPECT_EQ(tint[0], f.r);
        EXPECT_EQ(tint[1], f.g);
        EXPECT_EQ(tint[2], f.b);
        arnyalatok.insert({tint[0], tint[1], tint[2]});
        int targyak = 0;
        for (int r = 0; r < 25; ++r) {
            for (int c = 0; c < 32; ++c) {
                const unsigned char* q = p + (r * 32 + c) * 4;
                char jel = '.';
                for (const cella_szin& cs : CELLAK)
                    if (q[0] == cs.r && q[1] == cs.g && q[2] == cs.b) jel = cs.jel;
                if (r == 24) {
                    // The tint row holds no object; the tint itself is no cell colour.
                    EXPECT_EQ(jel, '.') << "column " << c;
                    continue;
                }
                ASSERT_EQ(f.sorok[r].size(), 32u);
                EXPECT_EQ(jel, f.sorok[r][c]) << "row " << r << " column " << c;
                if (jel != '.') ++targyak;
            }
        }
        EXPECT_GE(targyak, 1);
        TGAImg kep;
        ASSERT_TRUE(Olvas(ADAT + "/" + Nev((mappa + "_kep/p%d.tga").c_str(), n), kep, true));
        EXPECT_EQ(kep.GetWidth(), 256);
        EXPECT_EQ(kep.GetHeight(), 256);
        // The selector takes every thumbnail's extent from the one-player thumbnail of its
        // index: all frame the same 4:3 miniature.
        EXPECT_EQ(kep.MaszkW(), 256);
        EXPECT_EQ(kep.MaszkH(), 192);
        EXPECT_LE(Alfa(kep, 128, 96), 5);
        EXPECT_LE(Alfa(kep, 255, 191), 249);
    }
    EXPECT_EQ(arnyalatok.size(), static_cast<std::size_t>(db)) << "every level has its own tint";
    EXPECT_EQ(tipusok, (std::set<int>{2, 10}));
    EXPECT_EQ(sorrendek.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EgyEsKetJatekos, Palyak, ::testing::Values(false, true));

// "Options" comes last, below "Quit", with an action of its own: every other
// item keeps its row and its action.
TEST(Adat, MenuFajl) {
    EXPECT_EQ(Szoveg(ADAT + "/menu.txt"),
              "New game\n1\nOne player\n4\nTwo players\n5\n2\nBack to the game\n6\nQuit\n3\nOptions\n7\n");
}


// ---- the pictures together, drawn the way the game draws them ----------------

// A small generator of our own so the scenes are the same every time.
class Keszito : public ::testing::Test {
protected:
    void SetUp() override {
        dir = teszt::UjKonyvtar();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { teszt::KonyvtarTorol(dir); }
    // ikon: also the desktop icons into that folder.
    int Futtat(const std::string& forras, const std::string& ki, const std::string& ikon = "") {
        const std::string parancs = "'" + KESZITO + "' '" + forras + "' '" + ki + "'" +
                                    (ikon.empty() ? "" : " --ikon '" + ikon + "'") + " 2>'" + dir + "/hiba.txt'";
        const int r = std::system(parancs.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    std::string dir;
};

// Every file the build wrote, by its name under the data directory.
std::vector<std::string> Fajlok() {
    std::vector<std::string> ki = {"menu.txt"};
    for (std::size_t i = 0; i < HATAS_DB; ++i) ki.push_back(HatasFajl(static_cast<hatas>(i)));
    for (std::size_t i = 1; i < ZENE_DB; ++i) ki.push_back(ZeneFajl(static_cast<zene>(i)));
    for (int n = 1; n <= TEXTURA_SZAM; ++n) ki.push_back(Nev("textura/t%d.tga", n));
    for (const char* m : {"palya/p%d.tga", "palya_kep/p%d.tga", "multi_palya/p%d.tga", "multi_palya_kep/p%d.tga"})
        for (int n = 1; Letezik(ADAT + "/" + Nev(m, n)); ++n) ki.push_back(Nev(m, n));
    return ki;
}

TEST_F(Keszito, KetFutasUgyanazokatABajtokatIrja) {
    ASSERT_EQ(Futtat(FORRAS, dir + "/a", dir + "/a/ikon"), 0) << Szoveg(dir + "/hiba.txt");
    ASSERT_EQ(Futtat(FORRAS, dir + "/b", dir + "/b/ikon"), 0) << Szoveg(dir + "/hiba.txt");
    std::vector<std::string> fajlok = Fajlok();
    for (const char* m : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        fajlok.push_back(std::string("ikon/") + m + "/apps/zorvanta.png");
    fajlok.push_back("ikon/scalable/apps/zorvanta.svg");
    for (const std::string& f : fajlok) {
        SCOPED_TRACE(f);
        const std::vector<unsigned char> a = Bajtok(dir + "/a/" + f);
        ASSERT_FALSE(a.empty());
        EXPECT_TRUE(a == Bajtok(dir + "/b/" + f));
        // The build's icons lie beside its data.
        const std::string epitett = f.rfind("ikon/", 0) == 0 ? ZV_BUILD_DIR "/" + f : ADAT + "/" + f;
        EXPECT_TRUE(a == Bajtok(epitett));
    }
    EXPECT_FALSE(Letezik(dir + "/a/" + Nev("textura/t%d.tga", TEXTURA_SZAM + 1)));
}

// A broken level source stops the maker with the reason, before anything is written.
TEST_F(Keszito, HibasPalyaForrastElutasit) {
    const std::string ures(32, '.');
    std::string sorok;
    for (int i = 0; i < 24; ++i) sorok += ures + "\n";
    auto cserel = [&](int r, int c, char jel) {
        std::string s = sorok;
        s[r * 33 + c] = jel;
        return s;
    };
    // Swaying planets every fourth cell of five rows (clear of player 1's
    // start): nowhere for a label.
    auto Bolygok = [](std::string s) {
        for (int r : {2, 6, 10, 16, 20})
            for (int c = 2; c < 32; c += 4) s[static_cast<std::size_t>(r * 33 + c)] = 'S';
        return s;
    };
    // Every source but the nameless one is named.
    const std::string n = "nev Test\n";
    struct eset {
        const char* miert;
        std::string szoveg;
        const char* uzenet;
    } esetek[] = {
        {"no tint", n + cserel(5, 5, 'M'), "tint"},
        {"tint that is a cell colour", n + "szin 255 0 0\n" + cserel(5, 5, 'M'), "cell colour"},
        {"short row", n + "szin 1 2 3\n" + sorok.substr(1), "cells"},
        {"unknown cell", n + "szin 1 2 3\n" + cserel(5, 5, 'x'), "unknown cell"},
        {"empty level", n + "szin 1 2 3\n" + sorok, "no object"},
        {"flyer hanging off the top", n + "szin 1 2 3\n" + cserel(0, 9, 'R'), "flyer"},
        {"circling planet leaving the screen", n + "szin 1 2 3\n" + cserel(15, 10, 'K'), "circling"},
        {"meteor on player 1's start", n + "szin 1 2 3\n" + cserel(12, 1, 'M'), "player 1"},
        {"no name", "szin 1 2 3\n" + cserel(5, 5, 'M'), "no name"},
        {"name too long for the thumbnail", "nev " + std::string(40, 'W') + "\nszin 1 2 3\n" + cserel(5, 5, 'M'),
         "too long"},
        {"no place for the name clear of planets", n + "szin 1 2 3\n" + Bolygok(sorok), "no place for the name"},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.miert);
        const std::string forras = dir + "/forras";
        teszt::KonyvtarTorol(forras);
        ASSERT_EQ(std::system(("mkdir -p '" + forras + "/palya' '" + forras + "/multi_palya'").c_str()), 0);
        ASSERT_TRUE(teszt::FajlIr(forras + "/palya/p1.txt", std::vector<std::uint8_t>(e.szoveg.begin(), e.szoveg.end())));
        const std::string jo = n + "szin 1 2 3\n" + cserel(5, 5, 'M');
        ASSERT_TRUE(teszt::FajlIr(forras + "/multi_palya/p1.txt", std::vector<std::uint8_t>(jo.begin(), jo.end())));
        EXPECT_EQ(Futtat(forras, dir + "/ki"), 1);
        EXPECT_NE(Szoveg(dir + "/hiba.txt").find(e.uzenet), std::string::npos) << Szoveg(dir + "/hiba.txt");
        EXPECT_FALSE(Letezik(dir + "/ki/textura/t1.tga"));
    }
}

}  // namespace
