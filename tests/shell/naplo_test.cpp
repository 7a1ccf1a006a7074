// The replay journal: a loop message and its script line, both ways; a
// replay through the loop on a null platform (the script's messages, frame
// times and clock; the system's input dropped); the recorder of a live run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/naptar.h"
#include "files.h"
#include "shell/naplo.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/null_platform.h"

namespace {

using U = skript_uzenet;

// What the loop hands the window procedure for a script line is read back as
// the same line by the recorder.
TEST(Naplo, UzenetOdaVissza) {
    const U minden[] = {{U::gomb_le, 13, 0, 0},  {U::gomb_fel, 255, 0, 0}, {U::bal_le, 0, 0, 0},
                        {U::bal_fel, 0, 0, 0},   {U::jobb_le, 0, 0, 0},    {U::jobb_fel, 0, 0, 0},
                        {U::mozgas, 0, -30000, 30000}, {U::mozgas, 0, 0, 0}, {U::bezar, 0, 0, 0}};
    for (const U& u : minden) {
        U vissza{};
        ASSERT_TRUE(SkriptUzenetbol(UzenetSkriptbol(u), vissza)) << UzenetSzoveg(u);
        EXPECT_TRUE(vissza == u) << UzenetSzoveg(u) << " -> " << UzenetSzoveg(vissza);
    }
    const uzenet mozgas = UzenetSkriptbol({U::mozgas, 0, -7, 12});
    EXPECT_EQ(mozgas.message, static_cast<unsigned>(WM_MOUSEMOVE));
    EXPECT_EQ(GET_X_LPARAM(mozgas.lParam), 505);
    EXPECT_EQ(GET_Y_LPARAM(mozgas.lParam), 396);
}

TEST(Naplo, CsakAzAblakbolIsmertUzenetekKerulnekSkriptbe) {
    struct eset {
        uzenet u;
        bool skriptbe;
    } esetek[] = {
        {{WM_SIZE, 0, MAKELPARAM(800, 600)}, false},
        {{WM_QUIT, 0, 0}, false},
        {{WM_SYSKEYDOWN, 18, 1 << 29}, false},
        {{WM_SYSKEYDOWN, 115, 1}, false},        // F4 without Alt
        {{WM_SYSKEYDOWN, 115, 1 << 29}, true},   // Alt+F4 closes the window
        {{WM_KEYDOWN, 300, 1}, false},
        {{WM_CLOSE, 0, 0}, true},
    };
    for (const auto& e : esetek) {
        U s{};
        EXPECT_EQ(SkriptUzenetbol(e.u, s), e.skriptbe) << e.u.message << " " << e.u.wParam;
        if (e.skriptbe) {
            EXPECT_EQ(s.tipus, U::bezar);
        }
    }
}

TEST(Naplo, AFokuszvesztesSkriptSoraOdaVissza) {
    std::vector<skript_parancs> p;
    std::string hiba;
    ASSERT_TRUE(SkriptElemez("focus lost\n", "f", p, hiba)) << hiba;
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].u.tipus, skript_uzenet::fokusz_el);
    EXPECT_EQ(UzenetSzoveg(p[0].u), "focus lost");
    const uzenet u = UzenetSkriptbol(p[0].u);
    EXPECT_EQ(u.message, WM_KILLFOCUS);
    skript_uzenet vissza{};
    ASSERT_TRUE(SkriptUzenetbol(u, vissza));  // a recording keeps it
    EXPECT_EQ(vissza, p[0].u);
    for (const char* rossz : {"focus\n", "focus gained\n", "focus lost now\n"})
        EXPECT_FALSE(SkriptElemez(rossz, "f", p, hiba)) << rossz;
}


// A replay drives the loop: one script message a pass, the script's frame
// times and clock; the system's own input is taken and dropped, and its
// close request ends the run as a closed window would.
TEST(Naplo, AVisszajatszasAHurkotHajtja) {
    const std::string k = teszt::UjKonyvtar("naplo_jatszas");
    teszt::FajlIr(k + "/s.zvs", "clock 2000000000\ndt 0.5\ndown 37\nwait 2\ndt 0.25\nup 37\nwait 1\n");
    visszajatszas_beallitas b;
    const std::string s = k + "/s.zvs";
    b.jatszas = s.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    EXPECT_EQ(NaptarIdo(), 2000000000);  // the start-up's clock is the script's
    teszt::null_platform p;
    p.uzenetek = {{WM_KEYDOWN, 39, 1}, {WM_KEYUP, 37, 1}};
    UzenetSorTorol();
    BemenetTorol();
    struct menet_kep {
        bool bal, jobb;
        double dt;
        std::time_t ora;
    };
    std::vector<menet_kep> m;
    p.csere = [&] { m.push_back({keys[BILL_BAL], keys[BILL_JOBB], idotartam, NaptarIdo()}); };
    EXPECT_EQ(UzenetHurok(0), 0);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[0].bal);
    EXPECT_TRUE(m[1].bal);
    EXPECT_FALSE(m[2].bal);
    for (const auto& x : m) EXPECT_FALSE(x.jobb);  // the system's keys were not the input
    EXPECT_TRUE(p.uzenetek.empty());
    EXPECT_DOUBLE_EQ(m[0].dt, 0.5);
    EXPECT_DOUBLE_EQ(m[2].dt, 0.25);
    EXPECT_EQ(m[0].ora, 2000000000);
    EXPECT_EQ(m[2].ora, 2000000001);
    EXPECT_EQ(Naplo().Lezar(), 0);
    BemenetTorol();
    NaptarBeallit(nullptr);
}

// A live run recorded: every pass's frame time and its message, whether the
// loop took it or the system sent it to the window while the platform handled
// one of its own (a lost focus, as Windows sends it).
TEST(Naplo, AzElofutasFelvetele) {
    const std::string f = teszt::UjKonyvtar("naplo_felvetel") + "/r.zvs";
    visszajatszas_beallitas b;
    b.felvetel = f.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    struct kuldo_platform : teszt::null_platform {
        bool KovetkezoUzenet(uzenet& u, bool) override {
            if (++hivas == 2) {
                UzenetKuld({WM_KILLFOCUS, 0, 0});
                u = {0, 0, 0};
                return true;
            }
            return null_platform::KovetkezoUzenet(u, true);
        }
        int hivas = 0;
    } p;
    p.szamlalo = {0, 250, 500, 750};
    p.uzenetek = {{WM_KEYDOWN, 13, 1}, {WM_QUIT, 0, 0}};
    UzenetSorTorol();
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    std::vector<std::string> sorok;
    for (const std::string& s : teszt::Sorok(f))
        if (s.rfind("clock", 0) != 0 && s[0] != '#') sorok.push_back(s);
    EXPECT_EQ(sorok, (std::vector<std::string>{"dt 0.25", "down 13", "wait 1", "dt 0.25", "focus lost",
                                               "wait 1", "dt 0.25", "wait 1"}));
    BemenetTorol();
    NaptarBeallit(nullptr);
}

}  // namespace
