// Particle explosions: birth, the frames to the end, and the random numbers used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/veletlen.h"
#include "effects/robbanas.h"
#include "files.h"

namespace {

// Reaches the particles to set up a case.
template <class R>
struct nyitott : R {
    using R::R;
    // this-> is needed because R is a template parameter: without it the compiler would not look
    // for reszecskek in the base. The reference lets a test overwrite a particle in place.
    reszecske_str& P(int i) { return this->reszecskek[i]; }
};

class Robbanas : public ::testing::Test {
protected:
    // idotartam is a global that some tests change, so it is set again before each one.
    void SetUp() override { idotartam = 0.0117; }  // frame factor 1
};

// The number of Szamol calls until the first that reports finished.
template <class R>
int Frameek(R& r, int legfeljebb) {
    // Counts from 1, so the finishing call is included in the result.
    for (int i = 1; i <= legfeljebb; ++i)
        if (r.Szamol()) return i;
    // An explosion that never ends gives -1 and fails the comparison instead of hanging the test.
    return -1;
}

TEST_F(Robbanas, VegeA34EsA101Framen) {
    robbanas sima(100, 100);
    EXPECT_EQ(Frameek(sima, 1000), 34);
    robbanas_meteor meteor(100, 100);
    EXPECT_EQ(Frameek(meteor, 1000), 101);
}

TEST_F(Robbanas, NullaFrameidoNemMozgatEsNemOregit) {
    nyitott<robbanas> r(50, 60);
    r.P(0).mx = 1;
    r.P(0).my = -2;
    // With every particle at the edge of its life, the result does not depend on which of them
    // Szamol goes by.
    for (int i = 0; i < robbanas::RESZECSKE_DB; ++i) r.P(i).elet = 0;
    idotartam = 0;
    EXPECT_FALSE(r.Szamol());  // life exactly 0 is not below 0
    EXPECT_FLOAT_EQ(r.P(0).x, 50);
    EXPECT_FLOAT_EQ(r.P(0).y, 60);
    EXPECT_FLOAT_EQ(r.P(0).elet, 0);
    idotartam = 0.0117;
    // The ending frame still moves the particle by its full step, 50 + 1 = 51 and 60 - 2 = 58,
    // while its life is held at 0 and does not go negative.
    EXPECT_TRUE(r.Szamol());
    EXPECT_FLOAT_EQ(r.P(0).elet, 0);
    EXPECT_FLOAT_EQ(r.P(0).x, 51);
    EXPECT_FLOAT_EQ(r.P(0).y, 58);
}

TEST_F(Robbanas, ZsugorodasAKuszobig) {
    struct eset {
        const char* nev;
        bool meteor;
        float meret;
        float egy, ketto;  // after one and two frames
    };
    // A frame takes off 0.05 while the size is above a limit. The plain 10 drops to 9.95 and
    // stays, so its limit lies between those two; the meteor's lies between 4.95 and 5. From 79
    // both frames count: 78.95, then 78.9.
    const std::vector<eset> esetek = {
        {"plain at 9 keeps its size", false, 9, 9, 9},
        {"plain at 10 shrinks once", false, 10, 9.95f, 9.95f},
        {"plain at 79 keeps shrinking", false, 79, 78.95f, 78.9f},
        {"plain at 0 stays empty", false, 0, 0, 0},
        {"meteor at 4 keeps its size", true, 4, 4, 4},
        {"meteor at 5 shrinks once", true, 5, 4.95f, 4.95f},
        {"meteor at 9 keeps shrinking", true, 9, 8.95f, 8.9f},
    };
    for (const auto& e : esetek) {
        std::unique_ptr<robbanas> r;
        // P exists only in nyitott, so the address is taken before the object is handed over to
        // the base pointer. r keeps the object, and so p, alive until the end of the pass.
        reszecske_str* p;
        if (e.meteor) {
            auto* m = new nyitott<robbanas_meteor>(0, 0);
            p = &m->P(7);
            r.reset(m);
        } else {
            auto* s = new nyitott<robbanas>(0, 0);
            p = &s->P(7);
            r.reset(s);
        }
        p->meret = e.meret;
        r->Szamol();
        EXPECT_NEAR(p->meret, e.egy, 1e-5) << e.nev;
        r->Szamol();
        EXPECT_NEAR(p->meret, e.ketto, 1e-5) << e.nev;
    }
}

TEST_F(Robbanas, SzinASzuletesitolAVegeig) {
    robbanas r(0, 0);
    const reszecske_str& p = r.Reszecske(0);
    EXPECT_FLOAT_EQ(p.r, 1);
    EXPECT_FLOAT_EQ(p.g, 1);
    EXPECT_FLOAT_EQ(p.b, 0);
    // The _out fields hold the whole change over a life, end colour minus birth colour: red goes
    // from 1 to 0.9, blue from 0 to 0.2.
    EXPECT_FLOAT_EQ(p.r_out, 0.9f - 1.0f);
    EXPECT_FLOAT_EQ(p.g_out, 0.45f - 1.0f);
    EXPECT_FLOAT_EQ(p.b_out, 0.2f);
    // Fifty frames' worth of time would carry the colour far beyond its end values if the step
    // were not limited to the life that was left.
    idotartam = 0.0117 * 50;  // past the end in one frame
    EXPECT_TRUE(r.Szamol());
    EXPECT_FLOAT_EQ(p.elet, 0);
    EXPECT_NEAR(p.r, 0.9f, 1e-6);
    EXPECT_NEAR(p.g, 0.45f, 1e-6);
    EXPECT_NEAR(p.b, 0.2f, 1e-6);
}

TEST_F(Robbanas, VeletlenSzamokSorrendjeEsSzama) {
    struct eset {
        bool meteor;
        int db;
    };
    for (const eset& e : {eset{false, 150}, eset{true, 300}}) {
        for (unsigned mag : {1u, 42u}) {
            VeletlenVet(mag);
            std::vector<int> sor;
            // One number more than the explosion should use: after the same seed, the next draw
            // must be that extra one, which proves that exactly db were taken.
            for (int i = 0; i < e.db + 1; ++i) sor.push_back(Veletlen());
            VeletlenVet(mag);
            std::unique_ptr<robbanas> r;
            if (e.meteor)
                r = std::make_unique<robbanas_meteor>(10, 20);
            else
                r = std::make_unique<robbanas>(10, 20);
            EXPECT_EQ(Veletlen(), sor[e.db]) << (e.meteor ? "meteor " : "plain ") << mag;
            // The last numbers drawn make the particles: meret, mx, my in turn.
            const int elso = e.meteor ? 150 : 0;
            for (int i = 0; i < robbanas::RESZECSKE_DB; ++i) {
                const reszecske_str& p = r->Reszecske(i);
                // Three numbers belong to each particle: particle 2 of a meteor explosion reads
                // sor[156], sor[157] and sor[158].
                const int* v = &sor[elso + 3 * i];
                EXPECT_FLOAT_EQ(p.meret, e.meteor ? v[0] % 10 : v[0] % 80);
                // The speeds are not symmetric about 0: plain ones run from -2 to 1, meteor ones
                // from -3 to 2. A draw of 7 gives 7 % 4 - 2 = 1 or 7 % 6 - 3 = -2.
                EXPECT_FLOAT_EQ(p.mx, e.meteor ? v[1] % 6 - 3 : v[1] % 4 - 2);
                EXPECT_FLOAT_EQ(p.my, e.meteor ? v[2] % 6 - 3 : v[2] % 4 - 2);
                EXPECT_FLOAT_EQ(p.x, 10);
                EXPECT_FLOAT_EQ(p.y, 20);
                EXPECT_FLOAT_EQ(p.elet, 1);
            }
            EXPECT_EQ(r->Tipus(), e.meteor ? 14 : 13);
        }
    }
}

}  // namespace
