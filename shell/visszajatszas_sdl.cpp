// The SDL shell's part of a replay: its event queue drained while the script
// supplies the input.
#include <SDL2/SDL.h>

#include "shell/uzenet_sor.h"
#include "shell/visszajatszas.h"

void VjRendszerBemenet() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            PostMessage(WM_CLOSE, 0, 0);
}
