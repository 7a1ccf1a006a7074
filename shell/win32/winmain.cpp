#include "shell/win32/winmain.h"

#include <direct.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "render/megjelenites.h"
#include "shell/adat_helye.h"
#include "shell/gl_nezet.h"
#include "shell/ora.h"
#include "shell/parancssor.h"
#include "shell/visszajatszas.h"
#include "shell/win32/system.h"
#include "shell/win32/visszajatszas_win32.h"

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the pixel format record is 40 bytes");

HDC hdc = nullptr;
HWND hwnd = nullptr;
HGLRC hglrc = nullptr;
WNDCLASSEXA g_WndClass;
int screenw = 1024;
int screenh = 768;
int screenmode = 0;
bool inditasi_hiba = false;
int indexPixelFormat = 0;
bool quit = false;
POINT pt = {0, 0};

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

namespace {

bool fuggoleges_szinkron = false;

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

// Drivers differ in what they do unasked, so the interval is always set when
// the extension is there. Adaptive (-1) shows a frame that missed the refresh
// at once instead of a whole refresh later; it needs WGL_EXT_swap_control_tear.
void SzinkronBeallit() {
    const auto f = Fuggveny<swap_interval_fv>("wglSwapIntervalEXT");
    if (!f) return;
    if (!fuggoleges_szinkron) {
        f(0);
        return;
    }
    if (!WglKiterjesztes("WGL_EXT_swap_control_tear") || !f(-1)) f(1);
}

// The creation handler: device context, pixel format, context, projection,
// textures, the game, then the window is shown. No device context or no
// context ends the handler; a context that cannot be made current lets it go
// on (the quit message is already waiting).
void Letrehozas(HWND hWnd) {
    hdc = GetDC(hWnd);
    if (!hdc) {
        SysUzenetAblak(hWnd, "Failed to Get the Window Device Context", "Device Context Error");
        inditasi_hiba = true;
        SysShutdown();
        return;
    }
    SetGLFormat();
    hglrc = wglCreateContext(hdc);
    if (!hglrc) {
        SysUzenetAblak(hWnd, "Failed to Create the OpenGL Rendering Context",
                       "OpenGL Rendering Context Error");
        inditasi_hiba = true;
        SysShutdown();
        return;
    }
    if (!wglMakeCurrent(hdc, hglrc)) {
        SysUzenetAblak(hWnd, "Failed to Make OpenGL Rendering Context Current",
                       "OpenGL Rendering Context Error");
        inditasi_hiba = true;
        SysShutdown();
    }
    SzinkronBeallit();
    Resize(1024, 768);
    InitOpenGL();
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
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

// Set while the window is being closed: destroying the focused window takes
// its focus, which is no player's doing (the Linux shell sees no such loss).
bool bezarul = false;
// Set while the loop hands a scripted message to the window procedure: in a
// replay the script is the input, the system's own focus changes are not.
bool skriptbol = false;

}  // namespace

LRESULT CALLBACK WinProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_CREATE:
        Letrehozas(hWnd);
        break;
    case WM_DESTROY:
        bezarul = true;
        SysShutdown();
        break;
    case WM_KILLFOCUS:
        if (bezarul || (VisszajatszasForras() && !skriptbol)) break;
        // Sent to the window procedure, past the loop: recorded here.
        if (!VisszajatszasForras()) VjUzenet({WM_KILLFOCUS, 0, 0});
        if (alk) alk->FokuszElveszett();
        break;
    case WM_SIZE:
        Resize(LOWORD(lParam), HIWORD(lParam));
        screenw = LOWORD(lParam);
        screenh = HIWORD(lParam);
        break;
    case WM_KEYDOWN:
        keys[wParam & 0xFF] = true;
        break;
    case WM_KEYUP:
        keys[wParam & 0xFF] = false;
        break;
    case WM_CLOSE:
        // The close box and Alt+F4 reach the window procedure without the
        // loop; a recording still ends with the close.
        if (!VisszajatszasForras()) VjUzenet({WM_CLOSE, 0, 0});
        bezarul = true;
        break;
    case WM_MOUSEMOVE: {
        if (VisszajatszasForras()) {
            // A replayed move carries its position; the pointer is not the input.
            pt.x = GET_X_LPARAM(lParam);
            pt.y = GET_Y_LPARAM(lParam);
            if (alk) alk->KurzorMozgat(static_cast<float>(pt.x), static_cast<float>(pt.y));
            break;
        }
        GetCursorPos(&pt);
        const POINT k = Kozeppont(hWnd);
        // The game reads the offset from (512, 384) as the movement.
        const int x = pt.x - k.x + 512, y = pt.y - k.y + 384;
        if (alk) alk->KurzorMozgat(static_cast<float>(x), static_cast<float>(y));
        // Recorded as the game saw it, in the form a replay hands back.
        VjUzenet({WM_MOUSEMOVE, 0, MAKELPARAM(x, y)});
        SetCursorPos(k.x, k.y);
        break;
    }
    case WM_LBUTTONDOWN:
        bal_eger = true;
        break;
    case WM_LBUTTONUP:
        bal_eger = false;
        break;
    case WM_RBUTTONDOWN:
        jobb_eger = true;
        break;
    case WM_RBUTTONUP:
        jobb_eger = false;
        break;
    default:
        break;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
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
    g_WndClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    g_WndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    g_WndClass.lpszClassName = "GLClass";
    return RegisterClassExA(&g_WndClass);
}

void SetGLFormat() {
    PIXELFORMATDESCRIPTOR pfd;
    ZeroMemory(&pfd, sizeof pfd);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 16;
    pfd.iLayerType = PFD_MAIN_PLANE;
    indexPixelFormat = ChoosePixelFormat(hdc, &pfd);
    if (!indexPixelFormat) {
        SysUzenetAblak(hwnd, "Failed to find pixel format", "Pixel Format Error");
        inditasi_hiba = true;
        SysShutdown();
    }
    if (!SetPixelFormat(hdc, indexPixelFormat, &pfd)) {
        SysUzenetAblak(hwnd, "Failed to Set Pixel Format", "Pixel Format Error");
        inditasi_hiba = true;
        SysShutdown();
    }
}

HWND CreateWnd(HINSTANCE& hinst, int width, int height, int /*depth*/, int type) {
    const int kepernyo_w = GetSystemMetrics(SM_CXSCREEN);
    const int kepernyo_h = GetSystemMetrics(SM_CYSCREEN);
    screenmode = 0;
    DWORD stilus = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    int x = 0, y = 0, w = width, h = height;
    if (type == 1) {
        screenmode = 1;
        stilus |= WS_POPUP;
        SysSetDisplayMode(screenw, screenh, 32);
    } else {
        stilus |= WS_OVERLAPPEDWINDOW;
        x = kepernyo_w / 2 - width / 2;
        y = kepernyo_h / 2 - height / 2;
        // The frame goes around the picture: the client area is the game's own size.
        RECT r = {0, 0, width, height};
        if (AdjustWindowRectEx(&r, stilus, FALSE, 0)) {
            w = r.right - r.left;
            h = r.bottom - r.top;
        }
    }
    HWND ablak = CreateWindowExA(0, "GLClass", "Zorvanta", stilus, x, y, w, h, nullptr, nullptr,
                                 hinst, nullptr);
    // No window, no creation handler: nothing would ever end the loop.
    if (!ablak && !alk) {
        inditasi_hiba = true;
        SysShutdown();
    }
    return hwnd = ablak;
}

void Resize(int width, int height) {
    if (height <= 0) height = 1;
    PixelVetites(0, 0, width, height, width, height);
}

void RenderFrame() {
    if (alk) alk->Fut();
}

namespace {

// The pass's message: the system's next one, or in a replay the quit message
// when one was posted, else the script's next one.
bool Kovetkezo(uzenet_forras* skript, MSG& msg) {
    if (!skript) return PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    if (VjKilepesUzenet(msg)) return true;
    uzenet u;
    if (!skript->Kovetkezo(u)) return false;
    msg = MSG{};
    msg.hwnd = hwnd;
    msg.message = u.message;
    msg.wParam = u.wParam;
    msg.lParam = u.lParam;
    return true;
}

// From the first clock reading to the quit message: one message at most per
// pass, the frame time, one frame, the swap. kepkockak > 0 closes the window
// after that many passes.
int UzenetHurok(long kepkockak) {
    quit = false;
    uzenet_forras* skript = VisszajatszasForras();
    const double time_factor = 1.0 / static_cast<double>(OraFrekvencia());
    std::uint64_t last_time = OraSzamlalo();
    long menet = 0;
    int kod = 0;
    while (!quit) {
        if (!VjPassKezd()) break;  // the replayed script is over
        MSG msg;
        if (Kovetkezo(skript, msg)) {
            VjUzenet({msg.message, msg.wParam, msg.lParam});
            if (msg.message == WM_QUIT) {
                quit = true;
                kod = static_cast<int>(msg.wParam);
            }
            if (skript) {
                // Scripted messages go to the window procedure as they are, even
                // after the window is gone, as on Linux.
                skriptbol = true;
                WinProc(hwnd, msg.message, msg.wParam, msg.lParam);
                skriptbol = false;
            } else {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        const std::uint64_t cur_time = OraSzamlalo();
        idotartam = static_cast<double>(static_cast<std::int64_t>(cur_time - last_time)) * time_factor;
        last_time = cur_time;
        VjIdotartam();
        RenderFrame();
        VjCsereElott();
        SwapBuffers(hdc);
        VjCsereUtan();
        // Ends the way a closed window does: the quit message follows.
        if (kepkockak > 0 && ++menet == kepkockak && hwnd) SendMessageA(hwnd, WM_CLOSE, 0, 0);
    }
    return kod;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hinstance, HINSTANCE, LPSTR, int) {
    inditas b;
    std::string hiba;
    if (!ParancssorOlvas(__argc, __argv, b, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    if (b.sugo) {
        std::fputs(ParancssorSugo(), stdout);
        std::fputs(VisszajatszasSugo(), stdout);
        return 0;
    }
    // The scaled full screen is the SDL shell's; refused rather than quietly
    // played at another mode.
    if (b.meretezett) {
        std::fputs("zorvanta: --scaled is not available in the Windows build\n", stderr);
        return 2;
    }
    // Before the data directory: the script and output paths are the caller's.
    if (!VisszajatszasIndit(b.vj, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    // The Linux lookup without its installed copy; the zip puts the data
    // beside the program. The progress file stays "kod.dat" in that folder.
    adat_kereses k;
    if (b.adat) k.parancssor = b.adat;
    if (const char* e = std::getenv("ZORVANTA_DATA")) k.kornyezet = e;
    k.program_mappa = ProgramMappa();
    const adat_talalat adat = AdatKeres(k, AdatMappaE);
    if (adat.forras == adat_forras::nincs) {
        std::fprintf(stderr, "zorvanta: %s\n", AdatHiba(adat).c_str());
        return 2;
    }
    if (_chdir(adat.mappa.c_str()) != 0) {
        std::fprintf(stderr, "zorvanta: cannot use the data directory '%s': %s\n",
                     adat.mappa.c_str(), std::strerror(errno));
        return 2;
    }
    fuggoleges_szinkron = FuggolegesSzinkron(b);
    RajzSimaBeallit(b.sima_rajz);
    SysHivasokBeallit({nullptr, SysDoboz, SysVegsoLeallit});

    if (!OsztalyRegisztral(hinstance)) {
        SysUzenetAblak(nullptr, "Failed to register the window class", "Window Reg Error");
        SysHivasokAlap();
        return 1;
    }

    inditasi_hiba = false;
    CreateWnd(hinstance, screenw, screenh, 32, b.ablakban ? 0 : 1);
    ShowCursor(FALSE);
    const int kod = UzenetHurok(b.kepkockak);
    const int vj_kod = VisszajatszasVege();

    delete alk;
    alk = nullptr;
    TexturaFelszabadit();
    SysVegsoLeallit();
    SysHivasokAlap();
    // The message was shown; a caller still learns the game never ran.
    if (inditasi_hiba) return 1;
    return kod ? kod : vj_kod;
}
