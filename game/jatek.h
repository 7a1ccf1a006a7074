// The game as the shell and the services reach it: one application object,
// made once the OpenGL context exists, run a frame at a time, told of the
// pointer and of a lost focus, and read (never changed) for the trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class alkalmazas;

// Makes the application (its construction builds the menu and the level
// selector and reads the progress file). Called once the textures are loaded.
void JatekLetrehoz();
// Whether an application exists: a failed start-up never made one.
bool JatekVan();
// One frame of the current screen; nothing without an application.
void JatekKepkocka();
// A pointer movement, as a position whose offset from (512, 384) is the
// movement; the cursor is clamped to the screen even when it does not move.
void JatekKurzorMozgat(float _x, float _y);
// The window lost the focus.
void JatekFokuszElveszett();
// The end of the run: what could not be written while another copy of the
// game held the progress file is written now.
void JatekFuggoMent();
// Frees the application.
void JatekTorol();

// The game's whole state as bytes: the application (every object of every
// list with its timers and gauges, the crafts and trails, the explosions, the
// windows, the menu and the selector), the keys and buttons held, the frame
// time, the game's clock and the random generator. Empty without an
// application.
std::vector<std::uint8_t> JatekAllapotMent();
// Puts a saved state in place of the game's; false with the reason when the
// bytes are no whole state (the game is then as the restore left it, which
// the caller must not go on with).
bool JatekAllapotBetolt(const std::vector<std::uint8_t>& b, std::string& hiba);
// A hash of the whole state (0 without an application).
std::uint64_t JatekAllapotHash();
// A fault for the network tests: the crafts of this machine start turning
// this many times as fast.
void JatekFordulasProba(float _szorzo);
// The completed levels the game holds, an entry a win (empty without an application).
std::vector<int> JatekHaladas();
// A player as the trace shows it; van false when there is none.
struct jatekos_pillanat {
    bool van;
    double x, y, irany, sebesseg, elet, energia;
    int pont;
};

// The game's state as it stands, read without changing anything: the screen
// running (logo menu options selector game), the logo, the message window on the
// game screen (none start failure success match), the mode (1 or 2
// players), the level, the cursor, the lengths of the four lists, the number
// of completed levels, the players.
struct jatek_pillanat {
    const char* kepernyo;
    int logo;
    const char* ablak;
    int mod;
    int palya;
    bool van_kurzor;
    double kx, ky;
    int vilag, targy, hatter, robbanas;
    int teljesitett;
    jatekos_pillanat j1, j2;
};

// The snapshot of the game; false when there is none.
bool JatekPillanat(jatek_pillanat& p);
// The same of a given application.
jatek_pillanat Pillanat(const alkalmazas& a);
