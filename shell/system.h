// system: the display mode of the full-screen start, the orderly shutdown, and
// the platform services the game reaches through i_rendszer (message box,
// clean-up before a fatal exit).
#pragma once

#include <vector>

struct SDL_Window;

// One mode a display lists. frissites 0: the display does not say, any rate will do.
struct kepernyo_mod {
    int w;
    int h;
    int bpp;
    int frissites;
};

// The refresh search of a display-mode change, on a list of modes: a request
// of width x height x depth at 85 Hz, then one Hz lower per refused request,
// down to 1 Hz. A request is accepted by the first listed mode of that size and
// depth whose refresh equals the rate or is 0. Returns that mode's index and
// its rate in *hz, or -1 when every rate was refused.
int FrissitesKeres(const std::vector<kepernyo_mod>& modok, int width, int height, int depth,
                   int* hz);

// The display's side of the change; SDL's unless a test has put its own.
struct kijelzo_hivasok {
    std::vector<kepernyo_mod> (*modok)();  // display 0's modes, in its order
    void (*visszaallit)();                 // back to the desktop's mode
};
// A null member keeps SDL's function.
void SysKijelzoBeallit(const kijelzo_hivasok& h);
void SysKijelzoAlap();

// Called by CreateWnd for the full-screen start, before the window exists:
// chooses the mode (refresh search above). Refused at every rate: screenmode 0,
// the "Display Error" box, SysShutdown; window creation goes on.
void SysSetDisplayMode(int width, int height, int depth);
// Called by the window's creation handler when it shows the window: switches
// the display to the chosen mode while screenmode is 1. A refusal here is the
// same failure as a refused search.
void SysTeljesKepernyo(SDL_Window* ablak);
// The index SysSetDisplayMode chose in the display's list, -1 when none.
int SysValasztottMod();
// Called by SysShutdown while screenmode is 1: the desktop's own mode again.
void SysRecoverDisplayMode();
// Called by the destroy handler and by every failed step of start-up: makes no
// context current and deletes it, posts the quit message (code 0), and
// restores the display mode while screenmode is 1.
void SysShutdown();

// Installed by WinMain through SysHivasokBeallit, before SDL starts.
// The modal box with one OK button (SysUzenet writes the stderr line itself).
void SysDoboz(const char* szoveg, const char* cim);
// Run by SysKilep before a fatal exit of the game (menu quit, missing level
// map, unwritable progress file): restores the display, releases the context,
// closes the window and SDL. WinMain ends with it as well.
void SysVegsoLeallit();

// Called by WinMain before SDL starts, in sanitizer builds only: keeps the GL
// driver libraries loaded to the end, so the leak checker can name (and the
// suppressions match) what they keep for the life of the process.
void SysMeghajtoMegtart();
