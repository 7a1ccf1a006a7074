// winmain: the game's entry point, its window with the OpenGL context and the
// projection, the window procedure and the message loop. The shell is the only
// code that sees SDL; the game sees the input globals of bemenet.h.
#pragma once

#include <cstdint>

#include "shell/uzenet.h"
#include "shell/uzenet_forras.h"

struct SDL_Window;
typedef void* SDL_GLContext;

struct pont {
    std::int32_t x;
    std::int32_t y;
};

extern SDL_Window* hwnd;    // the game window; empty before creation and after destruction
extern SDL_GLContext hglrc; // the OpenGL context; empty once SysShutdown has released it
extern int screenw;         // requested width (1024), then the client width of every WM_SIZE
extern int screenh;         // requested height (768), then the client height likewise
extern int screenmode;      // 1 while the display mode is ours to restore
extern bool inditasi_hiba;  // a step of start-up failed: the run ends with status 1
extern bool quit;           // set by the loop when it takes the quit message
extern pont pt;             // the last pointer position read

// Called by the loop after every pass (after the buffer swap), when set: for
// tests, traces and screenshots.
extern void (*menet_horog)();

// Called by main. Reads the options, starts SDL, creates the window and the
// game, runs the loop; returns the process status (0 after a closed window,
// 1 when SDL cannot start or a step of start-up failed after its message, 2
// for a bad command line or when no data folder is found). Alt+Enter switches between full screen and a window; a lost focus
// reaches the game as WM_KILLFOCUS.
int WinMain(int argc, char** argv);

// The window procedure, called for every message: by the loop's dispatch, by
// CreateWnd (WM_CREATE), by DestroyWindow (WM_DESTROY) and by the shell when
// the window's size is first known (WM_SIZE). Hands every message to
// DefWindowProc afterwards and returns its result.
std::intptr_t WinProc(SDL_Window* hWnd, unsigned uMsg, std::uintptr_t wParam, std::intptr_t lParam);

// The default handling of a message, called by WinProc: WM_CLOSE destroys the
// window, Alt+F4 closes it; everything else is ignored.
std::intptr_t DefWindowProc(SDL_Window* hWnd, unsigned uMsg, std::uintptr_t wParam,
                            std::intptr_t lParam);

// Called by DefWindowProc on WM_CLOSE: WM_DESTROY to the window procedure while
// the window still exists, then the window goes; hwnd is emptied.
void DestroyWindow(SDL_Window* hWnd);

// Called by WinMain once SDL runs. type 1: full screen (display switched to
// width x height x 32, window at (0, 0) without a frame); type 2: full screen
// on the desktop's own mode, the picture scaled (see Resize); otherwise a
// window of that size centred on the desktop, display untouched. The creation handler
// runs before it returns. Returns the window (also in hwnd), or empty.
SDL_Window* CreateWnd(int width, int height, int depth, int type);

// Called by CreateWnd before the window exists (SDL fixes a window's pixel
// format when it is made): double-buffered RGBA, 8 bits a colour channel, at
// least 16 depth bits.
void SetGLFormat();

// Called by the creation handler (1024 x 768) and on every WM_SIZE: viewport
// and projection of one unit per pixel, y downwards; a height under 1 counts as 1.
// In the scaled full screen instead: the viewport is the largest centred 4:3
// area, the projection 0..1024 x 0..768, pointer motion scaled to match.
void Resize(int width, int height);

// Called by the creation handler once the context exists: the fixed render
// state, every texture, then the application object.
void InitOpenGL();

// Called by the creation handler once the context is current: with szinkron
// every swap waits for the display's refresh (adaptively where the driver
// can: -1, else 1), without it none does (0). Returns the interval in force.
int SzinkronBeallit(bool szinkron);

// Called by the loop once per pass: one frame of the game, when there is one.
void RenderFrame();

// Called by WinMain (and tests): the message loop from the first clock reading
// to the quit message. kepkockak > 0 closes the window after that many passes.
// Returns the quit message's code.
int UzenetHurok(uzenet_forras& forras, long kepkockak);
