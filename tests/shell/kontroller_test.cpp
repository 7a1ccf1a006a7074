// The pads as keys: which key each part of a pad stands for, the messages a
// change of state becomes, and the loop that takes them in a live run (into
// the journal like keys, past the keyboard's layout) but never in a replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/kiosztas.h"
#include "services/visszajatszas.h"
#include "shell/beallitas_inditas.h"
#include "shell/kontroller.h"
#include "shell/naplo.h"
#include "shell/winmain.h"
#include "state/billentyu_kod.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/null_platform.h"

namespace {

// A key nobody binds by default, by its code (letters are their own).
constexpr int BILL_K = 'K';

kontroller_allapot Pad() {
    kontroller_allapot a;
    a.van = true;
    return a;
}

std::vector<int> Tartott(int i, const kontroller_allapot& a) {
    bool t[256] = {};
    KontrollerBillentyuk(i, a, t);
    std::vector<int> v;
    for (int k = 0; k < 256; ++k)
        if (t[k]) v.push_back(k);
    return v;
}

TEST(Kontroller, MelyikReszMelyikBillentyu) {
    struct eset {
        const char* nev;
        int pad;
        void (*allit)(kontroller_allapot&);
        std::vector<int> billentyuk;
    } esetek[] = {
        {"nothing", 0, [](kontroller_allapot&) {}, {}},
        {"d-pad left, pad 1", 0, [](kontroller_allapot& a) { a.bal = true; }, {BILL_BAL}},
        {"d-pad right, pad 1", 0, [](kontroller_allapot& a) { a.jobb = true; }, {BILL_JOBB}},
        {"d-pad left, pad 2", 1, [](kontroller_allapot& a) { a.bal = true; }, {BILL_A}},
        {"d-pad right, pad 2", 1, [](kontroller_allapot& a) { a.jobb = true; }, {BILL_D}},
        {"stick in the dead zone", 0, [](kontroller_allapot& a) { a.kar_x = -KAR_HOLTTER; }, {}},
        {"stick just past it, left", 0, [](kontroller_allapot& a) { a.kar_x = -KAR_HOLTTER - 1; }, {BILL_BAL}},
        {"stick right, pad 2", 1, [](kontroller_allapot& a) { a.kar_x = 32767; }, {BILL_D}},
        {"stick full left", 0, [](kontroller_allapot& a) { a.kar_x = -32768; }, {BILL_BAL}},
        {"d-pad up and down", 1, [](kontroller_allapot& a) { a.fel = a.le = true; }, {BILL_FEL, BILL_LE}},
        {"A", 1, [](kontroller_allapot& a) { a.a = true; }, {BILL_ENTER}},
        {"Start", 0, [](kontroller_allapot& a) { a.start = true; }, {BILL_ENTER, BILL_P}},
        {"B", 0, [](kontroller_allapot& a) { a.b = true; }, {BILL_ESCAPE}},
        {"Back", 1, [](kontroller_allapot& a) { a.vissza = true; }, {BILL_ESCAPE}},
        {"Y", 0, [](kontroller_allapot& a) { a.y = true; }, {BILL_R}},
        {"everything", 0,
         [](kontroller_allapot& a) { a.bal = a.jobb = a.fel = a.le = a.a = a.b = a.y = a.start = a.vissza = true; },
         {BILL_ENTER, BILL_ESCAPE, BILL_BAL, BILL_FEL, BILL_JOBB, BILL_LE, BILL_P, BILL_R}},
        {"a pad not there holds nothing", 0,
         [](kontroller_allapot& a) { a = {}; a.a = a.bal = true; }, {}},
    };
    for (const eset& e : esetek) {
        kontroller_allapot a = Pad();
        e.allit(a);
        EXPECT_EQ(Tartott(e.pad, a), e.billentyuk) << e.nev;
    }
}

// One message for each key whose state changed; a key two parts hold is let
// go when the last of them is; a pad pulled out lets go of all it held.
TEST(Kontroller, AllapotvaltozasokUzenetekke) {
    kontroller_forditas f;
    auto Uzenetek = [&f](const kontroller_allapot& p1, const kontroller_allapot& p2) {
        f.Allapot({p1, p2});
        std::vector<std::string> v;
        uzenet u;
        while (f.Kovetkezo(u))
            v.push_back((u.message == WM_KEYDOWN ? "down " : u.message == WM_KEYUP ? "up " : "? ") +
                        std::to_string(u.wParam));
        return v;
    };
    using v = std::vector<std::string>;
    kontroller_allapot a = Pad(), b = Pad(), nincs;
    EXPECT_EQ(Uzenetek(a, nincs), v{});
    a.a = true;
    EXPECT_EQ(Uzenetek(a, nincs), v{"down 13"});
    EXPECT_EQ(Uzenetek(a, nincs), v{});  // held: no repeats
    a.start = true;
    EXPECT_EQ(Uzenetek(a, nincs), v{"down 80"});  // Start's pause
    a.a = false;
    EXPECT_EQ(Uzenetek(a, nincs), v{});  // Start still holds Enter
    b.a = true;
    a.start = false;
    EXPECT_EQ(Uzenetek(a, b), v{"up 80"});  // pad 2's A took over Enter
    b.a = false;
    b.bal = true;
    a.kar_x = 20000;
    EXPECT_EQ(Uzenetek(a, b), (v{"up 13", "down 39", "down 65"}));
    EXPECT_EQ(Uzenetek(a, nincs), v{"up 65"});  // pad 2 pulled out while turning
    EXPECT_EQ(Uzenetek(nincs, nincs), v{"up 39"});
    // Start alone: its P comes before its Enter, so that a start window,
    // which ignores P, is still up when P arrives.
    b = Pad();
    b.start = true;
    EXPECT_EQ(Uzenetek(nincs, b), (v{"down 80", "down 13"}));
    EXPECT_EQ(Uzenetek(nincs, nincs), (v{"up 80", "up 13"}));
    // The second parameter as Windows fills a key's.
    a = Pad();
    a.y = true;
    f.Allapot({a, nincs});
    uzenet u;
    ASSERT_TRUE(f.Kovetkezo(u));
    EXPECT_EQ(u.lParam, 1);
    f.Allapot({nincs, nincs});
    ASSERT_TRUE(f.Kovetkezo(u));
    EXPECT_EQ(static_cast<std::uint32_t>(u.lParam), 0xC0000001u);
    f.Allapot({a, nincs});
    f.Torol();
    EXPECT_FALSE(f.Kovetkezo(u));
}

class KontrollerHurok : public testing::Test {
protected:
    void SetUp() override { teszt::ShellAlapra(); }
    void TearDown() override { teszt::ShellAlapra(); }
    teszt::null_platform p;
};

// A live run: the pads' keys are the pass's message like any key's, after the
// posted ones and before the system's, recorded as keys; the keyboard's
// layout does not turn them (a pad's left is player 1's left wherever the
// keyboard has moved it).
TEST_F(KontrollerHurok, EloFutasbanKulcsokkentANaplobaIs) {
    kiosztas k = AlapKiosztas();
    k[muvelet::j1_bal] = 'J';
    KiosztasBeallit(k);
    const std::string f = teszt::UjKonyvtar("kontroller_felvetel") + "/r.zvs";
    visszajatszas_beallitas b;
    b.felvetel = f.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    p.uzenetek = {{WM_KEYDOWN, 'K', 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {WM_QUIT, 0, 0}};
    int menet = 0;
    struct kep {
        bool bal, enter, k;
    };
    std::vector<kep> m;
    p.kontrollerek[0] = Pad();
    p.kontrollerek[0].bal = true;
    p.kontrollerek[0].a = true;
    p.csere = [&] {
        m.push_back({keys[BILL_BAL], keys[BILL_ENTER], keys[BILL_K]});
        if (++menet == 3) p.kontrollerek[0] = {};  // pulled out
    };
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    ASSERT_EQ(m.size(), 9u);
    EXPECT_TRUE(m[0].enter);  // one message a pass: Enter, then left, then the key
    EXPECT_FALSE(m[0].bal);
    EXPECT_FALSE(m[0].k);
    EXPECT_TRUE(m[1].bal);
    EXPECT_FALSE(m[1].k);
    EXPECT_TRUE(m[2].k);
    EXPECT_FALSE(m[3].enter);  // let go of, one key a pass
    EXPECT_TRUE(m[3].bal);
    EXPECT_FALSE(m[4].bal);
    EXPECT_GT(p.kontroller_olvasasok, 0);
    const std::string r = teszt::FajlOlvas(f);
    EXPECT_NE(r.find("down 13\n"), std::string::npos) << r;
    EXPECT_NE(r.find("down 37\n"), std::string::npos) << r;
    EXPECT_NE(r.find("up 37\n"), std::string::npos) << r;
    EXPECT_NE(r.find("down 75\n"), std::string::npos) << r;
}

// A replay's input is its script: the pads are not even read.
TEST_F(KontrollerHurok, VisszajatszasbanNemOlvassa) {
    const std::string s = teszt::UjKonyvtar("kontroller_jatszas") + "/s.zvs";
    teszt::FajlIr(s, "wait 3\n");
    visszajatszas_beallitas b;
    b.jatszas = s.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    p.kontrollerek[0] = Pad();
    p.kontrollerek[0].a = true;
    p.kontrollerek[1] = Pad();
    p.kontrollerek[1].bal = true;
    bool valami = false;
    p.csere = [&] { valami = valami || keys[BILL_ENTER] || keys[BILL_A]; };
    UzenetHurok(0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    EXPECT_FALSE(valami);
    EXPECT_EQ(p.kontroller_olvasasok, 0);
}

}  // namespace
