// The built game with a settings file: the display it names is the window the
// game starts in unless the command line says otherwise for the run, a bad
// line is reported and the game starts all the same, and starting writes
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

// The offscreen driver offers no 1024 x 768 mode: a full-screen start ends
// with the "Display Error" and status 1, a window or the scaled full screen
// runs.
TEST(E2eBeallitas, AKijelzoBeallitasaValasztjaAzAblakot) {
    struct eset {
        const char* nev;
        const char* conf;  // null: no file
        std::vector<std::string> szavak;
        int status;
    } esetek[] = {
        {"no file: full screen", nullptr, {}, 1},
        {"window", "display = window\n", {}, 0},
        {"scaled", "# the desktop's size\ndisplay = scaled\n", {}, 0},
        {"fullscreen", "display = fullscreen\n", {}, 1},
        {"--fullscreen over window", "display = window\n", {"--fullscreen"}, 1},
        {"--window over fullscreen", "display = fullscreen\n", {"--window"}, 0},
        {"--no-vsync and a window", "display = window\nvsync = on\n", {"--no-vsync"}, 0},
    };
    for (const eset& e : esetek) {
        const std::string k = teszt::UjKonyvtar("beallitas_kepernyo");
        const std::string fajl = k + "/zorvanta/zorvanta.conf";
        if (e.conf) {
            std::filesystem::create_directories(k + "/zorvanta");
            teszt::FajlIr(fajl, e.conf);
        }
        teszt::futas_mod m;
        m.kornyezet = {"XDG_CONFIG_HOME=" + k};
        std::vector<std::string> a = {"--data", ZV_ADAT_DIR, "--frames", "3"};
        a.insert(a.end(), e.szavak.begin(), e.szavak.end());
        const teszt::futas_eredmeny r = teszt::Futtat(m, a);
        EXPECT_EQ(r.status, e.status) << e.nev << ": " << r.hiba;
        EXPECT_EQ(r.hiba.find("Display Error") != std::string::npos, e.status == 1) << e.nev << ": " << r.hiba;
        EXPECT_EQ(r.hiba.find("zorvanta.conf"), std::string::npos) << e.nev << ": " << r.hiba;
        if (e.conf) {
            EXPECT_EQ(teszt::FajlOlvas(fajl), e.conf) << e.nev;
        } else {
            EXPECT_FALSE(std::filesystem::exists(k + "/zorvanta")) << e.nev;
        }
    }
}

// Every bad line one report on standard error naming the file, the line and
// the default in its place; the rest of the file holds, and the game plays.
TEST(E2eBeallitas, RosszSorokJelentveAJatekIndul) {
    const std::string k = teszt::UjKonyvtar("beallitas_rossz");
    const std::string fajl = k + "/zorvanta/zorvanta.conf";
    std::filesystem::create_directories(k + "/zorvanta");
    const std::string conf =
        "display = window\n"
        "colour = blue\n"
        "player1.left = J\n"
        "player2.left = J\n"
        "player1.right = Rght\n"
        "volume.music = 120\n";
    teszt::FajlIr(fajl, conf);
    teszt::futas_mod m;
    m.kornyezet = {"XDG_CONFIG_HOME=" + k};
    const teszt::futas_eredmeny r = teszt::Futtat(m, {"--data", ZV_ADAT_DIR, "--frames", "3"});
    EXPECT_EQ(r.status, 0) << r.hiba;
    for (int sor : {2, 4, 5, 6})
        EXPECT_NE(r.hiba.find("zorvanta: " + fajl + ":" + std::to_string(sor) + ": "), std::string::npos)
            << sor << ": " << r.hiba;
    EXPECT_NE(r.hiba.find("using the default, 100"), std::string::npos) << r.hiba;
    EXPECT_EQ(r.hiba.find(":1: "), std::string::npos) << r.hiba;
    EXPECT_EQ(r.hiba.find(":3: "), std::string::npos) << r.hiba;
    EXPECT_EQ(teszt::FajlOlvas(fajl), conf);
}

// Something at the file's place that is not a settings file: the message, the
// defaults, and it is left as it is.
TEST(E2eBeallitas, OlvashatatlanFajlMellettIsIndul) {
    const std::string k = teszt::UjKonyvtar("beallitas_mappa");
    std::filesystem::create_directories(k + "/zorvanta/zorvanta.conf");
    teszt::futas_mod m;
    m.kornyezet = {"XDG_CONFIG_HOME=" + k};
    const teszt::futas_eredmeny r = teszt::Futtat(m, {"--window", "--data", ZV_ADAT_DIR, "--frames", "3"});
    EXPECT_EQ(r.status, 0) << r.hiba;
    EXPECT_NE(r.hiba.find("zorvanta.conf: cannot be read; using the defaults"), std::string::npos) << r.hiba;
    EXPECT_TRUE(std::filesystem::is_directory(k + "/zorvanta/zorvanta.conf"));
}

}  // namespace
