// The delaying proxy the network game is tried through: every byte arrives,
// in order, both ways, not before the delay; a close follows the data.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/foglalat.h"
#include "tamogatas/kesleltet.h"

namespace {

using namespace std::chrono_literals;
using ora = std::chrono::steady_clock;

// Reads from f until n bytes have come or the connection closes (bounded);
// the moment the first byte came.
std::vector<std::uint8_t> Olvas(foglalat f, std::size_t n, ora::time_point& elso, bool& zarva) {
    std::vector<std::uint8_t> ki;
    zarva = false;
    const auto hatar = ora::now() + 60s;
    while (ki.size() < n && !zarva && ora::now() < hatar) {
        std::uint8_t b[4096];
        const long k = SysFogad(f, b, sizeof b);
        if (k < 0) zarva = true;
        if (k > 0) {
            if (ki.empty()) elso = ora::now();
            ki.insert(ki.end(), b, b + k);
        }
        if (k == 0) SysVar(f, 20, false);
    }
    return ki;
}

}  // namespace

TEST(Kesleltet, MindenBajtSorrendbenAKesesUtan) {
    std::string hiba;
    ASSERT_TRUE(SysHaloIndit(hiba)) << hiba;
    const foglalat h = SysHallgat("127.0.0.1", 0, hiba);
    ASSERT_NE(h, nincs_foglalat) << hiba;
    teszt::kesleltet k;
    ASSERT_TRUE(k.Indit(SysHelyiPort(h), 80, 30, 7, hiba)) << hiba;
    const foglalat gep = SysKapcsol("127.0.0.1", k.Port(), 5000, hiba);
    ASSERT_NE(gep, nincs_foglalat) << hiba;
    foglalat cel = nincs_foglalat;
    std::string nev;
    for (const auto hatar = ora::now() + 60s; cel == nincs_foglalat && ora::now() < hatar;) {
        cel = SysElfogad(h, nev);
        if (cel == nincs_foglalat) std::this_thread::sleep_for(2ms);
    }
    ASSERT_NE(cel, nincs_foglalat) << "the proxy never connected to the target";
    // Pieces sent apart, so that each draws its own share of the jitter.
    for (const bool oda : {true, false}) {
        const foglalat be = oda ? gep : cel, ki = oda ? cel : gep;
        std::vector<std::uint8_t> kuldott;
        ora::time_point elso_kuldve{};
        std::thread t([&] {
            for (int i = 0; i < 40; ++i) {
                std::vector<std::uint8_t> d(100);
                for (std::size_t j = 0; j < d.size(); ++j) d[j] = static_cast<std::uint8_t>(i * 7 + j);
                if (i == 0) elso_kuldve = ora::now();
                ASSERT_EQ(SysKuld(be, d.data(), d.size()), 100);
                kuldott.insert(kuldott.end(), d.begin(), d.end());
                std::this_thread::sleep_for(3ms);
            }
        });
        ora::time_point elso{};
        bool zarva = false;
        const auto jott = Olvas(ki, 4000, elso, zarva);
        t.join();
        EXPECT_FALSE(zarva);
        EXPECT_TRUE(jott == kuldott) << (oda ? "to the target" : "back") << ": " << jott.size() << " bytes";
        EXPECT_GE(elso - elso_kuldve, 80ms) << "a byte came before the delay";
    }
    // The machine's close reaches the target once the rest has gone.
    const std::uint8_t utolso[] = {1, 2, 3};
    ASSERT_EQ(SysKuld(gep, utolso, sizeof utolso), 3);
    SysBezar(gep);
    ora::time_point elso{};
    bool zarva = false;
    const auto maradek = Olvas(cel, 4, elso, zarva);
    EXPECT_EQ(maradek, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(zarva) << "the close did not follow the data";
    SysBezar(cel);
    SysBezar(h);
}
