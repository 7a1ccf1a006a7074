/*
 * Translates SDL key codes into the Windows virtual-key codes that index the key arrays. Letters
 * and digits are computed, the other keys are looked up in a table.
 */
#include "shell/billentyuk.h"

namespace {

struct par {
    SDL_Keycode sdl;
    int vk;
};

// Several SDL keys may share one code: both Shifts give 16, and Enter on the keypad gives 13 like
// the main one. The table therefore cannot be reversed uniquely.
const par kulonleges[] = {
    {SDLK_BACKSPACE, 8},  {SDLK_TAB, 9},        {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},    {SDLK_RSHIFT, 16},    {SDLK_LCTRL, 17},     {SDLK_RCTRL, 17},
    {SDLK_LALT, VK_MENU}, {SDLK_RALT, VK_MENU}, {SDLK_PAUSE, 19},     {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},    {SDLK_SPACE, 32},     {SDLK_PAGEUP, 33},    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},       {SDLK_HOME, 36},      {SDLK_LEFT, 37},      {SDLK_UP, 38},
    {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},      {SDLK_INSERT, 45},    {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},      {SDLK_KP_1, 97},      {SDLK_KP_2, 98},      {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},     {SDLK_KP_5, 101},     {SDLK_KP_6, 102},     {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},     {SDLK_KP_9, 105},     {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112},       {SDLK_F2, 113},       {SDLK_F3, 114},       {SDLK_F4, VK_F4},
    {SDLK_F5, 116},       {SDLK_F6, 117},       {SDLK_F7, 118},       {SDLK_F8, 119},
    {SDLK_F9, 120},       {SDLK_F10, VK_F10},   {SDLK_F11, 122},      {SDLK_F12, 123},
};

}  // namespace

int VirtualisKod(SDL_Keycode k) {
    // Letters and digits carry their character in both code sets; SDL's
    // letters are the lower-case ones.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    // Both ranges are contiguous, so the offset carries over: SDLK_7 gives '0' + 7, which is 55.
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    for (const par& p : kulonleges)
        if (p.sdl == k) return p.vk;
    // 0 stands for a key that has no translation.
    return 0;
}
