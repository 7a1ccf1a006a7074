// The command line of the game: every option in one place.
#pragma once

#include <string>

#include "services/visszajatszas.h"

struct inditas {
    // The display and vsync given for this run, over the settings file.
    bool foablakban = false;    // --window: a centred window, the display left alone
    bool meretezett = false;    // --scaled: full screen at the desktop's mode, picture scaled
    bool teljes = false;        // --fullscreen: the display switched to 1024 x 768
    bool meretezett_alap = false;  // --prefer-scaled: scaled unless the settings file chooses
    bool vsync = true;          // wait for the display's refresh; --no-vsync: run uncapped
    bool vsync_adott = false;   // --vsync or --no-vsync was given
    bool sima_rajz = false;     // --plain-drawing: the background from its list every frame, no state left out
    const char* adat = nullptr; // --data DIR: the data folder (else found as adat_helye says)
    long kepkockak = 0;         // --frames N: close after N passes; 0 runs until closed
    bool sugo = false;          // --help, -h
    bool valtozat = false;      // --version
    bool nema = false;          // --mute: sound on, muted (M unmutes)
    bool hang = false;          // --sound: sound during --play and --timedemo too
    int hatas_hangero = -1;     // --effects-volume 0..100; -1: not given
    int zene_hangero = -1;      // --music-volume 0..100; -1: not given
    const char* hang_naplo = nullptr;  // --sound-log FILE: each effect as the device got it
    visszajatszas_beallitas vj; // --play --timedemo --record --trace --shot --host --join --watch
};

// Called by WinMain first of all. Fills b from argv[1..]; on an unknown option,
// a missing or bad argument returns false with a one-line reason in hiba.
bool ParancssorOlvas(int argc, char** argv, inditas& b, std::string& hiba);

// The text --help prints: the options in one table with the keys of both
// players, and a system's own key (billentyu, what it does; null: none).
std::string ParancssorSugo(const char* billentyu, const char* leiras);

// Whether the swaps wait for the display's refresh: as --vsync or --no-vsync
// say, else as the settings do (beallitas), and never in a timedemo, which
// measures how fast the frames can go.
bool FuggolegesSzinkron(const inditas& b, bool beallitas = true);

// Whether the run makes sound: a live game does, a replay or a timedemo only
// with --sound.
bool HangosFutas(const inditas& b);
