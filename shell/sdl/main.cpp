// The process entry point of the SDL build: the shell's start-up on SDL.
#include "shell/posix/posix_rendszer.h"
#include "shell/sdl/sdl_platform.h"
#include "shell/winmain.h"

int main(int argc, char** argv) {
    // The system's files and sockets outlive the platform: what the run leaves
    // open is closed after it (the journal's consumers, at exit).
    PosixBeallit();
    sdl_platform p;
    return Indul(p, argc, argv);
}
