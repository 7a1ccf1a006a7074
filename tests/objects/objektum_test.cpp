// The base classes: collision tests, type codes, and the shared movement rules.
#include <gtest/gtest.h>

#include <vector>

#include "files.h"
#include "objects/objektum.h"

namespace {

// Top left corner, width and height, in the order the objektum constructor takes them.
struct doboz {
    float x, y, w, h;
};

objektum Obj(doboz d) {
    const float t[4] = {d.x, d.y, d.w, d.h};
    return objektum(t);
}

class Objektum : public ::testing::Test {
protected:
    // Runs before each test, so a test that changes idotartam, even to 0, can't affect the next
    // one.
    void SetUp() override { idotartam = 0.0117; }  // frame factor 1
};

struct utkozes_eset {
    const char* nev;
    doboz a, b;
    bool utkozik;
};

// Edges that merely meet don't collide: a box at 0 with width 10 ends at 10, where the other
// begins, but moving that one to 9.999 is enough. The touching cases along x and y are tried with
// the boxes in both orders, since each order exercises the opposite comparison.
TEST_F(Objektum, DobozokAtfedeseCsakValodiMetszesnel) {
    const std::vector<utkozes_eset> esetek = {
        {"B touches A's right edge", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {"B a hair left of the touch", {0, 0, 10, 10}, {9.999f, 0, 10, 10}, true},
        {"A touches B's right edge", {10, 0, 10, 10}, {0, 0, 10, 10}, false},
        {"B touches A's bottom edge", {0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {"A touches B's bottom edge", {0, 10, 10, 10}, {0, 0, 10, 10}, false},
        {"B moved left, vertical ranges overlap", {0, 0, 10, 10}, {9, 9, 10, 10}, true},
        {"B moved left, vertically apart", {0, 0, 10, 10}, {9, 10, 10, 10}, false},
        {"B inside A", {0, 0, 100, 100}, {40, 40, 5, 5}, true},
        {"same box", {3, 4, 5, 6}, {3, 4, 5, 6}, true},
        {"corners touch", {0, 0, 10, 10}, {10, 10, 10, 10}, false},
    };
    for (const auto& e : esetek) {
        const objektum a = Obj(e.a), b = Obj(e.b);
        EXPECT_EQ(a.ObjUtkozik(&b), e.utkozik) << e.nev;
    }
}

// The radii are half the widths: 20 / 2 + 64 / 2 = 42, and the distance must be strictly below
// that. With half heights the sum would be 10 + 22.5 = 32.5, and the case 41.99 along y would
// miss.
TEST_F(Objektum, KorTesztJatekosEsRepuloKozott) {
    // A 20 x 20 player against a 64 x 45 flyer: the radii add up to 42, and the
    // flyer's (x, y) is its centre.
    struct eset {
        const char* nev;
        float dx, dy;  // player's centre minus the flyer's (x, y)
        bool utkozik;
    };
    const std::vector<eset> esetek = {
        {"distance exactly 42 along x", 42, 0, false},
        {"just under 42 along x", 41.99f, 0, true},
        {"exactly 42 along y: heights do not count", 0, -42, false},
        {"just under 42 along y", 0, 41.99f, true},
        {"diagonal, 42.43 away", 30, 30, false},
        {"diagonal, 41.01 away", -29, 29, true},
        {"on top of each other", 0, 0, true},
    };
    for (const auto& e : esetek) {
        const float fx = 500, fy = 400;
        // Here (x, y) is the top left corner, so half the size, 10, is taken off the wanted
        // centre. The flyer below gets no such shift, which means the two objects can't swap roles
        // in the call.
        const objektum jatekos = Obj({fx + e.dx - 10, fy + e.dy - 10, 20, 20});
        const objektum repulo = Obj({fx, fy, 64, 45});
        EXPECT_EQ(jatekos.ObjUtkozik2(&repulo), e.utkozik) << e.nev;
    }
}

// The code is cut towards zero, not rounded or floored: 22.9 gives 22, and -1.7 gives -1 where
// flooring would give -2. Element 4 of the array is the type and element 5 the direction.
TEST_F(Objektum, TipuskodCsonkolassal) {
    const std::vector<std::pair<float, int>> esetek = {
        {22.9f, 22}, {-0.5f, 0}, {3.0f, 3}, {35.999f, 35}, {-1.7f, -1}};
    for (const auto& [elem, tipus] : esetek) {
        const float t[6] = {0, 0, 1, 1, elem, 45};
        const terep o(t);
        EXPECT_EQ(o.Tipus(), tipus) << elem;
        EXPECT_EQ(o.Irany(), 45);
        EXPECT_EQ(o.Sebesseg(), 1.0f);
    }
}

// Position, angle and size going in, then the position and angle expected back; shared by the two
// bounce tests.
struct pattan_eset {
    const char* nev;
    float x, y, a, w, h;
    float vx, vy, va;
};

// Pattan puts the object back on the limit and mirrors its angle: 180 - a at the sides, -a at the
// top and bottom. The limits allow for the size: 1024 - 20 = 1004 and 768 - 32 = 736. The x side
// is handled first and ends the step, so in the corner y stays -1; the angle 180 + 135 = 315 is
// not brought back under 180.
TEST_F(Objektum, PattanasAKepernyoSzelein) {
    const std::vector<pattan_eset> esetek = {
        {"left edge, 170", -1, 300, 170, 32, 32, 0, 300, 10},
        {"top edge, -80", 300, -2, -80, 32, 32, 300, 0, 80},
        {"bottom edge, 90", 100, 737, 90, 32, 32, 100, 736, -90},
        {"right edge, 10", 1012.95f, 400, 10, 20, 20, 1004, 400, 170},
        {"exactly at the right limit stays", 1004, 400, 10, 20, 20, 1004, 400, 10},
        {"corner: only the x side this frame", -1, -1, -135, 20, 20, 0, -1, 315},
        {"inside: nothing", 500, 300, 33, 20, 20, 500, 300, 33},
    };
    for (const auto& e : esetek) {
        float x = e.x, y = e.y, a = e.a;
        mozgas::Pattan(x, y, a, e.w, e.h);
        EXPECT_FLOAT_EQ(x, e.vx) << e.nev;
        EXPECT_FLOAT_EQ(y, e.vy) << e.nev;
        EXPECT_FLOAT_EQ(a, e.va) << e.nev;
    }
}

// The same rules with the walls passed in. An object 25 wide stops at 897 - 25 = 872 and one 25
// high at 662 - 25 = 637. From the origin only x is corrected, to 458, and y stays 0 for this
// call.
TEST_F(Objektum, PattanasDobozban) {
    // The menu's backdrop box: 458..897 x 254..662.
    const std::vector<pattan_eset> esetek = {
        {"left wall", 457, 400, 170, 25, 25, 458, 400, 10},
        {"right wall", 873, 400, 0, 25, 25, 872, 400, 180},
        {"top wall", 600, 253, -90, 25, 25, 600, 254, 90},
        {"bottom wall", 600, 638, 90, 25, 25, 600, 637, -90},
        {"screen origin is outside the box", 0, 0, 0, 25, 25, 458, 0, 180},
    };
    for (const auto& e : esetek) {
        float x = e.x, y = e.y, a = e.a;
        mozgas::PattanDobozban(x, y, a, e.w, e.h, 458, 254, 897, 662);
        EXPECT_FLOAT_EQ(x, e.vx) << e.nev;
        EXPECT_FLOAT_EQ(y, e.vy) << e.nev;
        EXPECT_FLOAT_EQ(a, e.va) << e.nev;
    }
}

// An object wraps only once it is wholly outside: at x = -64 a 64 wide one stays, at -65 it goes
// to 1024. On the other side it reappears at minus its own width or height, just out of view. As
// with bouncing, one call handles one axis, x first.
TEST_F(Objektum, AtfordulasAKepernyoSzelein) {
    struct eset {
        const char* nev;
        float x, y, w, h;
        float vx, vy;
    };
    const std::vector<eset> esetek = {
        {"64 wide at -65", -65, 300, 64, 45, 1024, 300},
        {"64 wide at -64 stays", -64, 300, 64, 45, -64, 300},
        {"past the right edge", 1025, 300, 64, 45, -64, 300},
        {"exactly 1024 stays", 1024, 300, 64, 45, 1024, 300},
        {"32 wide past the right edge", 1024.5f, 300, 32, 32, -32, 300},
        {"above the top", 300, -46, 64, 45, 300, 768},
        {"below the bottom", 300, 769, 64, 45, 300, -45},
        {"corner: only the x side", -65, 769, 64, 45, 1024, 769},
    };
    for (const auto& e : esetek) {
        float x = e.x, y = e.y;
        mozgas::Korbe(x, y, e.w, e.h);
        EXPECT_FLOAT_EQ(x, e.vx) << e.nev;
        EXPECT_FLOAT_EQ(y, e.vy) << e.nev;
    }
}

TEST_F(Objektum, LepesekAFrameSzorzovalAranyosak) {
    float x = 100, y = 100;
    idotartam = 0.0117 * 2;
    // Twice the reference frame time doubles the step: 3 * 2 = 6. Angle 90 points down the screen,
    // so y grows to 106.
    mozgas::Elore(x, y, 90, 3);
    // The cosine of 90 degrees isn't exactly 0 in floating point, hence the tolerance.
    EXPECT_NEAR(x, 100, 1e-4);
    EXPECT_FLOAT_EQ(y, 106);
    mozgas::Hatra(x, y, 0, 3);
    EXPECT_FLOAT_EQ(x, 94);
    EXPECT_FLOAT_EQ(y, 106);
    // A frame of no length moves nothing, however high the speed.
    idotartam = 0;
    mozgas::Elore(x, y, 45, 1000);
    EXPECT_FLOAT_EQ(x, 94);
    EXPECT_FLOAT_EQ(y, 106);
}

// With speed 1 and frame factor 1 a moving object goes 1 unit, and then its type's edge rule
// applies. The meteor reaches 737 and is put back to 736 with its angle turned; the projectile
// reaches -1.5 and returns to 0.
TEST_F(Objektum, MozgasTipuskodSzerint) {
    struct eset {
        const char* nev;
        float t[6];
        float vx, vy, va;
    };
    const std::vector<eset> esetek = {
        // A meteor moving down at the bottom comes back up.
        {"meteor at the bottom", {100, 736, 32, 32, 3, 90}, 100, 736, -90},
        {"projectile bounces too", {-0.5f, 300, 25, 25, 36, 180}, 0, 300, 0},
        {"item moves straight", {100, 100, 30, 30, 9, 0}, 101, 100, 0},
        // The circling planet turns first and has no edge rule.
        {"circling planet at the right edge", {1023.5f, 300, 32, 32, 23, -0.3f}, 1024.5f, 300, 0},
        {"menu panel does not move", {458, 254, 439, 408, 25, 0}, 458, 254, 0},
        {"no type does not move", {10, 10, 5, 5, 0, 0}, 10, 10, 0},
    };
    for (const auto& e : esetek) {
        terep o(e.t);
        o.Mozgat();
        // The tolerance is tight enough to show the planet's order of steps: had it moved before
        // turning from -0.3 to 0, y would be about 0.005 short of 300.
        EXPECT_NEAR(o.X(), e.vx, 1e-4) << e.nev;
        EXPECT_NEAR(o.Y(), e.vy, 1e-4) << e.nev;
        EXPECT_NEAR(o.Irany(), e.va, 1e-4) << e.nev;
    }
}

}  // namespace
