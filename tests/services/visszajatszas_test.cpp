/*
 * Tests how VisszajatszasOpcio reads the replay options from argv, one call per option. The caller
 * owns the index; the function moves it over an argument it consumes, reports through sajat
 * whether the word was its own, and fills the settings or an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/visszajatszas.h"

namespace {

// argv as the command line gives it, words kept alive by the vector.
struct parancssor {
    // argv points into the strings of szavak, so it is filled after the move. A copied object
    // would still point at the strings of the first one. No null pointer ends argv, so the count
    // must be passed along correctly.
    explicit parancssor(std::vector<std::string> s) : szavak(std::move(s)) {
        for (auto& sz : szavak) argv.push_back(sz.data());
    }
    std::vector<std::string> szavak;
    std::vector<char*> argv;
};

}  // namespace

TEST(Visszajatszas, Opciok) {
    struct eset {
        std::vector<std::string> szavak;
        bool jo;
        const char* hiba_resz;
    } esetek[] = {
        {{"zv", "--play", "a.zvs", "--record", "r.zvs", "--trace", "t.txt", "--shot", "5:k.png",
          "--shot", "7:/tmp/x:y.png"},
         true, ""},
        {{"zv", "--timedemo", "d.zvs"}, true, ""},
        {{"zv", "--play"}, false, "--play needs an argument"},
        {{"zv", "--record", ""}, false, "--record needs an argument"},
        {{"zv", "--shot", "5"}, false, "--shot needs N:FILE"},
        {{"zv", "--shot", "-1:k.png"}, false, "--shot needs N:FILE"},
        {{"zv", "--shot", "2x:k.png"}, false, "--shot needs N:FILE"},
        {{"zv", "--play", "a", "--play", "b"}, false, "only one"},
    };
    for (const auto& e : esetek) {
        parancssor p(e.szavak);
        visszajatszas_beallitas v;
        std::string hiba;
        bool jo = true;
        // The call leaves i on the last word it used, and ++i steps to the next option; otherwise
        // a file name would be read as an option.
        for (int i = 1; i < static_cast<int>(p.argv.size()) && jo; ++i) {
            bool sajat = false;
            jo = VisszajatszasOpcio(static_cast<int>(p.argv.size()), p.argv.data(), i, v, sajat,
                                    hiba);
            if (jo) {
                EXPECT_TRUE(sajat) << p.szavak[i];
            }
        }
        EXPECT_EQ(jo, e.jo) << e.szavak[1];
        if (!e.jo) {
            EXPECT_NE(hiba.find(e.hiba_resz), std::string::npos) << hiba;
        }
    }
    parancssor p({"zv", "--play", "a.zvs", "--shot", "5:k.png", "--shot", "7:/tmp/x:y.png",
                  "--timedemo"});
    visszajatszas_beallitas v;
    std::string hiba;
    bool sajat = false;
    int i = 1;
    ASSERT_TRUE(VisszajatszasOpcio(8, p.argv.data(), i, v, sajat, hiba));
    EXPECT_EQ(i, 2);
    EXPECT_STREQ(v.jatszas, "a.zvs");
    EXPECT_FALSE(v.idomeres);
    // Two --shot pairs: i goes 3 to 4, then 5 to 6, and stops at 7 before --timedemo, which has no
    // argument. The file name keeps its second colon because the split is at the first.
    for (i = 3; i < 7; ++i) ASSERT_TRUE(VisszajatszasOpcio(8, p.argv.data(), i, v, sajat, hiba));
    ASSERT_EQ(v.kepek.size(), 2u);
    EXPECT_EQ(v.kepek[1].first, 7);
    EXPECT_EQ(v.kepek[1].second, "/tmp/x:y.png");
    // Not ours: left to the shell's own reading.
    parancssor q({"zv", "--window"});
    i = 1;
    // sajat is still true from the calls above, so the check below proves that the function clears
    // it for a foreign word.
    EXPECT_TRUE(VisszajatszasOpcio(2, q.argv.data(), i, v, sajat, hiba));
    EXPECT_FALSE(sajat);
    EXPECT_EQ(i, 1);
}
