/*
 * Reads the replay options from the command line into visszajatszas_beallitas, one option per
 * call, and supplies their help rows. An option that is not in its list is left to the caller,
 * with i unmoved.
 */
#include "services/visszajatszas.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// Accepts only a complete decimal number of at least also; overflow shows in errno. ki is
// untouched on failure.
bool Szam(const char* s, long long also, long long& ki) {
    if (!s || !*s) return false;
    errno = 0;
    char* vege = nullptr;
    const long long v = std::strtoll(s, &vege, 10);
    if (errno || *vege || v < also) return false;
    ki = v;
    return true;
}

}  // namespace

bool VisszajatszasOpcio(int argc, char** argv, int& i, visszajatszas_beallitas& v, bool& sajat,
                        std::string& hiba) {
    const std::string o = argv[i];
    sajat = o == "--play" || o == "--timedemo" || o == "--record" || o == "--trace" ||
            o == "--hashes" || o == "--shot";
    if (!sajat) return true;
    if (i + 1 >= argc || !*argv[i + 1]) {
        hiba = o + " needs an argument";
        return false;
    }
    // Moves i onto the argument, so the caller's next step passes it. The settings keep pointers
    // into argv, not copies.
    const char* arg = argv[++i];
    if (o == "--play" || o == "--timedemo") {
        if (v.jatszas) {
            hiba = "only one --play or --timedemo may be given";
            return false;
        }
        v.jatszas = arg;
        v.idomeres = o == "--timedemo";
    } else if (o == "--record") {
        v.felvetel = arg;
    } else if (o == "--trace") {
        v.nyom = arg;
    } else if (o == "--hashes") {
        v.hash = arg;
    } else {
        const std::string a = arg;
        const auto kettospont = a.find(':');
        long long n = 0;
        // The first colon splits: "120:a.png" gives pass 120 and file "a.png", and later colons
        // belong to the file name. An empty name is refused.
        if (kettospont == std::string::npos || kettospont + 1 == a.size() ||
            !Szam(a.substr(0, kettospont).c_str(), 1, n)) {
            hiba = "--shot needs N:FILE with N a pass from 1, not '" + a + "'";
            return false;
        }
        // Each --shot adds an entry, while a repeated --record, --trace or --hashes replaces the
        // earlier one.
        v.kepek.emplace_back(n, a.substr(kettospont + 1));
    }
    return true;
}

const sugo_sor* VisszajatszasSugo() {
    static const sugo_sor sorok[] = {
        {"--play FILE", "take input, frame times and the clock from the script FILE"},
        {"--timedemo FILE", "as --play, then print the frames per second of the run"},
        {"--record FILE", "write the session to FILE as a script for --play"},
        {"--trace FILE", "write one line of the game's state per frame to FILE"},
        {"--hashes FILE", "write the number and a hash of the picture of every frame to FILE"},
        {"--shot N:FILE", "save frame N (from 1) as a 1024 x 768 PNG; repeatable"},
        {nullptr, nullptr},
    };
    return sorok;
}
