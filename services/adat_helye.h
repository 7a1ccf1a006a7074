// Where the game's data and its progress file live: the data folder is looked
// for in a fixed order (command line, environment, beside the executable, the
// installed copy), and the progress file stays in the data folder when that is
// a writable portable copy, or goes to the user's data directory otherwise.
#pragma once

#include <string>
#include <vector>

#include "services/adat_hely_felulet.h"

// Where the data folder came from.
enum class adat_forras { parancssor, kornyezet, program_mellett, telepitett, nincs };

struct adat_kereses {
    std::string parancssor;     // --data DIR, empty when not given
    std::string kornyezet;      // $ZORVANTA_DATA, empty when unset
    std::string program_mappa;  // the executable's folder, empty when unknown
    std::string telepitett;     // the installed data folder relative to the executable's,
                                // empty where there is no installed copy (Windows)
};

struct adat_talalat {
    adat_forras forras = adat_forras::nincs;
    std::string mappa;               // the folder to change into
    std::vector<std::string> nezett; // every place looked at, in order, for the error
};

// The test a folder must pass: it holds the first texture.
bool AdatMappaE(const std::string& mappa);

// The lookup, first match wins. A folder named on the command line or in the
// environment is the player's explicit choice: when it fails the test the
// lookup stops there (forras nincs) rather than quietly playing other data.
// van is the folder test (AdatMappaE outside the tests).
adat_talalat AdatKeres(const adat_kereses& k, bool (*van)(const std::string& mappa));

// The one-line error for a failed lookup, naming the places looked in.
std::string AdatHiba(const adat_talalat& t);

// The progress file's path for a data folder. A portable copy (any folder but
// the installed one) that can be written keeps "kod.dat" beside its data, a
// relative name since the game runs inside that folder. Otherwise the file is
// <XDG_DATA_HOME>/zorvanta/kod.dat, XDG_DATA_HOME defaulting to
// <home>/.local/share (a relative XDG_DATA_HOME does not count). The installed
// copy is shared by every user of the machine, so even one who could write
// into it (root) keeps progress in their own directory. With no usable home
// either, "kod.dat" it is.
std::string HaladasHelye(adat_forras forras, bool irhato, const std::string& xdg_data_home,
                         const std::string& home);

// The rest is each system's own, through the data location in force
// (services/adat_hely_felulet.h, which says what each does).
inline std::string ProgramMappa() { return AdatHely().ProgramMappa(); }
inline std::string TelepitettAdat() { return AdatHely().TelepitettAdat(); }
inline bool MappabaLep(const std::string& mappa, std::string& hiba) { return AdatHely().MappabaLep(mappa, hiba); }
inline std::string HaladasFajlHelye(const adat_talalat& adat) { return AdatHely().HaladasFajlHelye(adat); }
