// Replays and their relatives: --play and --timedemo feed the loop from a
// script (messages, frame times, the calendar clock), --record writes a session
// as a script, --trace writes the game's state after every pass, --shot saves
// the frame of a given pass. The loop calls the Vj hooks once per pass; with
// none of the options given they do nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/skript.h"
#include "shell/uzenet.h"
#include "shell/uzenet_forras.h"

struct visszajatszas_beallitas {
    const char* jatszas = nullptr;   // --play or --timedemo FILE
    bool idomeres = false;           // --timedemo
    const char* felvetel = nullptr;  // --record FILE
    const char* nyom = nullptr;      // --trace FILE
    const char* hash = nullptr;      // --hashes FILE
    std::vector<std::pair<long long, std::string>> kepek;  // --shot N:FILE
};

// Called by the command-line reader for every option. Returns false with a
// one-line reason on a bad or missing argument; otherwise sajat tells whether
// the option was one of these (its argument, if any, is then consumed).
bool VisszajatszasOpcio(int argc, char** argv, int& i, visszajatszas_beallitas& v, bool& sajat,
                        std::string& hiba);
// The lines of these options for --help.
const char* VisszajatszasSugo();

// Called by WinMain before the window and the game exist: reads the script,
// opens the output files, installs the scripted clock. False with the reason:
// the run stops before the first pass (status 2).
bool VisszajatszasIndit(const visszajatszas_beallitas& v, std::string& hiba);
// The scripted message source, or empty when messages come from SDL.
uzenet_forras* VisszajatszasForras();
// Supplied by each shell; called by the scripted source before it hands out a
// message: takes the input the system has waiting and drops it (the script is
// the input), except that a request to close the window ends the replay as a
// closed window would.
void VjRendszerBemenet();
// Called by WinMain after the loop: closes the files and prints the timedemo
// line. Returns the status to end with: 0, or 1 when an output failed.
int VisszajatszasVege();

// The loop's hooks, in the order of a pass.
bool VjPassKezd();             // false: the script is over, the run ends here
void VjUzenet(const uzenet& u);  // the message this pass took
void VjIdotartam();            // idotartam is measured; a replay puts its own
void VjCsereElott();           // the frame is drawn, the buffers not yet swapped
void VjCsereUtan();            // the pass is over

// The script's form of a loop message, for the recorder; false for messages a
// script cannot hold (size, quit, system keys other than Alt+F4).
bool SkriptUzenetbol(const uzenet& u, skript_uzenet& s);
// The loop message a script line stands for.
uzenet UzenetSkriptbol(const skript_uzenet& s);
