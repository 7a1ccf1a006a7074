/*
 * Checks the path from a script line to a window message and back, which messages a recording
 * takes in, and how the playback options are read from the command line. The message tests build a
 * message or a script line, convert it and compare the result. The option test walks argv as a
 * caller does, one call per option, with the index and the settings carried from call to call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/visszajatszas.h"

namespace {

using U = skript_uzenet;

// argv as the command line gives it, words kept alive by the vector.
struct parancssor {
    // The words are moved into place before argv is filled, because argv points into their
    // buffers; adding to or changing szavak afterwards could leave those pointers dangling.
    explicit parancssor(std::vector<std::string> s) : szavak(std::move(s)) {
        for (auto& sz : szavak) argv.push_back(sz.data());
    }
    std::vector<std::string> szavak;
    std::vector<char*> argv;
};

}  // namespace

// What the loop hands the window procedure for a script line is read back as
// the same line by the recorder.
TEST(Visszajatszas, UzenetOdaVissza) {
    const U minden[] = {{U::gomb_le, 13, 0, 0},  {U::gomb_fel, 255, 0, 0}, {U::bal_le, 0, 0, 0},
                        {U::bal_fel, 0, 0, 0},   {U::jobb_le, 0, 0, 0},    {U::jobb_fel, 0, 0, 0},
                        {U::mozgas, 0, -30000, 30000}, {U::mozgas, 0, 0, 0}, {U::bezar, 0, 0, 0}};
    for (const U& u : minden) {
        U vissza{};
        ASSERT_TRUE(SkriptUzenetbol(UzenetSkriptbol(u), vissza)) << UzenetSzoveg(u);
        EXPECT_TRUE(vissza == u) << UzenetSzoveg(u) << " -> " << UzenetSzoveg(vissza);
    }
    // The window position is the script's plus (512, 384): -7 + 512 = 505 and 12 + 384 = 396.
    // Script coordinates therefore count from that point, and may be negative.
    const uzenet mozgas = UzenetSkriptbol({U::mozgas, 0, -7, 12});
    EXPECT_EQ(mozgas.message, static_cast<unsigned>(WM_MOUSEMOVE));
    EXPECT_EQ(GET_X_LPARAM(mozgas.lParam), 505);
    EXPECT_EQ(GET_Y_LPARAM(mozgas.lParam), 396);
}

TEST(Visszajatszas, CsakAzAblakbolIsmertUzenetekKerulnekSkriptbe) {
    // Bit 29 of lParam is set while Alt is held, so the two F4 rows differ in that bit alone. Key
    // 300 lies beyond the one-byte range of virtual key codes.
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

TEST(Visszajatszas, Opciok) {
    struct eset {
        std::vector<std::string> szavak;
        bool jo;
        const char* hiba_resz;
    } esetek[] = {
        {{"zv", "--play", "a.zvs", "--record", "r.zvs", "--trace", "t.txt", "--shot", "5:k.png",
          "--shot", "7:/tmp/x:y.png"},
         true, ""},
        {{"zv", "--timedemo", "d.zvs"}, true, ""},
        {{"zv", "--play"}, false, "--play needs an argument"},
        {{"zv", "--record", ""}, false, "--record needs an argument"},
        {{"zv", "--shot", "5"}, false, "--shot needs N:FILE"},
        {{"zv", "--shot", "-1:k.png"}, false, "--shot needs N:FILE"},
        {{"zv", "--shot", "2x:k.png"}, false, "--shot needs N:FILE"},
        {{"zv", "--play", "a", "--play", "b"}, false, "only one"},
    };
    for (const auto& e : esetek) {
        parancssor p(e.szavak);
        visszajatszas_beallitas v;
        std::string hiba;
        bool jo = true;
        // An option with an argument moves i onto that argument, and ++i then steps to the next
        // option. The walk ends at the first refusal, so hiba still holds its message.
        for (int i = 1; i < static_cast<int>(p.argv.size()) && jo; ++i) {
            bool sajat = false;
            jo = VisszajatszasOpcio(static_cast<int>(p.argv.size()), p.argv.data(), i, v, sajat,
                                    hiba);
            if (jo) {
                EXPECT_TRUE(sajat) << p.szavak[i];
            }
        }
        EXPECT_EQ(jo, e.jo) << e.szavak[1];
        if (!e.jo) {
            EXPECT_NE(hiba.find(e.hiba_resz), std::string::npos) << hiba;
        }
    }
    parancssor p({"zv", "--play", "a.zvs", "--shot", "5:k.png", "--shot", "7:/tmp/x:y.png",
                  "--timedemo"});
    visszajatszas_beallitas v;
    std::string hiba;
    bool sajat = false;
    int i = 1;
    ASSERT_TRUE(VisszajatszasOpcio(8, p.argv.data(), i, v, sajat, hiba));
    EXPECT_EQ(i, 2);
    EXPECT_STREQ(v.jatszas, "a.zvs");
    EXPECT_FALSE(v.idomeres);
    // Two rounds, at i = 3 and i = 5; the walk stops short of --timedemo at 7.
    for (i = 3; i < 7; ++i) ASSERT_TRUE(VisszajatszasOpcio(8, p.argv.data(), i, v, sajat, hiba));
    ASSERT_EQ(v.kepek.size(), 2u);
    // The split is at the first colon, so the file name keeps its own.
    EXPECT_EQ(v.kepek[1].first, 7);
    EXPECT_EQ(v.kepek[1].second, "/tmp/x:y.png");
    // Not ours: left to the shell's own reading.
    parancssor q({"zv", "--window"});
    i = 1;
    EXPECT_TRUE(VisszajatszasOpcio(2, q.argv.data(), i, v, sajat, hiba));
    // sajat comes in with the value the earlier calls left, so the call itself has to clear it.
    EXPECT_FALSE(sajat);
    EXPECT_EQ(i, 1);
}
