/*
 * Compares the trace line NyomSzoveg builds from a nyom_allapot with complete expected strings.
 * Alap supplies a small start-up state; the test copies and alters it for a running game and for a
 * missing cursor, so both present and absent values are covered.
 */
#include <gtest/gtest.h>

#include "services/nyomkovetes.h"

namespace {

nyom_allapot Alap() {
    nyom_allapot n{};
    n.pass = 1;
    n.kepernyo = "logo";
    n.logo = 1;
    n.ablak = "none";
    n.mod = 1;
    n.van_kurzor = true;
    n.kx = 412;
    n.ky = 384;
    return n;
}

}  // namespace

TEST(Nyomkovetes, SorFormatuma) {
    struct eset {
        const char* nev;
        nyom_allapot n;
        const char* vart;
    };
    nyom_allapot jatek = Alap();
    jatek.pass = 1234;
    jatek.kepernyo = "game";
    jatek.logo = 4;
    jatek.ablak = "match";
    jatek.mod = 2;
    jatek.palya = 3;
    jatek.kx = 0.004;
    jatek.ky = 767.996;
    jatek.vilag = 17;
    jatek.targy = 2;
    jatek.hatter = 120;
    jatek.robbanas = 1;
    jatek.teljesitett = 5;
    // The values sit near rounding edges: 100.125 is an exact binary tie and prints as 100.12,
    // 359.999 carries to 360.00, and 49.995 gives 49.99. Where the leading flag stays false, as in
    // Alap, the player prints as a lone dash.
    jatek.j1 = {true, 100.125, 200.5, 359.999, 3.5, 90, 0, 12};
    jatek.j2 = {true, -1.004, 0, -45.25, 2, 0, 49.995, 0};
    nyom_allapot nincs_kurzor = Alap();
    nincs_kurzor.van_kurzor = false;
    const eset esetek[] = {
        {"logo", Alap(),
         "pass=1 screen=logo logo=1 window=none mode=1 level=0 cursor=412.00,384.00 world=0 "
         "items=0 background=0 explosions=0 completed=0 p1=- p2=-"},
        {"game", jatek,
         "pass=1234 screen=game logo=4 window=match mode=2 level=3 cursor=0.00,768.00 world=17 "
         "items=2 background=120 explosions=1 completed=5 p1=100.12,200.50,360.00,3.50,90.00,"
         "0.00,12 p2=-1.00,0.00,-45.25,2.00,0.00,49.99,0"},
        {"no cursor", nincs_kurzor,
         "pass=1 screen=logo logo=1 window=none mode=1 level=0 cursor=- world=0 items=0 "
         "background=0 explosions=0 completed=0 p1=- p2=-"},
    };
    for (const auto& e : esetek) EXPECT_EQ(NyomSzoveg(e.n), e.vart) << e.nev;
}
