#include "shell/system.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#ifdef ZV_SANITIZE
#include <dlfcn.h>
#endif

#include "shell/i_rendszer.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"

namespace {

const char* const kijelzo_szoveg = "Your system doesn't support this screen resolution";
const char* const kijelzo_cim = "Display Error";

std::vector<kepernyo_mod> SdlModok() {
    std::vector<kepernyo_mod> v;
    const int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        // A mode that cannot be read keeps its place so that indices stay SDL's.
        if (SDL_GetDisplayMode(0, i, &m) != 0) {
            v.push_back({0, 0, 0, -1});
            continue;
        }
        // Windows' 32 bits per pixel is SDL's four-byte format (24 bits of colour).
        v.push_back({m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate});
    }
    return v;
}

// Leaving full screen is how SDL gives the desktop its mode back; without a
// window no mode of ours is in force.
void SdlVisszaallit() {
    if (hwnd) SDL_SetWindowFullscreen(hwnd, 0);
}

kijelzo_hivasok kijelzo = {SdlModok, SdlVisszaallit};
int valasztott = -1;

void KijelzoHiba() {
    screenmode = 0;
    SysUzenet(kijelzo_szoveg, kijelzo_cim);
    inditasi_hiba = true;
    std::fputs("zorvanta: try --scaled (full screen at the desktop's own resolution) or --window\n",
               stderr);
    SysShutdown();
}

// Where there is no screen there is nobody to press OK either.
bool DobozMutathato() {
    const char* meghajto = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver()
                                                      : SDL_getenv("SDL_VIDEODRIVER");
    return !meghajto || (std::strcmp(meghajto, "offscreen") && std::strcmp(meghajto, "dummy"));
}

}  // namespace

int FrissitesKeres(const std::vector<kepernyo_mod>& modok, int width, int height, int depth,
                   int* hz) {
    for (int rata = 85; rata >= 1; --rata)
        for (std::size_t i = 0; i < modok.size(); ++i) {
            const kepernyo_mod& m = modok[i];
            if (m.w == width && m.h == height && m.bpp == depth &&
                (m.frissites == rata || m.frissites == 0)) {
                if (hz) *hz = rata;
                return static_cast<int>(i);
            }
        }
    return -1;
}

void SysKijelzoBeallit(const kijelzo_hivasok& h) {
    if (h.modok) kijelzo.modok = h.modok;
    if (h.visszaallit) kijelzo.visszaallit = h.visszaallit;
}

void SysKijelzoAlap() { kijelzo = {SdlModok, SdlVisszaallit}; }

void SysSetDisplayMode(int width, int height, int depth) {
    valasztott = FrissitesKeres(kijelzo.modok(), width, height, depth, nullptr);
    if (valasztott < 0) KijelzoHiba();
}

void SysTeljesKepernyo(SDL_Window* ablak) {
    if (screenmode != 1 || valasztott < 0 || !ablak) return;
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, valasztott, &m) != 0 || SDL_SetWindowDisplayMode(ablak, &m) != 0 ||
        SDL_SetWindowFullscreen(ablak, SDL_WINDOW_FULLSCREEN) != 0)
        KijelzoHiba();
}

int SysValasztottMod() { return valasztott; }

void SysRecoverDisplayMode() { kijelzo.visszaallit(); }

void SysShutdown() {
    // The handle is cleared as well: SDL, unlike WGL, has no harmless second delete.
    if (hglrc) {
        SDL_GL_MakeCurrent(hwnd, nullptr);
        SDL_GL_DeleteContext(hglrc);
        hglrc = nullptr;
    }
    PostQuitMessage(0);
    if (screenmode == 1) SysRecoverDisplayMode();
}

void SysDoboz(const char* szoveg, const char* cim) {
    if (DobozMutathato()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, cim, szoveg, nullptr);
}

void SysVegsoLeallit() {
    if (hglrc) {
        SDL_GL_MakeCurrent(hwnd, nullptr);
        SDL_GL_DeleteContext(hglrc);
        hglrc = nullptr;
    }
    if (screenmode == 1) {
        SysRecoverDisplayMode();
        screenmode = 0;
    }
    if (hwnd) {
        SDL_DestroyWindow(hwnd);
        hwnd = nullptr;
    }
    SDL_Quit();
}

#ifdef ZV_SANITIZE
// What Mesa and SDL keep for the life of the process is theirs, not a leak of
// the game's; built in, so every sanitized process (the game, the tests and
// the games they start) carries the same list without any environment.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The runtime guesses how long a dynamically allocated thread-local block is
// by reading the 16 bytes before it as a header of the C library's, whenever
// the block starts 16 bytes into a page. Here those blocks come from ASan's
// own heap (libLLVM's, which Mesa loads, for one), so the guess reads a chunk
// header of ASan's as a range, and the leak scan at exit dies on it in the
// processes whose block happens to land there. Without the guess the blocks
// are still scanned: they hang off each thread's TLS vector like any chunk.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

void SysMeghajtoMegtart() {
#ifdef ZV_SANITIZE
    for (const char* konyvtar : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/dri/swrast_dri.so", "libGLX_mesa.so.0", "libGL.so.1",
                                 "libEGL_mesa.so.0", "libEGL.so.1"})
        dlopen(konyvtar, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
#endif
}
