/*
 * Plays the platform from public fields a test fills in, and logs what the shell asks for in
 * others. Constructing the object makes it the active platform, so shell calls reach it without
 * further wiring. Creating and closing the window send their messages from inside the call, as a
 * real window would. The free functions drain or reset the shell's global state between tests.
 */
#include "tamogatas/null_platform.h"

#include "core/naptar.h"
#include "services/beallitasok.h"
#include "services/kiosztas.h"
#include "shell/beallitas_inditas.h"
#include "shell/kontroller.h"
#include "shell/naplo.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/beallitas_kapu.h"
#include "state/bemenet.h"

namespace teszt {

null_platform::null_platform() { PlatformBeallit(this); }

null_platform::~null_platform() {
    // Another platform set in the meantime stays active.
    if (AktivPlatform() == this) PlatformBeallit(nullptr);
}

// Refused rates are logged too. With a limit of 60, a request for 60 succeeds and one for 75
// fails.
bool null_platform::ModKer(int, int, int, int hz) {
    kert_ratak.push_back(hz);
    return hz <= legnagyobb_rata;
}

bool null_platform::FoablakLetrehoz(kepernyo_tipus, const terulet& h) {
    ++letrehozasok;
    hely = h;
    ablak = true;
    UzenetKuld({WM_CREATE, 0, 0});
    return true;
}

bool null_platform::KontextusLetrehoz() { return kontextus = kontextus_jo; }

bool null_platform::KovetkezoUzenet(uzenet& u, bool bemenettel) {
    if (uzenetek.empty()) return false;
    u = uzenetek.front();
    uzenetek.pop_front();
    // Without input, anything but close and size is used up and handed out as an empty record,
    // still returning true. With input, an empty record returns false.
    if (!bemenettel && u.message != WM_CLOSE && u.message != WM_SIZE) u = {0, 0, 0};
    return u.message != 0 || !bemenettel;
}

void null_platform::AlapKezeles(const uzenet& u) {
    alap.push_back(u.message);
    if (u.message == WM_CLOSE && ablak) {
        // The window still counts as existing while WM_DESTROY is handled; a second WM_CLOSE then
        // sends nothing.
        UzenetKuld({WM_DESTROY, 0, 0});
        ablak = false;
    }
}

// Readings {5, 9} give 5, 9, 9 and so on.
std::uint64_t null_platform::Szamlalo() {
    if (szamlalo.empty()) return 0;
    const std::uint64_t t = szamlalo[szamlalo_kov < szamlalo.size() ? szamlalo_kov : szamlalo.size() - 1];
    if (szamlalo_kov < szamlalo.size()) ++szamlalo_kov;
    return t;
}

void null_platform::Doboz(const char* szoveg, const char* cim, bool foablakhoz) {
    dobozok.push_back(std::string(cim) + "|" + szoveg + (foablakhoz ? "+" : ""));
}

// Messages other than WM_QUIT are taken and discarded.
std::vector<int> KilepoUzenetek() {
    std::vector<int> k;
    uzenet u;
    while (PostaKivesz(u))
        if (u.message == WM_QUIT) k.push_back(static_cast<int>(u.wParam));
    UzenetSorTorol();
    return k;
}

void ShellAlapra() {
    ShellBeallitasKapu()->Elkapas(false);
    BeallitasKapu() = nullptr;
    BemenetTorol();
    KiosztasBeallit(AlapKiosztas());
    Kontrollerek().Torol();
    beallitas::AktBeallit({}, "", false);
    UzenetSorTorol();
    std::string hiba;
    Naplo().Indit({}, hiba);
    NaptarBeallit(nullptr);
}

bool null_platform::HangNyit(int, int, int, std::string& hiba) {
    if (!hang_jo) {
        hiba = "no device";
        return false;
    }
    hang_nyitva = true;
    return true;
}

// Effects and music share one numbering. A missing file uses up no number, while loading the same
// file twice gives two, of which Szam finds the first.
int null_platform::Betolt(const char* ut) {
    for (const std::string& h : hianyzo_fajlok)
        if (h == ut) return -1;
    betoltott.push_back(ut);
    return static_cast<int>(betoltott.size()) - 1;
}

int null_platform::Szam(const std::string& ut) const {
    for (std::size_t i = 0; i < betoltott.size(); ++i)
        if (betoltott[i] == ut) return static_cast<int>(i);
    return -1;
}

}  // namespace teszt
