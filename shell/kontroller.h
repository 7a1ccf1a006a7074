// The pads as keys: each pad's state turned into the key messages of the keys
// it stands for, once for every system, so that recordings, replays and traces
// carry pad play as key play. Pad 1 steers player 1 and pad 2 player 2; either
// confirms, goes back and plays again.
#pragma once

#include <deque>

#include "shell/platform.h"
#include "shell/uzenet.h"

// How far the left stick goes sideways before it counts as a held turn key:
// a stick at rest is seldom exactly in the middle.
constexpr int KAR_HOLTTER = 8000;

// The keys pad i holds in state a, by the codes the game reads: the d-pad's
// left and right or the stick past the dead zone are that pad's player's turn
// keys, its up and down the menus' Up and Down, A and Start Enter, B and Back
// Escape, Y R. tartott[k] is set for each, left alone otherwise.
void KontrollerBillentyuk(int i, const kontroller_allapot& a, bool (&tartott)[256]);

class kontroller_forditas {
public:
    // The pads' state now: every key whose held state differs from what the
    // messages so far said becomes one WM_KEYDOWN or WM_KEYUP, queued. A key
    // two parts hold (A and Start, or both pads' A) is held while either is.
    void Allapot(const kontroller_allapot (&a)[KONTROLLER_DB]);
    // The next queued message; false when none waits.
    bool Kovetkezo(uzenet& u);
    // Nothing held, nothing queued: a fresh start.
    void Torol();

private:
    bool lenyomva[256] = {};
    std::deque<uzenet> sor;
};

// Called by the loop of a live run for the pass's message, after the posted
// ones and before the system's: one queued pad message, the platform's pads
// read again when none is queued. False when the pads have nothing to say.
bool KontrollerUzenet(uzenet& u);
// The shell's translation, for a fresh start.
kontroller_forditas& Kontrollerek();
