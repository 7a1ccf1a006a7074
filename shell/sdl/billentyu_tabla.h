// The key table: SDL key codes to the Windows virtual-key codes that keys[]
// is indexed by.
#pragma once

#include <SDL2/SDL_keycode.h>

// Called by the SDL message source for every key event. The virtual-key code
// of the key, or 0 for a key the game has no code for (the event is dropped).
int VirtualisKod(SDL_Keycode k);
