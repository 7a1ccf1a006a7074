/*
 * Keeps a fixed set of places for game controllers and reads the pad in one of them on request.
 * Indit starts SDL's controller system and loads extra mappings; until it succeeds, Allapot
 * reports no pad. There is no handling of plug events: Allapot runs Frissit first, which compares
 * the places with SDL's present devices. Leallit closes the pads and may be called again without
 * effect, as the destructor does.
 */
#include "shell/sdl/sdl_kontroller.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "services/beallitasok.h"
#include "state/rendszer.h"

void sdl_kontrollerek::Indit() {
    fut = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!fut) return;
    std::string db = BeallitasFajlHelye();
    const std::size_t per = db.find_last_of('/');
    if (per != std::string::npos) {
        db = db.substr(0, per + 1) + "gamecontrollerdb.txt";
        // Our reader takes the file, so that a FIFO by that name stalls nothing.
        std::vector<unsigned char> adat;
        if (SysBeolvas(db.c_str(), ADAT_SZOVEG_HATAR, adat) == sys_olvasas::jo && !adat.empty())
            if (SDL_RWops* f = SDL_RWFromConstMem(adat.data(), static_cast<int>(adat.size())))
                SDL_GameControllerAddMappingsFromRW(f, 1);
    }
    // No real device count is -1, so the first Frissit looks through the devices.
    eszkoz_db = -1;
}

void sdl_kontrollerek::Frissit() {
    bool ures = false, elengedett = false;
    for (auto& h : hely) {
        if (h && !SDL_GameControllerGetAttached(h)) {
            SDL_GameControllerClose(h);
            h = nullptr;
            elengedett = true;
        }
        ures = ures || !h;
    }
    // The devices are looked through only when something has changed.
    const int n = SDL_NumJoysticks();
    // The count alone is not enough: one pad pulled out and another plugged in between two looks
    // leaves n at 1, and only elengedett shows the change.
    if (!ures || (n == eszkoz_db && !elengedett)) return;
    eszkoz_db = n;
    for (int j = 0; j < n; ++j) {
        if (!SDL_IsGameController(j)) continue;
        // The index j shifts as devices come and go, while the instance id stays with a device as
        // long as it is connected, so the ids are compared.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(j);
        bool megvan = false;
        for (auto* h : hely)
            megvan = megvan || (h && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(h)) == id);
        if (megvan) continue;
        for (auto& h : hely) {
            if (h) continue;
            // A failed open leaves null, so the place stays free.
            h = SDL_GameControllerOpen(j);
            break;
        }
    }
}

void sdl_kontrollerek::Allapot(int i, kontroller_allapot& a) {
    a = {};
    if (!fut || i < 0 || i >= KONTROLLER_DB) return;
    Frissit();
    SDL_GameController* c = hely[i];
    if (!c) return;
    auto gomb = [c](SDL_GameControllerButton g) { return SDL_GameControllerGetButton(c, g) != 0; };
    a.van = true;
    a.bal = gomb(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    a.jobb = gomb(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    a.fel = gomb(SDL_CONTROLLER_BUTTON_DPAD_UP);
    a.le = gomb(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    a.a = gomb(SDL_CONTROLLER_BUTTON_A);
    a.b = gomb(SDL_CONTROLLER_BUTTON_B);
    a.y = gomb(SDL_CONTROLLER_BUTTON_Y);
    a.start = gomb(SDL_CONTROLLER_BUTTON_START);
    a.vissza = gomb(SDL_CONTROLLER_BUTTON_BACK);
    a.kar_x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
}

void sdl_kontrollerek::Leallit() {
    for (auto& h : hely) {
        // The pads are closed while the controller system still runs, and clearing the places
        // keeps a second call from closing them twice.
        if (h) SDL_GameControllerClose(h);
        h = nullptr;
    }
    if (fut) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    fut = false;
    eszkoz_db = -1;
}
