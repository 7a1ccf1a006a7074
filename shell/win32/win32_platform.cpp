#include "shell/win32/win32_platform.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "shell/beallitas_inditas.h"
#include "shell/system.h"
#include "shell/win32/szeles.h"
#include "shell/win32/win32_hang.h"
#include "shell/win32/win32_rendszer.h"
#include "shell/win32/xinput_kontroller.h"
#include "shell/winmain.h"
#include "state/billentyu_kod.h"

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the pixel format record is 40 bytes");
static_assert(sizeof(DEVMODEA) == 156, "the display-settings record is 156 bytes");

HDC hdc = nullptr;
HWND hwnd = nullptr;
HGLRC hglrc = nullptr;
WNDCLASSEXA g_WndClass;
int indexPixelFormat = 0;

namespace {

// A window's style (full screen: a pop-up).
constexpr DWORD ABLAK_STILUS = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

const platform_jellemzok jellemzok = {true, "", "Alt+Enter", "switch between full screen and a window"};

// The native message being handled by the window procedure, whose default
// handling is owed once the shell is done with it.
struct nativ {
    UINT m;
    WPARAM w;
    LPARAM l;
};
nativ kezelt = {};

using swap_interval_fv = BOOL(WINAPI*)(int);
using kiterjesztesek_arb_fv = const char*(WINAPI*)(HDC);
using kiterjesztesek_ext_fv = const char*(WINAPI*)();

template <class F>
F Fuggveny(const char* nev) {
    const PROC p = wglGetProcAddress(nev);
    F f = nullptr;
    static_assert(sizeof f == sizeof p, "function pointers of one size");
    if (p) std::memcpy(&f, &p, sizeof f);
    return f;
}

// The WGL extensions of the current context, by whichever call the driver has.
bool WglKiterjesztes(const char* nev) {
    const char* lista = nullptr;
    if (auto arb = Fuggveny<kiterjesztesek_arb_fv>("wglGetExtensionsStringARB")) lista = arb(hdc);
    if (!lista)
        if (auto ext = Fuggveny<kiterjesztesek_ext_fv>("wglGetExtensionsStringEXT")) lista = ext();
    return lista && SzoListaban(lista, nev);
}

// Where the pointer is held: the screen centre in full screen; in a window the
// centre of its client area, so that the pointer stays over the window.
POINT Kozeppont(HWND hWnd) {
    POINT k = {512, 384};
    if (screenmode != 1 && hWnd) {
        k = {screenw / 2, screenh / 2};
        ClientToScreen(hWnd, &k);
    }
    return k;
}

// The whole monitor the window is on (the primary one before there is a window).
terulet Monitor(HWND h) {
    MONITORINFO mi;
    ZeroMemory(&mi, sizeof mi);
    mi.cbSize = sizeof mi;
    const HMONITOR m = h ? MonitorFromWindow(h, MONITOR_DEFAULTTOPRIMARY)
                         : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (m && GetMonitorInfoW(m, &mi))
        return {mi.rcMonitor.left, mi.rcMonitor.top, mi.rcMonitor.right - mi.rcMonitor.left,
                mi.rcMonitor.bottom - mi.rcMonitor.top};
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Keys, the pointer and its buttons: what the loop takes as the pass's
// message (and a script stands in for).
bool Bemenet(UINT m) {
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
}

class win32_platform;
win32_platform* aktiv = nullptr;

class win32_platform : public platform {
public:
    win32_platform(HINSTANCE hinst, kepernyo_valto_fv valto) : peldany(hinst), valto_(valto) {
        aktiv = this;
    }
    ~win32_platform() override {
        if (aktiv == this) aktiv = nullptr;
    }

    const platform_jellemzok& Jellemzok() const override { return jellemzok; }
    fajl_felulet& Fajlok() override { return Win32Fajlok(); }
    foglalat_felulet& Foglalatok() override { return Win32Foglalatok(); }
    adat_hely_felulet& AdatHely() override { return Win32AdatHely(); }

    bool Indit() override { return OsztalyRegisztral(peldany) != 0; }

    bool ModKer(int w, int h, int bpp, int hz) override {
        const bool jo = Mod(w, h, bpp, hz);
        if (jo) valasztott = {w, h, bpp, hz};
        return jo;
    }

    bool Mod(int w, int h, int bpp, int hz) {
        DEVMODEA dm;
        ZeroMemory(&dm, sizeof dm);
        dm.dmSize = sizeof dm;
        dm.dmPelsWidth = static_cast<DWORD>(w);
        dm.dmPelsHeight = static_cast<DWORD>(h);
        dm.dmBitsPerPel = static_cast<DWORD>(bpp);
        dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
        dm.dmDisplayFrequency = static_cast<DWORD>(hz);
        return valto_(&dm, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
    }

    void ModVisszaallit() override { valto_(nullptr, 0); }

    bool Asztal(asztal& a) override {
        a.w = GetSystemMetrics(SM_CXSCREEN);
        a.h = GetSystemMetrics(SM_CYSCREEN);
        RECT m;
        if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &m, 0))
            a.hasznalhato = {m.left, m.top, m.right - m.left, m.bottom - m.top};
        RECT r = {0, 0, 0, 0};
        if (AdjustWindowRectEx(&r, ABLAK_STILUS, FALSE, 0)) {
            a.keret_bal = -r.left;
            a.keret_fent = -r.top;
            a.keret_jobb = r.right;
            a.keret_lent = r.bottom;
        }
        return a.w > 0 && a.h > 0;
    }

    bool FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) override {
        DWORD stilus = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        int x = 0, y = 0, w = hely.w, h = hely.h;
        if (tipus == kepernyo_tipus::asztali) {
            // Borderless over the whole monitor, its own mode left alone.
            stilus |= WS_POPUP;
            const terulet m = Monitor(nullptr);
            x = m.x;
            y = m.y;
            w = m.w;
            h = m.h;
        } else if (tipus != kepernyo_tipus::foablak) {
            stilus |= WS_POPUP;
        } else {
            stilus = ABLAK_STILUS;
            // The frame goes around the picture: the client area is where the shell put it.
            RECT r = {hely.x, hely.y, hely.x + hely.w, hely.y + hely.h};
            if (AdjustWindowRectEx(&r, stilus, FALSE, 0)) {
                x = r.left;
                y = r.top;
                w = r.right - r.left;
                h = r.bottom - r.top;
            }
        }
        hwnd = CreateWindowExA(0, "GLClass", "Zorvanta", stilus, x, y, w, h, nullptr, nullptr,
                               peldany, nullptr);
        return hwnd != nullptr;
    }

    // During creation the window is the one the creation notification is for.
    bool Felulet() override {
        hdc = GetDC(aktualis);
        return hdc != nullptr;
    }

    int PixelFormatum() override {
        PIXELFORMATDESCRIPTOR pfd;
        ZeroMemory(&pfd, sizeof pfd);
        pfd.nSize = sizeof pfd;
        pfd.nVersion = 1;
        pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        pfd.iPixelType = PFD_TYPE_RGBA;
        pfd.cColorBits = 32;
        pfd.cDepthBits = 16;
        pfd.iLayerType = PFD_MAIN_PLANE;
        int hiba = PIXEL_RENDBEN;
        indexPixelFormat = ChoosePixelFormat(hdc, &pfd);
        if (!indexPixelFormat) hiba |= PIXEL_NINCS;
        if (!SetPixelFormat(hdc, indexPixelFormat, &pfd)) hiba |= PIXEL_NEM_ALLITOTT;
        return hiba;
    }

    bool KontextusLetrehoz() override {
        hglrc = wglCreateContext(hdc);
        return hglrc != nullptr;
    }

    bool KontextusAktival() override { return wglMakeCurrent(hdc, hglrc) != FALSE; }

    // Drivers differ in what they do unasked, so the interval is always set
    // when the extension is there. Adaptive (-1) shows a frame that missed the
    // refresh at once instead of a whole refresh later; it needs
    // WGL_EXT_swap_control_tear.
    int Szinkron(bool szinkron) override {
        const auto f = Fuggveny<swap_interval_fv>("wglSwapIntervalEXT");
        if (!f) return 0;
        if (!szinkron) {
            f(0);
            return 0;
        }
        if (WglKiterjesztes("WGL_EXT_swap_control_tear") && f(-1)) return -1;
        f(1);
        return 1;
    }

    bool Megmutat() override {
        ShowWindow(aktualis, SW_SHOW);
        UpdateWindow(aktualis);
        return true;
    }

    void MutatoElrejt() override { ShowCursor(FALSE); }

    // The same icon for the title bar and the task bar; the system scales it.
    void Ikon(int w, int h, const unsigned char* rgba) override {
        if (!hwnd && !aktualis) return;
        BITMAPV5HEADER b;
        ZeroMemory(&b, sizeof b);
        b.bV5Size = sizeof b;
        b.bV5Width = w;
        b.bV5Height = -h;  // top row first
        b.bV5Planes = 1;
        b.bV5BitCount = 32;
        b.bV5Compression = BI_BITFIELDS;
        b.bV5RedMask = 0x00FF0000;
        b.bV5GreenMask = 0x0000FF00;
        b.bV5BlueMask = 0x000000FF;
        b.bV5AlphaMask = 0xFF000000;
        void* bitek = nullptr;
        HDC dc = GetDC(nullptr);
        HBITMAP szin = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&b), DIB_RGB_COLORS, &bitek, nullptr, 0);
        ReleaseDC(nullptr, dc);
        if (!szin || !bitek) return;
        auto* p = static_cast<unsigned char*>(bitek);
        for (int i = 0; i < w * h; ++i) {  // BGRA
            p[i * 4 + 0] = rgba[i * 4 + 2];
            p[i * 4 + 1] = rgba[i * 4 + 1];
            p[i * 4 + 2] = rgba[i * 4 + 0];
            p[i * 4 + 3] = rgba[i * 4 + 3];
        }
        HBITMAP maszk = CreateBitmap(w, h, 1, 1, nullptr);
        ICONINFO ii = {TRUE, 0, 0, maszk, szin};
        ikon = CreateIconIndirect(&ii);
        DeleteObject(maszk);
        DeleteObject(szin);
        if (!ikon) return;
        const HWND ablak = aktualis ? aktualis : hwnd;
        SendMessageA(ablak, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ikon));
        SendMessageA(ablak, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ikon));
    }

    // ShowCursor counts: one show for one hide.
    void MutatoSzabadit(bool sz, int x, int y) override {
        const HWND ablak = aktualis ? aktualis : hwnd;
        if (!ablak || sz == szabad) return;
        szabad = sz;
        ShowCursor(sz ? TRUE : FALSE);
        if (!sz) return;
        POINT p = {x, y};
        ClientToScreen(ablak, &p);
        SetCursorPos(p.x, p.y);
    }

    bool KovetkezoUzenet(uzenet& u, bool bemenettel) override {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
        // Alt+Enter's character would only ring the window menu's bell.
        if (msg.message == WM_SYSCHAR && msg.wParam == '\r') {
            u = {0, 0, 0};
            return true;
        }
        if (msg.message == WM_QUIT) {
            u = {WM_QUIT, msg.wParam, 0};
            return true;
        }
        if (!bemenettel && Bemenet(msg.message)) {
            // The frame's buttons (the non-client messages) are not the game's
            // input: the close box still closes the window.
            u = {0, 0, 0};
            return true;
        }
        TranslateMessage(&msg);
        if (Bemenet(msg.message) && Forditas(msg.hwnd, msg.message, msg.wParam, msg.lParam, u))
            return true;
        DispatchMessageA(&msg);
        u = {0, 0, 0};
        return true;
    }

    // Inside the window procedure: the native message as the system sent it.
    // Otherwise a message of the loop (one translated, or a script's), after
    // the window is gone as well.
    void AlapKezeles(const uzenet& u) override {
        // A held Alt+Enter repeats: only the first press switches.
        if (u.message == WM_SYSKEYDOWN && u.wParam == BILL_ENTER && AltLenyomva(u.lParam) &&
            !(u.lParam & (1 << 30)) && hwnd) {
            TeljesKepernyoValt();
            return;
        }
        if (aktualis && kezelt.m == u.message)
            eredmeny = DefWindowProcA(aktualis, kezelt.m, kezelt.w, kezelt.l);
        else
            DefWindowProcA(hwnd, u.message, u.wParam, u.lParam);
    }

    std::uint64_t Szamlalo() override {
        LARGE_INTEGER t;
        QueryPerformanceCounter(&t);
        return static_cast<std::uint64_t>(t.QuadPart);
    }

    std::uint64_t Frekvencia() override {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<std::uint64_t>(f.QuadPart);
    }

    void Csere() override { SwapBuffers(hdc); }

    // An unattended run (tests, CI) has nobody to press OK; the line on
    // standard error is all it gets.
    void Doboz(const char* szoveg, const char* cim, bool foablakhoz) override {
        if (!DobozMutathato()) return;
        MessageBoxW(foablakhoz ? aktualis : nullptr, Szeles(szoveg).c_str(), Szeles(cim).c_str(), MB_OK);
    }

    void FoablakMeret(int& w, int& h) override {
        RECT r = {0, 0, 0, 0};
        if (hwnd) GetClientRect(hwnd, &r);
        w = r.right - r.left;
        h = r.bottom - r.top;
    }

    // WGL refuses a second delete harmlessly; clearing the handle keeps the
    // final clean-up from trying.
    void KontextusElenged() override {
        wglMakeCurrent(hdc, nullptr);
        if (hglrc) wglDeleteContext(hglrc);
        hglrc = nullptr;
    }

    // The window is left to the system, as is the device context.
    void Leallit() override { hang.Zar(); }

    bool HangNyit(int frekvencia, int puffer, int hangok, std::string& hiba) override {
        return hang.Nyit(frekvencia, puffer, hangok, hiba);
    }
    int HangBetolt(const char* ut) override { return hang.HangBetolt(ut); }
    int ZeneBetolt(const char* ut) override { return hang.ZeneBetolt(ut); }
    long long HangSzol(int n, float bal, float jobb) override {
        hang.HangSzol(n, bal, jobb);
        return -1;
    }
    void HangCsend() override { hang.Csend(); }
    void ZeneSzol(int n) override { hang.ZeneSzol(n); }
    void ZeneHangero(float g) override { hang.ZeneHangero(g); }
    long long HangKeret() override { return -1; }
    void HangZar() override { hang.Zar(); }
    void Alszik(unsigned ms) override { Sleep(ms); }

    void Kontroller(int i, kontroller_allapot& a) override { kontrollerek.Allapot(i, a); }

    // The record of a native message; false for those the shell has none for.
    bool Forditas(HWND h, UINT m, WPARAM w, LPARAM l, uzenet& u) {
        switch (m) {
        case WM_CREATE:
        case WM_DESTROY:
        case WM_CLOSE:
        case WM_KILLFOCUS:
            u = {m, 0, 0};
            return true;
        case WM_SIZE:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            u = {m, w, l};
            return true;
        case WM_MOUSEMOVE: {
            // Let go: where it is in the window, as the system reports it.
            if (szabad) {
                u = {m, w, l};
                return true;
            }
            POINT p;
            GetCursorPos(&p);
            const POINT k = Kozeppont(h);
            // The game reads the offset from (512, 384) as the movement.
            u = {m, w, MAKELPARAM(p.x - k.x + 512, p.y - k.y + 384)};
            SetCursorPos(k.x, k.y);
            return true;
        }
        default:
            return false;
        }
    }

    // Alt+Enter: a full screen of either kind becomes a framed window, placed
    // as the first one would be; a window goes back to the display mode the
    // run found (when the display takes it again) or else to the desktop's
    // full screen, a borderless window over the whole monitor.
    void TeljesKepernyoValt() {
        const bool teljes = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_POPUP) != 0;
        KijelzoValasztva(KijelzoBeallit(teljes ? kepernyo_tipus::foablak : kepernyo_tipus::teljes));
    }

    kepernyo_tipus KijelzoBeallit(kepernyo_tipus tipus) override {
        if (!hwnd) return tipus;
        const LONG_PTR stilus = GetWindowLongPtrA(hwnd, GWL_STYLE);
        const bool teljes_most = (stilus & WS_POPUP) != 0;
        if (tipus == kepernyo_tipus::foablak) {
            if (!teljes_most) return tipus;
            if (screenmode == 1) {
                valto_(nullptr, 0);
                KepernyoModValtozott(0);
            }
            KepernyoTipusValtozott(kepernyo_tipus::foablak);
            asztal a;
            const terulet t = Asztal(a) ? ElsoFoablak(a, 1024, 768) : terulet{0, 0, 1024, 768};
            RECT r = {t.x, t.y, t.x + t.w, t.y + t.h};
            AdjustWindowRectEx(&r, ABLAK_STILUS, FALSE, 0);
            SetWindowLongPtrA(hwnd, GWL_STYLE, (stilus & ~static_cast<LONG_PTR>(WS_POPUP)) | ABLAK_STILUS);
            SetWindowPos(hwnd, HWND_NOTOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_FRAMECHANGED | SWP_SHOWWINDOW);
            return tipus;
        }
        const LONG_PTR popup = (stilus & ~static_cast<LONG_PTR>(ABLAK_STILUS)) | WS_POPUP | WS_CLIPSIBLINGS |
                               WS_CLIPCHILDREN;
        if (tipus == kepernyo_tipus::teljes) {
            if (teljes_most && screenmode == 1) return tipus;
            if (valasztott.w > 0 && Mod(valasztott.w, valasztott.h, valasztott.bpp, valasztott.hz)) {
                KepernyoModValtozott(1);
                KepernyoTipusValtozott(kepernyo_tipus::teljes);
                SetWindowLongPtrA(hwnd, GWL_STYLE, popup);
                SetWindowPos(hwnd, HWND_TOP, 0, 0, valasztott.w, valasztott.h, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
                return tipus;
            }
        }
        if (teljes_most && screenmode != 1) return kepernyo_tipus::asztali;
        if (screenmode == 1) {
            // From the display's mode to the desktop's: the mode is given back first.
            valto_(nullptr, 0);
            KepernyoModValtozott(0);
        }
        KepernyoTipusValtozott(kepernyo_tipus::asztali);
        const terulet m = Monitor(hwnd);
        SetWindowLongPtrA(hwnd, GWL_STYLE, popup);
        SetWindowPos(hwnd, HWND_TOP, m.x, m.y, m.w, m.h, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
        return kepernyo_tipus::asztali;
    }

    // The window a message being handled is for (during creation, before
    // hwnd is set, the one being made), and the result of its default handling.
    HWND aktualis = nullptr;
    LRESULT eredmeny = 0;

private:
    win32_hang hang;
    HINSTANCE peldany;
    HICON ikon = nullptr;
    bool szabad = false;
    kepernyo_valto_fv valto_;
    // The display mode the refresh search was granted (w 0: none).
    struct mod {
        int w, h, bpp, hz;
    } valasztott = {0, 0, 0, 0};
    xinput_kontrollerek kontrollerek;
};

}  // namespace

bool DobozMutathato() {
    std::string nincs;
    return !KornyezetUtf8("ZORVANTA_NO_DIALOGS", nincs) || nincs.empty() || nincs == "0";
}

std::unique_ptr<platform> Win32Platform(HINSTANCE hinst, kepernyo_valto_fv valto) {
    return std::make_unique<win32_platform>(hinst, valto);
}

bool SzoListaban(const char* lista, const char* szo) {
    const std::size_t n = std::strlen(szo);
    if (!n) return false;
    for (const char* p = lista; (p = std::strstr(p, szo)) != nullptr; p += n) {
        const bool eleje = p == lista || p[-1] == ' ';
        const bool vege = p[n] == '\0' || p[n] == ' ';
        if (eleje && vege) return true;
    }
    return false;
}

LRESULT CALLBACK WinProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    uzenet u;
    if (!aktiv || !aktiv->Forditas(hWnd, uMsg, wParam, lParam, u))
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    // Messages nest (closing destroys the window inside the close's default
    // handling): each keeps its own.
    const HWND elozo = aktiv->aktualis;
    const nativ elozo_nativ = kezelt;
    aktiv->aktualis = hWnd;
    kezelt = {uMsg, wParam, lParam};
    aktiv->eredmeny = 0;
    UzenetKuld(u);
    const LRESULT e = aktiv->eredmeny;
    aktiv->aktualis = elozo;
    kezelt = elozo_nativ;
    return e;
}

ATOM OsztalyRegisztral(HINSTANCE hinst) {
    ZeroMemory(&g_WndClass, sizeof g_WndClass);
    // 48 bytes in a 32-bit program; the system wants its own size in a 64-bit one.
    g_WndClass.cbSize = sizeof g_WndClass;
    g_WndClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    g_WndClass.lpfnWndProc = WinProc;
    g_WndClass.cbClsExtra = 0;
    g_WndClass.cbWndExtra = 0;
    g_WndClass.hInstance = hinst;
    // The program's own icon where it has one (the game does, a test program not).
    g_WndClass.hIcon = LoadIconA(hinst, MAKEINTRESOURCEA(1));
    if (!g_WndClass.hIcon) g_WndClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    g_WndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    g_WndClass.lpszClassName = "GLClass";
    return RegisterClassExA(&g_WndClass);
}
