// The player's craft: construction, turning, speed, score, and one frame of
// flight with its trail.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files.h"
#include "objects/jatekos.h"

namespace {

class Jatekos : public ::testing::Test {
protected:
    void SetUp() override { idotartam = 0.0117; }  // frame factor 1

    // Player 1 of a round unless a test changes the array. No application and
    // no lists: flight and trail only, the collisions have nothing to meet.
    std::unique_ptr<jatekos> Uj(float x = 20, float y = 400, float sebesseg = 3.0f,
                                float irany = 0) {
        const float t[13] = {x, y, 20, 20, 2, 100, 0, sebesseg, irany, 0.941f, 0.941f, 0.745f, 30};
        return std::make_unique<jatekos>(t);
    }
};

TEST_F(Jatekos, EpitesHaromCsikdarabbalEsKetKijelzovel) {
    const float t[13] = {800, 40, 20, 20, 2, 100, 7.9f, 3.0f, 180, 0.123f, 0.765f, 0.321f, 763};
    const jatekos j(t);
    EXPECT_EQ(j.Pont(), 7);
    EXPECT_FLOAT_EQ(j.Sebesseg(), 3.0f);
    EXPECT_FLOAT_EQ(j.Irany(), 180);
    EXPECT_FLOAT_EQ(j.FordulasSzog(), 5.0f);
    EXPECT_EQ(j.Tipus(), 2);
    EXPECT_EQ(j.Csik().Darab(), 3);

    struct eset {
        const kijelzo* k;
        float y;
    };
    for (const eset& e : {eset{j.EletKijelzo(), 670}, eset{j.EnergiaKijelzo(), 700}}) {
        EXPECT_FLOAT_EQ(e.k->X(), 763);
        EXPECT_FLOAT_EQ(e.k->Y(), e.y);
        EXPECT_FLOAT_EQ(e.k->W(), 161);
        EXPECT_FLOAT_EQ(e.k->H(), 8);
        EXPECT_FLOAT_EQ(e.k->Szazalek(), 100);
    }
}

TEST_F(Jatekos, EgyFrameUtanAPozicioEsNegyCsikdarab) {
    auto j = Uj();
    j->Mozgat();
    EXPECT_FLOAT_EQ(j->X(), 23);
    EXPECT_FLOAT_EQ(j->Y(), 400);
    // Three from construction and the new one; none has faded to 0.1 yet.
    EXPECT_EQ(j->Csik().Darab(), 4);
}

TEST_F(Jatekos, HosszuFrameEltuntetiAzEgeszCsikot) {
    auto j = Uj();
    idotartam = 0.2;
    j->Mozgat();
    // Including the segment made in that very frame.
    EXPECT_EQ(j->Csik().Darab(), 0);
}

TEST_F(Jatekos, ACsikElhalvanyulasaIdotartamotHasznal) {
    // feny -= feny * idotartam * 5: after 0.09 s a segment is at 0.55.
    const float t[9] = {0, 0, 20, 20, 2, 1, 1, 1, 1.0f};
    jatekos_resz r(t);
    idotartam = 0.09;
    r.FenyCsokkent();
    EXPECT_FLOAT_EQ(r.Feny(), 0.55f);
    // Segments at 0.1 or less go: a frame of 0.18 s takes 1.0 to 0.1.
    auto j = Uj();
    idotartam = 0.18;
    j->Mozgat();
    EXPECT_EQ(j->Csik().Darab(), 0);
    idotartam = 0.179;
    j->Mozgat();
    EXPECT_EQ(j->Csik().Darab(), 1);
}

TEST_F(Jatekos, PattanasAJobbSzelen) {
    auto j = Uj(1010, 400, 3.0f, 10);
    j->Mozgat();
    EXPECT_FLOAT_EQ(j->X(), 1004);
    EXPECT_FLOAT_EQ(j->Irany(), 170);
    EXPECT_EQ(j->Csik().Darab(), 4);
}

TEST_F(Jatekos, GyorsitasKettesAlsoHatarral) {
    struct eset {
        float kezdo, ertek, vart;
    };
    const std::vector<eset> esetek = {
        {2.5f, -1, 2.0f}, {3.2f, -1, 2.2f}, {2.0f, 0.01f, 2.01f}, {2.0f, -0.01f, 2.0f},
        {3.0f, 10, 13.0f}, {1.0f, 0.5f, 2.0f}};
    for (const auto& e : esetek) {
        auto j = Uj(20, 400, e.kezdo);
        j->Gyorsit(e.ertek);
        EXPECT_FLOAT_EQ(j->Sebesseg(), e.vart) << e.kezdo << " + " << e.ertek;
    }
}

TEST_F(Jatekos, FordulasIranyaEsSzoge) {
    struct eset {
        const char* nev;
        int irany;
        double szorzo;
        float vart;
    };
    const std::vector<eset> esetek = {
        {"1 turns clockwise", 1, 1, 5},
        {"2 turns anticlockwise", 2, 1, -5},
        {"scaled by the frame factor", 1, 2.5, 12.5f},
        {"0 does nothing", 0, 1, 0},
        {"3 does nothing", 3, 1, 0},
        {"-1 does nothing", -1, 1, 0},
    };
    for (const auto& e : esetek) {
        auto j = Uj();
        idotartam = 0.0117 * e.szorzo;
        j->Fordul(e.irany);
        EXPECT_FLOAT_EQ(j->Irany(), e.vart) << e.nev;
    }
}

TEST_F(Jatekos, NegativFordulasiSzogMegforditjaABalBillentyut) {
    auto j = Uj();
    for (int i = 0; i < 3; ++i) j->FordulasNovel(-2);
    EXPECT_FLOAT_EQ(j->FordulasSzog(), -1);
    j->Fordul(2);  // the left key
    EXPECT_FLOAT_EQ(j->Irany(), 1);  // clockwise
}

TEST_F(Jatekos, PontokTipuskodSzerint) {
    const std::vector<std::pair<int, int>> esetek = {
        {3, 2}, {22, 4}, {23, 5}, {35, 10}, {36, 3}, {9, 0}, {16, 0}, {2, 0}, {0, 0}, {-3, 0}};
    for (const auto& [tipus, pont] : esetek) {
        auto j = Uj();
        j->PontNovel(tipus);
        EXPECT_EQ(j->Pont(), pont) << tipus;
    }
    auto j = Uj();
    for (int t : {3, 3, 35, 36}) j->PontNovel(t);
    EXPECT_EQ(j->Pont(), 17);
}

}  // namespace
