#include <gtest/gtest.h>

#include <ctime>

#include "core/idozito.h"
#include "core/naptar.h"

namespace {

std::time_t ora = 0;
std::time_t TesztOra() { return ora; }

// The timer on a clock the test sets by hand.
class Idozito : public testing::Test {
protected:
    void SetUp() override {
        ora = 1'700'000'000;
        NaptarBeallit(TesztOra);
    }
    void TearDown() override { NaptarBeallit(nullptr); }
};

}  // namespace

TEST_F(Idozito, ElsoSzamolasNullaUtanaAzElteltIdo) {
    idozito t;
    EXPECT_EQ(t.ElteltIdo(), 0);
    ora += 50;  // the start is the first IdoSzamol, not the construction
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), 0);
    ora += 3;
    EXPECT_EQ(t.ElteltIdo(), 0);  // never reads the clock itself
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), 3);
    ora += 1;
    t.IdoSzamol();
    EXPECT_GT(t.ElteltIdo(), 3);
}

TEST_F(Idozito, RegiErtekAKovetkezoSzamolasig) {
    idozito t;
    t.IdoSzamol();
    ora += 2;
    t.IdoSzamol();
    ora += 100;
    EXPECT_EQ(t.ElteltIdo(), 2);
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), 102);
}

TEST_F(Idozito, NullazasUjraindit) {
    idozito t;
    t.IdoSzamol();
    ora += 7;
    t.IdoSzamol();
    t.IdoNullaz();
    EXPECT_EQ(t.ElteltIdo(), 0);
    ora += 5;
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), 0);
    ora += 4;
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), 4);
}

TEST_F(Idozito, VisszaallitottOraNegativ) {
    idozito t;
    t.IdoSzamol();
    ora -= 5;
    t.IdoSzamol();
    EXPECT_EQ(t.ElteltIdo(), -5);
}

TEST_F(Idozito, IdoBeallitAMezoket) {
    idozito t;
    t.IdoBeallit(ora - 10, ora - 40, 30);
    EXPECT_EQ(t.ElteltIdo(), 30);
    t.IdoSzamol();  // already running: measured from the stored start
    EXPECT_EQ(t.ElteltIdo(), 40);
}
