// The texture sets as the data folder holds them, before anything is drawn.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "render/megjelenites.h"
#include "tamogatas/kor_tamogatas.h"
#include "tamogatas/tga_iro.h"

namespace {

struct keszlet_takarito {
    ~keszlet_takarito() { TexturaFelszabadit(); }
};

}  // namespace

// A level whose thumbnail is missing hides it and those after it from the
// selector: that is said, as a gap in the textures is. A FIFO in the set is
// counted (never opened, so nothing waits) and said when it is read.
TEST(Texturak, HianyzoBelyegkepNevezett) {
    teszt::munka_konyvtar mk{"belyegkep"};
    keszlet_takarito t;
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(teszt::PalyaIr(n, teszt::UresPalya()));
    std::filesystem::create_directories("palya_kep");
    ASSERT_TRUE(teszt::FajlIr("palya_kep/p1.tga", teszt::TgaBajtok(teszt::Egyszinu(4, 4, 1, 2, 3))));
    testing::internal::CaptureStderr();
    TexturaElokeszit();
    std::string hiba = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p_textura_db, 1);
    EXPECT_NE(hiba.find("palya_kep/p2.tga is missing"), std::string::npos) << hiba;

    ASSERT_EQ(mkfifo("palya_kep/p2.tga", 0600), 0);
    ASSERT_TRUE(teszt::FajlIr("palya_kep/p3.tga", teszt::TgaBajtok(teszt::Egyszinu(4, 4, 1, 2, 3))));
    testing::internal::CaptureStderr();
    TexturaElokeszit();
    hiba = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p_textura_db, 3);
    EXPECT_EQ(hiba.find("palya_kep/"), std::string::npos) << hiba;
    testing::internal::CaptureStderr();
    TexturaKell(p_textura, 1);
    hiba = testing::internal::GetCapturedStderr();
    EXPECT_NE(hiba.find("palya_kep/p2.tga cannot be read"), std::string::npos) << hiba;
}
