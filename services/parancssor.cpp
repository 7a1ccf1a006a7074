/*
 * Turns the program's arguments into one inditas record, settles from it whether frames wait for
 * the display and whether a run has sound, and builds the help text. A single pass over argv fills
 * the record option by option, handing words it does not know to the replay options; rules about
 * combinations wait until the pass is over, so the order of options does not matter to them. The
 * first error ends the parse with its reason in hiba. The two yes-or-no questions read only a
 * finished record, so they belong after a successful parse.
 */
#include "services/parancssor.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "services/sugo.h"

namespace {

// A whole positive number that fits an int, nothing else.
bool PozitivSzam(const char* s, long& n) {
    if (!s || !*s) return false;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // reject a good number.
    errno = 0;
    char* vege = nullptr;
    const long v = std::strtol(s, &vege, 10);
    // vege stands at the first character strtol could not use: "12x" stops at the x and is
    // refused. The INT_MAX test matters where long is wider than int, since 3000000000 then raises
    // no errno. n is written only on success.
    if (errno || *vege || v < 1 || v > INT_MAX) return false;
    n = v;
    return true;
}

// A whole number from 0 to 100, nothing else.
bool Szazalek(const char* s, int& n) {
    // The empty string has to be refused here: strtol would give 0 with nothing left over, which
    // the range test below accepts as a volume.
    if (!s || !*s) return false;
    errno = 0;
    char* vege = nullptr;
    const long v = std::strtol(s, &vege, 10);
    if (errno || *vege || v < 0 || v > 100) return false;
    n = static_cast<int>(v);
    return true;
}

}  // namespace

// On false, b keeps whatever was read before the error, so it is not to be used.
bool ParancssorOlvas(int argc, char** argv, inditas& b, std::string& hiba) {
    // Starts from the defaults, so nothing survives from an earlier parse. The directory and sound
    // log fields will point into argv itself, so argv must outlive b.
    b = inditas{};
    for (int i = 1; i < argc; ++i) {
        // A copy, so that == compares text and messages still name the option after ertek has
        // moved i on to its argument.
        const std::string o = argv[i];
        // The option's argument, or a reason why there is none.
        auto ertek = [&](const char*& v) {
            if (i + 1 >= argc) {
                hiba = o + " needs an argument";
                return false;
            }
            // Moves the loop's own counter, so the argument is not read again as an option. The
            // word is taken whatever it looks like: "--frames --mute" fails as a bad number.
            v = argv[++i];
            return true;
        };
        if (o == "--window") {
            b.foablakban = true;
        } else if (o == "--scaled") {
            b.meretezett = true;
        } else if (o == "--prefer-scaled") {
            b.meretezett_alap = true;
        } else if (o == "--fullscreen") {
            b.teljes = true;
        } else if (o == "--vsync" || o == "--no-vsync") {
            // The last of the two given wins; vsync_adott records that the command line decided,
            // which FuggolegesSzinkron needs to tell from a mere default.
            b.vsync = o == "--vsync";
            b.vsync_adott = true;
        } else if (o == "--plain-drawing") {
            b.sima_rajz = true;
        } else if (o == "--help" || o == "-h") {
            // Only noted: parsing goes on, so a wrong option after --help is still an error.
            b.sugo = true;
        } else if (o == "--version") {
            b.valtozat = true;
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
            // The conditional picks the field itself, not a copy, so Szazalek writes straight into
            // the chosen volume.
            if (!Szazalek(v, o == "--music-volume" ? b.zene_hangero : b.hatas_hangero)) {
                hiba = o + " needs a whole number from 0 to 100, not '" + std::string(v) + "'";
                return false;
            }
        } else if (o == "--host" || o == "--join" || o == "--watch") {
            // The mode doubles as the mark that one was already given, so repeating the same
            // option is refused too.
            if (b.vj.halo != halo_mod::nincs) {
                hiba = "only one of --host, --join and --watch may be given";
                return false;
            }
            if (o == "--host") {
                b.vj.halo = halo_mod::gazda;
                // An empty word is a missing address, not an unknown option ''.
                if (i + 1 < argc && !*argv[i + 1]) {
                    hiba = "--host needs an address (HOST:PORT, :PORT or HOST), or nothing for the default; "
                           "it was given an empty one";
                    return false;
                }
                // The argument is optional: in "--host --mute" the dash leaves --mute to the loop,
                // v stays null and the default port stands, while "--host 5000" consumes the
                // number as the port.
                const char* v = i + 1 < argc && GazdaCimE(argv[i + 1]) ? argv[++i] : nullptr;
                if (!GazdaCimOlvas(v, b.vj.cim, hiba)) {
                    // The address readers' reasons begin with "needs", so the option's name goes
                    // in front.
                    hiba = o + " " + hiba;
                    return false;
                }
            } else {
                b.vj.halo = o == "--join" ? halo_mod::jatekos : halo_mod::nezo;
                const char* v = nullptr;
                if (!ertek(v)) return false;
                if (!CimOlvas(v, b.vj.cim, hiba)) {
                    hiba = o + " " + hiba;
                    return false;
                }
            }
        } else {
            bool sajat = false;
            if (!VisszajatszasOpcio(argc, argv, i, b.vj, sajat, hiba)) return false;
            // sajat still false means the replay options did not claim the word either.
            if (!sajat) {
                hiba = "unknown option '" + o + "' (try --help)";
                return false;
            }
        }
    }
    // The host's passes are the run: a script may only be a joined player's keys.
    const bool vendeg = b.vj.halo == halo_mod::jatekos || b.vj.halo == halo_mod::nezo;
    if (vendeg && b.vj.idomeres) {
        hiba = "--timedemo cannot be used with --join or --watch";
        return false;
    }
    // A joined player may use --play; only a watcher is refused.
    if (b.vj.halo == halo_mod::nezo && b.vj.jatszas) {
        hiba = "--play cannot be used with --watch";
        return false;
    }
    // The flags add up as 0 or 1 each. --prefer-scaled is not counted, being a preference that may
    // stand beside any of the three.
    if (b.foablakban + b.meretezett + b.teljes > 1) {
        hiba = b.teljes ? std::string("--fullscreen, --window and --scaled: one of them at a time")
                        : "--window and --scaled cannot be used together";
        return false;
    }
    return true;
}

// The command line outranks the settings value in beallitas, but --timedemo, --join and --watch
// outrank both: "--join HOST --vsync" still gives false.
bool FuggolegesSzinkron(const inditas& b, bool beallitas) {
    // A joined or watching machine keeps the host's pace, not its display's.
    const bool vendeg = b.vj.halo == halo_mod::jatekos || b.vj.halo == halo_mod::nezo;
    return (b.vsync_adott ? b.vsync : beallitas) && !b.vj.idomeres && !vendeg;
}

// False only for a script played without --sound. --mute plays no part here.
bool HangosFutas(const inditas& b) { return !b.vj.jatszas || b.hang; }

// Rows appear in the order they are added. The text is fixed, so a changed default, such as
// halo_alap_port, has to be changed here by hand as well.
std::string ParancssorSugo(const char* billentyu, const char* leiras) {
    std::vector<sugo_sor> t = {
        {"usage: zorvanta [options]", nullptr},
        {"", nullptr},
        {"Options:", nullptr},
        {"--fullscreen", "full screen, the display switched to 1024 x 768 (the default, unless the settings "
                         "file chooses another)"},
        {"--window", "play in a window (1024 x 768 where the desktop has room, smaller otherwise), the "
                     "picture scaled to the window's size; the display mode is left alone"},
        {"--scaled", "full screen at the desktop's own resolution, the picture scaled to fit with black "
                     "bars; the display mode is left alone"},
        {"--prefer-scaled", "as --scaled unless the settings file chooses the display (a switch made in "
                            "the game is kept there), for a start from the desktop; where there is no "
                            "scaled full screen, the usual default"},
        {"--vsync", "draw a frame once per refresh of the display (the default)"},
        {"--no-vsync", "draw frames as fast as they come instead"},
        {"--plain-drawing", "draw every frame the straightforward way: the background from its objects, "
                            "every state change made (for comparison)"},
        {"--data DIR", "read the game's data files from DIR (also: ZORVANTA_DATA)"},
        {"--frames N", "end, as a closed window does, after N frames"},
        {"--mute", "start with the sound muted (M mutes and unmutes while playing)"},
        {"--effects-volume N", "the sound effects' volume, 0 to 100 (over the settings file's; 100 by default)"},
        {"--music-volume N", "the music's volume, 0 to 100 (over the settings file's; 100 by default)"},
        {"--sound", "sound during --play and --timedemo, which are silent otherwise; a replay with sound "
                    "runs at its own pace"},
        {"--sound-log FILE", "write each effect as the sound device gets it: the pass, the output's frame "
                             "it starts at, its name, where, its gains"},
        {"--host [PORT]", "play, and let up to 8 machines join or watch over the network (also --host "
                          "ADDRESS[:PORT]; the default port is 27183)"},
        {"--join HOST[:PORT]", "play as player 2 in HOST's game: this machine's turn keys steer player 2; "
                               "with --play FILE, FILE holds this player's keys"},
        {"--watch HOST[:PORT]", "watch HOST's game"},
    };
    // The replay rows end at one whose left text is null; an empty left text would not stop the
    // loop.
    for (const sugo_sor* s = VisszajatszasSugo(); s->bal; ++s) t.push_back(*s);
    t.insert(t.end(), {
        {"--version", "the name, the version and the commit of this build"},
        {"-h, --help", "this text"},
        {"The display and vsync options hold for one run, over the settings file.", nullptr},
        {"", nullptr},
        {"Keys (the settings file may change the players' keys):", nullptr},
        {"Left, Right", "player 1 turns left, right; in the level selector, move sideways"},
        {"A, D", "player 2 turns left, right"},
        {"Up, Down", "move through the menu and the level selector"},
        {"Enter", "skip a logo; start the round; leave a result window; in the menu and the level "
                  "selector, choose"},
        {"R", "play the level again after a lost round or a match"},
        {"Escape", "open the menu during a round; in the menu, go up one level (at the top, back to "
                   "the round); in the level selector, back to the menu"},
        {"mouse", "in the menu and the level selector: move the cursor; the left button chooses, the "
                  "right one goes back"},
        {"P", "pause the round, or go on"},
        {"M", "mute the sound, or turn it back on"},
        {"gamepads", "pad 1 plays as player 1's keys, pad 2 as player 2's"},
    });
    // Null or empty billentyu leaves the extra key row out.
    if (billentyu && *billentyu) t.push_back({billentyu, leiras});
    return SugoTabla(t);
}
