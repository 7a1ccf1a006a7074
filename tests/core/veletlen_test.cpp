#include <gtest/gtest.h>

#include <cstdlib>

#include "core/veletlen.h"

// The game's generator draws what the GNU C library's rand does after the same
// seed (the numbers are glibc's) on every system, so that a replay seeds every
// build into one game.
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
        VeletlenVet(e.mag);
        for (int v : e.elso) EXPECT_EQ(Veletlen(), v);
    }
}

#ifdef __GLIBC__
// Far along the sequence too, against the C library itself.
TEST(Veletlen, AGlibcRandjavalEgyezik) {
    for (unsigned mag : {1u, 7u, 1000000000u, 123456789u}) {
        SCOPED_TRACE(mag);
        VeletlenVet(mag);
        std::srand(mag);
        for (int i = 0; i < 100000; ++i) ASSERT_EQ(Veletlen(), std::rand()) << i;
    }
}
#endif

// The state is a value: a copy goes on with the same numbers.
TEST(Veletlen, AzAllapotMasolhato) {
    VeletlenVet(99);
    for (int i = 0; i < 50; ++i) (void)Veletlen();
    const veletlen_allapot mentett = VeletlenAllapot();
    int utana[10];
    for (int& v : utana) v = Veletlen();
    VeletlenVet(5);
    VeletlenAllapot() = mentett;
    for (int v : utana) EXPECT_EQ(Veletlen(), v);
}
