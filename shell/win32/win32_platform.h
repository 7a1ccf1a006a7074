// The Win32 platform: the window of class "GLClass" and its window procedure
// on the system's own messages, GDI's pixel format and buffer swap, WGL's
// context, ChangeDisplaySettingsA for the full-screen mode, the performance
// counter, message boxes.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>

#include "shell/platform.h"

extern HDC hdc;               // the window's drawing surface (own device context)
extern HWND hwnd;             // the game window; set when CreateWindowExA returns
extern HGLRC hglrc;           // the OpenGL context
extern WNDCLASSEXA g_WndClass;
extern int indexPixelFormat;  // the pixel format chosen for hdc

// The window procedure: every message the design has a record for goes to the
// shell (creation, destruction, size, focus, close, keys, pointer, buttons),
// which hands it back to DefWindowProcA afterwards; the rest goes there directly.
LRESULT CALLBACK WinProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Called by Indit: fills g_WndClass ("GLClass", own device context, redrawn on
// resize, WinProc, the default icon and arrow) and registers it. 0 when the
// system refused.
ATOM OsztalyRegisztral(HINSTANCE hinst);

// Whether szo is one of the words of lista, a driver's space-separated list of
// extension names (a name that merely begins another does not count).
bool SzoListaban(const char* lista, const char* szo);

// The display-settings change of the refresh search and the restore.
using kepernyo_valto_fv = LONG(WINAPI*)(DEVMODEA* dm, DWORD jelzok);

class win32_platform : public platform {
public:
    // valto: ChangeDisplaySettingsA unless a test puts its own.
    // The window procedure serves the platform made last.
    explicit win32_platform(HINSTANCE hinst, kepernyo_valto_fv valto = ChangeDisplaySettingsA);
    ~win32_platform() override;

    const platform_jellemzok& Jellemzok() const override;
    bool Indit() override;
    bool ModKer(int w, int h, int bpp, int hz) override;
    bool FoablakLetrehoz(kepernyo_tipus tipus, int w, int h) override;
    bool Felulet() override;
    int PixelFormatum() override;
    bool KontextusLetrehoz() override;
    bool KontextusAktival() override;
    int Szinkron(bool szinkron) override;
    bool Megmutat() override;
    void MutatoElrejt() override;
    bool KovetkezoUzenet(uzenet& u, bool bemenettel) override;
    void AlapKezeles(const uzenet& u) override;
    std::uint64_t Szamlalo() override;
    std::uint64_t Frekvencia() override;
    void Csere() override;
    void Doboz(const char* szoveg, const char* cim, bool foablakhoz) override;
    void FoablakMeret(int& w, int& h) override;
    void ModVisszaallit() override;
    void KontextusElenged() override;
    void Leallit() override {}

    // The window procedure's part: the record of a native message, false for
    // the messages the design has none for. A pointer movement is read from
    // the system's pointer, which is put back where it is held.
    bool Forditas(HWND h, UINT m, WPARAM w, LPARAM l, uzenet& u);
    // The window a message being handled is for (during creation, before
    // hwnd is set, the one being made), and the result of its default handling.
    HWND aktualis = nullptr;
    LRESULT eredmeny = 0;

private:
    HINSTANCE peldany;
    kepernyo_valto_fv valto_;
};
