#include "services/parancssor.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// A whole positive number that fits an int, nothing else.
bool PozitivSzam(const char* s, long& n) {
    if (!s || !*s) return false;
    errno = 0;
    char* vege = nullptr;
    const long v = std::strtol(s, &vege, 10);
    if (errno || *vege || v < 1 || v > INT_MAX) return false;
    n = v;
    return true;
}

// A whole number from 0 to 100, nothing else.
bool Szazalek(const char* s, int& n) {
    if (!s || !*s) return false;
    errno = 0;
    char* vege = nullptr;
    const long v = std::strtol(s, &vege, 10);
    if (errno || *vege || v < 0 || v > 100) return false;
    n = static_cast<int>(v);
    return true;
}

}  // namespace

bool ParancssorOlvas(int argc, char** argv, inditas& b, std::string& hiba) {
    b = inditas{};
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        // The option's argument, or a reason why there is none.
        auto ertek = [&](const char*& v) {
            if (i + 1 >= argc) {
                hiba = o + " needs an argument";
                return false;
            }
            v = argv[++i];
            return true;
        };
        if (o == "--window") {
            b.foablakban = true;
        } else if (o == "--scaled") {
            b.meretezett = true;
        } else if (o == "--fullscreen") {
            b.teljes = true;
        } else if (o == "--vsync" || o == "--no-vsync") {
            b.vsync = o == "--vsync";
            b.vsync_adott = true;
        } else if (o == "--plain-drawing") {
            b.sima_rajz = true;
        } else if (o == "--help" || o == "-h") {
            b.sugo = true;
        } else if (o == "--data") {
            if (!ertek(b.adat)) return false;
            if (!*b.adat) {
                hiba = "--data needs a directory";
                return false;
            }
        } else if (o == "--frames") {
            const char* v = nullptr;
            if (!ertek(v)) return false;
            if (!PozitivSzam(v, b.kepkockak)) {
                hiba = "--frames needs a positive whole number, not '" + std::string(v) + "'";
                return false;
            }
        } else if (o == "--mute") {
            b.nema = true;
        } else if (o == "--sound") {
            b.hang = true;
        } else if (o == "--sound-log") {
            if (!ertek(b.hang_naplo)) return false;
            if (!*b.hang_naplo) {
                hiba = "--sound-log needs a file";
                return false;
            }
        } else if (o == "--effects-volume" || o == "--music-volume") {
            const char* v = nullptr;
            if (!ertek(v)) return false;
            if (!Szazalek(v, o == "--music-volume" ? b.zene_hangero : b.hatas_hangero)) {
                hiba = o + " needs a whole number from 0 to 100, not '" + std::string(v) + "'";
                return false;
            }
        } else {
            bool sajat = false;
            if (!VisszajatszasOpcio(argc, argv, i, b.vj, sajat, hiba)) return false;
            if (!sajat) {
                hiba = "unknown option '" + o + "' (try --help)";
                return false;
            }
        }
    }
    if (b.foablakban + b.meretezett + b.teljes > 1) {
        hiba = b.teljes ? std::string("--fullscreen, --window and --scaled: one of them at a time")
                        : "--window and --scaled cannot be used together";
        return false;
    }
    return true;
}

bool FuggolegesSzinkron(const inditas& b, bool beallitas) {
    return (b.vsync_adott ? b.vsync : beallitas) && !b.vj.idomeres;
}

bool HangosFutas(const inditas& b) { return !b.vj.jatszas || b.hang; }

const char* ParancssorSugo() {
    return "usage: zorvanta [options]\n"
           "  --fullscreen full screen, the display switched to 1024 x 768\n"
           "  --window     play in a 1024 x 768 window; the display mode is left alone\n"
           "  --scaled     full screen at the desktop's own resolution, the picture scaled\n"
           "               to fit with black bars; the display mode is left alone\n"
           "  --no-vsync   draw frames as fast as they come instead of once per refresh of\n"
           "               the display (--vsync, the default, waits for the refresh)\n"
           "  --plain-drawing  draw every frame the straightforward way: the background\n"
           "               from its objects, every state change made (for comparison)\n"
           "  --data DIR   read the game's data files from DIR (also: ZORVANTA_DATA)\n"
           "  --frames N   end, as a closed window does, after N frames\n"
           "  --mute       start with the sound muted (M mutes and unmutes while playing)\n"
           "  --effects-volume N, --music-volume N\n"
           "               the effects' and the music's volume, 0 to 100 (default 100)\n"
           "  --sound      sound during --play and --timedemo, which are silent otherwise;\n"
           "               a replay with sound runs at its own pace\n"
           "  --sound-log FILE  write each effect as the sound device gets it: the pass,\n"
           "               the output's frame it starts at, its name, where, its gains\n"
           "  --help       this text\n"
           "The display and vsync options hold for one run, over the settings file.\n";
}
