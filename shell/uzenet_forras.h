// uzenet_forras: where the loop's window messages come from. The SDL source
// translates the system's events; a scripted source replays recorded ones.
#pragma once

#include "shell/uzenet.h"

class uzenet_forras {
public:
    virtual ~uzenet_forras() = default;
    // Called by the loop's PeekMessage at most once per pass. Takes the next
    // waiting message into u and returns true; returns false at once when none
    // waits (never blocks).
    virtual bool Kovetkezo(uzenet& u) = 0;
};
