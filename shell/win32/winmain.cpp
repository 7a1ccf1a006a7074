// The process entry point of the Windows build: the shell's start-up on Win32,
// with the command line in UTF-8 from the wide one. A GUI program has no
// console of its own: --help, --version and a bad option print in the one it
// was started from, and a start-up failure shows its box.
#include <cstdio>
#include <string>
#include <vector>

#include "services/parancssor.h"
#include "shell/win32/szeles.h"
#include "shell/win32/win32_platform.h"
#include "shell/win32/win32_rendszer.h"
#include "shell/winmain.h"

namespace {

bool konzolon = false;  // our standard streams are the starting console's

bool Ervenyes(DWORD melyik) {
    const HANDLE h = GetStdHandle(melyik);
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// The console of the program we were started from (cmd.exe, PowerShell), for
// streams that lead nowhere; streams already redirected are left as they are.
void KonzolhozCsatol() {
    const bool ki = Ervenyes(STD_OUTPUT_HANDLE), hiba = Ervenyes(STD_ERROR_HANDLE);
    if (ki && hiba) {
        konzolon = true;
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    konzolon = true;
    SetConsoleOutputCP(CP_UTF8);
    if (!ki) std::freopen("CONOUT$", "w", stdout);
    if (!hiba) std::freopen("CONOUT$", "w", stderr);
    // The prompt was printed before we wrote: our text starts on a line of its own.
    std::fputs("\n", ki ? stderr : stdout);
}

void Doboz(const char* szoveg) {
    // Printed in a console already: no box on top of it.
    if (konzolon || !DobozMutathato()) return;
    MessageBoxW(nullptr, Szeles(szoveg).c_str(), L"Zorvanta", MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hinstance, HINSTANCE, LPSTR, int) {
    std::vector<std::string> szavak = ParancssorUtf8();
    std::vector<char*> argv;
    for (std::string& s : szavak) argv.push_back(&s[0]);
    argv.push_back(nullptr);
    const int argc = static_cast<int>(szavak.size());
    // What only prints: looked at before the start-up, which prints it.
    inditas b;
    std::string hiba;
    if (!ParancssorOlvas(argc, argv.data(), b, hiba) || b.sugo || b.valtozat) KonzolhozCsatol();
    inditasi_doboz = Doboz;
    // The system's files and sockets outlive the platform: what the run leaves
    // open is closed after it (the journal's consumers, at exit).
    Win32Beallit();
    const auto p = Win32Platform(hinstance);
    const int kod = Indul(*p, argc, argv.data());
    std::fflush(nullptr);
    return kod;
}
