// winmain: the game's start-up, its window with the OpenGL context and the
// projection, the window procedure and the message loop, once for every
// system: each platform (shell/platform.h) supplies only the system's side.
#pragma once

#include "shell/platform.h"
#include "shell/uzenet.h"

struct pont {
    int x;
    int y;
};

extern bool quit;  // set by the loop when it takes the quit message
extern pont pt;    // the last pointer position handled
// Set by a system whose start-up failures before any window are to be shown
// in a box as well as on standard error (Windows: a program started from the
// desktop has no console); null elsewhere.
extern void (*inditasi_doboz)(const char* szoveg);

// The start-up, called by each system's entry point with its platform: reads
// the options, sets up the journal, finds the data, starts the platform,
// creates the window and the game, runs the loop, and ends; returns the
// process status (0 after a closed window, 1 when the system cannot start or
// a step of start-up failed after its message, 2 for a bad command line or
// when no data folder is found).
int Indul(platform& p, int argc, char** argv);

// The window procedure on the message record: creation, destruction
// and size, a lost focus, keys, pointer and buttons; every message goes on to
// the platform's default handling afterwards. Called by the loop for the
// message of a pass.
void WinProc(const uzenet& u);
// A message the system sends the window outside the loop (creation,
// destruction, size, focus, a close request): WinProc, except that a replay,
// whose input is the script, drops the system's input and turns its close
// request into a message for the loop; a live run notes it in the journal.
void UzenetKuld(const uzenet& u);

// Called by Indul once the platform runs. type teljes: the display switched
// to width x height x 32 first; asztali: the desktop's full screen, the
// picture scaled (see Resize); foablak: a window of that size where the
// desktop's usable area holds it, else smaller (ElsoFoablak), the picture
// scaled. The creation handler runs before it returns.
void CreateWnd(int width, int height, int depth, kepernyo_tipus type);

// Called by the creation handler (1024 x 768) and on every WM_SIZE: viewport
// and projection of one unit per pixel, y downwards; a height under 1 counts
// as 1. In the scaled full screen instead: the viewport is the largest
// centred 4:3 area, the projection 0..1024 x 0..768, pointer motion scaled to
// match (the scaled full screen and every window).
void Resize(int width, int height);
// Whether the picture is scaled: in a window and in the desktop's full screen.
bool Meretezett();
// Called by CreateWnd and by a platform's own switch (Alt+Enter): the window
// is now of this kind (the picture scaled unless teljes; the pointer let go in
// the menus only in a window).
void KepernyoTipusValtozott(kepernyo_tipus tipus);

// Called by the creation handler once the context exists: the fixed render
// state, every texture, then the game.
void InitOpenGL();

// Called by the loop once per pass: one frame of the game, when there is one.
void RenderFrame();

// The message loop from the first counter reading to the quit message (or the
// end of a replayed script). kepkockak > 0 closes the window after that many
// passes. Returns the quit message's code.
int UzenetHurok(long kepkockak);
