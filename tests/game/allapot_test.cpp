// The game's state as a value: saved, restored into the same or a fresh
// application, the game goes on as if it had never stopped; bytes that are no
// whole state are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/allapot_folyam.h"
#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "game/jatek.h"
#include "render/megjelenites.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

class Allapot : public testing::Test {
protected:
    void SetUp() override {
        teszt::KorKezd(9000, 5);
        // Flyers (they turn at random and fire), both planets, meteors both ways.
        teszt::tga_kep k = teszt::UresPalya();
        for (int i = 0; i < 4; ++i) teszt::Kepont(k, 4 + 6 * i, 3, 0, 255, 255);
        for (int i = 0; i < 3; ++i) teszt::Kepont(k, 6 + 8 * i, 18, 255, 255, 0);
        for (int i = 0; i < 3; ++i) teszt::Kepont(k, 3 + 9 * i, 21, 0, 255, 0);
        for (int i = 0; i < 10; ++i) teszt::Kepont(k, 2 + 3 * i, 8 + i % 5, i % 2 ? 255 : 0, 0, i % 2 ? 0 : 255);
        ASSERT_TRUE(teszt::PalyaIr(1, k));
        ASSERT_TRUE(teszt::PalyaIr(1, k, true));
        teszt::TexturakBetolt(teszt::Egyszinu(16, 16, 255, 255, 255, 0));
        JatekLetrehoz();
    }
    void TearDown() override {
        JatekTorol();
        TexturaFelszabadit();
        BemenetTorol();
        teszt::OraKi();
    }

    // Frames with keys that change as the generator of the test says (its
    // own, so the game's draws stay the game's).
    void Kockak(int n, unsigned& mag, std::vector<std::uint64_t>* hashek = nullptr) {
        const int gombok[] = {BILL_BAL, BILL_JOBB, BILL_A, BILL_D, BILL_ENTER, BILL_P};
        for (int i = 0; i < n; ++i) {
            mag = mag * 1103515245u + 12345u;
            const int g = gombok[(mag >> 16) % 6];
            // P and Enter a press at a time; the steering keys held for a while.
            if (g == BILL_P || g == BILL_ENTER)
                keys[g] = !keys[g] && (mag >> 8) % 7 == 0;
            else if ((mag >> 8) % 5 == 0)
                keys[g] = !keys[g];
            if (i % 97 == 50) teszt::OraLeptet(1);
            JatekKepkocka();
            if (hashek) hashek->push_back(JatekAllapotHash());
        }
    }
    void Kor(bool ketten) {
        alk->MenuBe(false);
        alk->PalyaValaszto(false);
        alk->MultiplayerBe(ketten);
        alk->UjJatek(1);
        for (int i = 0; i < 3 && alk->Start(); ++i) alk->logok();
    }

    teszt::munka_konyvtar mk{"allapot"};
};

TEST_F(Allapot, VisszatoltveUgyanugyFolytatodik) {
    for (const bool ketten : {false, true}) {
        SCOPED_TRACE(ketten ? "two players" : "one player");
        JatekTorol();
        JatekLetrehoz();
        unsigned mag = 77;
        keys[BILL_ENTER] = true;
        Kockak(3, mag);  // past the logos
        Kor(ketten);
        Kockak(400, mag);
        const std::vector<std::uint8_t> mentett = JatekAllapotMent();
        const unsigned mag_mentett = mag;
        // The calendar clock is the run's input, as the keys to come are.
        const std::time_t ora = naptar_ora();
        std::vector<std::uint64_t> eredeti;
        Kockak(300, mag, &eredeti);

        // Into the same application, and into a fresh one.
        for (const bool uj : {false, true}) {
            SCOPED_TRACE(uj ? "a fresh application" : "the same application");
            if (uj) {
                JatekTorol();
                JatekLetrehoz();
                VeletlenVet(12345);
            }
            std::string hiba;
            ASSERT_TRUE(JatekAllapotBetolt(mentett, hiba)) << hiba;
            EXPECT_EQ(JatekAllapotMent(), mentett);
            mag = mag_mentett;
            teszt::OraAllit(ora);
            std::vector<std::uint64_t> ujra;
            Kockak(300, mag, &ujra);
            ASSERT_EQ(ujra.size(), eredeti.size());
            for (std::size_t i = 0; i < ujra.size(); ++i) ASSERT_EQ(ujra[i], eredeti[i]) << "frame " << i;
        }
        // The round was a busy one: the test shows nothing otherwise.
        EXPECT_GT(mentett.size(), 40000u);
        // The hash is of the very bytes saved.
        const std::vector<std::uint8_t> most = JatekAllapotMent();
        EXPECT_EQ(JatekAllapotHash(), BajtHash(most.data(), most.size()));
    }
}

TEST_F(Allapot, CsonkaVagyIdegenBajtokatNemFogadEl) {
    unsigned mag = 3;
    keys[BILL_ENTER] = true;
    Kockak(3, mag);
    Kor(true);
    Kockak(200, mag);
    const std::vector<std::uint8_t> jo = JatekAllapotMent();
    std::string hiba;
    struct eset {
        const char* nev;
        std::vector<std::uint8_t> b;
    };
    std::vector<eset> esetek = {{"empty", {}}, {"another mark", jo}, {"a byte more", jo}};
    esetek[1].b[0] ^= 1;
    esetek[2].b.push_back(0);
    for (std::size_t n : {std::size_t{3}, std::size_t{64}, jo.size() / 3, jo.size() / 2, jo.size() - 1})
        esetek.push_back({"cut short", std::vector<std::uint8_t>(jo.begin(), jo.begin() + static_cast<long>(n))});
    // A count far beyond any list: the completed levels', after the flags and the logo.
    constexpr std::size_t szamlalo = 4 + 11 + 12 + 24;
    ASSERT_GT(jo.size(), szamlalo + 4);
    eset nagy{"a count beyond its bound", jo};
    for (std::size_t i = szamlalo; i < szamlalo + 4; ++i) nagy.b.at(i) = 0xFF;
    esetek.push_back(nagy);
    for (const eset& e : esetek) {
        hiba.clear();
        EXPECT_FALSE(JatekAllapotBetolt(e.b, hiba)) << e.nev << " " << e.b.size();
        EXPECT_FALSE(hiba.empty()) << e.nev;
    }
    // The good one still restores, whatever the broken ones left.
    ASSERT_TRUE(JatekAllapotBetolt(jo, hiba)) << hiba;
    EXPECT_EQ(JatekAllapotMent(), jo);
}

}  // namespace
