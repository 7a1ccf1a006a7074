#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/megjelenites.h"
#include "tamogatas/gl_kornyezet.h"
#include "tamogatas/tga_iro.h"

namespace {

// A 64 x 64 picture whose red and green say which texel it is (column x 4,
// row x 4); alpha 255 (empty) except at the given content pixels.
teszt::tga_kep Racs(std::vector<std::pair<int, int>> tartalom) {
    teszt::tga_kep k = teszt::Egyszinu(64, 64, 0, 0, 0, 255);
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c) {
            k.pixel[(r * 64 + c) * 4] = static_cast<std::uint8_t>(c * 4);
            k.pixel[(r * 64 + c) * 4 + 1] = static_cast<std::uint8_t>(r * 4);
        }
    for (auto [c, r] : tartalom) k.pixel[(r * 64 + c) * 4 + 3] = 0;
    return k;
}

void Legkozelebbi() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The font: 16 x 16 cells of 16 texels. Red is the character code of the
// cell (cell rows counted from the bottom of the stored picture), green and
// blue the texel's column and row inside its cell, times 16.
GLuint Betukeszlet() {
    std::vector<std::uint8_t> p(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* t = &p[(y * 256 + x) * 4];
            t[0] = static_cast<std::uint8_t>(x / 16 + 16 * (15 - y / 16));
            t[1] = static_cast<std::uint8_t>(x % 16 * 16);
            t[2] = static_cast<std::uint8_t>(y % 16 * 16);
            t[3] = 255;
        }
    const GLuint id = teszt::Textura(256, 256, p);
    Legkozelebbi();
    return id;
}

class IdeiglenesKonyvtar : public testing::Test {
protected:
    void SetUp() override {
        dir = teszt::UjKonyvtar();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        TexturaFelszabadit();
        teszt::KonyvtarTorol(dir);
    }
    std::string dir;
};

}  // namespace

using Teglalap = IdeiglenesKonyvtar;

// The texture coordinates the quad used, read off the far corner of a
// 256 x 256 quad drawn with the grid texture.
TEST_F(Teglalap, KiterjedesAMaszkbol) {
    GL_KORNYEZET_KELL();
    const std::string ut = dir + "/racs.tga", ut2 = dir + "/kis.tga";
    ASSERT_TRUE(teszt::FajlIr(ut, teszt::TgaBajtok(Racs({{47, 31}}), false)));
    ASSERT_TRUE(teszt::FajlIr(ut2, teszt::TgaBajtok(Racs({{15, 7}}))));
    textura = new TGAImg[2];
    textura_db = 2;
    ASSERT_EQ(textura[0].Load(ut.c_str()), TGAImg::OK);
    ASSERT_EQ(textura[0].MaszkW(), 48);
    ASSERT_EQ(textura[0].MaszkH(), 32);
    EXPECT_EQ(textura[1].Load((dir + "/nincs.tga").c_str()), TGAImg::NINCS_FAJL);
    p_textura = new TGAImg[1];
    p_textura_db = 1;
    ASSERT_EQ(p_textura[0].Load(ut2.c_str()), TGAImg::OK);

    struct eset {
        const char* nev;
        int tipus, tex_tipus;
        int oszlop, sor;  // the texel at the far corner
    };
    const std::vector<eset> esetek = {
        {"48 x 32 a 64 x 64-bol", 0, 0, 47, 31},
        {"-1: egesz textura", -1, 0, 63, 63},
        {"-1 kiskepnel is", -1, 1, 63, 63},
        {"kiskep maszkja", 0, 1, 15, 7},
        {"be nem toltott kep: egesz", 1, 0, 63, 63},
        {"kiskep a tombon tul: egesz", 1, 1, 63, 63},
        {"textura a tombon tul: egesz", 2, 0, 63, 63},
        {"negativ index: egesz", -2, 0, 63, 63},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        teszt::GlAlapallapot();
        glBindTexture(GL_TEXTURE_2D, textura[0].GetID());
        Legkozelebbi();
        teglalap(100, 50, 256, 256, e.tipus, e.tex_tipus);
        const auto bal_felso = teszt::Pixel(100, 50);
        EXPECT_EQ(bal_felso[0], 0);
        EXPECT_EQ(bal_felso[1], 0);
        const auto jobb_also = teszt::Pixel(355, 305);
        EXPECT_EQ(jobb_also[0], e.oszlop * 4);
        EXPECT_EQ(jobb_also[1], e.sor * 4);
        // Upright: the first decoded row is at the top, column 0 at the left.
        EXPECT_EQ(teszt::Pixel(100, 305)[0], 0);
        EXPECT_EQ(teszt::Pixel(100, 305)[1], e.sor * 4);
        EXPECT_EQ(teszt::Pixel(356, 306)[0], 0);  // outside the quad
    }
}

namespace {

// The codes that landed in consecutive cells, read at one point of each cell
// that no neighbour covers; 0 where nothing was drawn.
std::vector<int> Cellak(int x, int y, int lepes, int db, int dx, int dy) {
    std::vector<int> kodok;
    for (int i = 0; i < db; ++i) {
        const auto p = teszt::Pixel(x + i * lepes + dx, y + dy);
        kodok.push_back(p[0] | p[1] | p[2] ? p[0] : -1);
    }
    return kodok;
}

}  // namespace

TEST(SzovegKiir, CellakEsUtolsoKarakter) {
    GL_KORNYEZET_KELL();
    const GLuint font = Betukeszlet();
    struct eset {
        const char* nev;
        const char* szoveg;
        std::vector<int> vart;  // -1: nothing drawn
    };
    const std::vector<eset> esetek = {
        {"harom karakter, ketto latszik", "AB?", {65, 66, -1, -1}},
        {"szelso kodok", "\x01\xFF\x80\x10z", {1, 255, 128, 16, -1}},
        {"egy karakter", "A", {-1, -1}},
        {"ures", "", {-1}},
        {"null", nullptr, {-1}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        teszt::GlAlapallapot();
        glBindTexture(GL_TEXTURE_2D, font);
        szoveg_kiir(e.szoveg, 100, 200, 16, 16, 16);
        EXPECT_EQ(Cellak(100, 200, 16, static_cast<int>(e.vart.size()), 8, 8), e.vart);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        GLint forras = 0, cel = 0;
        glGetIntegerv(GL_BLEND_SRC, &forras);
        glGetIntegerv(GL_BLEND_DST, &cel);
        EXPECT_EQ(forras, GL_SRC_ALPHA);
        EXPECT_EQ(cel, GL_ONE);
    }

    // Inside one cell: the top of the drawn character shows the bottom of its
    // cell in the stored picture; left and right stay.
    teszt::GlAlapallapot();
    glBindTexture(GL_TEXTURE_2D, font);
    szoveg_kiir("A ", 100, 200, 16, 16, 16);
    EXPECT_EQ(teszt::Pixel(100, 200)[1], 0);
    EXPECT_EQ(teszt::Pixel(115, 200)[1], 240);
    EXPECT_EQ(teszt::Pixel(100, 200)[2], 240);
    EXPECT_EQ(teszt::Pixel(100, 215)[2], 0);
    // Additive: a second pass adds onto the first.
    szoveg_kiir("\x10 ", 100, 200, 16, 16, 16);
    EXPECT_EQ(teszt::Pixel(108, 208)[0], 65 + 16);

    // An advance below the width makes neighbours overlap, which ertek_kiir relies on.
    teszt::GlAlapallapot();
    glBindTexture(GL_TEXTURE_2D, font);
    szoveg_kiir("\x01\x02 ", 100, 200, 10, 16, 16);
    EXPECT_EQ(teszt::Pixel(105, 208)[0], 1);
    EXPECT_EQ(teszt::Pixel(113, 208)[0], 3);
    EXPECT_EQ(teszt::Pixel(120, 208)[0], 2);
    glDeleteTextures(1, &font);
}

TEST(ErtekKiir, CimkeEsEgeszResz) {
    GL_KORNYEZET_KELL();
    const GLuint font = Betukeszlet();
    struct eset {
        const char* cimke;
        double szam;
        std::vector<int> vart;
    };
    const std::vector<eset> esetek = {
        {"E:", 12.9, {'E', ':', '1', '2', -1}},
        {"E:", -3.7, {'E', ':', '-', '3', -1}},
        {"E:", -0.5, {'E', ':', '0', -1}},
        {"", 7.0, {'7', -1}},
        {"E", 1e300, {'E', '2', '1', '4', '7', '4', '8', '3', '6', '4', '7', -1}},
        {"E", std::nan(""), {'E', '0', -1}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(std::string(e.cimke) + " " + std::to_string(e.szam));
        teszt::GlAlapallapot();
        glBindTexture(GL_TEXTURE_2D, font);
        ertek_kiir(e.cimke, e.szam, 100, 300);
        // Advance 14, cells of 20: x + 10 of each cell is its own.
        EXPECT_EQ(Cellak(100, 300, 14, static_cast<int>(e.vart.size()), 10, 10), e.vart);
        EXPECT_EQ(teszt::Pixel(100, 319)[0] ? 1 : 0, e.vart[0] > 0 ? 1 : 0);  // 20 high
        EXPECT_EQ(teszt::Pixel(100, 320)[0], 0);
    }

    // A label longer than the buffer is cut, the number and its space still fit:
    // 97 label characters, then the digit at index 97.
    teszt::GlAlapallapot();
    glBindTexture(GL_TEXTURE_2D, font);
    const std::string hosszu(150, 'A');
    ertek_kiir(hosszu.c_str(), 7, -14 * 95, 300);
    EXPECT_EQ(Cellak(0, 300, 14, 4, 10, 10), (std::vector<int>{'A', 'A', '7', -1}));
    glDeleteTextures(1, &font);
}

namespace {

// Runs the loader with the working directory set to dir, and back.
void BetoltItt(const std::string& dir) {
    char regi[PATH_MAX];
    ASSERT_NE(getcwd(regi, sizeof regi), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    TexturaBetolt();
    ASSERT_EQ(chdir(regi), 0);
}

}  // namespace

using TexturaKeszlet = IdeiglenesKonyvtar;

TEST_F(TexturaKeszlet, SzamlalasAzElsoHezagig) {
    GL_KORNYEZET_KELL();
    for (const char* alk : {"/textura", "/palya_kep", "/multi_palya_kep"})
        ASSERT_EQ(mkdir((dir + alk).c_str(), 0755), 0);
    const auto jo = teszt::TgaBajtok(Racs({{3, 2}}));
    for (int n : {1, 2, 3, 4, 5, 7}) ASSERT_TRUE(teszt::FajlIr(dir + "/textura/t" + std::to_string(n) + ".tga", jo));
    ASSERT_TRUE(teszt::FajlIr(dir + "/palya_kep/p1.tga", jo));
    ASSERT_TRUE(teszt::FajlIr(dir + "/palya_kep/p2.tga", {0, 0, 3, 0, 0}));  // opens, does not decode
    ASSERT_TRUE(teszt::FajlIr(dir + "/palya_kep/p3.tga", jo));
    ASSERT_TRUE(teszt::FajlIr(dir + "/multi_palya_kep/p2.tga", jo));  // no 1: an empty set

    for (int kor = 0; kor < 2; ++kor) {  // a second load replaces the first
        SCOPED_TRACE(kor);
        testing::internal::CaptureStderr();
        BetoltItt(dir);
        // One line for each picture that draws without its texture; the
        // thumbnail sets have no fixed size, so only a broken file is named.
        const std::string hibak = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(hibak.begin(), hibak.end(), '\n'), 2) << hibak;
        EXPECT_NE(hibak.find("zorvanta: palya_kep/p2.tga cannot be decoded"), std::string::npos) << hibak;
        EXPECT_NE(hibak.find("zorvanta: textura/t6.tga is missing"), std::string::npos) << hibak;
        ASSERT_EQ(textura_db, 5);
        for (int i = 0; i < textura_db; ++i) {
            EXPECT_NE(textura[i].GetID(), 0u);
            EXPECT_EQ(textura[i].MaszkW(), 4);
            EXPECT_EQ(textura[i].MaszkH(), 3);
        }
        ASSERT_EQ(p_textura_db, 3);
        EXPECT_NE(p_textura[0].GetID(), 0u);
        EXPECT_EQ(p_textura[1].GetID(), 0u);
        EXPECT_EQ(p_textura[1].GetImg(), nullptr);
        EXPECT_NE(p_textura[2].GetID(), 0u);
        EXPECT_EQ(pm_textura_db, 0);
        EXPECT_EQ(pm_textura, nullptr);
    }

    const GLuint id = textura[0].GetID();
    ASSERT_TRUE(glIsTexture(id));
    TexturaFelszabadit();
    EXPECT_FALSE(glIsTexture(id));
    EXPECT_EQ(textura, nullptr);
    EXPECT_EQ(textura_db, 0);
    EXPECT_EQ(p_textura, nullptr);
    EXPECT_EQ(p_textura_db, 0);

    // Nothing there at all: three empty sets.
    testing::internal::CaptureStderr();
    BetoltItt(dir + "/textura");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zorvanta: textura/t1.tga is missing; it and those numbered after it are not loaded\n");
    EXPECT_EQ(textura_db, 0);
    EXPECT_EQ(p_textura_db, 0);
    EXPECT_EQ(pm_textura_db, 0);
}
