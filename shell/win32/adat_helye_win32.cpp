// The Windows half of the data lookup: the executable's folder; no installed
// copy, and the progress file stays "kod.dat" in the data folder; the
// settings file in the roaming application data.
#include "services/adat_helye.h"
#include "services/beallitasok.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <direct.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::string ProgramMappa() {
    char ut[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, ut, MAX_PATH);
    // A full buffer is a cut-off path.
    if (n == 0 || n >= MAX_PATH) return "";
    std::string s(ut, n);
    const std::size_t per = s.find_last_of("\\/");
    if (per == std::string::npos) return "";
    return s.substr(0, per);
}

std::string TelepitettAdat() { return ""; }

bool MappabaLep(const std::string& mappa, std::string& hiba) {
    if (_chdir(mappa.c_str()) == 0) return true;
    hiba = "cannot use the data directory '" + mappa + "': " + std::strerror(errno);
    return false;
}

std::string HaladasFajlHelye(const adat_talalat&) { return "kod.dat"; }

std::string BeallitasFajlHelye() {
    const char* appdata = std::getenv("APPDATA");
    return beallitas::FajlHelyeWindows(appdata ? appdata : "");
}
