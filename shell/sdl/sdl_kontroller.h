// The SDL platform's pads: game controllers through SDL's mapping database,
// each taken into the first free place when it is plugged in and let go when
// it is pulled out.
#pragma once

#include "shell/platform.h"

struct _SDL_GameController;

class sdl_kontrollerek {
public:
    ~sdl_kontrollerek() { Leallit(); }
    // After the video system: SDL's game-controller system, and the player's
    // own mappings (gamecontrollerdb.txt beside the settings file) when there
    // are any. Without it there are no pads, and nothing else changes.
    void Indit();
    // Pad i as of SDL's last look at its devices (each event poll).
    void Allapot(int i, kontroller_allapot& a);
    // Lets go of the pads and of SDL's game-controller system (the rest of
    // SDL is the platform's).
    void Leallit();

private:
    // Gives up the pads pulled out, takes the new ones into free places.
    void Frissit();

    _SDL_GameController* hely[KONTROLLER_DB] = {};
    int eszkoz_db = -1;  // the joysticks SDL knew at the last look
    bool fut = false;
};
