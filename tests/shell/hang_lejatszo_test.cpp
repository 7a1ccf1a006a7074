// The sink that plays the game's announcements on a platform, on the null
// platform: what reaches the device for each effect, the bed's fades, the
// volumes, mute and M, and a run without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "services/beallitasok.h"
#include "shell/hang_lejatszo.h"
#include "shell/naplo.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/bemenet.h"
#include "state/billentyu_kod.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/null_platform.h"

namespace {

using hivas = teszt::null_platform::hang_hivas;

class HangLejatszo : public testing::Test {
protected:
    void SetUp() override { teszt::ShellAlapra(); }
    void TearDown() override {
        HangLejatszoBeallit(nullptr);
        teszt::ShellAlapra();
    }
    bool Indit(hang_beallitas b = {}) {
        std::string hiba;
        const bool jo = l.Indit(b, hiba);
        EXPECT_TRUE(hiba.empty()) << hiba;
        p.hang_hivasok.clear();
        return jo;
    }
    std::vector<hivas> Hivasok(char mi) const {
        std::vector<hivas> v;
        for (const hivas& h : p.hang_hivasok)
            if (h.mi == mi) v.push_back(h);
        return v;
    }
    // The bed's gain after each of n frames of dt.
    std::vector<float> Kockak(int n, double dt = 0.1) {
        std::vector<float> g;
        for (int i = 0; i < n; ++i) {
            p.hang_hivasok.clear();
            l.KepkockaVege(dt);
            const std::vector<hivas> v = Hivasok('g');
            g.push_back(v.empty() ? (g.empty() ? 0.0f : g.back()) : v.back().bal);
        }
        return g;
    }

    teszt::null_platform p;
    hang_lejatszo l{p};
};

TEST_F(HangLejatszo, MindenHangotEsZenetBetoltEgyszer) {
    ASSERT_TRUE(Indit());
    std::size_t vart = ZENE_DB - 1;
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        const hatas h = static_cast<hatas>(i);
        vart += static_cast<std::size_t>(HatasValtozatok(h));
        for (int v = 0; v < HatasValtozatok(h); ++v) EXPECT_GE(p.Szam(HatasFajl(h, v)), 0) << HatasFajl(h, v);
    }
    ASSERT_EQ(p.betoltott.size(), vart);
    EXPECT_GE(p.Szam("zene/menu.wav"), 0);
    EXPECT_GE(p.Szam("zene/kor.wav"), 0);
}

// Where it happened sets the sides; the effects' volume and the effect's own
// level multiply; the same law as the offline mixer's.
TEST_F(HangLejatszo, AHatasOttSzolAholTortentAHangerovel) {
    hang_beallitas b;
    b.hatas_hangero = 0.5f;
    ASSERT_TRUE(Indit(b));
    struct {
        float x, hangero;
    } esetek[] = {{0, 1}, {200, 1}, {512, 1}, {1000, 0.4f}, {-50, 1}, {2000, 1}};
    for (auto& e : esetek) {
        p.hang_hivasok.clear();
        l.Szol({hatas::robbanas, e.x, e.hangero, 1});
        const std::vector<hivas> v = Hivasok('h');
        ASSERT_EQ(v.size(), 1u) << e.x;
        float bal = 0, jobb = 0;
        HangPan(e.x, bal, jobb);
        EXPECT_EQ(v[0].n, p.Szam("hang/robbanas.wav"));
        EXPECT_FLOAT_EQ(v[0].bal, bal * 0.5f * e.hangero) << e.x;
        EXPECT_FLOAT_EQ(v[0].jobb, jobb * 0.5f * e.hangero) << e.x;
        if (e.x < 512) {
            EXPECT_GT(v[0].bal, v[0].jobb) << e.x;
        } else if (e.x > 512) {
            EXPECT_LT(v[0].bal, v[0].jobb) << e.x;
        }
    }
    p.hang_hivasok.clear();
    l.Szol({hatas::robbanas, 512, 0.0f, 1});
    EXPECT_TRUE(Hivasok('h').empty()) << "a silent effect is not played";
}

// The first bed starts at once and fades in over half a second; another one
// waits for the first to fade out; none fades out and stops the stream.
TEST_F(HangLejatszo, AZeneFelAlaSzallCsereEsCsend) {
    hang_beallitas b;
    b.zene_hangero = 0.8f;
    ASSERT_TRUE(Indit(b));
    const int menu = p.Szam("zene/menu.wav"), kor = p.Szam("zene/kor.wav");
    l.Zene(zene::menu);
    l.KepkockaVege(0.1);
    ASSERT_EQ(Hivasok('z').size(), 1u);
    EXPECT_EQ(Hivasok('z')[0].n, menu);
    std::vector<float> g = Kockak(6);
    const std::vector<float> fel = {0.16f, 0.32f, 0.48f, 0.64f, 0.8f, 0.8f};
    for (std::size_t i = 0; i < fel.size(); ++i) EXPECT_NEAR(g[i], fel[i], 1e-5) << i;

    l.Zene(zene::kor);
    g = Kockak(4);
    EXPECT_TRUE(Hivasok('z').empty());
    for (std::size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(g[i], 0.8f - 0.16f * (i + 1), 1e-5) << i;
    p.hang_hivasok.clear();
    l.KepkockaVege(0.1);
    ASSERT_EQ(Hivasok('z').size(), 1u);
    EXPECT_EQ(Hivasok('z')[0].n, kor);
    EXPECT_EQ(Hivasok('g').back().bal, 0.0f) << "the new bed starts from silence";
    Kockak(6);

    l.Zene(zene::nincs);
    Kockak(4);
    EXPECT_TRUE(Hivasok('z').empty());
    p.hang_hivasok.clear();
    l.KepkockaVege(0.1);
    ASSERT_EQ(Hivasok('z').size(), 1u);
    EXPECT_EQ(Hivasok('z')[0].n, -1);
    // Back before the fade is over: it comes up again from where it was.
    l.Zene(zene::menu);
    l.KepkockaVege(0.1);
    Kockak(2);
    l.Zene(zene::kor);
    g = Kockak(1);
    l.Zene(zene::menu);
    const std::vector<float> vissza = Kockak(1);
    EXPECT_GT(vissza[0], g[0]);
}

// Mute stops what plays, silences the bed and lets nothing new through; the
// bed comes back at its level, and M (once a press) turns it either way.
TEST_F(HangLejatszo, NemaEsM) {
    ASSERT_TRUE(Indit());
    l.Zene(zene::menu);
    Kockak(8);
    HangLejatszoBeallit(&l);
    p.hang_hivasok.clear();
    WinProc({WM_KEYDOWN, BILL_M, 0});
    WinProc({WM_KEYDOWN, BILL_M, 0});  // the key repeating
    EXPECT_TRUE(l.Nema());
    EXPECT_TRUE(HangNemaJel());  // the game shows its sign
    ASSERT_EQ(Hivasok('c').size(), 1u);
    ASSERT_EQ(Hivasok('g').size(), 1u);
    EXPECT_EQ(Hivasok('g')[0].bal, 0.0f);
    l.Szol({hatas::energia, 512, 1, 1});
    Kockak(3);
    EXPECT_TRUE(Hivasok('h').empty());
    WinProc({WM_KEYUP, BILL_M, 0});
    p.hang_hivasok.clear();
    WinProc({WM_KEYDOWN, BILL_M, 0});
    EXPECT_FALSE(l.Nema());
    EXPECT_FALSE(HangNemaJel());
    ASSERT_EQ(Hivasok('g').size(), 1u);
    EXPECT_EQ(Hivasok('g')[0].bal, 1.0f);
    l.Szol({hatas::energia, 512, 1, 1});
    EXPECT_EQ(Hivasok('h').size(), 1u);
    WinProc({WM_KEYUP, BILL_M, 0});
    EXPECT_FALSE(keys[BILL_M]);
}

// M's mute is the player's setting: written back into the settings file.
TEST_F(HangLejatszo, AzMBeirjaABeallitasokba) {
    const std::string fajl = teszt::UjKonyvtar("hang_m_beallitas") + "/zorvanta.conf";
    teszt::FajlIr(fajl, "# mine\nmute = off\n");
    beallitas::AktBeallit(beallitas::ertekek{}, fajl, true);
    ASSERT_TRUE(Indit());
    HangLejatszoBeallit(&l);
    WinProc({WM_KEYDOWN, BILL_M, 0});
    WinProc({WM_KEYUP, BILL_M, 0});
    EXPECT_EQ(teszt::FajlOlvas(fajl), "# mine\nmute = on\n");
    EXPECT_TRUE(beallitas::Akt().nemitas);
    WinProc({WM_KEYDOWN, BILL_M, 0});
    WinProc({WM_KEYUP, BILL_M, 0});
    EXPECT_EQ(teszt::FajlOlvas(fajl), "# mine\nmute = off\n");
    beallitas::AktBeallit(beallitas::ertekek{}, "", false);
}

// In a replay (a script, or the host's journal on a joined machine) the M
// of the script is nobody's here: mute is this machine's own, from its own
// keyboard, whose repeats are one press, and the settings say what it chose.
TEST_F(HangLejatszo, VisszajatszasbanCsakAHelyiM) {
    const std::string d = teszt::UjKonyvtar("hang_m_visszajatszas");
    teszt::FajlIr(d + "/zorvanta.conf", "mute = off\n");
    beallitas::AktBeallit(beallitas::ertekek{}, d + "/zorvanta.conf", true);
    teszt::FajlIr(d + "/s.zvs", "down 77\nup 77\ndown 77\nup 77\nwait 3\n");
    visszajatszas_beallitas b;
    const std::string s = d + "/s.zvs";
    b.jatszas = s.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(b, hiba)) << hiba;
    ASSERT_TRUE(Indit());
    HangLejatszoBeallit(&l);
    // This machine's M comes with the first pass, before the script's.
    p.uzenetek = {{WM_KEYDOWN, BILL_M, 1}, {WM_KEYDOWN, BILL_M, 1 | (1 << 30)}, {WM_KEYUP, BILL_M, 1}};
    std::vector<bool> nema;
    p.csere = [&] { nema.push_back(l.Nema()); };
    UzenetSorTorol();
    EXPECT_EQ(UzenetHurok(0), 0);
    EXPECT_EQ(Naplo().Lezar(), 0);
    EXPECT_EQ(nema, std::vector<bool>(4, true));
    EXPECT_EQ(teszt::FajlOlvas(d + "/zorvanta.conf"), "mute = on\n");
}

TEST_F(HangLejatszo, MuteAlattIndulva) {
    hang_beallitas b;
    b.nema = true;
    ASSERT_TRUE(Indit(b));
    l.Zene(zene::kor);
    Kockak(8);
    for (const hivas& h : p.hang_hivasok) EXPECT_EQ(h.bal, 0.0f);
    l.NemaBeallit(false);
    EXPECT_EQ(Hivasok('g').back().bal, 1.0f);
}

// The round's result: what sounds fades (the hit of the same frame is given
// again after the fade, so that it is heard), the bed dips, and the round's
// effects after it keep silent.
TEST_F(HangLejatszo, AzEredmenyElhalkitjaAKorHangjaitDeADontoTalalatSzol) {
    const std::string adat = teszt::AdatMasolat("lejatszo_eredmeny");
    if (adat.empty()) GTEST_SKIP() << "no built data directory";
    const std::filesystem::path regi = std::filesystem::current_path();
    std::filesystem::current_path(adat);  // the lengths of the sounds are read there
    ASSERT_TRUE(Indit());
    std::filesystem::current_path(regi);
    l.Zene(zene::kor);
    Kockak(8);
    l.Szol({hatas::robbanas, 512, 1, 1});
    l.KepkockaVege(0.0117);
    p.hang_hivasok.clear();
    l.Szol({hatas::meteor_utes, 100, 1, 1});
    l.Szol({hatas::vesztes, 512, 1, 1});
    std::string sorrend;
    for (const hivas& h : p.hang_hivasok) sorrend += h.mi;
    EXPECT_EQ(sorrend, "hchh");
    const std::vector<hivas> h = Hivasok('h');
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].n, p.Szam("hang/meteor_utes.wav"));
    EXPECT_EQ(h[1].n, p.Szam("hang/meteor_utes.wav"));
    EXPECT_EQ(h[2].n, p.Szam("hang/vesztes.wav"));
    const std::vector<float> g = Kockak(3);
    EXPECT_LT(g.back(), 0.35f) << "the bed dipped by 10 dB";
    p.hang_hivasok.clear();
    l.Szol({hatas::repulo_loves, 512, 1, 1});
    l.Szol({hatas::energia, 512, 1, 1});
    EXPECT_TRUE(Hivasok('h').empty()) << "the round is over";
}

// No device: false with the reason, and the sink plays nothing. A file that
// cannot be read silences its own sound only.
TEST_F(HangLejatszo, NincsEszkozVagyHianyzoFajl) {
    p.hang_jo = false;
    std::string hiba;
    EXPECT_FALSE(l.Indit({}, hiba));
    EXPECT_EQ(hiba, "no device");
    l.Zene(zene::menu);
    l.Szol({hatas::energia, 512, 1, 1});
    l.KepkockaVege(0.1);
    EXPECT_TRUE(p.hang_hivasok.empty());
    EXPECT_TRUE(p.betoltott.empty());

    teszt::null_platform q;
    q.hianyzo_fajlok = {"hang/energia.wav", "zene/kor.wav"};
    hang_lejatszo m{q};
    ASSERT_TRUE(m.Indit({}, hiba));
    EXPECT_EQ(hiba, "cannot read hang/energia.wav, zene/kor.wav: those stay silent");
    m.Szol({hatas::energia, 512, 1, 1});
    m.Szol({hatas::elet, 512, 1, 1});
    m.Zene(zene::kor);
    m.KepkockaVege(0.1);
    ASSERT_GE(q.hang_hivasok.size(), 2u);
    EXPECT_EQ(q.hang_hivasok[0].mi, 'h');
    EXPECT_EQ(q.hang_hivasok[0].n, q.Szam("hang/elet.wav"));
    EXPECT_EQ(q.hang_hivasok[1].mi, 'z');
    EXPECT_EQ(q.hang_hivasok[1].n, -1);
    for (std::size_t i = 2; i < q.hang_hivasok.size(); ++i) EXPECT_EQ(q.hang_hivasok[i].mi, 'g');
}

}  // namespace
