// The settings file: the player's keys, the display, vsync, the volumes and
// the mute, as "name = value" lines with comments. Reading never stops the
// game: a bad line is reported and its setting keeps its default. A change
// made in the game is written back into the player's own text, whose comments
// and other lines stay as they are, by a whole-file replace.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "services/kiosztas.h"

namespace beallitas {

enum class kepernyo {
    teljes,      // "fullscreen": the display switches to 1024 x 768
    meretezett,  // "scaled": full screen at the desktop's resolution
    foablak,     // "window"
};

struct ertekek {
    kiosztas billentyuk = AlapKiosztas();
    kepernyo megjelenes = kepernyo::teljes;
    bool fuggoleges_szinkron = true;
    int effekt_hangero = 100;  // percent
    int zene_hangero = 100;
    bool nemitas = false;
    bool operator==(const ertekek& o) const;
    bool operator!=(const ertekek& o) const { return !(*this == o); }
};

// Some settings, the others left alone: a run's command line over the file,
// or a change made in the game over what the file says when it is written.
struct valtozas {
    std::optional<int> billentyu[MUVELET_DB];
    std::optional<kepernyo> megjelenes;
    std::optional<bool> fuggoleges_szinkron;
    std::optional<int> effekt_hangero;
    std::optional<int> zene_hangero;
    std::optional<bool> nemitas;
};
void Alkalmaz(ertekek& e, const valtozas& v);

// One line of a report: the file's line (from 1), what was wrong with it and
// which value is used instead.
struct hiba {
    int sor;
    std::string szoveg;
};

struct elemzes {
    ertekek e;
    std::vector<hiba> hibak;  // in line order
    bool megjelenes_adott = false;  // a "display" line with a good value
};

// The settings a text holds. Each setting is read from its first line; a
// repeat, an unknown name or a line that is no "name = value" is reported and
// ignored. A bad value, a key name that does not exist, a key kept by the
// system (Alt, F10) or the mute key (M), or a key already bound on an earlier
// line leaves the setting at its default (no key when something else holds
// its default). A key bound here that was another setting's default takes it
// from that setting, which is then without a key (reported on this line) --
// except Enter's and Escape's settings, which always keep a key.
elemzes Elemez(const std::string& szoveg);

// The text with the settings e. Starting from eredeti: the first line of each
// setting whose value differs from what eredeti says gets the new value in
// place (its spacing and trailing comment kept); a setting eredeti lacks is
// added at the end; every other line, comments and unknown lines included,
// stays byte for byte, line ends too. An empty eredeti gives a new file that
// lists and explains every setting. Formaz(Elemez(t).e, t) == t.
std::string Formaz(const ertekek& e, const std::string& eredeti);

// A setting's name and its value as the file writes them.
const char* const* Nevek();  // null-terminated, in file order
std::string Ertek(const ertekek& e, const std::string& nev);

enum class allapot {
    rendben,        // read, or written
    nincs,          // no file: the defaults (nothing is made until a change is written)
    olvashatatlan,  // something is there that cannot be read: never replaced
    irhatatlan,     // the new file could not be written; the old one is as it was
    foglalt,        // another copy of the game held the lock for longer than a second
    csak_olvashato, // the player made the file read-only: it is not rewritten
    idegen,         // not a settings file (a line that is no setting, comment or blank)
};

// The file's settings into e, or the defaults. uzenetek gets one line for
// each report, "<fajl>:<line>: ...", for standard error.
// megjelenes_adott (when given): whether the file chooses the display itself.
allapot Betolt(const std::string& fajl, ertekek& e, std::vector<std::string>& uzenetek,
               bool* megjelenes_adott = nullptr);

// Writes the change v over what the file holds now (read again here, so an
// edit made while the game ran is kept): under the lock "<fajl>.lock", into a
// temporary file of this process beside the file (beside its target when it
// is a symbolic link), flushed to the disk, then renamed over it with the old
// file's permissions; the folders leading to it are made when missing. Any
// failure leaves the old file as it was. A file that cannot be read is left
// alone. Nothing is written when the text would not change. Only a file read
// as a settings file (settings, comments, blank lines) is rewritten,
// never a read-only one, and it keeps its owner and group.
allapot Ment(const std::string& fajl, const valtozas& v);

// Where the file lives: <XDG_CONFIG_HOME>/zorvanta/zorvanta.conf, with
// XDG_CONFIG_HOME defaulting to <home>/.config (a relative one does not
// count); on Windows <APPDATA>\zorvanta\zorvanta.conf. Empty when there is no
// such place: the defaults, and nothing is written.
std::string FajlHelye(const std::string& xdg_config_home, const std::string& home);
std::string FajlHelyeWindows(const std::string& appdata);

// ---- the settings of this run, for every part of the game that has one
// (the volumes and the mute for the sound, the display for Alt+Enter).

// The file's settings with the run's command line over them; the defaults
// until the start-up has read them.
const ertekek& Akt();
// Called by the start-up: e the run's settings, fajl where a change made in
// the game is written (empty: nowhere), irhato false when this run writes
// nothing (a replay, a file that could not be read).
void AktBeallit(const ertekek& e, const std::string& fajl, bool irhato);
// A change made in the game (Alt+Enter's display, M's mute): into Akt() at
// once, and written back into the file (Ment) when the run may write it. A
// failed write is one line on standard error; the change holds for the run.
// While another copy holds the file the change is kept (said once) and
// written with the next one or by FuggoVisszair at the end of the run.
allapot Visszair(const valtozas& v);
void FuggoVisszair();
// At most this many report lines at the start, each cut to this width; the
// rest are counted in one line.
constexpr std::size_t UZENET_SOROK = 20;
constexpr std::size_t UZENET_SZELESSEG = 200;

}  // namespace beallitas

// Where this system keeps the settings file (FajlHelye from XDG_CONFIG_HOME
// and the home, FajlHelyeWindows from APPDATA): the data location in force's
// (services/adat_hely_felulet.h). Empty when there is no such place.
std::string BeallitasFajlHelye();
