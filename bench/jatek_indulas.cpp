// The game as zorvanta starts it, ending at its first buffer swap: prints the
// monotonic clock (ns) once that frame is finished, for the start-up
// measurement.
#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "shell/winmain.h"

int main(int argc, char** argv) {
    menet_horog = [] {
        // The offscreen driver's swap does not wait for the drawing.
        glFinish();
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    };
    return WinMain(argc, argv);
}
