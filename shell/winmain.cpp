#include "shell/winmain.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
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
bool quit = false;
pont pt = {0, 0};
void (*menet_horog)() = nullptr;

namespace {

bool fuggoleges_szinkron = false;

// The creation handler: context, projection, textures, the game, then the
// window is shown. A failed context ends the handler; a context that cannot be
// made current lets it go on (the quit message is already waiting).
void Letrehozas(SDL_Window* hWnd) {
    hglrc = SDL_GL_CreateContext(hWnd);
    if (!hglrc) {
        SysUzenet("Failed to Create the OpenGL Rendering Context", "OpenGL Rendering Context Error");
        SysShutdown();
        return;
    }
    if (SDL_GL_MakeCurrent(hWnd, hglrc) != 0) {
        SysUzenet("Failed to Make OpenGL Rendering Context Current",
                  "OpenGL Rendering Context Error");
        SysShutdown();
    }
    // Some drivers wait for the refresh unless told otherwise.
    SDL_GL_SetSwapInterval(fuggoleges_szinkron ? 1 : 0);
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

std::intptr_t WinProc(SDL_Window* hWnd, unsigned uMsg, std::uintptr_t wParam,
                      std::intptr_t lParam) {
    switch (uMsg) {
    case WM_CREATE:
        Letrehozas(hWnd);
        break;
    case WM_DESTROY:
        SysShutdown();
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
        SysShutdown();
        return hwnd = nullptr;
    }
    hwnd = ablak;
    WinProc(ablak, WM_CREATE, 0, 0);
    return hwnd;
}

void Resize(int width, int height) {
    if (height <= 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void InitOpenGL() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    TexturaBetolt();
    alk = new alkalmazas;
}

void RenderFrame() {
    if (alk) alk->Fut();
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
        return 0;
    }
    // Before the data directory: the script and output paths are the caller's.
    if (!VisszajatszasIndit(b.vj, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    if (b.adat && chdir(b.adat) != 0) {
        std::fprintf(stderr, "zorvanta: cannot use the data directory '%s': %s\n", b.adat,
                     std::strerror(errno));
        return 2;
    }
    fuggoleges_szinkron = b.vsync;

    SysMeghajtoMegtart();
    SysHivasokBeallit({nullptr, SysDoboz, SysVegsoLeallit});
    UzenetSorTorol();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SysUzenet("Failed to register the window class", "Window Reg Error");
        SDL_Quit();
        SysHivasokAlap();
        return 1;
    }
    CreateWnd(screenw, screenh, 32, b.ablakban ? 0 : 1);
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
    return kod ? kod : vj_kod;
}
