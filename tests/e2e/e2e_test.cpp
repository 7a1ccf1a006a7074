// End-to-end: the built game run as a process on scripted input, checked by
// its per-pass trace, its files and its screenshots.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"
#include "tamogatas/tga_iro.h"

namespace {

using teszt::nyom_sor;

const std::string skriptek = ZV_FORRAS_DIR "/tests/e2e/";

// Data directory for one test: the built data, or nothing (the test skips).
#define ADAT_KELL(valtozo, nev)                                               \
    const std::string valtozo = teszt::AdatMasolat(nev);                      \
    if (valtozo.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR

struct jatszas {
    teszt::futas_eredmeny e;
    std::vector<nyom_sor> nyom;
    std::string nyom_ut;
};

jatszas Jatszik(const std::string& adat, const std::string& skript,
                std::vector<std::string> tobbi = {}) {
    jatszas j;
    j.nyom_ut = teszt::UjKonyvtar("nyom") + "/nyom.txt";
    std::vector<std::string> a = {"--window", "--data", adat, "--play", skript,
                                  "--trace", j.nyom_ut};
    a.insert(a.end(), tobbi.begin(), tobbi.end());
    j.e = teszt::Zorvanta(a);
    j.nyom = teszt::NyomOlvas(j.nyom_ut);
    return j;
}

// Index of the first trace line after `tol` for which all pairs hold, or -1.
int Elso(const std::vector<nyom_sor>& n, const nyom_sor& feltetel, int tol = 0) {
    for (int i = std::max(tol, 0); i < static_cast<int>(n.size()); ++i) {
        bool jo = true;
        for (const auto& f : feltetel) {
            const auto it = n[i].find(f.first);
            if (it == n[i].end() || it->second != f.second) jo = false;
        }
        if (jo) return i;
    }
    return -1;
}

// The i-th comma-separated field of a player's trace value.
double Mezo(const std::string& jatekos, int i) {
    std::size_t kezd = 0;
    for (int k = 0; k < i; ++k) kezd = jatekos.find(',', kezd) + 1;
    return std::stod(jatekos.substr(kezd));
}

void Terkep(const std::string& ut, const std::vector<std::pair<int, int>>& meteorok) {
    ASSERT_TRUE(teszt::MeteorTerkep(ut, meteorok));
}

// RGB of a PNG written by --shot, rows from the top.
std::vector<std::uint8_t> Png(const std::string& ut) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> kep;
    if (!png_image_begin_read_from_file(&png, ut.c_str())) return kep;
    png.format = PNG_FORMAT_RGB;
    kep.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, kep.data(), 0, nullptr)) kep.clear();
    if (png.width != 1024 || png.height != 768) kep.clear();
    return kep;
}

std::string Hiba(const jatszas& j) { return "status " + std::to_string(j.e.status) + "\n" + j.e.hiba; }

}  // namespace

TEST(E2eLogok, EnterLogonkentEgyetLepEsAMenuJon) {
    ADAT_KELL(adat, "logok");
    const jatszas j = Jatszik(adat, skriptek + "logok.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    // Six messages, one per pass; the logo moves on at every press.
    ASSERT_EQ(j.nyom.size(), 6u);
    const char* logo[] = {"2", "2", "3", "3", "4", "4"};
    const char* kepernyo[] = {"logo", "logo", "logo", "logo", "menu", "menu"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(j.nyom[i].at("pass"), std::to_string(i + 1));
        EXPECT_EQ(j.nyom[i].at("logo"), logo[i]) << i;
        EXPECT_EQ(j.nyom[i].at("screen"), kepernyo[i]) << i;
        EXPECT_EQ(j.nyom[i].at("window"), "none");
        EXPECT_EQ(j.nyom[i].at("level"), "0");
        EXPECT_EQ(j.nyom[i].at("cursor"), "412.00,384.00");
        EXPECT_EQ(j.nyom[i].at("p1"), "-");
    }
}

// Held Enter skips one logo only; without keys the scripted clock runs them
// out, each after more than three whole seconds.
TEST(E2eLogok, TartottEnterEsAzOra) {
    ADAT_KELL(adat, "logok_ora");
    struct eset {
        const char* skript;
        int menu_pass;  // first pass on the menu, 0: never
    } esetek[] = {
        {"down 13\nwait 40\n", 0},
        // 0.5 s a pass: each logo's timer passes 3 s at its ninth pass.
        {"dt 0.5\nwait 40\n", 25},
        {"dt 0.5\ndown 13\nwait 40\n", 17},
    };
    for (const auto& e : esetek) {
        const std::string s = teszt::UjKonyvtar("skript") + "/s.zvs";
        teszt::FajlIr(s, e.skript);
        const jatszas j = Jatszik(adat, s);
        ASSERT_EQ(j.e.status, 0) << Hiba(j);
        ASSERT_EQ(j.nyom.size(), 40u) << e.skript;
        const int i = Elso(j.nyom, {{"screen", "menu"}});
        EXPECT_EQ(i < 0 ? 0 : i + 1, e.menu_pass) << e.skript;
        if (e.menu_pass == 0) {
            EXPECT_EQ(j.nyom.back().at("logo"), "2") << e.skript;
        }
    }
}

TEST(E2eMenu, EgyJatekosValasztoNyilik) {
    ADAT_KELL(adat, "valaszto");
    const jatszas j = Jatszik(adat, skriptek + "egy_jatekos_valaszto.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    ASSERT_EQ(j.nyom.size(), 11u);
    EXPECT_EQ(j.nyom[6].at("cursor"), "50.00,359.00");  // the move of pass 7
    EXPECT_EQ(j.nyom[8].at("screen"), "menu");          // sub-level opened
    EXPECT_EQ(j.nyom[9].at("screen"), "selector");      // "One player" chosen
    EXPECT_EQ(j.nyom[9].at("mode"), "1");
    EXPECT_EQ(j.nyom[10].at("screen"), "selector");
    EXPECT_EQ(j.nyom[10].at("p1"), "-");
}

TEST(E2eKor, Palya1Indul) {
    ADAT_KELL(adat, "palya1");
    const jatszas j = Jatszik(adat, skriptek + "palya1_indul.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    // Pass 12 clicks the thumbnail, pass 14 presses Enter.
    ASSERT_GE(j.nyom.size(), 20u);
    const nyom_sor& indul = j.nyom[11];
    EXPECT_EQ(indul.at("screen"), "game");
    EXPECT_EQ(indul.at("window"), "start");
    EXPECT_EQ(indul.at("level"), "1");
    EXPECT_EQ(indul.at("mode"), "1");
    EXPECT_EQ(indul.at("world"), "3");  // the three meteors of "First contact"
    EXPECT_EQ(indul.at("background"), "830");
    EXPECT_EQ(indul.at("items"), "38");
    EXPECT_EQ(indul.at("p1"), "20.00,400.00,0.00,3.00,100.00,100.00,0");
    EXPECT_EQ(indul.at("p2"), "-");
    EXPECT_EQ(j.nyom[12].at("window"), "start");
    EXPECT_EQ(j.nyom[13].at("window"), "none");
    // Energy emptied by Enter; the craft flies right from its start.
    EXPECT_EQ(Mezo(j.nyom[13].at("p1"), 5), 0.0);
    EXPECT_GT(Mezo(j.nyom.back().at("p1"), 0), 20.0 + 3 * 5);
}

// Level 1 of the installation has three meteors and cannot be lost, so the
// test brings its own level 1: three full rows of meteors across the start.
TEST(E2eKor, VesztesEsUjraR) {
    ADAT_KELL(adat, "vesztes");
    std::vector<std::pair<int, int>> fal;
    for (int r = 11; r <= 13; ++r)
        for (int c = 0; c < 32; ++c) fal.push_back({c, r});
    Terkep(adat + "/palya/p1.tga", fal);
    const jatszas j = Jatszik(adat, skriptek + "vesztes_ujra.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    EXPECT_EQ(j.nyom[11].at("world"), "96");
    const int vesztes = Elso(j.nyom, {{"window", "failure"}});
    ASSERT_GE(vesztes, 0);
    EXPECT_EQ(Mezo(j.nyom[vesztes].at("p1"), 4), 0.0);  // life
    EXPECT_GT(Mezo(j.nyom[vesztes].at("p1"), 6), 0.0);  // points for the rams
    // R: a fresh round on the same level, with its start window.
    const int ujra = Elso(j.nyom, {{"window", "start"}}, vesztes);
    ASSERT_GE(ujra, 0);
    EXPECT_EQ(j.nyom[ujra].at("level"), "1");
    EXPECT_EQ(j.nyom[ujra].at("world"), "96");
    EXPECT_EQ(j.nyom[ujra].at("p1"), "20.00,400.00,0.00,3.00,100.00,100.00,0");
    EXPECT_EQ(j.nyom.back().at("screen"), "game");
    EXPECT_FALSE(std::filesystem::exists(adat + "/kod.dat")) << "a lost round saved progress";
}

TEST(E2eKor, GyozelemMentiAPalyatEsPipatRajzol) {
    ADAT_KELL(adat, "gyozelem");
    // One meteor just ahead of the craft, which starts at (20, 400) heading right.
    Terkep(adat + "/palya/p1.tga", {{2, 12}});
    const std::string kep = teszt::UjKonyvtar("kep");
    // Pass 11: the selector before the round; the last pass: the selector after it.
    const jatszas j = Jatszik(adat, skriptek + "gyozelem.zvs",
                              {"--shot", "11:" + kep + "/elotte.png", "--shot",
                               "205:" + kep + "/utana.png"});
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    ASSERT_EQ(j.nyom.size(), 205u);
    const int siker = Elso(j.nyom, {{"window", "success"}});
    ASSERT_GE(siker, 0);
    EXPECT_EQ(j.nyom[siker].at("world"), "0");
    EXPECT_EQ(Mezo(j.nyom[siker].at("p1"), 6), 2.0);  // a meteor scores 2
    // Recorded the moment the window opens.
    EXPECT_EQ(j.nyom[siker - 1].at("completed"), "0");
    EXPECT_EQ(j.nyom[siker].at("completed"), "1");
    const nyom_sor& vege = j.nyom.back();
    EXPECT_EQ(vege.at("screen"), "selector");
    EXPECT_EQ(vege.at("completed"), "1");
    EXPECT_EQ(vege.at("p1"), "-");
    const std::string kod = teszt::FajlOlvas(adat + "/kod.dat");
    EXPECT_EQ(kod, std::string("\x01\0\0\0\x01\0\0\0", 8));

    // The tick sits on the bottom-right corner of thumbnail 1, centred on
    // (280, 397.5), the level's best ("Best 2") in its bottom-left corner;
    // nothing else of the screen changed.
    const auto elotte = Png(kep + "/elotte.png");
    const auto utana = Png(kep + "/utana.png");
    ASSERT_FALSE(elotte.empty());
    ASSERT_FALSE(utana.empty());
    int pipa_elteres = 0, legjobb_elteres = 0, mashol_elteres = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 1024 + x) * 3;
            const bool mas = !std::equal(&elotte[i], &elotte[i] + 3, &utana[i]);
            const bool pipan = x >= 264 && x < 296 && y >= 381 && y < 414;
            const bool legjobbon = x >= 30 && x < 130 && y >= 366 && y < 394;
            (pipan ? pipa_elteres : legjobbon ? legjobb_elteres : mashol_elteres) += mas;
        }
    EXPECT_GT(pipa_elteres, 50);
    EXPECT_GT(legjobb_elteres, 50);
    EXPECT_EQ(mashol_elteres, 0);
}

// A won level is kept whichever way its success window is left: Escape and
// the menu back to the selector, or the menu's "Quit".
TEST(E2eKor, GyozelemEscapeVagyKilepesUtanIsMegmarad) {
    struct eset {
        const char* skript;
        const char* kepernyo;  // the last pass
    };
    for (const eset& e : {eset{"gyozelem_escape.zvs", "selector"}, eset{"gyozelem_kilepes.zvs", "menu"}}) {
        ADAT_KELL(adat, std::string("gyozelem_") + e.kepernyo);
        Terkep(adat + "/palya/p1.tga", {{2, 12}});
        const jatszas j = Jatszik(adat, skriptek + e.skript);
        ASSERT_EQ(j.e.status, 0) << e.skript << Hiba(j);
        const int siker = Elso(j.nyom, {{"window", "success"}});
        ASSERT_GE(siker, 0) << e.skript;
        EXPECT_EQ(j.nyom[siker].at("completed"), "1") << e.skript;
        EXPECT_GE(Elso(j.nyom, {{"screen", "menu"}}, siker), 0) << e.skript;
        EXPECT_EQ(j.nyom.back().at("screen"), e.kepernyo) << e.skript;
        EXPECT_EQ(j.nyom.back().at("completed"), "1") << e.skript;
        EXPECT_EQ(teszt::FajlOlvas(adat + "/kod.dat"), std::string("\x01\0\0\0\x01\0\0\0", 8)) << e.skript;
    }
}

// The README's example replay wins level 1 as the build makes it, every meteor
// rammed, and the README names it.
TEST(E2eKor, AReadmePeldajaAKeszPalyatNyeriMeg) {
    ADAT_KELL(adat, "readme_pelda");
    const jatszas j = Jatszik(adat, ZV_FORRAS_DIR "/docs/gyozelem.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    const int siker = Elso(j.nyom, {{"window", "success"}, {"level", "1"}});
    ASSERT_GE(siker, 0) << "level 1 was not won";
    EXPECT_EQ(Mezo(j.nyom[siker].at("p1"), 6), 6.0);  // its three meteors, 2 points each
    EXPECT_EQ(j.nyom.back().at("completed"), "1");
    EXPECT_EQ(teszt::FajlOlvas(adat + "/kod.dat"), std::string("\x01\0\0\0\x01\0\0\0", 8));
    EXPECT_NE(teszt::FajlOlvas(ZV_FORRAS_DIR "/README.md").find("--play docs/gyozelem.zvs"), std::string::npos);
}

TEST(E2eKor, KetJatekosEredmenyablakig) {
    ADAT_KELL(adat, "ket_jatekos");
    Terkep(adat + "/multi_palya/p1.tga", {{2, 12}});
    const jatszas j = Jatszik(adat, skriptek + "ket_jatekos.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    ASSERT_GE(j.nyom.size(), 13u);
    EXPECT_EQ(j.nyom[10].at("screen"), "selector");
    EXPECT_EQ(j.nyom[10].at("mode"), "2");
    EXPECT_EQ(j.nyom[12].at("window"), "start");
    EXPECT_EQ(j.nyom[12].at("p2"), "800.00,40.00,180.00,3.00,100.00,100.00,0");
    const int eredmeny = Elso(j.nyom, {{"window", "match"}});
    ASSERT_GE(eredmeny, 0);
    EXPECT_EQ(j.nyom[eredmeny].at("mode"), "2");
    EXPECT_EQ(Mezo(j.nyom[eredmeny].at("p1"), 6), 2.0);
    EXPECT_NE(j.nyom[eredmeny].at("p2"), "-");
    EXPECT_EQ(j.nyom.back().at("screen"), "selector");
    EXPECT_EQ(j.nyom.back().at("mode"), "2");
    EXPECT_EQ(j.nyom.back().at("completed"), "0");
    EXPECT_FALSE(std::filesystem::exists(adat + "/kod.dat"));
}

// The same session at 166, 85 and 60 frames a second: the cursor lands where
// the hand took it, and the flyers fire as often per second of play. The round
// waits in its start window, where the world moves but nothing hits a player,
// so every shot fired is still in the world list (a shot lives 5.85 s, the
// first comes after 2 s).
TEST(E2eKepkocka, KurzorEsLovesekMindenKepkockaidon) {
    ADAT_KELL(adat, "kepkocka");
    std::vector<std::pair<int, int>> repulok;
    for (int r = 3; r < 24; r += 6)
        for (int c : {4, 20}) repulok.push_back({c, r});
    ASSERT_TRUE(teszt::RepuloTerkep(adat + "/palya/p1.tga", repulok));
    const double meddig = 8.0;  // seconds of play from the first pass
    struct eredmeny {
        double dt;
        double lovesek_mp;  // shots per simulated second
    };
    std::vector<eredmeny> ered;
    for (const double dt : {0.006, 0.0117, 0.0167}) {
        const int passok = static_cast<int>(meddig / dt + 0.5);
        const std::string skript = teszt::UjKonyvtar("skript") + "/s.zvs";
        teszt::FajlIr(skript, "dt " + std::to_string(dt) +
                                  "\ndown 13\nup 13\ndown 13\nup 13\ndown 13\nup 13\n"
                                  "move -362 -25\n"
                                  "lbutton down\nlbutton up\nlbutton down\nlbutton up\n"
                                  "lbutton down\nlbutton up\nwait " +
                                  std::to_string(passok) + "\n");
        const jatszas j = Jatszik(adat, skript);
        ASSERT_EQ(j.e.status, 0) << Hiba(j);
        ASSERT_GE(j.nyom.size(), static_cast<std::size_t>(passok)) << dt;
        EXPECT_EQ(j.nyom[6].at("cursor"), "50.00,359.00") << dt;
        EXPECT_EQ(j.nyom[11].at("window"), "start") << dt;
        EXPECT_EQ(j.nyom[11].at("world"), std::to_string(repulok.size())) << dt;
        const auto& vege = j.nyom[passok - 1];
        EXPECT_EQ(vege.at("window"), "start") << dt;
        const int lovesek = std::stoi(vege.at("world")) - static_cast<int>(repulok.size());
        ered.push_back({dt, lovesek / (passok * dt)});
    }
    const double alap = ered[1].lovesek_mp;
    EXPECT_GT(alap, 3.0);
    for (const eredmeny& e : ered) {
        EXPECT_NEAR(e.lovesek_mp, alap, alap * 0.05) << e.dt;
        std::printf("frame time %.4f s: %.2f shots a second\n", e.dt, e.lovesek_mp);
    }
}

// The first pass back on the game screen after the selector of the other
// mode (masik, "1" or "2") came up, from pass tol on; -1 when never.
namespace {
int Folytatas(const std::vector<nyom_sor>& n, const char* masik, int tol = 0) {
    const int valaszto = Elso(n, {{"screen", "selector"}, {"mode", masik}}, tol);
    return valaszto < 0 ? -1 : Elso(n, {{"screen", "game"}}, valaszto);
}
}  // namespace

// A round waiting while the menu chooses the other mode goes on, and ends, in
// the mode it was started in. The walls of the lost round are those of
// E2eKor.VesztesEsUjraR; the won rounds have the one meteor of its winning test.
TEST(E2eMod, ElvesztettEgyjatekosKorRUtanIsEgyjatekos) {
    ADAT_KELL(adat, "mod_vesztes");
    std::vector<std::pair<int, int>> fal;
    for (int r = 11; r <= 13; ++r)
        for (int c = 0; c < 32; ++c) fal.push_back({c, r});
    Terkep(adat + "/palya/p1.tga", fal);
    const jatszas j = Jatszik(adat, skriptek + "mod_vesztes.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    const int vesztes = Elso(j.nyom, {{"window", "failure"}});
    ASSERT_GE(vesztes, 0);
    // The two-player selector came and went; the failure window is back.
    const int vissza = Folytatas(j.nyom, "2", vesztes);
    ASSERT_GE(vissza, 0);
    EXPECT_EQ(j.nyom[vissza].at("window"), "failure");
    EXPECT_EQ(j.nyom[vissza].at("mode"), "1");
    // R: the same one-player level again.
    const int ujra = Elso(j.nyom, {{"window", "start"}}, vissza);
    ASSERT_GE(ujra, 0);
    EXPECT_EQ(j.nyom[ujra].at("mode"), "1");
    EXPECT_EQ(j.nyom[ujra].at("level"), "1");
    EXPECT_EQ(j.nyom[ujra].at("world"), "96");
    EXPECT_EQ(j.nyom[ujra].at("p2"), "-");
    EXPECT_EQ(j.nyom.back().at("screen"), "game");
}

TEST(E2eMod, MegnyertEgyjatekosKorFeljegyzi) {
    ADAT_KELL(adat, "mod_gyozelem");
    Terkep(adat + "/palya/p1.tga", {{2, 12}});
    const jatszas j = Jatszik(adat, skriptek + "mod_gyozelem.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    const int vissza = Folytatas(j.nyom, "2");
    ASSERT_GE(vissza, 0);
    EXPECT_EQ(j.nyom[vissza].at("window"), "start");
    EXPECT_EQ(j.nyom[vissza].at("mode"), "1");
    const int siker = Elso(j.nyom, {{"window", "success"}}, vissza);
    ASSERT_GE(siker, 0);
    EXPECT_EQ(j.nyom[siker].at("world"), "0");
    EXPECT_EQ(j.nyom.back().at("screen"), "selector");
    EXPECT_EQ(j.nyom.back().at("mode"), "1");
    EXPECT_EQ(j.nyom.back().at("completed"), "1");
    EXPECT_EQ(teszt::FajlOlvas(adat + "/kod.dat"), std::string("\x01\0\0\0\x01\0\0\0", 8));
}

TEST(E2eMod, FolytatottKetjatekosKorNemJegyezFel) {
    ADAT_KELL(adat, "mod_ket_jatekos");
    Terkep(adat + "/multi_palya/p1.tga", {{2, 12}});
    const jatszas j = Jatszik(adat, skriptek + "mod_ket_jatekos.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    const int vissza = Folytatas(j.nyom, "1");
    ASSERT_GE(vissza, 0);
    EXPECT_EQ(j.nyom[vissza].at("window"), "start");
    EXPECT_EQ(j.nyom[vissza].at("mode"), "2");
    EXPECT_NE(j.nyom[vissza].at("p2"), "-");
    const int eredmeny = Elso(j.nyom, {{"window", "match"}}, vissza);
    ASSERT_GE(eredmeny, 0);
    EXPECT_EQ(Elso(j.nyom, {{"window", "success"}}), -1);
    EXPECT_EQ(j.nyom.back().at("screen"), "selector");
    EXPECT_EQ(j.nyom.back().at("mode"), "2");
    EXPECT_EQ(j.nyom.back().at("completed"), "0");
    EXPECT_FALSE(std::filesystem::exists(adat + "/kod.dat"));
}

// After a lost focus, "Back to the game" is one click: one row down from
// where the player left the menu inside "New game".
TEST(E2eMenu, ElvesztettFokuszUtanEgyKattintasVissza) {
    ADAT_KELL(adat, "fokusz_vissza");
    const jatszas j = Jatszik(adat, skriptek + "fokusz_vissza.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    ASSERT_EQ(j.nyom.size(), 17u);
    EXPECT_EQ(j.nyom[12].at("window"), "start");
    EXPECT_EQ(j.nyom[13].at("screen"), "menu");  // pass 14 took the lost focus
    EXPECT_EQ(j.nyom[14].at("cursor"), "50.00,389.00");
    const nyom_sor& vissza = j.nyom[15];
    EXPECT_EQ(vissza.at("screen"), "game");
    EXPECT_EQ(vissza.at("window"), "start");
    EXPECT_EQ(vissza.at("level"), "1");
    EXPECT_EQ(vissza.at("mode"), "1");
}

// The options screen in a replay, opened by keys and by the mouse from the
// menu's last row, changed and left for the menu again: the same screens at
// every replay, and nothing applied or written (the player's file, comment
// and all, stays as it is).
TEST(E2eMenu, BeallitasokKepernyoVisszajatszasban) {
    struct eset {
        const char* skript;
        int nyitva;  // the first pass on the options screen
    } esetek[] = {{"beallitasok_billentyuzet.zvs", 8}, {"beallitasok_eger.zvs", 7}};
    for (const eset& e : esetek) {
        ADAT_KELL(adat, "beallitasok");
        const std::string k = teszt::UjKonyvtar("beallitasok_e2e");
        const std::string fajl = k + "/zorvanta/zorvanta.conf";
        std::filesystem::create_directories(k + "/zorvanta");
        const std::string conf = "# mine\ndisplay = window\nvolume.music = 50\n";
        teszt::FajlIr(fajl, conf);
        teszt::futas_mod m;
        m.kornyezet = {"XDG_CONFIG_HOME=" + k};
        const std::string nyom = teszt::UjKonyvtar("nyom") + "/nyom.txt";
        const teszt::futas_eredmeny r =
            teszt::Futtat(m, {"--window", "--data", adat, "--play", skriptek + e.skript, "--trace", nyom});
        ASSERT_EQ(r.status, 0) << e.skript << ": " << r.hiba;
        const std::vector<nyom_sor> n = teszt::NyomOlvas(nyom);
        const int nyitva = Elso(n, {{"screen", "options"}});
        EXPECT_EQ(nyitva, e.nyitva) << e.skript;
        ASSERT_GE(nyitva, 0) << e.skript;
        EXPECT_EQ(n[nyitva - 1].at("screen"), "menu") << e.skript;
        const int vissza = Elso(n, {{"screen", "menu"}}, nyitva);
        ASSERT_GT(vissza, nyitva) << e.skript;
        for (int i = nyitva; i < vissza; ++i) EXPECT_EQ(n[i].at("screen"), "options") << e.skript << " " << i;
        EXPECT_EQ(n.back().at("screen"), "menu") << e.skript;
        EXPECT_EQ(teszt::FajlOlvas(fajl), conf) << e.skript;
        EXPECT_FALSE(std::filesystem::exists(fajl + ".lock")) << e.skript;
    }
}

TEST(E2eMenu, KilepesMenupontNullaStatusszal) {
    ADAT_KELL(adat, "kilepes");
    const jatszas j = Jatszik(adat, skriptek + "kilepes.zvs");
    EXPECT_EQ(j.e.status, 0) << Hiba(j);
    // The process ends in the frame of the click (pass 8), long before the
    // script's last wait.
    ASSERT_EQ(j.nyom.size(), 7u);
    EXPECT_EQ(j.nyom.back().at("screen"), "menu");
    EXPECT_EQ(j.nyom.back().at("cursor"), "50.00,419.00");
}

// A fatal error ends the game through the loop as its quit does: the status
// is the error's, and the trace and the recording are closed whole with every
// pass before the one that failed.
TEST(E2eMenu, HianyzoPalyaAHurkonAtEgyesStatusszal) {
    ADAT_KELL(adat, "hianyzo_palya");
    std::filesystem::remove(adat + "/palya/p1.tga");
    const std::string felvetel = teszt::UjKonyvtar("hianyzo_palya_felvetel") + "/menet.zvs";
    const jatszas j = Jatszik(adat, skriptek + "palya1_indul.zvs", {"--record", felvetel});
    EXPECT_EQ(j.e.status, 1) << Hiba(j);
    EXPECT_NE(j.e.hiba.find("Level Error: The level map palya/p1.tga cannot be opened."), std::string::npos)
        << Hiba(j);
    // The thumbnail's click is pass 12: the passes before it are traced.
    ASSERT_EQ(j.nyom.size(), 11u) << Hiba(j);
    EXPECT_EQ(j.nyom.back().at("screen"), "selector");
    const std::string menet = teszt::FajlOlvas(felvetel);
    EXPECT_NE(menet.find("lbutton down"), std::string::npos) << menet;
}

TEST(E2eFelvetel, FelvettMenetUgyanazt) {
    ADAT_KELL(adat1, "felvetel1");
    ADAT_KELL(adat2, "felvetel2");
    const std::string felvetel = teszt::UjKonyvtar("felvetel") + "/menet.zvs";
    const jatszas eredeti =
        Jatszik(adat1, skriptek + "felvetel.zvs", {"--record", felvetel});
    ASSERT_EQ(eredeti.e.status, 0) << Hiba(eredeti);
    const jatszas ujra = Jatszik(adat2, felvetel);
    ASSERT_EQ(ujra.e.status, 0) << Hiba(ujra);
    const auto a = teszt::Sorok(eredeti.nyom_ut), b = teszt::Sorok(ujra.nyom_ut);
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
    // The script reached a round, so the comparison covers moving objects.
    EXPECT_GE(Elso(eredeti.nyom, {{"screen", "game"}, {"window", "none"}}), 0);
}

// A pause: from the pass of P on nothing of the round changes, through the
// menu and back, until P again; a recording of the session replays the same.
TEST(E2eKor, SzunetMindentMegallitEsAFelvetelMegtartja) {
    ADAT_KELL(adat1, "szunet1");
    ADAT_KELL(adat2, "szunet2");
    const std::string felvetel = teszt::UjKonyvtar("felvetel") + "/menet.zvs";
    const jatszas j = Jatszik(adat1, skriptek + "szunet.zvs", {"--record", felvetel});
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    const int jatek = Elso(j.nyom, {{"screen", "game"}, {"window", "none"}});
    ASSERT_GE(jatek, 0);
    // What the round is, without the pass number and the screen.
    auto Kor = [](const nyom_sor& n) {
        return n.at("p1") + " " + n.at("world") + " " + n.at("items") + " " + n.at("explosions");
    };
    // The pass of P: the first in play whose round is as the pass before.
    int szunet = jatek + 1;
    while (szunet < static_cast<int>(j.nyom.size()) && Kor(j.nyom[szunet]) != Kor(j.nyom[szunet - 1])) ++szunet;
    ASSERT_GT(szunet, jatek + 5) << "the craft was flying";
    const int menu = Elso(j.nyom, {{"screen", "menu"}}, szunet);
    const int vissza = Elso(j.nyom, {{"screen", "game"}}, menu);
    ASSERT_GT(menu, szunet);
    ASSERT_GT(vissza, menu);
    EXPECT_EQ(j.nyom[vissza].at("window"), "none");
    int tovabb = -1;
    for (int i = szunet; i < static_cast<int>(j.nyom.size()); ++i)
        if (Kor(j.nyom[i]) != Kor(j.nyom[szunet - 1])) {
            tovabb = i;
            break;
        }
    // Nothing changed from the pause through the menu until the second P.
    ASSERT_GT(tovabb, vissza + 4) << "moved in pass " << tovabb + 1;
    EXPECT_EQ(j.nyom[tovabb].at("screen"), "game");
    const jatszas ujra = Jatszik(adat2, felvetel);
    ASSERT_EQ(ujra.e.status, 0) << Hiba(ujra);
    const auto a = teszt::Sorok(j.nyom_ut), b = teszt::Sorok(ujra.nyom_ut);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
}

TEST(E2eFelvetel, UgyanazASkriptKetszerUgyanaz) {
    ADAT_KELL(adat1, "ketszer1");
    ADAT_KELL(adat2, "ketszer2");
    const jatszas a = Jatszik(adat1, skriptek + "felvetel.zvs");
    const jatszas b = Jatszik(adat2, skriptek + "felvetel.zvs");
    ASSERT_EQ(a.e.status, 0) << Hiba(a);
    ASSERT_EQ(b.e.status, 0) << Hiba(b);
    EXPECT_EQ(teszt::FajlOlvas(a.nyom_ut), teszt::FajlOlvas(b.nyom_ut));
}

// A session recorded from the real clocks (no input arrives offscreen) plays
// back the same.
TEST(E2eFelvetel, ValosIdobolFelvettMenet) {
    ADAT_KELL(adat1, "valos1");
    ADAT_KELL(adat2, "valos2");
    const std::string dir = teszt::UjKonyvtar("valos");
    const auto e = teszt::Zorvanta({"--window", "--data", adat1, "--frames", "40", "--record",
                                    dir + "/menet.zvs", "--trace", dir + "/a.txt"});
    ASSERT_EQ(e.status, 0) << e.hiba;
    const jatszas b = Jatszik(adat2, dir + "/menet.zvs");
    ASSERT_EQ(b.e.status, 0) << Hiba(b);
    EXPECT_EQ(teszt::FajlOlvas(dir + "/a.txt"), teszt::FajlOlvas(b.nyom_ut));
    EXPECT_GE(teszt::Sorok(dir + "/a.txt").size(), 40u);
}

TEST(E2eOpciok, HibasSkriptEsOpciok) {
    ADAT_KELL(adat, "opciok");
    const std::string dir = teszt::UjKonyvtar("hibas");
    teszt::FajlIr(dir + "/rossz.zvs", "down 13\nwait 1\nmove 3\n");
    teszt::FajlIr(dir + "/nul.zvs", std::string("down 13\nwait 1\0" "00\n", 18));
    struct eset {
        std::vector<std::string> arg;
        int status;
        const char* uzenet;
    } esetek[] = {
        {{"--window", "--data", adat, "--play", dir + "/rossz.zvs"}, 2, "rossz.zvs:3:"},
        {{"--play", dir + "/nincs.zvs"}, 2, "nincs.zvs"},
        {{"--window", "--data", adat, "--play", dir + "/nul.zvs"}, 2, "nul.zvs:2: a NUL byte"},
        // A folder opens, but is no script: it must not run as an empty one.
        {{"--window", "--data", adat, "--play", dir}, 2, "cannot be read"},
        {{"--window", "--data", adat, "--timedemo", dir}, 2, "cannot be read"},
        {{"--play"}, 2, "--play needs an argument"},
        {{"--trace"}, 2, "--trace needs an argument"},
        {{"--shot", "x.png"}, 2, "--shot needs N:FILE"},
        {{"--shot", "0:x.png"}, 2, "--shot needs N:FILE"},
        {{"--shot", "3:"}, 2, "--shot needs N:FILE"},
        {{"--replay", "x"}, 2, "unknown option '--replay'"},
        {{"--play", "a", "--timedemo", "b"}, 2, "only one --play or --timedemo"},
        {{"--help"}, 0, "--timedemo FILE"},
    };
    for (const auto& c : esetek) {
        const auto e = teszt::Zorvanta(c.arg);
        EXPECT_EQ(e.status, c.status) << c.arg[0];
        EXPECT_NE((e.hiba + e.kimenet).find(c.uzenet), std::string::npos)
            << c.arg[0] << ": " << e.hiba << e.kimenet;
        if (c.status == 2) {
            EXPECT_EQ(std::count(e.hiba.begin(), e.hiba.end(), '\n'), 1) << e.hiba;
        }
    }
}

// A scripted run finishes every frame, as a timedemo does: the offscreen
// driver's swap waits for nothing, and the frames queued meanwhile made
// --play take gigabytes on long scripts.
TEST(E2eOpciok, LejatszasNemFoglalTobbetMintAzIdomeres) {
    ADAT_KELL(adat, "memoria");
    const std::string skript = skriptek + "vesztes_ujra.zvs";
    const auto jatszas = teszt::Zorvanta({"--window", "--data", adat, "--play", skript});
    const auto idomeres = teszt::Zorvanta({"--window", "--data", adat, "--timedemo", skript});
    ASSERT_EQ(jatszas.status, 0) << jatszas.hiba;
    ASSERT_EQ(idomeres.status, 0) << idomeres.hiba;
    ASSERT_GT(idomeres.csucs_kb, 0);
    EXPECT_LE(jatszas.csucs_kb, idomeres.csucs_kb * 6 / 5)
        << "--play " << jatszas.csucs_kb << " KB, --timedemo " << idomeres.csucs_kb << " KB";
}

TEST(E2eOpciok, TimedemoSora) {
    ADAT_KELL(adat, "timedemo");
    const auto e = teszt::Zorvanta(
        {"--window", "--data", adat, "--timedemo", skriptek + "egy_jatekos_valaszto.zvs"});
    ASSERT_EQ(e.status, 0) << e.hiba;
    EXPECT_EQ(e.kimenet.rfind("timedemo: 11 frames in ", 0), 0u) << e.kimenet;
    EXPECT_NE(e.kimenet.find(" fps\n"), std::string::npos) << e.kimenet;
}

// From the logos to a round, into the menu and back, and out through "Quit",
// by keys alone: every move of the cursor is the keys' doing.
TEST(E2eBillentyuzet, LogoktolAKorigEsVissza) {
    ADAT_KELL(adat, "billentyuzet");
    const std::string skript = teszt::FajlOlvas(skriptek + "billentyuzet.zvs");
    EXPECT_EQ(skript.find("\nmove"), std::string::npos);
    EXPECT_EQ(skript.find("\nlbutton"), std::string::npos);
    EXPECT_EQ(skript.find("\nrbutton"), std::string::npos);
    const jatszas j = Jatszik(adat, skriptek + "billentyuzet.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    // One message a pass; the process ends in the pass of the last Enter.
    ASSERT_EQ(j.nyom.size(), 94u);
    struct allomas {
        int pass;
        const char* kepernyo;
        const char* kurzor;
    } allomasok[] = {
        {5, "menu", "412.00,384.00"},      // the logos are over
        {7, "menu", "163.50,359.00"},      // Enter: onto "New game", into its sub-level
        {9, "menu", "208.50,389.00"},      // Down: "Two players"
        {11, "menu", "193.50,359.00"},     // Up: "One player"
        {13, "selector", "193.50,359.00"}, // Enter: the selector, thumbnail 1 under the cursor
        {15, "selector", "155.00,536.25"}, // Down: thumbnail 4
        {17, "selector", "155.00,536.25"}, // Down: thumbnail 7, a row scrolled
        {19, "selector", "155.00,303.75"}, // Up: thumbnail 4, still scrolled
        {21, "selector", "155.00,303.75"}, // Up: thumbnail 1, the top row
        {23, "selector", "450.00,303.75"}, // Right: thumbnail 2
        {25, "selector", "155.00,303.75"}, // Left: thumbnail 1
        {27, "game", "155.00,303.75"},     // Enter: level 1
        {61, "menu", "155.00,303.75"},     // Escape
        {65, "menu", "283.50,389.00"},     // Escape, then Down: "Back to the game"
        {67, "game", "283.50,389.00"},     // Enter: the round goes on
        {93, "menu", "103.50,419.00"},     // Escape, then Down: "Quit"
    };
    for (const auto& a : allomasok) {
        const nyom_sor& n = j.nyom[a.pass - 1];
        EXPECT_EQ(n.at("screen"), a.kepernyo) << "pass " << a.pass;
        EXPECT_EQ(n.at("cursor"), a.kurzor) << "pass " << a.pass;
    }
    EXPECT_EQ(j.nyom[26].at("window"), "start");
    EXPECT_EQ(j.nyom[26].at("level"), "1");
    EXPECT_EQ(j.nyom[26].at("mode"), "1");
    EXPECT_EQ(j.nyom[29].at("window"), "start");
    EXPECT_EQ(j.nyom[30].at("window"), "none");  // Enter closed it
    // The same round, where it was left: the craft stood still in the menu
    // (the frame of Escape still moved it) and flies on from there.
    const std::string elhagyott = j.nyom[60].at("p1");
    for (int i = 61; i <= 66; ++i) EXPECT_EQ(j.nyom[i].at("p1"), elhagyott) << i;
    EXPECT_GT(Mezo(j.nyom[67].at("p1"), 0), Mezo(elhagyott, 0));
    EXPECT_EQ(j.nyom[67].at("window"), "none");
    EXPECT_EQ(j.nyom[67].at("world"), j.nyom[60].at("world"));
}

// Two players by keys; Escape leaves the selector for the menu, whose Enter
// opens it again.
TEST(E2eBillentyuzet, KetJatekosEscapeAValasztobol) {
    ADAT_KELL(adat, "billentyuzet2");
    const jatszas j = Jatszik(adat, skriptek + "billentyuzet_ket_jatekos.zvs");
    ASSERT_EQ(j.e.status, 0) << Hiba(j);
    ASSERT_GE(j.nyom.size(), 30u);
    EXPECT_EQ(j.nyom[10].at("screen"), "selector");
    EXPECT_EQ(j.nyom[10].at("mode"), "2");
    EXPECT_EQ(j.nyom[12].at("screen"), "menu");
    EXPECT_EQ(j.nyom[14].at("screen"), "selector");
    EXPECT_EQ(j.nyom[18].at("cursor"), "745.00,303.75");
    const nyom_sor& indul = j.nyom[20];
    EXPECT_EQ(indul.at("screen"), "game");
    EXPECT_EQ(indul.at("window"), "start");
    EXPECT_EQ(indul.at("level"), "3");
    EXPECT_EQ(indul.at("mode"), "2");
    EXPECT_NE(indul.at("p2"), "-");
    EXPECT_EQ(j.nyom.back().at("window"), "none");
    EXPECT_EQ(j.nyom.back().at("mode"), "2");
}
