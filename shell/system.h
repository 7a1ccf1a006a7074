// system: the display mode of the full-screen start, the orderly shutdown,
// and the message boxes of start-up, on every platform (each request goes
// through the platform in force).
#pragma once

extern int screenw;        // requested width (1024), then the client width of every WM_SIZE
extern int screenh;        // requested height (768), then the client height likewise
extern int screenmode;     // 1 while the display mode is ours to restore
extern bool inditasi_hiba; // a step of start-up failed: the run ends with status 1

// Called by CreateWnd for the full-screen start, before the window exists:
// width x height x depth asked of the platform at 85 Hz, then one Hz lower
// per refusal down to 1 Hz. Refused at every rate: the "Display Error" (see
// KepernyoHiba); window creation goes on. Returns the accepted rate, 0 when none.
int SysSetDisplayMode(int width, int height, int depth);
// The display refused the mode: screenmode 0, the "Display Error" box (with
// a hint at the other ways to play where the system has them), status 1,
// SysShutdown.
void KepernyoHiba();
// Called by SysShutdown while screenmode is 1: the desktop's own mode again.
void SysRecoverDisplayMode();
// A platform that changes the display on its own (Alt+Enter) says so: 1 when
// the display is now in our mode, 0 when the desktop has its own.
void KepernyoModValtozott(int mod);
// Called by the destroy handler and by every failed step of start-up: makes no
// context current and deletes it, posts the quit message (code 0), and
// restores the display mode while screenmode is 1.
void SysShutdown();
// The end of the run (after the loop) and every fatal exit of the game: the
// context, the display mode if still ours, and the rest of the platform.
void SysVegsoLeallit();
// The box of a start-up failure: the stderr line, then the platform's box,
// owned by the window being made when foablakhoz.
void SysUzenetDoboz(const char* szoveg, const char* cim, bool foablakhoz);
