/*
 * Passes display, shutdown and message-box requests to the platform in force, held in aktiv.
 * PlatformBeallit swaps the process-wide file, socket and data-place interfaces along with it, and
 * must have set a platform before a mode is asked for or SysShutdown runs. mod_valtva records
 * whether the display still has to be given back; SysShutdown does that in an orderly end, and
 * SysVegsoLeallit does what is left before it closes the platform.
 */
#include "shell/system.h"

#include <cstdio>
#include <cstdlib>

#include "game/jatek.h"
#include "net/foglalat_felulet.h"
#include "services/adat_hely_felulet.h"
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

// What was in force before a platform came (the program's own).
fajl_felulet* fajlok_elotte = nullptr;
foglalat_felulet* foglalatok_elotte = nullptr;
adat_hely_felulet* adat_hely_elotte = nullptr;

}  // namespace

platform* AktivPlatform() { return aktiv; }

void PlatformBeallit(platform* p) {
    // Saved only when going from no platform to one, so that replacing one platform by another
    // still leaves the program's own interfaces for a later null to put back.
    if (p && !aktiv) {
        fajlok_elotte = FajlokHelye();
        foglalatok_elotte = FoglalatokHelye();
        adat_hely_elotte = AdatHelyHelye();
    }
    if (p) {
        FajlokBeallit(&p->Fajlok());
        FoglalatokBeallit(&p->Foglalatok());
        AdatHelyBeallit(&p->AdatHely());
    } else if (aktiv) {
        FajlokBeallit(fajlok_elotte);
        FoglalatokBeallit(foglalatok_elotte);
        AdatHelyBeallit(adat_hely_elotte);
    }
    aktiv = p;
}

int SysSetDisplayMode(int width, int height, int depth) {
    // With 85 to 61 refused and 60 accepted, this returns 60 after 26 requests.
    for (int rata = 85; rata >= 1; --rata)
        if (aktiv->ModKer(width, height, depth, rata)) {
            mod_valtva = true;
            return rata;
        }
    KepernyoHiba();
    return 0;
}

void KepernyoHiba() {
    // Cleared first, so that SysShutdown below does not restore a mode that was never set.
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
    // screenmode stays 1 here; mod_valtva, now false, keeps SysVegsoLeallit from restoring a
    // second time.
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
