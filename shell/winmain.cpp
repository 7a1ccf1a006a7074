#include "shell/winmain.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "shell/adat_helye.h"
#include "shell/gl_nezet.h"
#include "shell/meretezes.h"
#include "render/megjelenites.h"
#include "shell/billentyuk.h"
#include "shell/ora.h"
#include "shell/parancssor.h"
#include "shell/sdl_forras.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/visszajatszas.h"

SDL_Window* hwnd = nullptr;
SDL_GLContext hglrc = nullptr;
int screenw = 1024;
int screenh = 768;
int screenmode = 0;
bool inditasi_hiba = false;
bool quit = false;
pont pt = {0, 0};
void (*menet_horog)() = nullptr;

namespace {

bool fuggoleges_szinkron = false;
// The picture is scaled into the largest 4:3 area of the drawable: --scaled,
// or Alt+Enter from a window into the desktop's full screen.
bool meretezve = false;

constexpr std::uintptr_t VK_RETURN = 13;

// Alt+Enter: a full screen of either kind becomes a centred 1024 x 768 window;
// a window goes back to the display change it started with, or, when it never
// had one (or the change is refused now), to the desktop's full screen.
void TeljesKepernyoValt(SDL_Window* ablak) {
    if (SDL_GetWindowFlags(ablak) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(ablak, 0);
        screenmode = 0;  // leaving the full screen gave the desktop its mode back
        SDL_SetWindowBordered(ablak, SDL_TRUE);
        SDL_SetWindowResizable(ablak, SDL_TRUE);
        SDL_SetWindowSize(ablak, 1024, 768);
        SDL_SetWindowPosition(ablak, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    SDL_DisplayMode m;
    if (!meretezve && SysValasztottMod() >= 0 && SDL_GetDisplayMode(0, SysValasztottMod(), &m) == 0 &&
        SDL_SetWindowDisplayMode(ablak, &m) == 0 &&
        SDL_SetWindowFullscreen(ablak, SDL_WINDOW_FULLSCREEN) == 0) {
        screenmode = 1;
        return;
    }
    meretezve = true;
    SDL_SetWindowFullscreen(ablak, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The creation handler: context, projection, textures, the game, then the
// window is shown. A failed context ends the handler; a context that cannot be
// made current lets it go on (the quit message is already waiting).
void Letrehozas(SDL_Window* hWnd) {
    hglrc = SDL_GL_CreateContext(hWnd);
    if (!hglrc) {
        SysUzenet("Failed to Create the OpenGL Rendering Context", "OpenGL Rendering Context Error");
        inditasi_hiba = true;
        SysShutdown();
        return;
    }
    if (SDL_GL_MakeCurrent(hWnd, hglrc) != 0) {
        SysUzenet("Failed to Make OpenGL Rendering Context Current",
                  "OpenGL Rendering Context Error");
        inditasi_hiba = true;
        SysShutdown();
    }
    SzinkronBeallit(fuggoleges_szinkron);
    Resize(1024, 768);
    InitOpenGL();
    SDL_ShowWindow(hWnd);
    SysTeljesKepernyo(hWnd);
    // Windows reports the client size when the window first shows; here the
    // drawable is asked, so that a window manager's own size reaches the projection.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(hWnd, &w, &h);
    if (w > 0) WinProc(hWnd, WM_SIZE, 0, MAKELPARAM(w, h));
}

}  // namespace

int SzinkronBeallit(bool szinkron) {
    // Adaptive: a frame that misses the refresh is shown at once instead of a
    // whole refresh later. Drivers without it wait for every refresh.
    if (!szinkron)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    return SDL_GL_GetSwapInterval();
}

std::intptr_t WinProc(SDL_Window* hWnd, unsigned uMsg, std::uintptr_t wParam,
                      std::intptr_t lParam) {
    switch (uMsg) {
    case WM_CREATE:
        Letrehozas(hWnd);
        break;
    case WM_DESTROY:
        SysShutdown();
        break;
    case WM_KILLFOCUS:
        if (alk) alk->FokuszElveszett();
        break;
    case WM_SIZE:
        Resize(LOWORD(lParam), HIWORD(lParam));
        screenw = LOWORD(lParam);
        screenh = HIWORD(lParam);
        break;
    case WM_KEYDOWN:
        if (wParam < 256) keys[wParam] = true;
        break;
    case WM_KEYUP:
        if (wParam < 256) keys[wParam] = false;
        break;
    case WM_MOUSEMOVE:
        // The position is relative to the centre already: SDL's relative mode
        // holds the pointer, so there is nothing to put back.
        pt.x = GET_X_LPARAM(lParam);
        pt.y = GET_Y_LPARAM(lParam);
        if (alk) alk->KurzorMozgat(static_cast<float>(pt.x), static_cast<float>(pt.y));
        break;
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
    return DefWindowProc(hWnd, uMsg, wParam, lParam);
}

std::intptr_t DefWindowProc(SDL_Window* hWnd, unsigned uMsg, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    if (uMsg == WM_CLOSE) {
        DestroyWindow(hWnd);
    } else if (uMsg == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & (1 << 29))) {
        WinProc(hWnd, WM_CLOSE, 0, 0);
    } else if (uMsg == WM_SYSKEYDOWN && wParam == VK_RETURN && (lParam & (1 << 29)) &&
               !(lParam & (1 << 30)) && hWnd) {
        // A held Alt+Enter repeats: only the first press switches.
        TeljesKepernyoValt(hWnd);
    }
    return 0;
}

void DestroyWindow(SDL_Window* hWnd) {
    if (!hWnd) return;
    WinProc(hWnd, WM_DESTROY, 0, 0);
    SDL_DestroyWindow(hWnd);
    if (hwnd == hWnd) hwnd = nullptr;
}

void SetGLFormat() {
    // SDL's sizes are minimums, as the closest match of a format request is;
    // the 32 colour bits are three 8-bit channels, no alpha asked for.
    const SDL_GLattr nev[] = {SDL_GL_DOUBLEBUFFER, SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE,
                              SDL_GL_BLUE_SIZE, SDL_GL_DEPTH_SIZE};
    const int ertek[] = {1, 8, 8, 8, 16};
    bool jo = true;
    for (int i = 0; i < 5; ++i) jo = SDL_GL_SetAttribute(nev[i], ertek[i]) == 0 && jo;
    if (!jo) {
        SysUzenet("Failed to find pixel format", "Pixel Format Error");
        inditasi_hiba = true;
        SysShutdown();
    }
}

SDL_Window* CreateWnd(int width, int height, int /*depth*/, int type) {
    SDL_DisplayMode asztal;
    if (SDL_GetDesktopDisplayMode(0, &asztal) != 0) asztal.w = asztal.h = 0;
    screenmode = 0;
    Uint32 jelzok = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = 0, y = 0;
    if (type == 1) {
        screenmode = 1;
        jelzok |= SDL_WINDOW_BORDERLESS;
        SysSetDisplayMode(screenw, screenh, 32);
    } else if (type == 2) {
        // The desktop keeps its mode: nothing to restore, the picture is scaled.
        jelzok |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        meretezve = true;
    } else {
        jelzok |= SDL_WINDOW_RESIZABLE;
        x = asztal.w / 2 - width / 2;
        y = asztal.h / 2 - height / 2;
    }
    SetGLFormat();
    SDL_Window* ablak = SDL_CreateWindow("Zorvanta", x, y, width, height, jelzok);
    if (!ablak) {
        // SDL has no device context of its own: a window that cannot be made
        // is the drawing surface that cannot be had.
        SysUzenet("Failed to Get the Window Device Context", "Device Context Error");
        inditasi_hiba = true;
        SysShutdown();
        return hwnd = nullptr;
    }
    hwnd = ablak;
    WinProc(ablak, WM_CREATE, 0, 0);
    return hwnd;
}

void Resize(int width, int height) {
    if (height <= 0) height = 1;
    if (meretezve) {
        MeretezettNezet(width, height);
        // Pointer motion comes in window pixels, the area is in drawable ones.
        int ww = 0, wh = 0;
        if (hwnd) SDL_GetWindowSize(hwnd, &ww, &wh);
        eger_terkep.Beallit(KepTerulet(width, height), ww > 0 ? static_cast<double>(width) / ww : 1.0);
        return;
    }
    eger_terkep.Ki();
    PixelVetites(0, 0, width, height, width, height);
}

void RenderFrame() {
    if (!alk) return;
    if (meretezve) {
        // The bars around the picture: the screens clear only what they draw on.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    alk->Fut();
}

int UzenetHurok(uzenet_forras& forras, long kepkockak) {
    quit = false;
    const double time_factor = 1.0 / static_cast<double>(OraFrekvencia());
    std::uint64_t last_time = OraSzamlalo();
    long menet = 0;
    int kod = 0;
    while (!quit) {
        if (!VjPassKezd()) break;  // the replayed script is over
        uzenet u;
        if (PeekMessage(u, &forras)) {
            VjUzenet(u);
            if (u.message == WM_QUIT) {
                quit = true;
                kod = static_cast<int>(u.wParam);
            }
            WinProc(hwnd, u.message, u.wParam, u.lParam);
        }
        const std::uint64_t cur_time = OraSzamlalo();
        idotartam = static_cast<double>(static_cast<std::int64_t>(cur_time - last_time)) * time_factor;
        last_time = cur_time;
        VjIdotartam();
        RenderFrame();
        VjCsereElott();
        if (hwnd) SDL_GL_SwapWindow(hwnd);
        if (menet_horog) menet_horog();
        VjCsereUtan();
        // Ends the way a closed window does: the quit message follows.
        if (kepkockak > 0 && ++menet == kepkockak) WinProc(hwnd, WM_CLOSE, 0, 0);
    }
    return kod;
}

int WinMain(int argc, char** argv) {
    inditas b;
    std::string hiba;
    if (!ParancssorOlvas(argc, argv, b, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    if (b.sugo) {
        std::fputs(ParancssorSugo(), stdout);
        std::fputs(VisszajatszasSugo(), stdout);
        std::fputs("Alt+Enter switches between full screen and a window while playing.\n", stdout);
        return 0;
    }
    // Before the data directory: the script and output paths are the caller's.
    if (!VisszajatszasIndit(b.vj, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    adat_kereses k;
    if (b.adat) k.parancssor = b.adat;
    if (const char* e = std::getenv("ZORVANTA_DATA")) k.kornyezet = e;
    k.program_mappa = ProgramMappa();
    k.telepitett = ZV_TELEPITETT_ADAT;
    const adat_talalat adat = AdatKeres(k, AdatMappaE);
    if (adat.forras == adat_forras::nincs) {
        std::fprintf(stderr, "zorvanta: %s\n", AdatHiba(adat).c_str());
        return 2;
    }
    if (chdir(adat.mappa.c_str()) != 0) {
        std::fprintf(stderr, "zorvanta: cannot use the data directory '%s': %s\n",
                     adat.mappa.c_str(), std::strerror(errno));
        return 2;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string haladas =
        HaladasHelye(adat.forras, adat.forras != adat_forras::telepitett && MappaIrhato("."),
                     xdg ? xdg : "", Otthon());
    fuggoleges_szinkron = FuggolegesSzinkron(b);
    RajzSimaBeallit(b.sima_rajz);
    meretezve = false;

    SysMeghajtoMegtart();
    SysHivasokBeallit({nullptr, SysDoboz, SysVegsoLeallit});
    SysHaladasFajlBeallit(haladas.c_str());
    UzenetSorTorol();
    inditasi_hiba = false;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SysUzenet("Failed to register the window class", "Window Reg Error");
        SDL_Quit();
        SysHivasokAlap();
        return 1;
    }
    CreateWnd(screenw, screenh, 32, b.ablakban ? 0 : b.meretezett ? 2 : 1);
    SDL_ShowCursor(SDL_DISABLE);
    // Not every driver can hold the pointer; the game then sees plain motion.
    SDL_SetRelativeMouseMode(SDL_TRUE);

    sdl_forras sdl;
    uzenet_forras* forras = VisszajatszasForras();
    const int kod = UzenetHurok(forras ? *forras : sdl, b.kepkockak);
    const int vj_kod = VisszajatszasVege();

    delete alk;
    alk = nullptr;
    TexturaFelszabadit();
    // Whatever the quit message left: a context made after an early shutdown,
    // the window, the display mode, SDL itself.
    SysVegsoLeallit();
    SysHivasokAlap();
    // The message was shown; a caller still learns the game never ran.
    if (inditasi_hiba) return 1;
    return kod ? kod : vj_kod;
}
