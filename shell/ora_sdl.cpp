/*
 * Backs the default frame clock with SDL's performance counter and frequency.
 */
#include <SDL2/SDL_timer.h>

#include "shell/ora.h"

std::uint64_t OraRendszerSzamlalo() { return SDL_GetPerformanceCounter(); }
std::uint64_t OraRendszerFrekvencia() { return SDL_GetPerformanceFrequency(); }
