// The virtual-key codes (Windows' numbering) by which keys[] is indexed, for
// every key the game or the shell names. Letters and digits are their own
// upper-case character ('A' is 65).
#pragma once

enum billentyu_kod : int {
    BILL_BACKSPACE = 8,
    BILL_TAB = 9,
    BILL_ENTER = 13,
    BILL_SHIFT = 16,
    BILL_CTRL = 17,
    BILL_ALT = 18,
    BILL_PAUSE = 19,
    BILL_CAPSLOCK = 20,
    BILL_ESCAPE = 27,
    BILL_SZOKOZ = 32,
    BILL_PGUP = 33,
    BILL_PGDN = 34,
    BILL_END = 35,
    BILL_HOME = 36,
    BILL_BAL = 37,
    BILL_FEL = 38,
    BILL_JOBB = 39,
    BILL_LE = 40,
    BILL_INSERT = 45,
    BILL_DELETE = 46,
    BILL_A = 'A',
    BILL_D = 'D',
    BILL_M = 'M',  // the shell's: mute (no key of the game)
    BILL_P = 'P',  // pause
    BILL_R = 'R',
    BILL_NUM0 = 96,  // the keypad's digits follow in order
    BILL_NUM_SZOR = 106,
    BILL_NUM_PLUSZ = 107,
    BILL_NUM_MINUSZ = 109,
    BILL_NUM_PONT = 110,
    BILL_NUM_PER = 111,
    BILL_F1 = 112,   // F1 to F12 follow in order
    BILL_F4 = 115,
    BILL_F10 = 121,
    BILL_F12 = 123,
};
