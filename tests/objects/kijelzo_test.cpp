// Gauges: the store of life and energy, clamped on the side each change clamps.
#include <gtest/gtest.h>

#include <vector>

#include "objects/kijelzo.h"

namespace {

// Only the percentage varies. It is the last of the eight elements, after x, y, width, height and
// three more.
kijelzo Mero(float szazalek) {
    const float t[8] = {30, 670, 161, 8, 0.9f, 0.2f, 0.2f, szazalek};
    return kijelzo(t);
}

TEST(Kijelzo, ValtozasokEsHatarok) {
    struct eset {
        const char* nev;
        float kezdo;
        bool novel;
        float ertek;
        float vart;
    };
    // An increase is cut off only at 100 and a decrease only at 0: 90 + 25 = 115 becomes 100,
    // while 10 + (-30) stays -20.
    const std::vector<eset> esetek = {
        {"+25 at 90 stops at 100", 90, true, 25, 100},
        {"+10 at 50", 50, true, 10, 60},
        {"+0 at 100", 100, true, 0, 100},
        {"-15 at 10 stops at 0", 10, false, 15, 0},
        {"-0.1 at 0.05 stops at 0", 0.05f, false, 0.1f, 0},
        {"-30 at 40", 40, false, 30, 10},
        {"-100 empties a full gauge", 100, false, 100, 0},
        // Each operation clamps only its own side.
        {"a negative increase is not clamped at 0", 10, true, -30, -20},
        {"a negative decrease is not clamped at 100", 90, false, -30, 120},
    };
    for (const auto& e : esetek) {
        // A fresh gauge for each row, so no result carries over into the next.
        kijelzo k = Mero(e.kezdo);
        if (e.novel)
            k.SzazalekNovel(e.ertek);
        else
            k.SzazalekCsokkent(e.ertek);
        EXPECT_FLOAT_EQ(k.Szazalek(), e.vart) << e.nev;
    }
}

TEST(Kijelzo, EpitesATombbol) {
    // The position, size and percentage all differ, so a constructor that mixed up two of those
    // elements would fail.
    const float t[8] = {201.28f, 293, 32, 5, 0.9f, 0.2f, 0.2f, 37.5f};
    const kiskijelzo k(t);
    EXPECT_FLOAT_EQ(k.X(), 201.28f);
    EXPECT_FLOAT_EQ(k.Y(), 293);
    EXPECT_FLOAT_EQ(k.W(), 32);
    EXPECT_FLOAT_EQ(k.H(), 5);
    EXPECT_FLOAT_EQ(k.Szazalek(), 37.5f);
}

}  // namespace
