// SDL's event queue turned into the shell's window messages.
#pragma once

#include <SDL2/SDL_events.h>

#include "shell/uzenet.h"

// Called by SdlKovetkezo for each event it takes, and by tests: the window
// message an SDL event stands for. False for events the game has no message
// for. Keys get their virtual-key codes (WM_SYSKEYDOWN with Alt held, for Alt
// itself and for F10, as Windows reports them); a pointer motion arrives as
// the position (512 + dx, 384 + dy), the form of a pointer held at the screen
// centre, in window pixels (the shell scales it), or with abszolut (a pointer
// let go) as its position in the window; a size change gives WM_SIZE, a lost
// focus WM_KILLFOCUS, a close request WM_CLOSE.
bool SdlUzenet(const SDL_Event& e, uzenet& u, bool abszolut = false);

// The next message of SDL's queue, without waiting: polls it, skipping events
// that have no message. The pointer motions waiting one behind another come
// as one WM_MOUSEMOVE of their sum, as Windows merges them; keys and buttons
// keep their place among them (with abszolut: the last one's position).
bool SdlKovetkezo(uzenet& u, bool abszolut);
