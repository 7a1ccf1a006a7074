// winmain on Windows: the game's entry point, its window with the WGL context
// and the projection, the window procedure and the message loop, on the
// system's own window messages. The game sees only the globals of bemenet.h.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>

extern HDC hdc;               // the window's drawing surface (own device context)
extern HWND hwnd;             // the game window; set when CreateWindowExA returns
extern HGLRC hglrc;           // the OpenGL context
extern WNDCLASSEXA g_WndClass;
extern int screenw;           // requested width (1024), then the client width of every WM_SIZE
extern int screenh;           // requested height (768), then the client height likewise
extern int screenmode;        // 1 while the display mode is ours to restore
extern bool inditasi_hiba;    // a step of start-up failed: the run ends with status 1
extern int indexPixelFormat;  // the pixel format chosen for hdc
extern bool quit;             // set by the loop when it takes the quit message
extern POINT pt;              // the last pointer position read

// The window procedure: creation, destruction and size, a lost focus, keys, pointer and
// buttons. Every message goes on to DefWindowProcA, whose result it returns.
LRESULT CALLBACK WinProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Called by WinMain first: fills g_WndClass ("GLClass", own device context,
// redrawn on resize, WinProc, the default icon and arrow) and registers it.
// 0 when the system refused.
ATOM OsztalyRegisztral(HINSTANCE hinst);

// Called by WinMain once the class is registered. type 1: full screen (the
// display switched to screenw x screenh x 32, a pop-up window at (0, 0));
// otherwise an overlapped window of that size centred on the screen. The
// creation handler has run when it returns. Returns the window (also in hwnd).
HWND CreateWnd(HINSTANCE& hinst, int width, int height, int depth, int type);

// Called by the creation handler: chooses and sets the pixel format on hdc.
void SetGLFormat();

// Called by the creation handler (1024 x 768) and on every WM_SIZE: viewport
// and projection of one unit per pixel, y downwards; a height under 1 counts as 1.
void Resize(int width, int height);

// Called by the creation handler once the context is current: the fixed
// render state, every texture, then the application object.
void InitOpenGL();

// Called by the loop once per pass: one frame of the game, when there is one.
void RenderFrame();

// Whether szo is one of the words of lista, a driver's space-separated list of
// extension names (a name that merely begins another does not count).
bool SzoListaban(const char* lista, const char* szo);
