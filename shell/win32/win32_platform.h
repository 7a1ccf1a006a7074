// The Win32 platform: the window of class "GLClass" and its window procedure
// on the system's own messages, GDI's pixel format and buffer swap, WGL's
// context, ChangeDisplaySettingsA for the full-screen mode, the desktop's
// full screen (a borderless window over the monitor) and Alt+Enter, the
// performance counter, message boxes.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>

#include <memory>

#include "shell/platform.h"

extern HDC hdc;               // the window's drawing surface (own device context)
extern HWND hwnd;             // the game window; set when CreateWindowExA returns
extern HGLRC hglrc;           // the OpenGL context
extern WNDCLASSEXA g_WndClass;
extern int indexPixelFormat;  // the pixel format chosen for hdc

// The display-settings change of the refresh search and the restore.
using kepernyo_valto_fv = LONG(WINAPI*)(DEVMODEA* dm, DWORD jelzok);

// The platform for the program instance; valto is ChangeDisplaySettingsA
// unless a test puts its own. The window procedure serves the platform made
// last.
std::unique_ptr<platform> Win32Platform(HINSTANCE hinst, kepernyo_valto_fv valto = ChangeDisplaySettingsA);

// The window procedure: every message the shell has a record for goes to the
// shell (creation, destruction, size, focus, close, keys, pointer, buttons),
// which hands it back to DefWindowProcA afterwards; the rest goes there
// directly. A pointer movement is read from the system's pointer, which is
// put back where it is held.
LRESULT CALLBACK WinProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Called by the platform's start: fills g_WndClass ("GLClass", own device
// context, redrawn on resize, WinProc, the default icon and arrow) and
// registers it. 0 when the system refused.
ATOM OsztalyRegisztral(HINSTANCE hinst);

// Whether a box may be shown: not when ZORVANTA_NO_DIALOGS is set (other
// than to 0), for an unattended run has nobody to press OK.
bool DobozMutathato();

// Whether szo is one of the words of lista, a driver's space-separated list of
// extension names (a name that merely begins another does not count).
bool SzoListaban(const char* lista, const char* szo);
