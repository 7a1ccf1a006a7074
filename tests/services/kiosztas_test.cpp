// Key names and the key layout: every key the shell delivers has a name that
// reads back as its code, and a layout turns physical keys into the codes the
// game reads, so that a recording holds the game's keys whatever the layout.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/billentyu_nevek.h"
#include "services/kiosztas.h"

namespace {

std::string Kis(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(BillentyuNevek, MindenKodOdaVissza) {
    std::set<std::string> latott;
    int db = 0;
    for (int vk = 0; vk < 300; ++vk) {
        const char* n = BillentyuNev(vk);
        if (!n) continue;
        ++db;
        EXPECT_TRUE(latott.insert(Kis(n)).second) << n << " names two keys";
        EXPECT_EQ(BillentyuKod(n), vk) << n;
        EXPECT_EQ(BillentyuKod(Kis(n)), vk) << n;
        std::string nagy = n;
        for (char& c : nagy) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(BillentyuKod(nagy), vk) << n;
    }
    EXPECT_EQ(db, 26 + 10 + 12 + 10 + 25);
    struct eset {
        const char* nev;
        int vk;
    } esetek[] = {
        {"Left", 37},  {"a", 65},      {"Enter", 13},  {"return", 13}, {"Space", 32},   {"F5", 116},
        {"esc", 27},   {"PgDn", 34},   {"del", 46},    {"Numpad7", 103}, {"0", 48},     {"f12", 123},
        {"", 0},       {"Lft", 0},     {"F13", 0},     {"Numpad10", 0}, {"Left ", 0},  {"AA", 0},
        {"none", 0},   {"NumpadEnter", 0},
    };
    for (const auto& e : esetek) EXPECT_EQ(BillentyuKod(e.nev), e.vk) << "'" << e.nev << "'";
    EXPECT_EQ(BillentyuNev(0), nullptr);
    EXPECT_EQ(BillentyuNev(256), nullptr);
    EXPECT_EQ(BillentyuNev(-1), nullptr);
}

TEST(Kiosztas, AlapKiosztasMindenKodotValtozatlanulAd) {
    const atkodolo a(AlapKiosztas());
    for (int vk = 1; vk < 256; ++vk) EXPECT_EQ(a(vk), vk);
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(256), 0);
    EXPECT_EQ(a(-3), 0);
    const int jatek[] = {37, 39, 65, 68, 13, 27, 82, 38, 40};
    for (int m = 0; m < MUVELET_DB; ++m) EXPECT_EQ(JatekKod(static_cast<muvelet>(m)), jatek[m]);
}

struct atkodolas {
    const char* nev;
    std::vector<std::pair<muvelet, int>> kotes;  // over the default layout
    std::vector<std::pair<int, int>> vart;       // physical -> game
};

TEST(Kiosztas, AthelyezettKulcsokEsUtkozes) {
    const atkodolas esetek[] = {
        // The old key no longer turns; keys nobody uses pass unchanged.
        {"player 1 on J and L",
         {{muvelet::j1_bal, 'J'}, {muvelet::j1_jobb, 'L'}},
         {{'J', 37}, {'L', 39}, {37, 0}, {39, 0}, {65, 65}, {'K', 'K'}, {13, 13}}},
        {"the players change hands",
         {{muvelet::j1_bal, 'A'}, {muvelet::j1_jobb, 'D'}, {muvelet::j2_bal, 37}, {muvelet::j2_jobb, 39}},
         {{'A', 37}, {'D', 39}, {37, 65}, {39, 68}}},
        {"Enter and Escape swapped",
         {{muvelet::belep, 27}, {muvelet::vissza, 13}},
         {{27, 13}, {13, 27}}},
        {"no key for R, up on W",
         {{muvelet::ujra, 0}, {muvelet::fel, 'W'}},
         {{'R', 0}, {'W', 38}, {38, 0}, {40, 40}}},
        // Two things on one key, which the settings never make: the first has it.
        {"a clash",
         {{muvelet::j1_bal, 'Q'}, {muvelet::j2_bal, 'Q'}},
         {{'Q', 37}, {37, 0}, {65, 0}}},
    };
    for (const auto& e : esetek) {
        kiosztas k = AlapKiosztas();
        for (const auto& b : e.kotes) k[b.first] = b.second;
        const atkodolo a(k);
        for (const auto& v : e.vart) EXPECT_EQ(a(v.first), v.second) << e.nev << ": key " << v.first;
        // Every code the game reads comes from at most one physical key.
        for (int m = 0; m < MUVELET_DB; ++m) {
            int db = 0;
            for (int vk = 1; vk < 256; ++vk) db += a(vk) == JatekKod(static_cast<muvelet>(m));
            EXPECT_LE(db, 1) << e.nev << ": thing " << m;
        }
    }
}

TEST(Kiosztas, AJatekNezeteAzAlapigBeallitva) {
    EXPECT_TRUE(AktKiosztas() == AlapKiosztas());
    kiosztas k = AlapKiosztas();
    k[muvelet::belep] = 32;
    AktKiosztasBeallit(k);
    EXPECT_EQ(AktKiosztas()[muvelet::belep], 32);
    AktKiosztasBeallit(AlapKiosztas());
}

}  // namespace
