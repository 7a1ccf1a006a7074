// The rules every player of the sound keeps (hang_rend) and the mix's limiter
// (hatarolo).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/veletlen.h"
#include "hang/hang_rend.h"
#include "hang/hatarolo.h"

namespace {

hang_esemeny E(hatas h) { return {h, 512, 1.0f, 1}; }

// How many of one effect, announced every frame, sound at once.
TEST(HangRend, EgyHatasbolLegfeljebbNehanySzolEgyszerre) {
    const struct {
        hatas h;
        int db;
    } esetek[] = {{hatas::repulo_loves, 3}, {hatas::logo, 1}, {hatas::meteor_utes, 4}, {hatas::robbanas, 3}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(HatasNev(e.h));
        hang_rend r;
        for (int v = 0; v < HatasValtozatok(e.h); ++v) r.HosszBeallit(e.h, v, 1.0);
        int szol = 0;
        for (int i = 0; i < 10; ++i) {
            szol += r.Szol(E(e.h)).szol;
            r.Eltelt(0.0117);
        }
        EXPECT_EQ(szol, e.db);
        // Once they are over, it sounds again.
        r.Eltelt(1.0);
        EXPECT_TRUE(r.Szol(E(e.h)).szol);
    }
}

// The takes of a shot: never the same twice running, every one of them in
// use, in the same order on every run whatever the game's generator does.
TEST(HangRend, ALovesValtozataiSajatVeletlenbol) {
    ASSERT_GE(HatasValtozatok(hatas::repulo_loves), 3);
    std::vector<int> elso;
    for (int futas = 0; futas < 2; ++futas) {
        VeletlenVet(static_cast<unsigned>(futas + 1));
        hang_rend r;
        std::vector<int> v;
        std::vector<int> db(static_cast<std::size_t>(HatasValtozatok(hatas::repulo_loves)), 0);
        for (int i = 0; i < 60; ++i) {
            const hang_rend::dontes d = r.Szol(E(hatas::repulo_loves));
            ASSERT_TRUE(d.szol);
            if (!v.empty()) {
                EXPECT_NE(d.valtozat, v.back());
            }
            v.push_back(d.valtozat);
            ++db[static_cast<std::size_t>(d.valtozat)];
            (void)Veletlen();
            r.Eltelt(0.2);
        }
        for (const int n : db) EXPECT_GT(n, 0);
        if (futas == 0)
            elso = v;
        else
            EXPECT_EQ(v, elso);
    }
}

// A result: what sounds fades, the bed dips, the round's effects keep silent
// until the next round starts (or a bed comes back); the menu's are heard.
TEST(HangRend, AzEredmenyutanAKorHatasaiElhallgatnak) {
    hang_rend r;
    r.HosszBeallit(hatas::repulo_loves, 0, 0.1);
    r.HosszBeallit(hatas::meteor_utes, 0, 0.5);
    EXPECT_TRUE(r.Szol(E(hatas::meteor_utes)).szol);
    r.Eltelt(0.05);
    const hang_rend::dontes v = r.Szol(E(hatas::vesztes));
    EXPECT_TRUE(v.szol);
    EXPECT_TRUE(v.elhalkit);
    EXPECT_TRUE(v.behuz);
    EXPECT_LT(r.Behuzas(), 1.0 + 1e-9);
    r.Eltelt(0.2);
    EXPECT_NEAR(r.Behuzas(), std::pow(10.0, hang_rend::BEHUZAS_DB / 20), 1e-9);
    EXPECT_FALSE(r.Szol(E(hatas::repulo_loves)).szol);
    EXPECT_FALSE(r.Szol(E(hatas::energia)).szol);
    EXPECT_TRUE(r.Szol(E(hatas::menu_klikk)).szol);
    r.Eltelt(3.0);
    EXPECT_DOUBLE_EQ(r.Behuzas(), 1.0);
    r.Zene(zene::kor);  // R: the next round's start window
    EXPECT_TRUE(r.Szol(E(hatas::repulo_loves)).szol);
    // Nothing in flight: nothing to fade.
    r.Eltelt(3.0);
    EXPECT_FALSE(r.Szol(E(hatas::gyozelem)).elhalkit);
    EXPECT_TRUE(r.Szol(E(hatas::kezdes)).szol);
    EXPECT_TRUE(r.Szol(E(hatas::repulo_loves)).szol);
}

// Muted, nothing is in flight: the logo after an unmute is heard.
TEST(HangRend, NemitvaSemmiSincsUton) {
    hang_rend r;
    r.HosszBeallit(hatas::logo, 0, 2.0);
    EXPECT_TRUE(r.Szol(E(hatas::logo), false).szol);
    r.Eltelt(0.05);
    EXPECT_TRUE(r.Szol(E(hatas::logo)).szol);
    r.Eltelt(0.05);
    EXPECT_FALSE(r.Szol(E(hatas::logo)).szol);
}

std::vector<double> Szinusz(double szint, std::size_t n) {
    std::vector<double> v(2 * n);
    for (std::size_t i = 0; i < n; ++i) v[2 * i] = v[2 * i + 1] = szint * std::sin(0.05 * static_cast<double>(i));
    return v;
}

// Under the ceiling only the gain and the delay; over it never past the
// ceiling, and back to unity a while after.
TEST(Hatarolo, APlafonAlattCsakKesleltEsEroditFelette) {
    const std::size_t n = 44100;
    const std::size_t D = hatarolo::ELORELATAS - 1;
    {
        hatarolo h(44100, 6.0);
        std::vector<double> v = Szinusz(0.1, n);
        const std::vector<double> be = v;
        h.Feldolgoz(v.data(), n);
        for (std::size_t i = D; i < n; ++i) ASSERT_NEAR(v[2 * i], be[2 * (i - D)] * std::pow(10.0, 0.3), 1e-9) << i;
        EXPECT_DOUBLE_EQ(h.LegkisebbErosites(), 1.0);
    }
    {
        hatarolo h(44100, 0.0);
        std::vector<double> v = Szinusz(0.3, n);
        for (std::size_t i = n / 4; i < n / 4 + 2205; ++i) v[2 * i] = v[2 * i + 1] = 2.0 * std::sin(0.05 * i);
        h.Feldolgoz(v.data(), n);
        double csucs = 0;
        for (std::size_t i = 0; i < n; ++i) csucs = std::max(csucs, std::fabs(v[2 * i]));
        EXPECT_LE(csucs, hatarolo::PLAFON + 1e-12);
        EXPECT_LT(h.LegkisebbErosites(), 0.5);
        // Back to unity within a few tenths of a second.
        EXPECT_NEAR(v[2 * (n - 100)], 0.3 * std::sin(0.05 * static_cast<double>(n - 100 - D)), 1e-3);
    }
}

}  // namespace
