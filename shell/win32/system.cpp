#include "shell/win32/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/i_rendszer.h"

static_assert(sizeof(DEVMODEA) == 156, "the display-settings record is 156 bytes");

namespace {

HWND doboz_gazda = nullptr;
// The display is in our mode and not yet given back.
bool mod_valtva = false;
kijelzo_valto_fv valto = ChangeDisplaySettingsA;

}  // namespace

void SysKijelzoValtoBeallit(kijelzo_valto_fv f) { valto = f ? f : ChangeDisplaySettingsA; }

int SysSetDisplayMode(int width, int height, int depth) {
    DEVMODEA dm;
    ZeroMemory(&dm, sizeof dm);
    dm.dmSize = sizeof dm;
    dm.dmPelsWidth = static_cast<DWORD>(width);
    dm.dmPelsHeight = static_cast<DWORD>(height);
    dm.dmBitsPerPel = static_cast<DWORD>(depth);
    dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    for (DWORD rata = 85; rata >= 1; --rata) {
        dm.dmDisplayFrequency = rata;
        if (valto(&dm, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL) {
            mod_valtva = true;
            return static_cast<int>(rata);
        }
    }
    screenmode = 0;
    SysUzenetAblak(nullptr, "Your system doesn't support this screen resolution", "Display Error");
    inditasi_hiba = true;
    SysShutdown();
    return 0;
}

void SysRecoverDisplayMode() {
    valto(nullptr, 0);
    mod_valtva = false;
}

void SysShutdown() {
    wglMakeCurrent(hdc, nullptr);
    // WGL refuses a second delete harmlessly; clearing the handle keeps the
    // final clean-up from trying.
    if (hglrc) wglDeleteContext(hglrc);
    hglrc = nullptr;
    PostQuitMessage(0);
    if (screenmode == 1) SysRecoverDisplayMode();
}

void SysUzenetAblak(HWND gazda, const char* szoveg, const char* cim) {
    doboz_gazda = gazda;
    SysUzenet(szoveg, cim);
    doboz_gazda = nullptr;
}

void SysDoboz(const char* szoveg, const char* cim) {
    // An unattended run (tests, CI) has nobody to press OK; the line on
    // standard error is all it gets.
    const char* nincs = std::getenv("ZORVANTA_NO_DIALOGS");
    if (nincs && *nincs && std::strcmp(nincs, "0") != 0) return;
    MessageBoxA(doboz_gazda, szoveg, cim, MB_OK);
}

void SysVegsoLeallit() {
    if (hglrc) {
        wglMakeCurrent(hdc, nullptr);
        wglDeleteContext(hglrc);
        hglrc = nullptr;
    }
    // After an orderly shutdown the display is ours no longer.
    if (screenmode == 1 && mod_valtva) SysRecoverDisplayMode();
    screenmode = 0;
}
