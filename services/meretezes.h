// The scaled view (the desktop's full screen and every window): the fixed
// 1024 x 768 picture in the largest centred 4:3 area of a drawable of any
// size, black bars around it, the pointer's motion scaled so that the cursor
// crosses the picture as fast as the hand crosses the area, and where the
// first window goes on a desktop of any size.
#pragma once

// A rectangle in drawable pixels, y from the top.
struct terulet {
    int x;
    int y;
    int w;
    int h;
};

// The desktop a first window is placed on, in window pixels: the whole
// screen, the part a window may cover (less panels and docks), and how much
// the system's frame adds to a window's client area (0 where the system
// cannot say before the window shows).
struct asztal {
    int w = 0;
    int h = 0;
    terulet hasznalhato = {0, 0, 0, 0};
    int keret_bal = 0;
    int keret_fent = 0;
    int keret_jobb = 0;
    int keret_lent = 0;
};

// The first window's client area: w x h centred on the screen where the
// usable area holds it with its frame, else the largest 4:3 area that fits
// (never below 64 x 48); moved, frame and all, inside the usable area where it
// would stick out. An empty usable area counts as the whole screen, an empty
// screen as w x h.
// On a usable area with room for a whole multiple of w x h within nine tenths
// of it (3840 x 2160: twice), that multiple.
terulet ElsoFoablak(const asztal& a, int w, int h);

// The largest 4:3 area centred in a drawable of w x h pixels (at least 1 x 1).
terulet KepTerulet(int w, int h);

// Viewport and projection of the scaled picture in a drawable of w x h
// pixels: the area of KepTerulet, 0..1024 x 0..768 in it, y downwards; the
// model-view matrix selected and reset, as the unscaled projection leaves it.
void MeretezettNezet(int w, int h);

// A drawable point (from the top left) in the picture's 0..1024 x 0..768 units.
void JatekPont(const terulet& t, double x, double y, double& jx, double& jy);

// Scales relative pointer motion from drawable pixels into picture units.
// What a whole unit cannot hold is kept for the next motion, so slow hand
// movements add up instead of being rounded away.
class eger_lekepezes {
public:
    // The picture's area and how many drawable pixels a window pixel has
    // (pointer motion comes in window pixels; more than 1 on high-density screens).
    void Beallit(const terulet& t, double suruseg);
    // Off: motion passes through unchanged, as at 1024 x 768.
    void Ki();
    void Lekepez(int dx, int dy, int& jx, int& jy);

private:
    double szorzo = 1.0;
    double mx = 0;
    double my = 0;
};

// The live window's mapping: set by the shell on every size change, applied
// by the shell to the platform's pointer motion before the journal notes it.
extern eger_lekepezes eger_terkep;
