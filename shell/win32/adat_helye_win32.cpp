// The Windows half of the data lookup: the executable's folder.
#include "shell/adat_helye.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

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
