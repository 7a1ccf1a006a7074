#include "shell/sdl/sdl_platform.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "services/meretezes.h"
#include "shell/beallitas_inditas.h"
#include "shell/sdl/meghajto.h"
#include "shell/sdl/sdl_uzenet.h"
#include "shell/system.h"
#include "shell/winmain.h"
#include "state/billentyu_kod.h"

namespace {

const platform_jellemzok jellemzok = {true, "", "Alt+Enter", "switch between full screen and a window"};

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

// Where there is no screen there is nobody to press OK either, nor in an
// unattended run (tests, CI) that says so: the line on standard error is all
// it gets. SDL's X11 box waits for its click in a child process, forever.
bool DobozMutathato() {
    const char* nincs = SDL_getenv("ZORVANTA_NO_DIALOGS");
    if (nincs && *nincs && std::strcmp(nincs, "0") != 0) return false;
    const char* meghajto = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver()
                                                      : SDL_getenv("SDL_VIDEODRIVER");
    return !meghajto || (std::strcmp(meghajto, "offscreen") && std::strcmp(meghajto, "dummy"));
}

}  // namespace

int ModValaszt(const std::vector<kepernyo_mod>& modok, int width, int height, int depth, int hz) {
    for (std::size_t i = 0; i < modok.size(); ++i) {
        const kepernyo_mod& m = modok[i];
        if (m.w == width && m.h == height && m.bpp == depth && (m.frissites == hz || m.frissites == 0))
            return static_cast<int>(i);
    }
    return -1;
}

const platform_jellemzok& sdl_platform::Jellemzok() const { return jellemzok; }

bool sdl_platform::Indit() {
    MeghajtoMegtart();
    // SDL has no window class: starting its video system stands for registering one.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    kontrollerek.Indit();
    return true;
}

bool sdl_platform::ModKer(int w, int h, int bpp, int hz) {
    // SDL switches the mode only when a full-screen window is shown: the
    // search chooses one of the display's modes, Megmutat takes it.
    if (!modok_olvasva) {
        modok = SdlModok();
        modok_olvasva = true;
    }
    valasztott = ModValaszt(modok, w, h, bpp, hz);
    return valasztott >= 0;
}

// X11 and Wayland tell a window's frame only once it shows: the frame is left
// to the window manager, which keeps a window inside the usable area.
bool sdl_platform::Asztal(asztal& a) {
    SDL_Rect k, h;
    if (SDL_GetDisplayBounds(0, &k) != 0) return false;
    a.w = k.w;
    a.h = k.h;
    if (SDL_GetDisplayUsableBounds(0, &h) == 0) a.hasznalhato = {h.x - k.x, h.y - k.y, h.w, h.h};
    return true;
}

bool sdl_platform::FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) {
    Uint32 jelzok = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = 0, y = 0;
    if (tipus == kepernyo_tipus::teljes) {
        jelzok |= SDL_WINDOW_BORDERLESS;
    } else if (tipus == kepernyo_tipus::asztali) {
        jelzok |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        jelzok |= SDL_WINDOW_RESIZABLE;
        x = hely.x;
        y = hely.y;
    }
    // SDL fixes a window's pixel format when it is made: the request goes
    // first. Its sizes are minimums, as the closest match of a format request
    // is; the 32 colour bits are three 8-bit channels, no alpha asked for.
    const SDL_GLattr nev[] = {SDL_GL_DOUBLEBUFFER, SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE,
                              SDL_GL_BLUE_SIZE, SDL_GL_DEPTH_SIZE};
    const int ertek[] = {1, 8, 8, 8, 16};
    bool jo = true;
    for (int i = 0; i < 5; ++i) jo = SDL_GL_SetAttribute(nev[i], ertek[i]) == 0 && jo;
    pixel_hiba_ = jo ? PIXEL_RENDBEN : PIXEL_NINCS;
    // SDL has no device context of its own: a window that cannot be made is
    // the drawing surface that cannot be had, which the creation handler says.
    foablak = SDL_CreateWindow("Zorvanta", x, y, hely.w, hely.h, jelzok);
    keret_probak = tipus == kepernyo_tipus::foablak ? 600 : 0;
    UzenetKuld({WM_CREATE, 0, 0});
    return true;
}

bool sdl_platform::KontextusLetrehoz() {
    kontextus = SDL_GL_CreateContext(foablak);
    return kontextus != nullptr;
}

bool sdl_platform::KontextusAktival() { return SDL_GL_MakeCurrent(foablak, kontextus) == 0; }

int sdl_platform::Szinkron(bool szinkron) {
    // Adaptive: a frame that misses the refresh is shown at once instead of a
    // whole refresh later. Drivers without it wait for every refresh.
    if (!szinkron)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    return SDL_GL_GetSwapInterval();
}

bool sdl_platform::Megmutat() {
    SDL_ShowWindow(foablak);
    bool jo = true;
    if (screenmode == 1 && valasztott >= 0) {
        SDL_DisplayMode m;
        jo = SDL_GetDisplayMode(0, valasztott, &m) == 0 && SDL_SetWindowDisplayMode(foablak, &m) == 0 &&
             SDL_SetWindowFullscreen(foablak, SDL_WINDOW_FULLSCREEN) == 0;
    }
    // Windows reports the client size when the window first shows; here the
    // drawable is asked, so that a window manager's own size reaches the projection.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(foablak, &w, &h);
    if (w > 0) UzenetKuld({WM_SIZE, 0, MAKELPARAM(w, h)});
    return jo;
}

void sdl_platform::MutatoElrejt() {
    SDL_ShowCursor(SDL_DISABLE);
    // Not every driver can hold the pointer; the game then sees plain motion.
    SDL_SetRelativeMouseMode(SDL_TRUE);
}

void sdl_platform::Ikon(int w, int h, const unsigned char* rgba) {
    if (!foablak) return;
    SDL_Surface* k = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!k) return;
    SDL_SetWindowIcon(foablak, k);
    SDL_FreeSurface(k);
}

void sdl_platform::MutatoSzabadit(bool szabad, int x, int y) {
    if (!foablak) return;
    mutato_szabad = szabad;
    SDL_SetRelativeMouseMode(szabad ? SDL_FALSE : SDL_TRUE);
    if (szabad) SDL_WarpMouseInWindow(foablak, x, y);
    SDL_ShowCursor(szabad ? SDL_ENABLE : SDL_DISABLE);
}

void sdl_platform::KeretIgazit() {
    if (keret_probak <= 0 || !foablak || !(SDL_GetWindowFlags(foablak) & SDL_WINDOW_SHOWN)) return;
    --keret_probak;
    int fent = 0, bal = 0, lent = 0, jobb = 0;
    if (SDL_GetWindowBordersSize(foablak, &fent, &bal, &lent, &jobb) != 0) {
        keret_probak = 0;  // the driver cannot say
        return;
    }
    if (fent + bal + lent + jobb == 0) return;  // not framed yet
    keret_probak = 0;
    asztal a;
    if (!Asztal(a)) return;
    a.keret_fent = fent;
    a.keret_bal = bal;
    a.keret_lent = lent;
    a.keret_jobb = jobb;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(foablak, &w, &h);
    SDL_GetWindowPosition(foablak, &x, &y);
    const terulet t = ElsoFoablak(a, 1024, 768);
    const terulet& u = a.hasznalhato;
    const bool fer = u.w <= 0 || (w + bal + jobb <= u.w && h + fent + lent <= u.h);
    if (fer || (t.w >= w && t.h >= h)) return;
    SDL_SetWindowSize(foablak, t.w, t.h);
    SDL_SetWindowPosition(foablak, t.x, t.y);
}

bool sdl_platform::KovetkezoUzenet(uzenet& u, bool bemenettel) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    KeretIgazit();
    if (bemenettel) return SdlKovetkezo(u, mutato_szabad);
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    // The window's own business goes on: its size, a request to close it.
    if (!SdlUzenet(e, u) || (u.message != WM_CLOSE && u.message != WM_SIZE)) u = {0, 0, 0};
    return true;
}

void sdl_platform::AlapKezeles(const uzenet& u) {
    if (u.message == WM_CLOSE) {
        FoablakBezar();
    } else if (u.message == WM_SYSKEYDOWN && u.wParam == BILL_F4 && AltLenyomva(u.lParam)) {
        UzenetKuld({WM_CLOSE, 0, 0});
    } else if (u.message == WM_SYSKEYDOWN && u.wParam == BILL_ENTER && AltLenyomva(u.lParam) &&
               !(u.lParam & (1 << 30)) && foablak) {
        // A held Alt+Enter repeats: only the first press switches.
        TeljesKepernyoValt();
    }
}

void sdl_platform::FoablakBezar() {
    if (!foablak) return;
    UzenetKuld({WM_DESTROY, 0, 0});
    SDL_DestroyWindow(foablak);
    foablak = nullptr;
}

// Alt+Enter: a full screen of either kind becomes a centred window, as the
// first one would be; a window goes back to the display change it started
// with, or, when it never had one (or the change is refused now), to the
// desktop's full screen.
void sdl_platform::TeljesKepernyoValt() {
    const bool teljes = (SDL_GetWindowFlags(foablak) & SDL_WINDOW_FULLSCREEN) != 0;
    KijelzoValasztva(KijelzoBeallit(teljes ? kepernyo_tipus::foablak : kepernyo_tipus::teljes));
}

kepernyo_tipus sdl_platform::KijelzoBeallit(kepernyo_tipus tipus) {
    if (!foablak) return tipus;
    const Uint32 most = SDL_GetWindowFlags(foablak);
    const bool teljes_most = (most & SDL_WINDOW_FULLSCREEN) != 0;
    if (tipus == kepernyo_tipus::foablak) {
        if (!teljes_most) return tipus;
        SDL_SetWindowFullscreen(foablak, 0);
        KepernyoModValtozott(0);  // leaving the full screen gave the desktop its mode back
        KepernyoTipusValtozott(kepernyo_tipus::foablak);
        asztal a;
        const terulet t = Asztal(a) ? ElsoFoablak(a, 1024, 768) : terulet{0, 0, 1024, 768};
        SDL_SetWindowBordered(foablak, SDL_TRUE);
        SDL_SetWindowResizable(foablak, SDL_TRUE);
        SDL_SetWindowSize(foablak, t.w, t.h);
        SDL_SetWindowPosition(foablak, t.x, t.y);
        return tipus;
    }
    SDL_DisplayMode m;
    if (tipus == kepernyo_tipus::teljes) {
        if (screenmode == 1 && teljes_most) return tipus;
        if (valasztott >= 0 && SDL_GetDisplayMode(0, valasztott, &m) == 0 &&
            SDL_SetWindowDisplayMode(foablak, &m) == 0 &&
            SDL_SetWindowFullscreen(foablak, SDL_WINDOW_FULLSCREEN) == 0) {
            KepernyoModValtozott(1);
            KepernyoTipusValtozott(kepernyo_tipus::teljes);
            return tipus;
        }
    }
    if ((most & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return kepernyo_tipus::asztali;
    if (screenmode == 1) {
        // From the display's mode to the desktop's: the mode is given back first.
        SDL_SetWindowFullscreen(foablak, 0);
        KepernyoModValtozott(0);
    }
    KepernyoTipusValtozott(kepernyo_tipus::asztali);
    SDL_SetWindowFullscreen(foablak, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return kepernyo_tipus::asztali;
}

std::uint64_t sdl_platform::Szamlalo() { return SDL_GetPerformanceCounter(); }
std::uint64_t sdl_platform::Frekvencia() { return SDL_GetPerformanceFrequency(); }

void sdl_platform::Csere() {
    if (foablak) SDL_GL_SwapWindow(foablak);
}

void sdl_platform::Doboz(const char* szoveg, const char* cim, bool) {
    // Boxes have no owner under SDL.
    if (DobozMutathato()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, cim, szoveg, nullptr);
}

void sdl_platform::FoablakMeret(int& w, int& h) {
    w = h = 0;
    if (foablak) SDL_GetWindowSize(foablak, &w, &h);
}

// Leaving full screen is how SDL gives the desktop its mode back; without a
// window no mode of ours is in force.
void sdl_platform::ModVisszaallit() {
    if (foablak) SDL_SetWindowFullscreen(foablak, 0);
}

void sdl_platform::KontextusElenged() {
    // The handle is cleared as well: SDL, unlike WGL, has no harmless second delete.
    if (!kontextus) return;
    SDL_GL_MakeCurrent(foablak, nullptr);
    SDL_GL_DeleteContext(kontextus);
    kontextus = nullptr;
}

void sdl_platform::Leallit() {
    HangZar();
    kontrollerek.Leallit();
    if (foablak) {
        SDL_DestroyWindow(foablak);
        foablak = nullptr;
    }
    SDL_Quit();
}
