/*
 * Polls one XInput place per call and copies its buttons and left stick into the caller's record,
 * keeping the library's function pointer and each place's retry time between calls.
 */
#include "shell/win32/xinput_kontroller.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <xinput.h>

#include <initializer_list>

namespace {

// How long an empty place is left alone, in milliseconds.
constexpr std::uint64_t UJRA_PROBA = 1000;

}  // namespace

void xinput_kontrollerek::Allapot(int i, kontroller_allapot& a) {
    a = {};
    if (i < 0 || i >= KONTROLLER_DB) return;
    if (!betoltve) {
        // Set before the search, so a failed one is not repeated on every poll.
        betoltve = true;
        // Windows 8 on has 1.4, earlier ones 1.3 with the DirectX runtime, and
        // every Windows since Vista 9.1.0.
        for (const char* dll : {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}) {
            if (HMODULE m = LoadLibraryA(dll)) {
                olvaso = reinterpret_cast<void*>(GetProcAddress(m, "XInputGetState"));
                // The library stays loaded from here on, since olvaso points into it.
                if (olvaso) break;
                FreeLibrary(m);
            }
        }
    }
    if (!olvaso) return;
    const std::uint64_t most = GetTickCount64();
    if (!csatlakozva[i] && most < kovetkezo_proba[i]) return;
    XINPUT_STATE s;
    ZeroMemory(&s, sizeof s);
    const auto olvas = reinterpret_cast<decltype(&XInputGetState)>(olvaso);
    csatlakozva[i] = olvas(static_cast<DWORD>(i), &s) == ERROR_SUCCESS;
    if (!csatlakozva[i]) {
        // A failed read at 5000 sets 6000: calls up to 5999 return early with van false, and the
        // one at 6000 asks again.
        kovetkezo_proba[i] = most + UJRA_PROBA;
        return;
    }
    const WORD g = s.Gamepad.wButtons;
    a.van = true;
    a.bal = g & XINPUT_GAMEPAD_DPAD_LEFT;
    a.jobb = g & XINPUT_GAMEPAD_DPAD_RIGHT;
    a.fel = g & XINPUT_GAMEPAD_DPAD_UP;
    a.le = g & XINPUT_GAMEPAD_DPAD_DOWN;
    a.a = g & XINPUT_GAMEPAD_A;
    a.b = g & XINPUT_GAMEPAD_B;
    a.y = g & XINPUT_GAMEPAD_Y;
    a.start = g & XINPUT_GAMEPAD_START;
    a.vissza = g & XINPUT_GAMEPAD_BACK;
    // The raw signed 16-bit value, -32768 to 32767, with no dead zone taken off.
    a.kar_x = s.Gamepad.sThumbLX;
}
