// How loud the game sounds, measured on the offline mixer's rendering
// (deterministic: the same script gives the same samples) with our own
// BS.1770 meter: the busy demo's play at a player's level without touching
// full scale, the menu's bed, every hit standing clear of the round's bed, and
// the bed dipping under a result's sting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hang/hang_felvevo.h"
#include "hang/hang_rend.h"
#include "hang/kevero.h"
#include "hang/wav.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/hangossag.h"

namespace {

struct keveres_futas {
    teszt::futas_eredmeny e;
    wav_hang w;
    std::vector<hang_naplo_sor> naplo;
};

// The script through zv_hangkevero at the default volumes.
keveres_futas Kever(const std::string& skript, const std::string& nev) {
    keveres_futas f;
    const std::string adat = teszt::AdatMasolat(nev);
    const std::string dir = teszt::UjKonyvtar(nev);
    if (adat.empty()) return f;
    teszt::futas_mod m;
    m.program = ZV_BUILD_DIR "/tools/hangkevero/zv_hangkevero";
    f.e = teszt::Futtat(m, {"--wav", dir + "/mix.wav", "--naplo", dir + "/naplo.txt", "--window", "--no-vsync",
                            "--data", adat, "--play", skript});
    std::string hiba;
    if (!WavBetolt(dir + "/mix.wav", f.w, hiba)) ADD_FAILURE() << hiba << "\n" << f.e.hiba;
    if (!hang_felvevo::NaploOlvas(teszt::FajlOlvas(dir + "/naplo.txt"), f.naplo, hiba)) ADD_FAILURE() << hiba;
    return f;
}

bool Eredmeny(hatas h) { return h == hatas::gyozelem || h == hatas::vesztes || h == hatas::meccs_vege; }

TEST(Hangossag, ADemoJatekaMinusz16LufsCsucsAlattTeljesSkalaNelkul) {
    const keveres_futas f = Kever(ZV_FORRAS_DIR "/bench/demo.zvs", "hangossag_demo");
    if (f.e.status == 0 && f.w.mintak.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(f.e.status, 0) << f.e.hiba;
    // Play: from its start to the result, each round.
    std::vector<std::pair<double, double>> jatek;
    double eleje = -1;
    for (const hang_naplo_sor& s : f.naplo) {
        if (s.zene_e) continue;
        if (s.e.h == hatas::kezdes) eleje = s.ido;
        if (Eredmeny(s.e.h) && eleje >= 0) {
            jatek.push_back({eleje, s.ido});
            eleje = -1;
        }
    }
    ASSERT_EQ(jatek.size(), 2u) << "the demo's two rounds";
    const teszt::hangossag h(f.w.mintak);
    const double i = h.Integralt(jatek), tp = h.ValodiCsucs();
    std::printf("demo: play %.2f LUFS integrated, true peak %.2f dBTP\n", i, tp);
    EXPECT_GE(i, -17.5);
    EXPECT_LE(i, -14.5);
    EXPECT_LE(tp, -1.0);
    int teli = 0;
    for (const std::int16_t m : f.w.mintak) teli += m == 32767 || m == -32768;
    EXPECT_EQ(teli, 0) << "samples at full scale";
}

TEST(Hangossag, AMenuAgyaMinusz22EsMinusz18KozottSzol) {
    const keveres_futas f = Kever(ZV_FORRAS_DIR "/bench/hang_menu.zvs", "hangossag_menu");
    if (f.e.status == 0 && f.w.mintak.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(f.e.status, 0) << f.e.hiba;
    double logo = 0;
    for (const hang_naplo_sor& s : f.naplo)
        if (!s.zene_e && s.e.h == hatas::logo) logo = s.ido;
    const double hossz = static_cast<double>(f.w.Keretek()) / 44100;
    ASSERT_GT(hossz, logo + 20);
    const double i = teszt::hangossag(f.w.mintak).Integralt({{logo + 1.0, hossz - 2.5}});
    std::printf("menu: %.2f LUFS integrated\n", i);
    EXPECT_GE(i, -22.0);
    EXPECT_LE(i, -18.0);
}

// Each hit alone on the round's bed, six seconds apart: its first 400 ms at
// least 6 LU over the 3 s before it. A ram is the hit with the explosion the
// game sounds with it.
TEST(Hangossag, MindenTalalatHatLuVelAzAgyFelett) {
    hang_bank bank;
    std::string hiba;
    if (!bank.Betolt(ZV_ADAT_DIR, hiba)) GTEST_SKIP() << "no built data directory: " << hiba;
    const struct eset {
        const char* mi;
        std::vector<hatas> hatasok;
    } esetek[] = {
        {"a meteor rammed", {hatas::meteor_utes, hatas::robbanas}},
        {"a meteor rammed, shield up", {hatas::meteor_utes, hatas::robbanas_meteor}},
        {"a planet hit", {hatas::bolygo_talalat, hatas::robbanas}},
        {"a planet's last hit", {hatas::bolygo_pusztul, hatas::robbanas_meteor}},
        {"a flyer rammed", {hatas::repulo_pusztul, hatas::robbanas}},
        {"a shot, shield down", {hatas::lovedek_talalat, hatas::robbanas}},
        {"a shot, shield up", {hatas::lovedek_pajzson, hatas::robbanas_meteor}},
        {"energy", {hatas::energia}},
        {"large energy", {hatas::nagy_energia}},
        {"slower", {hatas::lassitas}},
        {"life", {hatas::elet}},
        {"faster", {hatas::gyorsitas}},
        {"turns faster", {hatas::fordulas_fel}},
        {"turns slower", {hatas::fordulas_le}},
    };
    std::vector<hang_naplo_sor> naplo = {{0.0117, 1, true, {hatas::logo, 0, 0, 0}, zene::kor}};
    double t = 6;
    for (const eset& e : esetek) {
        for (const hatas h : e.hatasok) naplo.push_back({t, 2, false, {h, 512, 1.0f, 1}, zene::nincs});
        t += 6;
    }
    const keveres k = Kever(naplo, bank, t);
    const teszt::hangossag h(k.hang.mintak);
    t = 6;
    for (const eset& e : esetek) {
        const double agy = h.Szakasz(t - 3, t), talalat = h.Pillanatnyi(t);
        std::printf("%-28s %.1f LU over the bed (%.1f LUFS)\n", e.mi, talalat - agy, agy);
        EXPECT_GE(talalat - agy, 6.0) << e.mi;
        t += 6;
    }
}

// A result's sting over the round's bed: the bed dips at once, by more than
// 6 dB, and comes back after the sting.
TEST(Hangossag, AzAgyBehuzodikAzEredmenyAlatt) {
    hang_bank bank;
    std::string hiba;
    if (!bank.Betolt(ZV_ADAT_DIR, hiba)) GTEST_SKIP() << "no built data directory: " << hiba;
    for (const hatas sting : {hatas::gyozelem, hatas::vesztes, hatas::meccs_vege}) {
        SCOPED_TRACE(HatasNev(sting));
        kevero_beallitas b;
        b.hatas_hangero = 0;  // the bed alone
        b.hatarolo = false;
        const keveres k = Kever({{0.0117, 1, true, {hatas::logo, 0, 0, 0}, zene::kor},
                                 {6.0, 2, false, {sting, 512, 1.0f, 1}, zene::nincs}},
                                bank, 10.0, b);
        const teszt::hangossag h(k.hang.mintak);
        const double elotte = h.Szakasz(4.0, 6.0);
        EXPECT_LE(h.Szakasz(6.0 + hang_rend::BEHUZAS_LE, 6.0 + hang_rend::BEHUZAS_LE + hang_rend::BEHUZAS_TART),
                  elotte - 6.0);
        EXPECT_NEAR(h.Szakasz(8.0, 10.0), elotte, 1.5) << "back after it";
    }
}

}  // namespace

namespace {

// The demo as played: every ram, item and special's first 400 ms against the
// bed alone over the 3 s before it (the same mix without its effects).
TEST(Hangossag, ADemoTalalataiAzAgyFelett) {
    const keveres_futas f = Kever(ZV_FORRAS_DIR "/bench/demo.zvs", "hangossag_demo_talalat");
    if (f.e.status == 0 && f.w.mintak.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(f.e.status, 0) << f.e.hiba;
    hang_bank bank;
    std::string hiba;
    ASSERT_TRUE(bank.Betolt(ZV_ADAT_DIR, hiba)) << hiba;
    const double hossz = static_cast<double>(f.w.Keretek()) / 44100;
    kevero_beallitas csak_agy;
    csak_agy.hatas_hangero = 0;
    const teszt::hangossag teljes(f.w.mintak), agy(Kever(f.naplo, bank, hossz, csak_agy).hang.mintak);
    int db = 0;
    double legkisebb = 100;
    for (const hang_naplo_sor& s : f.naplo) {
        if (s.zene_e || s.ido < 3.5) continue;
        const hatas h = s.e.h;
        const bool talalat = h == hatas::meteor_utes || h == hatas::bolygo_talalat || h == hatas::bolygo_pusztul ||
                             h == hatas::repulo_pusztul || h == hatas::lovedek_pajzson ||
                             h == hatas::lovedek_talalat ||
                             (static_cast<int>(h) >= static_cast<int>(hatas::energia) &&
                              static_cast<int>(h) <= static_cast<int>(hatas::fordulas_le));
        if (!talalat) continue;
        const double emelkedes = teljes.Pillanatnyi(s.ido) - agy.Szakasz(s.ido - 3, s.ido);
        legkisebb = std::min(legkisebb, emelkedes);
        ++db;
        EXPECT_GE(emelkedes, 6.0) << HatasNev(h) << " at " << s.ido << " s";
    }
    std::printf("demo: %d hits, the least %.1f LU over the bed\n", db, legkisebb);
    EXPECT_GT(db, 15);
}

}  // namespace
