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

// A folder named outside the ANSI code page (a user called Őrs): a
// settings file the player made read-only there is still seen as such and
// left alone.
TEST(beallitas_windowson, ReadOnlyFileInAFolderOfAnyNameIsKept) {
    const std::string nev = u8"zv_\u0150\u0171_" + std::to_string(GetCurrentProcessId());
    const std::filesystem::path k = std::filesystem::path(testing::TempDir()) / std::filesystem::u8path(nev);
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    const std::string fajl = (k / "zorvanta.conf").u8string();
    std::ofstream(k / "zorvanta.conf", std::ios::binary) << "mute = off\r\n";
    ASSERT_TRUE(SetFileAttributesW((k / "zorvanta.conf").wstring().c_str(), FILE_ATTRIBUTE_READONLY));
    beallitas::valtozas v;
    v.nemitas = true;
    EXPECT_EQ(beallitas::Ment(fajl, v), beallitas::allapot::csak_olvashato);
    std::ifstream f(k / "zorvanta.conf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "mute = off\r\n");
    f.close();
    SetFileAttributesW((k / "zorvanta.conf").wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(k);
}

}  // namespace
