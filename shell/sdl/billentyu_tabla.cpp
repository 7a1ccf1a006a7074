/*
 * Translates an SDL key code by arithmetic where the codes run in parallel, and by searching small
 * constant tables for the rest. VirtualisKod is the only way in and keeps no state between calls.
 * A key found in neither gives 0.
 */
#include "shell/sdl/billentyu_tabla.h"

#include "state/billentyu_kod.h"

namespace {

struct par {
    SDL_Keycode sdl;
    int vk;
};

// Several SDL keys may share one code: left and right Shift, Ctrl and Alt, and both Enter keys,
// cannot be told apart after translation.
const par kulonleges[] = {
    {SDLK_BACKSPACE, BILL_BACKSPACE},  {SDLK_TAB, BILL_TAB},           {SDLK_RETURN, BILL_ENTER},
    {SDLK_KP_ENTER, BILL_ENTER},       {SDLK_LSHIFT, BILL_SHIFT},      {SDLK_RSHIFT, BILL_SHIFT},
    {SDLK_LCTRL, BILL_CTRL},           {SDLK_RCTRL, BILL_CTRL},        {SDLK_LALT, BILL_ALT},
    {SDLK_RALT, BILL_ALT},             {SDLK_PAUSE, BILL_PAUSE},       {SDLK_CAPSLOCK, BILL_CAPSLOCK},
    {SDLK_ESCAPE, BILL_ESCAPE},        {SDLK_SPACE, BILL_SZOKOZ},      {SDLK_PAGEUP, BILL_PGUP},
    {SDLK_PAGEDOWN, BILL_PGDN},        {SDLK_END, BILL_END},           {SDLK_HOME, BILL_HOME},
    {SDLK_LEFT, BILL_BAL},             {SDLK_UP, BILL_FEL},            {SDLK_RIGHT, BILL_JOBB},
    {SDLK_DOWN, BILL_LE},              {SDLK_INSERT, BILL_INSERT},     {SDLK_DELETE, BILL_DELETE},
    {SDLK_KP_MULTIPLY, BILL_NUM_SZOR}, {SDLK_KP_PLUS, BILL_NUM_PLUSZ}, {SDLK_KP_MINUS, BILL_NUM_MINUSZ},
    {SDLK_KP_PERIOD, BILL_NUM_PONT},   {SDLK_KP_DIVIDE, BILL_NUM_PER},
};

// The keypad's digits and F1 to F12 are runs of codes on both sides.
const SDL_Keycode szamok[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                              SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
const SDL_Keycode funkciok[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};

}  // namespace

// The result for a letter is its capital: SDLK_c is 2 past SDLK_a, so it gives 'A' + 2, which is
// 'C' (67).
int VirtualisKod(SDL_Keycode k) {
    // Letters and digits carry their character in both code sets; SDL's
    // letters are the lower-case ones.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    for (const par& p : kulonleges)
        if (p.sdl == k) return p.vk;
    // The position in szamok is the digit, so SDLK_KP_7 gives BILL_NUM0 + 7. Plain subtraction
    // would not do, as SDL numbers keypad 0 after keypad 9.
    for (int i = 0; i < 10; ++i)
        if (szamok[i] == k) return BILL_NUM0 + i;
    // The bound must match the length of funkciok.
    for (int i = 0; i < 12; ++i)
        if (funkciok[i] == k) return BILL_F1 + i;
    return 0;
}
