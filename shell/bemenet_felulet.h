// bemenet_felulet: input: the system's messages as the shell's records, the
// pads, and the pointer.
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

#include "shell/uzenet.h"

// One pad as the platform reads it: what is held now. Which key each part
// stands for is the shell's business (shell/kontroller.h), the same on every
// system.
struct kontroller_allapot {
    bool van = false;  // a pad is plugged in at this place
    bool bal = false, jobb = false, fel = false, le = false;  // the d-pad
    bool a = false, b = false, y = false, start = false, vissza = false;  // vissza: Back
    int kar_x = 0;  // the left stick sideways: -32768 (left) to 32767 (right)
};
// Pad 0 is player 1's, pad 1 player 2's.
constexpr int KONTROLLER_DB = 2;

class bemenet_felulet {
public:
    virtual ~bemenet_felulet() = default;

    // Takes the next waiting native message without waiting: false when none
    // waits. Otherwise u is its translation into the message record, or a
    // record with message 0 for one of the system's own that the platform
    // has handled itself (it was still the pass's one message). Without
    // bemenettel (a replay: the script is the input) the system's input is
    // dropped as it comes, untranslated (message 0); a close request still
    // comes through.
    virtual bool KovetkezoUzenet(uzenet& u, bool bemenettel) = 0;
    // The default window procedure, after the shell's own handling of u.
    virtual void AlapKezeles(const uzenet& u) = 0;
    // Pad i's state as of the messages taken so far (0 to KONTROLLER_DB - 1):
    // a pad plugged in takes the first free place and keeps it until it is
    // pulled out; neither stops anything. Never waits.
    virtual void Kontroller(int i, kontroller_allapot& a) = 0;
    // Hides the system pointer for the whole run and holds it in place.
    virtual void MutatoElrejt() = 0;
    // Lets the pointer go, shown and at (x, y) of the window's pixels, or
    // hides and holds it again. While it is free its motion comes as
    // WM_MOUSEMOVE with the position in the window, not an offset from (512, 384).
    virtual void MutatoSzabadit(bool szabad, int x, int y) = 0;
};
