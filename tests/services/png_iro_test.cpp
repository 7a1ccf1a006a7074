#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "services/png_iro.h"
#include "tamogatas/tga_iro.h"

namespace {

// A picture in which every byte tells where it is.
std::vector<unsigned char> Minta(int w, int h) {
    std::vector<unsigned char> k(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = static_cast<unsigned char>(i * 7 + i / 251);
    return k;
}

}  // namespace

// libpng reads back what our writer stored, top row first, whichever way the
// rows were given. The sizes reach the edges of the 65535-byte stored blocks:
// 1456 x 15 fills one exactly, 1456 x 30 two.
TEST(PngIro, LibpngUgyanaztOlvassaVissza) {
    struct eset {
        int w, h;
        bool lentrol;
    } esetek[] = {{1, 1, false}, {3, 2, true}, {1456, 15, false}, {1456, 30, true},
                  {200, 120, true}, {1024, 768, true}};
    const std::string dir = teszt::UjKonyvtar();
    for (const eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h));
        const std::vector<unsigned char> kep = Minta(e.w, e.h);
        const std::string nev = dir + "/k.png";
        std::string hiba;
        ASSERT_TRUE(PngIr(nev.c_str(), e.w, e.h, kep.data(), e.lentrol, hiba)) << hiba;

        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&png, nev.c_str())) << png.message;
        ASSERT_EQ(png.width, static_cast<unsigned>(e.w));
        ASSERT_EQ(png.height, static_cast<unsigned>(e.h));
        png.format = PNG_FORMAT_RGB;
        std::vector<unsigned char> olvasott(PNG_IMAGE_SIZE(png));
        ASSERT_TRUE(png_image_finish_read(&png, nullptr, olvasott.data(), 0, nullptr))
            << png.message;
        const std::size_t sor = static_cast<std::size_t>(e.w) * 3;
        for (int y = 0; y < e.h; ++y) {
            const int forras = e.lentrol ? e.h - 1 - y : y;
            ASSERT_EQ(0, std::memcmp(olvasott.data() + sor * y, kep.data() + sor * forras, sor))
                << "row " << y;
        }
    }
    teszt::KonyvtarTorol(dir);
}

// A file that cannot be made is reported with its name.
TEST(PngIro, IrhatatlanFajlHibaANevevel) {
    const unsigned char kep[3] = {1, 2, 3};
    const std::string dir = teszt::UjKonyvtar();
    const std::string nev = dir + "/nincs/k.png";
    std::string hiba;
    EXPECT_FALSE(PngIr(nev.c_str(), 1, 1, kep, false, hiba));
    EXPECT_NE(hiba.find(nev), std::string::npos) << hiba;
    teszt::KonyvtarTorol(dir);
}
