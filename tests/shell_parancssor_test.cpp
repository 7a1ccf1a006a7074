/*
 * Checks the command-line reader by running it on word lists as a program start would pass them,
 * first on accepted lines and the fields they fill, then on refused ones and the reason each
 * gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/parancssor.h"

namespace {

// The program name goes in before the pointers are taken, since a later insertion could move the
// strings. The count leaves out the closing null, so an empty list gives 1.
bool Olvas(std::vector<std::string> szavak, inditas& b, std::string& hiba) {
    szavak.insert(szavak.begin(), "zorvanta");
    std::vector<char*> argv;
    for (std::string& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    return ParancssorOlvas(static_cast<int>(szavak.size()), argv.data(), b, hiba);
}

TEST(Parancssor, ElfogadottOpciok) {
    inditas b;
    std::string hiba;
    ASSERT_TRUE(Olvas({}, b, hiba));
    EXPECT_FALSE(b.ablakban);
    EXPECT_FALSE(b.vsync);
    EXPECT_EQ(b.adat, nullptr);
    EXPECT_EQ(b.kepkockak, 0);
    ASSERT_TRUE(Olvas({"--window", "--vsync", "--data", "d/x", "--frames", "5"}, b, hiba)) << hiba;
    EXPECT_TRUE(b.ablakban);
    EXPECT_TRUE(b.vsync);
    EXPECT_STREQ(b.adat, "d/x");
    EXPECT_EQ(b.kepkockak, 5);
    ASSERT_TRUE(Olvas({"--help"}, b, hiba));
    EXPECT_TRUE(b.sugo);
}

TEST(Parancssor, HibasParancssorEgySorosIndoklassal) {
    const struct {
        std::vector<std::string> szavak;
        const char* resz;  // part of the reason
    } esetek[] = {
        {{"--windowed"}, "unknown option '--windowed'"},
        {{"window"}, "unknown option 'window'"},
        {{"--data"}, "--data needs an argument"},
        {{"--data", ""}, "--data needs a directory"},
        {{"--window", "--frames"}, "--frames needs an argument"},
        {{"--frames", "0"}, "positive whole number"},
        {{"--frames", "-3"}, "positive whole number"},
        {{"--frames", "5x"}, "positive whole number"},
        {{"--frames", ""}, "positive whole number"},
        {{"--frames", "99999999999999999999"}, "positive whole number"},
    };
    // Each row starts from fresh settings and needs only part of the reason to match. The
    // twenty-digit frame count is above 2^64, about 1.8e19, so it covers overflow rather than bad
    // syntax.
    for (const auto& e : esetek) {
        inditas b;
        std::string hiba;
        EXPECT_FALSE(Olvas(e.szavak, b, hiba)) << e.resz;
        EXPECT_NE(hiba.find(e.resz), std::string::npos) << hiba;
        EXPECT_EQ(hiba.find('\n'), std::string::npos) << hiba;
    }
}

}  // namespace
