// A joined or watching machine whose host falls silent, on the null platform
// against a fake host over the loopback address: the loop keeps taking the
// system's messages while it waits, the window says that it waits, a close
// ends the run at once, and a host silent for the bound still ends it.
#include <gtest/gtest.h>

#include <string>

#include "files.h"
#include "shell/naplo.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/bemenet.h"
#include "tamogatas/hamis_gazda.h"
#include "tamogatas/null_platform.h"

namespace {

// The host's three passes have run; nothing more comes. Every counter reading
// is a quarter of a second later, so that the wait is long enough to be shown
// after a few rounds; the close comes once the window has shown it.
struct varo_platform : teszt::null_platform {
    bool bezar = true;
    int csere_db = 0;
    int varakozo_csere = 0;  // swaps after the host's last pass
    bool KovetkezoUzenet(uzenet& u, bool) override {
        if (!bezar || varakozo_csere == 0 || bezart) return false;
        bezart = true;
        u = {WM_CLOSE, 0, 0};
        return true;
    }
    std::uint64_t Szamlalo() override { return ido += 250; }
    bool bezart = false;
    std::uint64_t ido = 0;
};

class HaloVarakozas : public testing::TestWithParam<halo_mod> {
protected:
    void SetUp() override {
        teszt::ShellAlapra();
        teszt::HamisKezdet(g.folyam);
        for (long long i = 1; i <= 3; ++i) teszt::HamisMenet(g.folyam, i);
        std::string hiba;
        ASSERT_TRUE(g.Indit(hiba)) << hiba;
        p.ablak = true;
        p.csere = [this] {
            ++p.csere_db;
            if (Naplo().Aktualis().sorszam == 3 && p.csere_db > 3) ++p.varakozo_csere;
        };
    }
    void TearDown() override {
        g.Leallit();
        teszt::ShellAlapra();
    }
    bool Indit(int csend_ms) {
        visszajatszas_beallitas b;
        b.halo = GetParam();
        b.cim = {"127.0.0.1", g.Port()};
        b.halo_csend_ms = csend_ms;
        std::string hiba;
        const bool jo = Naplo().Indit(b, hiba);
        EXPECT_TRUE(jo) << hiba;
        UzenetSorTorol();
        return jo;
    }

    teszt::hamis_gazda g;
    varo_platform p;
};

TEST_P(HaloVarakozas, BezarasAVarakozasAlattAzonnalVeget) {
    // Far longer than the run with the close: only the close ends it in time.
    ASSERT_TRUE(Indit(5000));
    testing::internal::CaptureStderr();
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Naplo().Aktualis().sorszam, 3);
    EXPECT_TRUE(p.bezart) << "the close was never asked for: nothing showed the wait";
    EXPECT_GE(p.varakozo_csere, 1);
    EXPECT_FALSE(p.ablak);
    EXPECT_EQ(sor, "zorvanta: waiting for the host (nothing has come for 1 s)\n");
}

TEST_P(HaloVarakozas, ANemaGazdaACsendHataranVeget) {
    p.bezar = false;
    ASSERT_TRUE(Indit(1000));
    testing::internal::CaptureStderr();
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 1);
    const std::string sor = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sor, "zorvanta: waiting for the host (nothing has come for 1 s)\n"
                   "zorvanta: nothing came from the host for 1 s\n");
    EXPECT_EQ(Naplo().Aktualis().sorszam, 3);
    EXPECT_GE(p.varakozo_csere, 1) << "the wait was never shown";
}

INSTANTIATE_TEST_SUITE_P(Szerep, HaloVarakozas, testing::Values(halo_mod::nezo, halo_mod::jatekos),
                         [](const testing::TestParamInfo<halo_mod>& i) {
                             return i.param == halo_mod::nezo ? "nezo" : "jatekos";
                         });

}  // namespace
