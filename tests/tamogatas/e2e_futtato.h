// Runs the built game as a separate process for the end-to-end tests, on a
// private copy of the data directory, and reads back its per-pass trace.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace teszt {

struct futas_eredmeny {
    int status;          // exit status; 128 + signal when killed
    std::string kimenet; // standard output
    std::string hiba;    // standard error
    long csucs_kb = 0;   // peak resident memory of the process
};

// A fresh empty directory under the test temp dir.
std::string UjKonyvtar(const std::string& nev);
// A fresh copy of the built data directory; empty when there is none.
std::string AdatMasolat(const std::string& nev);

std::string FajlOlvas(const std::string& utvonal);
void FajlIr(const std::string& utvonal, const std::string& tartalom);

// ZV_BUILD_DIR/zorvanta with the arguments, under the offscreen video driver.
futas_eredmeny Zorvanta(const std::vector<std::string>& argumentumok);

// How else a run may start: another executable (an installed copy), another
// working directory, environment entries ("NAME=value" replaces, "NAME=" with
// nothing after it removes), and words put before the program (setpriv ...).
struct futas_mod {
    std::string program = ZV_BUILD_DIR "/zorvanta";
    std::string munkakonyvtar;  // empty: the test's own
    std::vector<std::string> kornyezet;  // XDG_CONFIG_HOME: a fresh folder unless named here
    std::vector<std::string> elotag;
};
futas_eredmeny Futtat(const futas_mod& m, const std::vector<std::string>& argumentumok);
// The same in two steps, for runs side by side: the process started (its
// output files are readable while it runs), then waited for.
struct futo {
    int pid = -1;
    std::string ki, hiba;  // its standard output and error, as files
    std::string indit_hiba;
};
futo Elindit(const futas_mod& m, const std::vector<std::string>& argumentumok);
futas_eredmeny Megvar(futo& f);
// The same, for at most ms: false when it was still running then (it is
// killed, and e says so with status 128 + SIGKILL).
bool MegvarLegfeljebb(futo& f, int ms, futas_eredmeny& e);
// The same within hatar_mp seconds (polled): a run still going then is killed,
// and its status is -2 with what it waited for in hiba.
futas_eredmeny Megvar(futo& f, double hatar_mp);

// Writes a level map of 32 x 25 cells: the listed (column, row) cells red
// (a meteor heading right), the tint pixel grey. False when it cannot be written.
bool MeteorTerkep(const std::string& ut, const std::vector<std::pair<int, int>>& meteorok);
// The same with flyers (cyan cells).
bool RepuloTerkep(const std::string& ut, const std::vector<std::pair<int, int>>& repulok);

// One trace line as key -> value.
using nyom_sor = std::map<std::string, std::string>;
std::vector<nyom_sor> NyomOlvas(const std::string& utvonal);
std::vector<std::string> Sorok(const std::string& utvonal);

}  // namespace teszt
