// The settings file on Windows (run under Wine): a path of backslashes whose
// folders are made at the first write, an existing file replaced, and the
// line ends of a file edited in Notepad kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/beallitasok.h"

namespace {

std::string Szoveg(const std::string& ut) {
    std::ifstream f(ut, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(beallitas_windowson, FoldersMadeFileReplacedLineEndsKept) {
    const std::filesystem::path k =
        std::filesystem::path(testing::TempDir()) / ("zv_beallitas_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    const std::string fajl = beallitas::FajlHelyeWindows(k.string() + "\\Roaming");
    ASSERT_EQ(fajl, k.string() + "\\Roaming\\zorvanta\\zorvanta.conf");

    beallitas::valtozas v;
    v.megjelenes = beallitas::kepernyo::foablak;
    ASSERT_EQ(beallitas::Ment(fajl, v), beallitas::allapot::rendben);
    beallitas::ertekek e;
    std::vector<std::string> u;
    ASSERT_EQ(beallitas::Betolt(fajl, e, u), beallitas::allapot::rendben);
    EXPECT_TRUE(u.empty());
    EXPECT_EQ(e.megjelenes, beallitas::kepernyo::foablak);

    std::ofstream(fajl, std::ios::binary) << "# mine\r\nmute = off\r\nplayer1.left = J\r\n";
    v = {};
    v.nemitas = true;
    ASSERT_EQ(beallitas::Ment(fajl, v), beallitas::allapot::rendben);  // over an existing file
    EXPECT_EQ(Szoveg(fajl), "# mine\r\nmute = on\r\nplayer1.left = J\r\n");
    ASSERT_EQ(beallitas::Betolt(fajl, e, u), beallitas::allapot::rendben);
    EXPECT_TRUE(u.empty());
    EXPECT_EQ(e.billentyuk[muvelet::j1_bal], 'J');
    for (const auto& f : std::filesystem::directory_iterator(k / "Roaming" / "zorvanta"))
        EXPECT_EQ(f.path().filename().string().find(".tmp."), std::string::npos) << f.path();
    std::filesystem::remove_all(k);
}

}  // namespace
