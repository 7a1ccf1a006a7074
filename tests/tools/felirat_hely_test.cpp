// Where the data maker puts a thumbnail's label: the place that covers the
// least, never a planet or a flyer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/adatkeszito/felirat_hely.h"

namespace {

using adat::felirat_doboz;

// 24 empty rows of 32 cells with the given cells set.
std::vector<std::string> Sorok(const std::vector<std::pair<std::pair<int, int>, char>>& cellak) {
    std::vector<std::string> s(24, std::string(32, '.'));
    for (const auto& c : cellak) s[static_cast<std::size_t>(c.first.first)][static_cast<std::size_t>(c.first.second)] = c.second;
    return s;
}

bool Fed(const felirat_doboz& d, const std::vector<std::string>& s, bool multi, bool kemeny) {
    for (const felirat_doboz& a : adat::FeliratAkadalyok(s, multi, kemeny))
        if (d.Metszi(a)) return true;
    return false;
}

TEST(FeliratHely, SohaNemBolygonVagyRepulon) {
    const float W = 140, H = 46;
    struct eset {
        const char* nev;
        std::vector<std::pair<std::pair<int, int>, char>> cellak;
        bool sarok;  // the top-left corner (4, 4) stands
    } esetek[] = {
        {"nothing in the way", {{{20, 20}, 'M'}}, true},
        {"a planet under the corner", {{{5, 16}, 'S'}}, false},
        {"a circling planet there", {{{2, 4}, 'K'}}, false},
        {"a flyer there", {{{3, 10}, 'R'}}, false},
        {"a meteor there", {{{1, 3}, 'M'}}, false},
        {"planets along the whole top", {{{2, 3}, 'S'}, {{2, 12}, 'S'}, {{2, 21}, 'S'}, {{2, 29}, 'S'}}, false},
    };
    for (const eset& e : esetek) {
        for (const bool multi : {false, true}) {
            const auto s = Sorok(e.cellak);
            const felirat_doboz d = adat::FeliratHely(s, multi, W, H, 256, 192);
            EXPECT_FALSE(Fed(d, s, multi, true)) << e.nev;
            EXPECT_FALSE(Fed(d, s, multi, false)) << e.nev;  // there is room clear of the meteor too
            EXPECT_EQ(d.x0 == 4 && d.y0 == 4, e.sarok) << e.nev << ": " << d.x0 << ", " << d.y0;
            EXPECT_EQ(d.x1 - d.x0, W);
            EXPECT_EQ(d.y1 - d.y0, H);
            EXPECT_GE(d.x0, 4);
            EXPECT_GE(d.y0, 4);
            EXPECT_LE(d.x1, 252);
            EXPECT_LE(d.y1, 188);
        }
    }
}

// With no place clear of the meteors, a planet or a flyer is still never covered.
TEST(FeliratHely, AMeteorEngedABolygoNem) {
    std::vector<std::pair<std::pair<int, int>, char>> cellak;
    for (int r = 0; r < 24; r += 2)
        for (int c = 0; c < 32; c += 3) cellak.push_back({{r, c}, 'M'});
    cellak.push_back({{1, 1}, 'S'});
    cellak.push_back({{13, 16}, 'R'});
    const auto s = Sorok(cellak);
    const felirat_doboz d = adat::FeliratHely(s, false, 140, 46, 256, 192);
    EXPECT_FALSE(Fed(d, s, false, true));
    EXPECT_TRUE(Fed(d, s, false, false));
}

}  // namespace
