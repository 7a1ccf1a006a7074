#include "shell/system.h"

#include <cstdio>
#include <cstdlib>

#include "game/jatek.h"
#include "services/beallitasok.h"
#include "shell/platform.h"
#include "shell/uzenet_sor.h"
#include "state/rendszer.h"

int screenw = 1024;
int screenh = 768;
int screenmode = 0;
bool inditasi_hiba = false;

namespace {

platform* aktiv = nullptr;
// The display is in our mode and not yet given back.
bool mod_valtva = false;

}  // namespace

platform* AktivPlatform() { return aktiv; }
void PlatformBeallit(platform* p) { aktiv = p; }

int SysSetDisplayMode(int width, int height, int depth) {
    for (int rata = 85; rata >= 1; --rata)
        if (aktiv->ModKer(width, height, depth, rata)) {
            mod_valtva = true;
            return rata;
        }
    KepernyoHiba();
    return 0;
}

void KepernyoHiba() {
    screenmode = 0;
    SysUzenetDoboz("Your system doesn't support this screen resolution", "Display Error", false);
    inditasi_hiba = true;
    if (aktiv->Jellemzok().meretezett)
        std::fputs("zorvanta: try --scaled (full screen at the desktop's own resolution) or --window\n",
                   stderr);
    SysShutdown();
}

void SysRecoverDisplayMode() {
    aktiv->ModVisszaallit();
    mod_valtva = false;
}

void KepernyoModValtozott(int mod) {
    screenmode = mod;
    mod_valtva = mod == 1;
}

void SysShutdown() {
    aktiv->KontextusElenged();
    PostaKilepes(0);
    if (screenmode == 1) SysRecoverDisplayMode();
}

void SysVegsoLeallit() {
    if (!aktiv) return;
    aktiv->KontextusElenged();
    // After an orderly shutdown the display is ours no longer.
    if (screenmode == 1 && mod_valtva) SysRecoverDisplayMode();
    screenmode = 0;
    // A fatal exit leaves the sound on: no sink is told any more.
    aktiv->HangZar();
    aktiv->Leallit();
}

void SysUzenetDoboz(const char* szoveg, const char* cim, bool foablakhoz) {
    std::fprintf(stderr, "%s: %s\n", cim, szoveg);
    if (aktiv) aktiv->Doboz(szoveg, cim, foablakhoz);
}

void SysUzenet(const char* szoveg, const char* cim) { SysUzenetDoboz(szoveg, cim, false); }

void SysKilep(int status) { PostaJatekVege(status); }
