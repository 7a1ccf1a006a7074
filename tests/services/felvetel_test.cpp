/*
 * Records passes with felvevo and checks the script it writes, by playing it back or by reading
 * its text. A recording is opened with a start clock, takes one Pass per frame with clock, frame
 * time and an optional message, and reports its outcome at Lezar. SkriptBeolvas then turns the
 * file into commands for skript_forras, where PassKezd must come before the values of each pass
 * are read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "services/felvetel.h"
#include "services/skript.h"

namespace {

using U = skript_uzenet;

// The process number in the name keeps test processes running at the same time off each other's
// files.
std::string Fajl(const char* nev) {
    return testing::TempDir() + "/zv_felvetel_" + std::to_string(::getpid()) + "_" + nev;
}

struct pass_adat {
    std::time_t ido;
    double dt;
    // When false, u is not handed to the recorder and playback must give no message.
    bool van;
    U u;
};

}  // namespace

// A recorded session played back gives every pass the same clock, the same
// frame time to the last bit, and the same message; the start-up clock too.
TEST(Felvetel, LejatszvaUgyanaztAdja) {
    const std::string nev = Fajl("kor.zvs");
    std::vector<pass_adat> eredeti;
    // Irregular frame times, the clock jumping (also backwards) and a pass
    // that straddles a second boundary late.
    double dt = 0.0031;
    std::time_t ido = 1700000000;
    for (int i = 0; i < 600; ++i) {
        dt = dt * 1.37 + 0.000123456789;
        if (dt > 0.09) dt -= 0.0871234;
        if (i % 97 == 0) ++ido;
        if (i == 300) ido -= 5;
        pass_adat p{ido, dt, i % 3 == 0, U{U::mozgas, 0, i % 11 - 5, -(i % 7)}};
        // Multiples of 6 are also multiples of 3, so these key messages fall on passes that have a
        // message.
        if (i % 6 == 0) p.u = U{U::gomb_le, i % 256, 0, 0};
        if (i == 599) p.u = U{U::bezar, 0, 0, 0};
        eredeti.push_back(p);
    }
    {
        felvevo f;
        std::string hiba;
        ASSERT_TRUE(f.Megnyit(nev.c_str(), 1699999990, hiba)) << hiba;
        for (const auto& p : eredeti) f.Pass(p.ido, p.dt, p.van ? &p.u : nullptr);
        ASSERT_TRUE(f.Lezar(hiba)) << hiba;
    }
    std::vector<skript_parancs> parancsok;
    std::string hiba;
    ASSERT_TRUE(SkriptBeolvas(nev.c_str(), parancsok, hiba)) << hiba;
    skript_forras s(parancsok);
    // Before the first PassKezd the clock is the one given to Megnyit.
    EXPECT_EQ(s.Ido(), 1699999990);
    for (std::size_t i = 0; i < eredeti.size(); ++i) {
        ASSERT_TRUE(s.PassKezd()) << i;
        EXPECT_EQ(s.Ido(), eredeti[i].ido) << i;
        const double olvasott = s.Idotartam();
        // Compares the bytes, so a decimal form that loses the last bit of the double fails.
        EXPECT_EQ(std::memcmp(&eredeti[i].dt, &olvasott, sizeof(double)), 0) << i;
        U u{};
        ASSERT_EQ(s.UzenetKivesz(u), eredeti[i].van) << i;
        if (eredeti[i].van) {
            EXPECT_TRUE(u == eredeti[i].u) << i;
        }
    }
    EXPECT_FALSE(s.PassKezd());
    std::remove(nev.c_str());
}

// Clock lines appear only where a replay would otherwise read another second.
TEST(Felvetel, OraSorCsakHaAMasodpercValtozik) {
    const std::string nev = Fajl("ora.zvs");
    {
        felvevo f;
        std::string hiba;
        ASSERT_TRUE(f.Megnyit(nev.c_str(), 100, hiba));
        f.Pass(100, 0.5, nullptr);
        f.Pass(100, 0.25, nullptr);
        // The first two frame times add up to 0.75, so a replay would still read 100 and a clock
        // line is needed. The sum restarts there, which is why the next two passes need none.
        f.Pass(101, 0.5, nullptr);  // 100 + floor(0.75) would be 100
        f.Pass(101, 0.5, nullptr);  // 101 + floor(0.5)
        f.Pass(102, 0.5, nullptr);  // 101 + floor(1.0) = 102 already
        ASSERT_TRUE(f.Lezar(hiba));
    }
    std::ifstream be(nev);
    std::stringstream ss;
    ss << be.rdbuf();
    EXPECT_EQ(ss.str(),
              "# recorded by zorvanta --record\n"
              "clock 100\n"
              "dt 0.5\nwait 1\n"
              "dt 0.25\nwait 1\n"
              "dt 0.5\nclock 101\nwait 1\n"
              "dt 0.5\nwait 1\n"
              "dt 0.5\nwait 1\n");
    std::remove(nev.c_str());
}

TEST(Felvetel, IrhatatlanFajlHiba) {
    felvevo f;
    std::string hiba;
    const std::string nev = testing::TempDir() + "/nincs_ilyen_konyvtar_zv/x.zvs";
    EXPECT_FALSE(f.Megnyit(nev.c_str(), 1, hiba));
    EXPECT_NE(hiba.find(nev), std::string::npos);
    EXPECT_FALSE(f.Nyitva());
    f.Pass(1, 0.1, nullptr);  // harmless when nothing is open
}

#ifdef __linux__
TEST(Felvetel, TeleLemezNemSikerkentJelentkezik) {
    felvevo f;
    std::string hiba;
    ASSERT_TRUE(f.Megnyit("/dev/full", 1, hiba));
    // Enough passes to overflow an ordinary output buffer; the full device refuses the data, and
    // Lezar must still report a failure that happened earlier.
    for (int i = 0; i < 10000; ++i) f.Pass(1, 0.0117, nullptr);
    EXPECT_FALSE(f.Lezar(hiba));
    EXPECT_NE(hiba.find("/dev/full"), std::string::npos);
}
#endif
