// The game as zorvanta starts it, ending at its first buffer swap: prints the
// monotonic clock (ns) once that frame is finished, for the start-up
// measurement.
#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "shell/sdl/sdl_platform.h"
#include "shell/winmain.h"

namespace {

struct indulas_platform : sdl_platform {
    void Csere() override {
        sdl_platform::Csere();
        // The offscreen driver's swap does not wait for the drawing.
        glFinish();
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    PosixBeallit();
    indulas_platform p;
    return Indul(p, argc, argv);
}
