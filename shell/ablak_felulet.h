// ablak_felulet: the window and the display: the system's side before any
// window, the display mode, the desktop, the window itself, and the end of both.
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

#include "services/meretezes.h"

// How the window is to be shown.
enum class kepernyo_tipus {
    teljes,   // full screen at the display mode of the refresh search
    asztali,  // full screen at the desktop's own mode, the picture scaled
    foablak,  // a window centred on the desktop, the display left alone
};

class ablak_felulet {
public:
    virtual ~ablak_felulet() = default;

    // The system's side before any window: the window class, the video
    // system. False: "Failed to register the window class".
    virtual bool Indit() = 0;
    // One request of the refresh search: the display at w x h x bpp and hz
    // (taken now, or chosen for when the window is shown). True when accepted.
    virtual bool ModKer(int w, int h, int bpp, int hz) = 0;
    // The desktop the window goes on (shell: ElsoFoablak). False when the
    // system cannot say; the shell then takes the game's own size.
    virtual bool Asztal(asztal& a) = 0;
    // Makes the window: its client area at hely (a window; the position is
    // the client area's first pixel on the screen) or, full screen, of hely's
    // size. Its creation notification (WM_CREATE) reaches the shell through
    // UzenetKuld before this returns; the creation handler then calls the
    // five below and Megmutat. False when no notification came (no window
    // could be made at all).
    virtual bool FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) = 0;
    // Shows the window and paints it once; its client size reaches the shell
    // as WM_SIZE. False when the display refused the chosen mode only now
    // (a system that switches when a full-screen window is shown).
    virtual bool Megmutat() = 0;
    // The game's icon on the window: w x h pixels of straight RGBA, top row first.
    virtual void Ikon(int w, int h, const unsigned char* rgba) = 0;
    // The window's size in window pixels (0 x 0 without one): pointer motion
    // comes in these, the drawable may have more.
    virtual void FoablakMeret(int& w, int& h) = 0;
    // Gives the desktop its own mode back.
    virtual void ModVisszaallit() = 0;
    // Shows the window as tipus at once, as Alt+Enter's switch does (the
    // options screen's display): a full screen whose mode the display refuses
    // now becomes the desktop's full screen. The kind reached; nothing is
    // written (the caller writes the setting). Without a window: tipus.
    virtual kepernyo_tipus KijelzoBeallit(kepernyo_tipus tipus) = 0;
    // The end of the run, or a fatal exit: whatever is left of the window and
    // of the system's side (the shell has released the context and the
    // display mode before).
    virtual void Leallit() = 0;
};
