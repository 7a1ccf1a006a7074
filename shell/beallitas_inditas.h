// The player's settings in the shell: read at start with the command line
// over them, the key layout applied to live keys, and the display chosen in
// the game written back.
#pragma once

#include "services/parancssor.h"
#include "shell/platform.h"
#include "shell/uzenet.h"

// What the window and the swaps start with.
struct indulo_kepernyo {
    kepernyo_tipus tipus;
    bool szinkron;
};

// Called by the start-up once the command line is read: the settings file
// (each of its reports one line on standard error), the command line's
// display and vsync over it for this run, the layout in force (the default
// one in a replay, whose keys are the script's, so that it looks the same
// everywhere), and nothing written back in a replay or over a file that
// could not be read. A scaled display where the platform has none is the
// full screen, said on standard error.
indulo_kepernyo BeallitasokBetolt(const inditas& b, const platform_jellemzok& j, bool visszajatszas);

// The layout live keys go through and the start window names (the default
// until set): AktKiosztasBeallit as well.
struct kiosztas;
void KiosztasBeallit(const kiosztas& k);

// A key message of the live system through the player's layout, before the
// journal sees it: the physical key's code becomes the one the game reads,
// and a key whose thing has moved to another key is dropped (message 0).
// Other messages, the system keys (WM_SYSKEY...) among them, pass as they are.
void BillentyuAtkodol(uzenet& u);

// The options screen's door (state/beallitas_kapu.h): the settings of the run
// as BeallitasokBetolt left them, each change in force at once (the display
// through the platform, vsync, the volumes and mute through the sound, the
// layout) and written back as the changes of Alt+Enter and M are; in a
// replay nothing is applied. While the screen waits for a key to bind, live
// keys pass BillentyuAtkodol untouched.
class beallitas_kapu;
beallitas_kapu* ShellBeallitasKapu();

// Called by a platform that has switched the display itself (Alt+Enter):
// the new choice is the player's setting from now on.
void KijelzoValasztva(kepernyo_tipus t);
