// felvevo: writes a played session in the script format, pass by pass, so that
// playing the file back gives the game the same messages, frame times and clock.
#pragma once

#include <ctime>
#include <string>

#include "services/kimeneti_fajl.h"
#include "services/skript.h"

class felvevo {
public:
    // Creates the file; _ido is the clock the start-up reads (it seeds the random generator).
    bool Megnyit(const char* fajl, std::time_t _ido, std::string& hiba);
    // One pass: the clock it read, its frame time, the message it took if any.
    void Pass(std::time_t _ido, double _dt, const skript_uzenet* _u);
    // Flushes and closes; false when anything could not be written.
    bool Lezar(std::string& hiba);
    bool Nyitva() const { return f.Nyitva(); }

private:
    kimeneti_fajl f;
    // What a replay of the lines so far would read: a clock line is written
    // whenever the real clock differs from it, so the replay never drifts.
    skript_ora ora;
};
