// The process entry point of the SDL build: the shell's start-up on SDL.
#include "shell/sdl/sdl_platform.h"
#include "shell/winmain.h"

int main(int argc, char** argv) {
    sdl_platform p;
    return Indul(p, argc, argv);
}
