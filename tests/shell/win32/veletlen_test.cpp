#include <gtest/gtest.h>

#include <cstdlib>

// rand on Windows draws what the GNU C library's does after the same seed (the
// numbers are glibc's), so that a replay seeds both builds into one game.
TEST(Veletlen, AGnuSorozatotAdja) {
    struct eset {
        unsigned mag;
        int elso[3];
    } esetek[] = {
        {1, {1804289383, 846930886, 1681692777}},
        {0, {1804289383, 846930886, 1681692777}},  // 0 counts as 1
        {42, {71876166, 708592740, 1483128881}},
        {1000000000u, {1168042403, 1559023623, 1421787817}},  // the scripts' clock
        {4294967295u, {254925627, 1205188300, 366127624}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.mag);
        std::srand(e.mag);
        for (int v : e.elso) EXPECT_EQ(std::rand(), v);
    }
}
