// The delaying proxy from the command line (tamogatas/kesleltet.h): until
// SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tamogatas/kesleltet.h"

namespace {
// A signal handler may safely write a flag of this type; main polls it every 50 ms and then
// returns normally, so k is destroyed.
volatile std::sig_atomic_t vege = 0;
void Jel(int) { vege = 1; }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zv_kesleltet TARGET_PORT DELAY_MS [JITTER_MS [PORT]]\n");
        return 2;
    }
    teszt::kesleltet k;
    std::string hiba;
    // atoi gives 0 for text that is no number, the same as leaving out the jitter or port.
    if (!k.Indit(std::atoi(argv[1]), std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 0, 1, hiba,
                 argc > 4 ? std::atoi(argv[4]) : 0)) {
        std::fprintf(stderr, "zv_kesleltet: %s\n", hiba.c_str());
        return 1;
    }
    std::signal(SIGINT, Jel);
    std::signal(SIGTERM, Jel);
    std::printf("listening on port %d\n", k.Port());
    // Into a pipe stdout is fully buffered, so without the flush a waiting reader would not see
    // the port.
    std::fflush(stdout);
    while (!vege) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
