// felvevo: writes a played session in the script format, pass by pass, so that
// playing the file back gives the game the same messages, frame times and clock.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "services/skript.h"

class felvevo {
public:
    felvevo() = default;
    ~felvevo();
    felvevo(const felvevo&) = delete;
    felvevo& operator=(const felvevo&) = delete;

    // Creates the file; _ido is the clock the start-up reads (it seeds rand).
    bool Megnyit(const char* fajl, std::time_t _ido, std::string& hiba);
    // One pass: the clock it read, its frame time, the message it took if any.
    void Pass(std::time_t _ido, double _dt, const skript_uzenet* _u);
    // Flushes and closes; false when anything could not be written.
    bool Lezar(std::string& hiba);
    bool Nyitva() const { return f != nullptr; }

private:
    std::FILE* f = nullptr;
    std::string nev;
    // What a replay of the lines so far would read: a clock line is written
    // whenever the real clock differs from it, so the replay never drifts.
    skript_ora ora;
    bool hibas = false;
};
