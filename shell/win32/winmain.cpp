// The process entry point of the Windows build: the shell's start-up on Win32.
#include "shell/win32/win32_platform.h"
#include "shell/winmain.h"

int WINAPI WinMain(HINSTANCE hinstance, HINSTANCE, LPSTR, int) {
    const auto p = Win32Platform(hinstance);
    return Indul(*p, __argc, __argv);
}
