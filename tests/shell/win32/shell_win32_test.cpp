// The Win32 shell on the system's own calls (run under Wine): the window
// class, the refresh search and the restore, the window procedure's input, and
// the progress file's replace that the C library cannot do on Windows, and the
// file services the progress file is written with.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "shell/win32/win32_platform.h"
#include "shell/win32/win32_rendszer.h"

#include "files.h"
#include "game/haladas.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/rendszer.h"

namespace {

// The system's files, sockets and data location for every test of this
// program, as the game's entry point puts them in force.
const bool rendszer_kotve = (Win32Beallit(), true);

struct keres {
    bool rekorddal;
    DEVMODEA dm;
    DWORD jelzok;
};

std::vector<keres> keresek;
DWORD legnagyobb_elfogadott = 0;  // the display takes every rate up to this

LONG WINAPI ProbaValto(DEVMODEA* dm, DWORD jelzok) {
    keres k{dm != nullptr, {}, jelzok};
    if (dm) k.dm = *dm;
    keresek.push_back(k);
    if (!dm) return DISP_CHANGE_SUCCESSFUL;
    return dm->dmDisplayFrequency <= legnagyobb_elfogadott ? DISP_CHANGE_SUCCESSFUL
                                                           : DISP_CHANGE_BADMODE;
}

// Takes everything posted; true when a quit message was among it.
bool QuitVolt() {
    uzenet m;
    bool volt = false;
    while (PostaKivesz(m))
        if (m.message == WM_QUIT) volt = true;
    return volt;
}

int Visszaallitasok() {
    int n = 0;
    for (const keres& k : keresek)
        if (!k.rekorddal && k.jelzok == 0) ++n;
    return n;
}

// The Win32 platform with a stand-in for ChangeDisplaySettingsA.
class kepernyo : public testing::Test {
protected:
    void SetUp() override {
        keresek.clear();
        QuitVolt();
        PlatformBeallit(p.get());
        screenmode = 1;
        inditasi_hiba = false;
    }
    void TearDown() override {
        SysVegsoLeallit();  // still on the stand-in: the real display is left alone
        PlatformBeallit(nullptr);
        QuitVolt();
    }
    std::unique_ptr<platform> p = Win32Platform(GetModuleHandleA(nullptr), ProbaValto);
};

TEST_F(kepernyo, RefreshSearchFrom85DownToTheFirstAcceptedRate) {
    struct eset {
        DWORD elfogad;
        int vart_rata;
    };
    for (const eset e : {eset{85, 85}, eset{200, 85}, eset{60, 60}, eset{1, 1}}) {
        SCOPED_TRACE(e.elfogad);
        keresek.clear();
        screenmode = 1;
        legnagyobb_elfogadott = e.elfogad;
        EXPECT_EQ(SysSetDisplayMode(1024, 768, 32), e.vart_rata);
        ASSERT_EQ(keresek.size(), static_cast<std::size_t>(85 - e.vart_rata + 1));
        for (std::size_t i = 0; i < keresek.size(); ++i) {
            const keres& k = keresek[i];
            ASSERT_TRUE(k.rekorddal);
            EXPECT_EQ(k.jelzok, static_cast<DWORD>(CDS_FULLSCREEN));
            EXPECT_EQ(k.dm.dmSize, 156);
            EXPECT_EQ(k.dm.dmFields, 0x5C0000u);
            EXPECT_EQ(k.dm.dmPelsWidth, 1024u);
            EXPECT_EQ(k.dm.dmPelsHeight, 768u);
            EXPECT_EQ(k.dm.dmBitsPerPel, 32u);
            EXPECT_EQ(k.dm.dmDisplayFrequency, 85u - i);
            // Every other field of the record is zero.
            DEVMODEA maradek = k.dm;
            maradek.dmSize = 0;
            maradek.dmFields = maradek.dmPelsWidth = maradek.dmPelsHeight = 0;
            maradek.dmBitsPerPel = maradek.dmDisplayFrequency = 0;
            const DEVMODEA nulla = {};
            EXPECT_EQ(std::memcmp(&maradek, &nulla, sizeof nulla), 0);
        }
        EXPECT_EQ(screenmode, 1);
        EXPECT_FALSE(QuitVolt());
        EXPECT_FALSE(inditasi_hiba);
        SysVegsoLeallit();
    }
}

TEST_F(kepernyo, ModeRefusedAtEveryRateShowsTheBoxOnceAndRestoresNothing) {
    legnagyobb_elfogadott = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(SysSetDisplayMode(1024, 768, 32), 0);
    // The other ways to play are named, as on Linux.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Display Error: Your system doesn't support this screen resolution\n"
              "zorvanta: try --scaled (full screen at the desktop's own resolution) or --window\n");
    ASSERT_EQ(keresek.size(), 85u);
    EXPECT_EQ(keresek.back().dm.dmDisplayFrequency, 1u);  // 0 is never asked for
    EXPECT_EQ(screenmode, 0);
    EXPECT_TRUE(QuitVolt());
    EXPECT_TRUE(inditasi_hiba);  // the run ends with status 1
    SysShutdown();
    SysVegsoLeallit();
    EXPECT_EQ(Visszaallitasok(), 0);
}

TEST_F(kepernyo, EveryShutdownWhileTheModeIsOursRestoresItOnce) {
    legnagyobb_elfogadott = 85;
    ASSERT_EQ(SysSetDisplayMode(1024, 768, 32), 85);
    SysShutdown();
    EXPECT_EQ(Visszaallitasok(), 1);
    EXPECT_TRUE(QuitVolt());
    SysShutdown();  // a failed start may shut down more than once
    EXPECT_EQ(Visszaallitasok(), 2);
    SysVegsoLeallit();  // the end of WinMain adds none
    EXPECT_EQ(Visszaallitasok(), 2);
}

TEST_F(kepernyo, FatalExitWithoutShutdownStillGivesTheDisplayBack) {
    legnagyobb_elfogadott = 85;
    ASSERT_EQ(SysSetDisplayMode(1024, 768, 32), 85);
    SysVegsoLeallit();
    SysVegsoLeallit();
    EXPECT_EQ(Visszaallitasok(), 1);
    EXPECT_EQ(screenmode, 0);
}

TEST(kiterjesztes, OnlyAWholeNameOfTheListCounts) {
    const char* lista = "WGL_ARB_pixel_format WGL_EXT_swap_control WGL_EXT_swap_control_tear";
    EXPECT_TRUE(SzoListaban(lista, "WGL_EXT_swap_control"));
    EXPECT_TRUE(SzoListaban(lista, "WGL_EXT_swap_control_tear"));
    EXPECT_TRUE(SzoListaban(lista, "WGL_ARB_pixel_format"));
    EXPECT_FALSE(SzoListaban("WGL_ARB_pixel_format WGL_EXT_swap_control ", "WGL_EXT_swap_control_tear"));
    EXPECT_FALSE(SzoListaban("WGL_EXT_swap_control_tearing", "WGL_EXT_swap_control_tear"));
    EXPECT_FALSE(SzoListaban("XWGL_EXT_swap_control_tear", "WGL_EXT_swap_control_tear"));
    EXPECT_FALSE(SzoListaban("", "WGL_EXT_swap_control"));
    EXPECT_FALSE(SzoListaban(lista, ""));
}

TEST(osztaly, GLClassIsRegisteredWithItsRecord) {
    HINSTANCE p = GetModuleHandleA(nullptr);
    ASSERT_NE(OsztalyRegisztral(p), 0);
    EXPECT_EQ(g_WndClass.style, 0x23u);
    EXPECT_EQ(g_WndClass.lpfnWndProc, static_cast<WNDPROC>(&WinProc));
    EXPECT_EQ(g_WndClass.cbClsExtra, 0);
    EXPECT_EQ(g_WndClass.cbWndExtra, 0);
    EXPECT_EQ(g_WndClass.hInstance, p);
    EXPECT_EQ(g_WndClass.hIcon, LoadIcon(nullptr, IDI_APPLICATION));
    EXPECT_EQ(g_WndClass.hCursor, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(g_WndClass.hbrBackground, nullptr);
    EXPECT_EQ(g_WndClass.lpszMenuName, nullptr);
    EXPECT_EQ(g_WndClass.hIconSm, nullptr);
    WNDCLASSEXA bejegyzett;
    bejegyzett.cbSize = sizeof bejegyzett;
    ASSERT_TRUE(GetClassInfoExA(p, "GLClass", &bejegyzett));
    EXPECT_EQ(bejegyzett.style, 0x23u);
    EXPECT_EQ(OsztalyRegisztral(p), 0);  // a second class of the name is refused
    UnregisterClassA("GLClass", p);
}

// The window procedure on the system's own messages: each goes to the shell
// as its record.
class ablakeljaras : public testing::Test {
protected:
    void SetUp() override { PlatformBeallit(p.get()); }
    void TearDown() override { PlatformBeallit(nullptr); }
    std::unique_ptr<platform> p = Win32Platform(GetModuleHandleA(nullptr), ProbaValto);
};

TEST_F(ablakeljaras, KeysAndButtonsFollowTheirMessages) {
    struct eset {
        UINT uzenet;
        WPARAM w;
        bool* jelzo;
        bool vart;
    };
    BemenetTorol();
    const eset esetek[] = {
        {WM_KEYDOWN, 37, &keys[37], true},     {WM_KEYDOWN, 37, &keys[37], true},  // repeat
        {WM_KEYUP, 37, &keys[37], false},      {WM_KEYDOWN, 13, &keys[13], true},
        {WM_SYSKEYDOWN, 65, &keys[65], false}, // Alt+A never reaches the keys
        {WM_LBUTTONDOWN, MK_LBUTTON, &bal_eger, true},  {WM_LBUTTONUP, 0, &bal_eger, false},
        {WM_RBUTTONDOWN, MK_RBUTTON, &jobb_eger, true}, {WM_RBUTTONUP, 0, &jobb_eger, false},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.uzenet);
        WinProc(nullptr, e.uzenet, e.w, 0);
        EXPECT_EQ(*e.jelzo, e.vart);
    }
    EXPECT_FALSE(keys_be[13]);  // the shell never writes the previous-frame copy
    BemenetTorol();
}

TEST_F(ablakeljaras, SizeNotificationKeepsTheClientSize) {
    WinProc(nullptr, WM_SIZE, 0, MAKELPARAM(800, 0));
    EXPECT_EQ(screenw, 800);
    EXPECT_EQ(screenh, 0);
    WinProc(nullptr, WM_SIZE, 0, MAKELPARAM(1024, 768));
    EXPECT_EQ(screenw, 1024);
    EXPECT_EQ(screenh, 768);
}

TEST_F(ablakeljaras, PointerIsReadThenPutBackAtTheScreenCentre) {
    screenmode = 1;
    ASSERT_TRUE(SetCursorPos(100, 200));
    WinProc(nullptr, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(pt.x, 100);
    EXPECT_EQ(pt.y, 200);
    POINT most;
    ASSERT_TRUE(GetCursorPos(&most));
    EXPECT_EQ(most.x, 512);
    EXPECT_EQ(most.y, 384);
    screenmode = 0;
}

// The desktop as the system gives it: the screen, the work area, the frame
// of a window; the icon on the window; the pointer let go (shown, where it
// was put, its motion the position in the window) and held again.
TEST_F(ablakeljaras, DesktopIconAndThePointerLetGo) {
    asztal a;
    ASSERT_TRUE(p->Asztal(a));
    EXPECT_EQ(a.w, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(a.h, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(a.hasznalhato.w, 0);
    EXPECT_LE(a.hasznalhato.h, a.h);
    EXPECT_GT(a.keret_fent, a.keret_lent);  // the title bar
    hwnd = CreateWindowExA(0, "STATIC", "proba", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 60, 400, 300, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hwnd, nullptr);
    std::vector<unsigned char> rgba(32 * 32 * 4, 200);
    p->Ikon(32, 32, rgba.data());
    EXPECT_NE(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0), 0);

    p->MutatoSzabadit(true, 10, 20);
    POINT v = {10, 20}, most;
    ClientToScreen(hwnd, &v);
    ASSERT_TRUE(GetCursorPos(&most));
    EXPECT_EQ(most.x, v.x);
    EXPECT_EQ(most.y, v.y);
    WinProc(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(33, 44));
    EXPECT_EQ(pt.x, 33);
    EXPECT_EQ(pt.y, 44);
    ASSERT_TRUE(GetCursorPos(&most));
    EXPECT_EQ(most.x, v.x);  // not put back at the centre
    p->MutatoSzabadit(false, 0, 0);
    WinProc(hwnd, WM_MOUSEMOVE, 0, 0);
    ASSERT_TRUE(GetCursorPos(&most));
    EXPECT_NE(most.x, v.x);  // held again: back at the window's centre
    DestroyWindow(hwnd);
    hwnd = nullptr;
}

std::vector<char> Beolvas(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(haladas_windowson, RewritingTheProgressFileReplacesIt) {
    const std::filesystem::path k =
        std::filesystem::path(testing::TempDir()) / ("zv_haladas_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    const std::string fajl = (k / "kod.dat").string();
    std::vector<int> palyak = {3};
    ASSERT_EQ(haladas::Ment(fajl.c_str(), palyak), haladas::allapot::rendben);
    palyak.push_back(7);
    ASSERT_EQ(haladas::Ment(fajl.c_str(), palyak), haladas::allapot::rendben);  // over an existing file
    EXPECT_EQ(Beolvas(fajl), (std::vector<char>{2, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0}));
    for (const auto& e : std::filesystem::directory_iterator(k))
        EXPECT_EQ(e.path().filename().string().find("kod.dat.tmp"), std::string::npos) << e.path();
    std::filesystem::remove_all(k);
}

// A folder named outside the ANSI code page (a user called Őrs): the
// temporary file of a process gone is found and removed there, one of a
// process that runs is kept.
TEST(haladas_windowson, StaleTemporaryFilesGoInAFolderOfAnyName) {
    const std::string nev = u8"zv_\u0150\u0171_" + std::to_string(GetCurrentProcessId());
    const std::filesystem::path k = std::filesystem::path(testing::TempDir()) / std::filesystem::u8path(nev);
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    const std::string el = "kod.dat.tmp." + std::to_string(GetCurrentProcessId()) + ".0";
    std::ofstream(k / "kod.dat.tmp.4000000000.0") << "x";  // no process has that number
    std::ofstream(k / el) << "x";
    haladas::RegiIdeiglenesekTorol((k / "kod.dat").u8string().c_str());
    EXPECT_FALSE(std::filesystem::exists(k / "kod.dat.tmp.4000000000.0"));
    EXPECT_TRUE(std::filesystem::exists(k / el));
    std::filesystem::remove_all(k);
}

// Only disk files are read; temporary files never share a name; the lock keeps
// a second holder waiting until the first lets go.
TEST(haladas_windowson, FileServicesForTheProgressFile) {
    const std::filesystem::path k =
        std::filesystem::path(testing::TempDir()) / ("zv_fajl_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k / "mappa");
    bool nincs = false;
    std::uint64_t meret = 1;
    EXPECT_EQ(SysOlvasMegnyit((k / "hianyzik").string().c_str(), nincs, meret), nullptr);
    EXPECT_TRUE(nincs);
    EXPECT_EQ(SysOlvasMegnyit((k / "mappa").string().c_str(), nincs, meret), nullptr);
    EXPECT_FALSE(nincs);
    EXPECT_EQ(SysOlvasMegnyit("CON", nincs, meret), nullptr);  // a device
    std::ofstream(k / "kod.dat", std::ios::binary) << "12345";
    std::FILE* f = SysOlvasMegnyit((k / "kod.dat").string().c_str(), nincs, meret);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(meret, 5u);
    std::fclose(f);
    // The one reader of data files: a device is no file, a file is read whole, up to its limit.
    std::vector<unsigned char> adat;
    EXPECT_EQ(SysBeolvas("NUL", ADAT_SZOVEG_HATAR, adat), sys_olvasas::nem_fajl);
    EXPECT_EQ(SysBeolvas((k / "mappa").string().c_str(), ADAT_SZOVEG_HATAR, adat), sys_olvasas::nem_fajl);
    EXPECT_EQ(SysBeolvas((k / "kod.dat").string().c_str(), 4, adat), sys_olvasas::tul_nagy);
    EXPECT_EQ(SysBeolvas((k / "kod.dat").string().c_str(), 5, adat), sys_olvasas::jo);
    EXPECT_EQ(std::string(adat.begin(), adat.end()), "12345");
    // An output replaces its target only once whole, through a temporary beside it.
    std::string ideiglenes;
    std::FILE* ki = SysKimenetNyit((k / "kod.dat").string().c_str(), ideiglenes);
    ASSERT_NE(ki, nullptr);
    EXPECT_FALSE(ideiglenes.empty());
    std::fputs("new", ki);
    EXPECT_FALSE(SysKimenetLezar(ki, ideiglenes, (k / "kod.dat").string().c_str(), false));
    EXPECT_FALSE(std::filesystem::exists(ideiglenes));
    std::ifstream regi(k / "kod.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(regi), {}), "12345");
    regi.close();
    EXPECT_TRUE(SysFolyamatEl(GetCurrentProcessId()));

    const std::string fajl = (k / "kod.dat").string();
    std::string a, b;
    std::FILE* fa = SysUjFajl(fajl.c_str(), a);
    std::FILE* fb = SysUjFajl(fajl.c_str(), b);
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind(fajl + ".tmp.", 0), 0u) << a;
    std::fclose(fa);
    std::fclose(fb);

    static std::string zar_ut;
    static volatile LONG megvan = 0;
    zar_ut = fajl + ".lock";
    bool foglalt = true;
    sys_zar* elso = SysZarol(zar_ut.c_str(), foglalt);
    ASSERT_NE(elso, nullptr);
    EXPECT_FALSE(foglalt);
    // Held: another holder gives up after about a second, and says why.
    const ULONGLONG elotte = GetTickCount64();
    EXPECT_EQ(SysZarol(zar_ut.c_str(), foglalt), nullptr);
    EXPECT_TRUE(foglalt);
    EXPECT_LT(GetTickCount64() - elotte, 10000u);
    HANDLE szal = CreateThread(
        nullptr, 0,
        [](LPVOID) -> DWORD {
            bool f = false;
            sys_zar* masik = SysZarol(zar_ut.c_str(), f);
            InterlockedExchange(&megvan, 1);
            SysZarFelold(masik);
            return masik ? 0 : 1;
        },
        nullptr, 0, nullptr);
    ASSERT_NE(szal, nullptr);
    Sleep(300);
    EXPECT_EQ(megvan, 0) << "a second holder got the lock while the first held it";
    SysZarFelold(elso);
    EXPECT_EQ(WaitForSingleObject(szal, 10000), WAIT_OBJECT_0);
    DWORD kod = 1;
    GetExitCodeThread(szal, &kod);
    CloseHandle(szal);
    EXPECT_EQ(kod, 0u);
    EXPECT_EQ(megvan, 1);
    std::filesystem::remove_all(k);
}

}  // namespace
