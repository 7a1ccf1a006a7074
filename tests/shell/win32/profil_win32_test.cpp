// The Windows build as a player has it (run under Wine): files, folders and
// the environment under names outside any ANSI code page, the progress and
// the settings in the profile (or beside the program with portable.txt), an
// older kod.dat merged in, and Alt+Enter between a window and the desktop's
// full screen in a whole start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files.h"
#include "game/haladas.h"
#include "game/jatek.h"
#include "render/megjelenites.h"
#include "services/adat_helye.h"
#include "services/beallitasok.h"
#include "services/kiosztas.h"
#include "shell/beallitas_inditas.h"
#include "shell/naplo.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/win32/szeles.h"
#include "shell/win32/win32_platform.h"
#include "shell/winmain.h"
#include "state/beallitas_kapu.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace {

namespace fs = std::filesystem;

const std::string O = "\xC5\x90", u = "\xC5\xB1";  // Ő and ű: in no ANSI code page with Ő and ű both

fs::path Ut(const std::string& utf8) { return fs::path(Szeles(utf8)); }

std::string Ideiglenes(const std::string& nev) {
    std::string k = Utf8(fs::temp_directory_path().wstring());
    if (!k.empty() && k.back() != '\\') k += "\\";
    k += nev + "_" + O + "r" + u + "_" +
                          std::to_string(GetCurrentProcessId());
    fs::remove_all(Ut(k));
    fs::create_directories(Ut(k));
    return k;
}

std::vector<int> Palyak(const std::string& fajl) {
    std::vector<int> p;
    haladas::Olvas(fajl.c_str(), p);
    return p;
}

void Ir(const std::string& fajl, const std::vector<int>& palyak) {
    std::vector<int> p = palyak;
    ASSERT_EQ(haladas::Ment(fajl.c_str(), p), haladas::allapot::rendben) << fajl;
}

TEST(unikod, FilesFoldersAndTheEnvironmentKeepTheirNames) {
    const std::string k = Ideiglenes("zv_unikod");
    const std::string mappa = k + "\\J" + "\xC3\xA1" + "t" + "\xC3\xA9" + "kok " + O;
    ASSERT_TRUE(SysMappa(mappa.c_str()));
    ASSERT_TRUE(SysMappa(mappa.c_str()));  // there already
    const std::string fajl = mappa + "\\kod.dat";
    Ir(fajl, {4, 2});
    EXPECT_TRUE(fs::is_regular_file(Ut(fajl)));
    EXPECT_EQ(Palyak(fajl), (std::vector<int>{4, 2}));
    std::string ertek;
    ASSERT_TRUE(SetEnvironmentVariableW(L"ZV_PROBA", Szeles(mappa).c_str()));
    ASSERT_TRUE(KornyezetUtf8("ZV_PROBA", ertek));
    EXPECT_EQ(ertek, mappa);
    SetEnvironmentVariableW(L"ZV_PROBA", nullptr);
    EXPECT_FALSE(KornyezetUtf8("ZV_PROBA", ertek));
    std::string hiba;
    const fs::path elozo = fs::current_path();
    ASSERT_TRUE(MappabaLep(mappa, hiba)) << hiba;
    EXPECT_EQ(Utf8(fs::current_path().wstring()), mappa);
    fs::current_path(elozo);
    EXPECT_FALSE(MappabaLep(k + "\\nincs", hiba));
    EXPECT_NE(hiba.find("nincs"), std::string::npos) << hiba;
    fs::remove_all(Ut(k));
}

// The profile's roaming folder as the system names it.
std::string Profil() {
    PWSTR ut = nullptr;
    std::string s;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &ut))) s = Utf8(ut);
    CoTaskMemFree(ut);
    return s;
}

// Run inside a data folder of our own, whose kod.dat stands for an older
// version's; the profile's files are put back afterwards.
class profil : public testing::Test {
protected:
    void SetUp() override {
        elozo = fs::current_path();
        adat = Ideiglenes("zv_profil");
        fs::current_path(Ut(adat));
        mappa = Profil() + "\\zorvanta";
        ASSERT_FALSE(Profil().empty());
        if (fs::exists(Ut(mappa))) {
            mentes = mappa + ".zv_teszt_" + std::to_string(GetCurrentProcessId());
            fs::rename(Ut(mappa), Ut(mentes));
        }
        hordozhato = ProgramMappa() + "\\portable.txt";
    }
    void TearDown() override {
        fs::remove(Ut(hordozhato));
        fs::remove(Ut(ProgramMappa() + "\\kod.dat"));
        fs::current_path(elozo);
        fs::remove_all(Ut(adat));
        fs::remove_all(Ut(mappa));
        if (!mentes.empty()) fs::rename(Ut(mentes), Ut(mappa));
    }
    fs::path elozo;
    std::string adat, mappa, mentes, hordozhato;
};

TEST_F(profil, ProgressAndSettingsLiveInTheProfileAndAnOlderFileIsMergedOnce) {
    EXPECT_EQ(BeallitasFajlHelye(), mappa + "\\zorvanta.conf");
    EXPECT_EQ(HaladasFajlHelye({}), mappa + "\\kod.dat");
    EXPECT_TRUE(fs::is_directory(Ut(mappa)));
    EXPECT_FALSE(fs::exists(Ut(mappa + "\\kod.dat")));  // nothing to merge: nothing written

    Ir("kod.dat", {1, 3});
    Ir(mappa + "\\kod.dat", {3, 5});
    const std::string cel = HaladasFajlHelye({});
    EXPECT_EQ(Palyak(cel), (std::vector<int>{3, 5, 1}));
    EXPECT_EQ(Palyak("kod.dat"), (std::vector<int>{1, 3}));  // left where it was
    // Merged once: the profile's file is not written again for the same levels.
    const auto ido = fs::last_write_time(Ut(cel));
    fs::last_write_time(Ut(cel), ido - std::chrono::hours(1));
    HaladasFajlHelye({});
    EXPECT_EQ(fs::last_write_time(Ut(cel)), ido - std::chrono::hours(1));
    EXPECT_EQ(Palyak(cel), (std::vector<int>{3, 5, 1}));
}

TEST_F(profil, PortableTxtKeepsBothBesideTheProgram) {
    std::ofstream(Ut(hordozhato)) << "";
    EXPECT_EQ(BeallitasFajlHelye(), ProgramMappa() + "\\zorvanta.conf");
    Ir("kod.dat", {2});
    EXPECT_EQ(HaladasFajlHelye({}), ProgramMappa() + "\\kod.dat");
    EXPECT_EQ(Palyak(ProgramMappa() + "\\kod.dat"), (std::vector<int>{2}));
    EXPECT_FALSE(fs::exists(Ut(mappa + "\\kod.dat")));
}

TEST_F(profil, AnUnwritableProfileFolderFailsTheWriteAndKeepsTheOldFile) {
    // A file where the folder should be: no progress can be written there.
    std::ofstream(Ut(mappa)) << "x";
    const std::string cel = HaladasFajlHelye({});
    EXPECT_EQ(cel, mappa + "\\kod.dat");
    std::vector<int> p = {1};
    EXPECT_EQ(haladas::Ment(cel.c_str(), p), haladas::allapot::irhatatlan);
    fs::remove(Ut(mappa));
}

// Takes everything posted; true when a quit message was among it.
bool QuitVolt() {
    uzenet m;
    bool volt = false;
    while (PostaKivesz(m))
        if (m.message == WM_QUIT) volt = true;
    return volt;
}

LONG WINAPI Elutasit(DEVMODEA* dm, DWORD) { return dm ? DISP_CHANGE_BADMODE : DISP_CHANGE_SUCCESSFUL; }

// A whole start-up in a window, then Alt+Enter: the desktop's full screen (a
// borderless window over the monitor, the picture letterboxed in it), a held
// key's repeat ignored, and back; each switch the player's setting.
TEST(win32_indulas, AltEnterSwitchesBetweenAWindowAndTheScaledFullScreen) {
    const fs::path elozo = fs::current_path();
    ASSERT_TRUE(fs::is_directory("data")) << "run in the build folder";
    fs::current_path("data");
    const std::string k = Ideiglenes("zv_alt_enter");
    const std::string conf = k + "\\zorvanta\\zorvanta.conf";
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit({}, hiba)) << hiba;
    UzenetSorTorol();
    beallitas::AktBeallit({}, conf, true);
    auto kepernyo = [&] {
        beallitas::ertekek e;
        std::vector<std::string> uz;
        beallitas::Betolt(conf, e, uz);
        return beallitas::Ertek(e, "display");
    };
    auto p = Win32Platform(GetModuleHandleA(nullptr), Elutasit);
    PlatformBeallit(p.get());
    ASSERT_TRUE(p->Indit());
    inditasi_hiba = false;
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(JatekVan());
    EXPECT_FALSE(inditasi_hiba);
    const LPARAM alt = 1 << 29, ismetles = 1 << 30;
    auto felugro = [] { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP) != 0; };
    EXPECT_FALSE(felugro());

    WinProc({WM_SYSKEYDOWN, 13, alt});
    EXPECT_TRUE(felugro());
    RECT r;
    GetWindowRect(hwnd, &r);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, sw);
    EXPECT_EQ(r.bottom, sh);
    EXPECT_EQ(screenmode, 0);  // the desktop keeps its mode
    EXPECT_TRUE(Meretezett());
    EXPECT_EQ(kepernyo(), "scaled");
    // The picture: the largest centred 4:3 area of the monitor.
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    const terulet t = KepTerulet(sw, sh);
    EXPECT_EQ(v[2], t.w);
    EXPECT_EQ(v[3], t.h);
    EXPECT_EQ(v[2] * 3, v[3] * 4);
    EXPECT_TRUE(v[2] == sw || v[3] == sh);

    WinProc({WM_SYSKEYDOWN, 13, alt | ismetles});
    EXPECT_TRUE(felugro());
    WinProc({WM_KEYDOWN, 13, 1});  // Enter alone is the game's
    EXPECT_TRUE(felugro());
    WinProc({WM_SYSKEYDOWN, 13, alt});
    EXPECT_FALSE(felugro());
    EXPECT_NE(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CAPTION, 0);
    RECT kl;
    GetClientRect(hwnd, &kl);
    EXPECT_EQ(kl.right, 1024);
    EXPECT_EQ(kl.bottom, 768);
    EXPECT_EQ(kepernyo(), "window");

    DestroyWindow(hwnd);
    hwnd = nullptr;
    EXPECT_TRUE(QuitVolt());
    KepernyoTipusValtozott(kepernyo_tipus::teljes);
    beallitas::AktBeallit({}, "", false);
    keys[BILL_ENTER] = false;
    JatekTorol();
    TexturaFelszabadit();
    SysVegsoLeallit();
    PlatformBeallit(nullptr);
    UnregisterClassA("GLClass", GetModuleHandleA(nullptr));
    fs::current_path(elozo);
    fs::remove_all(Ut(k));
}

// The options screen's door on Windows: its display switches the window at
// once as Alt+Enter does (the desktop's full screen, then a framed window
// again), and every change is written into the player's file, whose own
// line and line ends stay.
TEST(win32_indulas, TheOptionsDoorSwitchesTheWindowAndWritesTheFile) {
    const fs::path elozo = fs::current_path();
    ASSERT_TRUE(fs::is_directory("data")) << "run in the build folder";
    fs::current_path("data");
    const std::string k = Ideiglenes("zv_beallitas_kapu");
    const std::string conf = k + "\\zorvanta.conf";
    std::ofstream(Ut(conf), std::ios::binary) << "# mine\r\ndisplay = window\r\n";
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit({}, hiba)) << hiba;
    UzenetSorTorol();
    beallitas::ertekek e;
    e.megjelenes = beallitas::kepernyo::foablak;
    beallitas::AktBeallit(e, conf, true);
    auto p = Win32Platform(GetModuleHandleA(nullptr), Elutasit);
    PlatformBeallit(p.get());
    ASSERT_TRUE(p->Indit());
    inditasi_hiba = false;
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    ASSERT_NE(hwnd, nullptr);
    auto felugro = [] { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP) != 0; };
    auto Fajl = [&] {
        std::ifstream f(Ut(conf), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    beallitas_kapu* kapu = ShellBeallitasKapu();
    jatek_beallitas uj = kapu->Akt();
    EXPECT_EQ(uj.kijelzo, kijelzo_mod::foablak);
    uj.kijelzo = kijelzo_mod::meretezett;
    kapu->Valtoztat(uj);
    EXPECT_TRUE(felugro());
    EXPECT_TRUE(Meretezett());
    EXPECT_EQ(Fajl(), "# mine\r\ndisplay = scaled\r\n");
    // The display mode is refused here: the full screen asked for is the desktop's.
    uj.kijelzo = kijelzo_mod::teljes;
    kapu->Valtoztat(uj);
    EXPECT_TRUE(felugro());
    EXPECT_EQ(screenmode, 0);
    EXPECT_EQ(kapu->Akt().kijelzo, kijelzo_mod::meretezett);
    uj.kijelzo = kijelzo_mod::foablak;
    uj.effekt = 70;
    uj.kulcs[0] = 'J';
    kapu->Valtoztat(uj);
    EXPECT_FALSE(felugro());
    EXPECT_EQ(Fajl(), "# mine\r\ndisplay = window\r\nplayer1.left = J\r\nvolume.effects = 70\r\n");

    DestroyWindow(hwnd);
    hwnd = nullptr;
    EXPECT_TRUE(QuitVolt());
    KepernyoTipusValtozott(kepernyo_tipus::teljes);
    KiosztasBeallit(AlapKiosztas());
    beallitas::AktBeallit({}, "", false);
    JatekTorol();
    TexturaFelszabadit();
    SysVegsoLeallit();
    PlatformBeallit(nullptr);
    UnregisterClassA("GLClass", GetModuleHandleA(nullptr));
    fs::current_path(elozo);
    fs::remove_all(Ut(k));
}

}  // namespace
