#include "shell/sdl/sdl_uzenet.h"

#include <SDL2/SDL.h>

#include "shell/sdl/billentyu_tabla.h"
#include "state/billentyu_kod.h"

namespace {

// The key message's second parameter as Windows fills it: repeat count 1,
// the scan code, bit 29 with Alt held, bit 30 when the key was already down,
// bits 30 and 31 on release.
std::intptr_t BillentyuParameter(const SDL_KeyboardEvent& k, bool alt) {
    std::uint32_t l = 1u | ((static_cast<std::uint32_t>(k.keysym.scancode) & 0xFFu) << 16);
    if (alt) l |= 1u << 29;
    if (k.type == SDL_KEYUP) l |= 3u << 30;
    else if (k.repeat) l |= 1u << 30;
    return static_cast<std::intptr_t>(l);
}

std::uintptr_t GombAllapot(std::uint32_t sdl_gombok) {
    std::uintptr_t w = 0;
    if (sdl_gombok & SDL_BUTTON_LMASK) w |= MK_LBUTTON;
    if (sdl_gombok & SDL_BUTTON_RMASK) w |= MK_RBUTTON;
    return w;
}

// A message carries the position in 16 signed bits; a move this large has
// taken the cursor across the whole screen already, so nothing is lost.
int Csonkit(long long d) {
    constexpr long long hatar = 30000;
    return static_cast<int>(d < -hatar ? -hatar : d > hatar ? hatar : d);
}

// Held: the motion as an offset from (512, 384); free: the position in the window.
void MozgasUzenet(long long dx, long long dy, std::uint32_t gombok, bool abszolut, uzenet& u) {
    u.message = WM_MOUSEMOVE;
    u.wParam = GombAllapot(gombok);
    u.lParam = abszolut ? MAKELPARAM(Csonkit(dx), Csonkit(dy)) : MAKELPARAM(512 + Csonkit(dx), 384 + Csonkit(dy));
}

}  // namespace

bool SdlUzenet(const SDL_Event& e, uzenet& u, bool abszolut) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int vk = VirtualisKod(e.key.keysym.sym);
        if (!vk) return false;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        const bool rendszer = vk == BILL_ALT || vk == BILL_F10;
        if (e.type == SDL_KEYDOWN)
            u.message = (alt || rendszer) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        else
            // A release always clears the key, Alt or not: a key pressed before
            // Alt would otherwise stay held for good.
            u.message = rendszer ? WM_SYSKEYUP : WM_KEYUP;
        u.wParam = static_cast<std::uintptr_t>(vk);
        u.lParam = BillentyuParameter(e.key, alt);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (abszolut) MozgasUzenet(e.motion.x, e.motion.y, e.motion.state, true, u);
        else MozgasUzenet(e.motion.xrel, e.motion.yrel, e.motion.state, false, u);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool le = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button == SDL_BUTTON_LEFT) u.message = le ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (e.button.button == SDL_BUTTON_RIGHT) u.message = le ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else return false;
        // The buttons held after the event; the other button is not tracked here.
        u.wParam = le ? (e.button.button == SDL_BUTTON_LEFT ? MK_LBUTTON : MK_RBUTTON) : std::uintptr_t{0};
        u.lParam = MAKELPARAM(512, 384);
        return true;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            u.message = WM_SIZE;
            u.wParam = 0;
            u.lParam = MAKELPARAM(e.window.data1, e.window.data2);
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            u = {WM_KILLFOCUS, 0, 0};
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            u = {WM_CLOSE, 0, 0};
            return true;
        }
        return false;
    case SDL_QUIT:  // also Ctrl-C in the terminal: close the way the window does
        u = {WM_CLOSE, 0, 0};
        return true;
    default:
        return false;
    }
}

bool SdlKovetkezo(uzenet& u, bool abszolut) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type != SDL_MOUSEMOTION) {
            if (SdlUzenet(e, u, abszolut)) return true;
            continue;
        }
        // A fast mouse queues a motion per report: the motions waiting behind
        // this one are one move of the hand, taken in this pass as their sum.
        // A key or button stops the sum, so that it keeps its place between moves.
        long long dx = e.motion.xrel, dy = e.motion.yrel, x = e.motion.x, y = e.motion.y;
        std::uint32_t gombok = e.motion.state;
        SDL_Event k;
        while (SDL_PeepEvents(&k, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            uzenet masik;
            if (k.type != SDL_MOUSEMOTION && SdlUzenet(k, masik)) break;
            // The event at the front: a motion, or one that has no message anyway.
            SDL_PeepEvents(&k, 1, SDL_GETEVENT, k.type, k.type);
            if (k.type != SDL_MOUSEMOTION) continue;
            dx += k.motion.xrel;
            dy += k.motion.yrel;
            x = k.motion.x;
            y = k.motion.y;
            gombok = k.motion.state;
        }
        if (abszolut) MozgasUzenet(x, y, gombok, true, u);
        else MozgasUzenet(dx, dy, gombok, false, u);
        return true;
    }
    return false;
}
