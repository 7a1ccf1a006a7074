// system on Windows: the display mode of the full-screen start, the orderly
// shutdown, and the platform services the game reaches through i_rendszer
// (message box, clean-up before a fatal exit).
#pragma once

#include "shell/win32/winmain.h"

// Called by CreateWnd for the full-screen start, before the window exists:
// 1024 x 768 x 32 asked of ChangeDisplaySettingsA at 85 Hz, then one Hz lower
// per refusal down to 1 Hz. Refused at every rate: screenmode 0, the
// "Display Error" box, SysShutdown; window creation goes on. Returns the rate
// that was accepted, 0 when none was.
int SysSetDisplayMode(int width, int height, int depth);
// The display-settings change the two above call: ChangeDisplaySettingsA
// unless a test has put its own in place (null puts the system's back).
using kijelzo_valto_fv = LONG(WINAPI*)(DEVMODEA* dm, DWORD jelzok);
void SysKijelzoValtoBeallit(kijelzo_valto_fv f);

// Called by SysShutdown while screenmode is 1: the mode stored in the
// system's settings again.
void SysRecoverDisplayMode();
// Called by the destroy handler and by every failed step of start-up: makes no
// context current and deletes it, posts the quit message (code 0), and
// restores the display mode while screenmode is 1.
void SysShutdown();

// The modal box with one OK button, owned by gazda (or by nobody), after the
// line on standard error that every message of the game leaves.
void SysUzenetAblak(HWND gazda, const char* szoveg, const char* cim);

// Installed by WinMain through SysHivasokBeallit: the box of SysUzenet, owned
// by the window SysUzenetAblak names or by nobody. Not shown when the
// environment has ZORVANTA_NO_DIALOGS set (to anything but 0).
void SysDoboz(const char* szoveg, const char* cim);
// Run by SysKilep before a fatal exit of the game (menu quit, missing level
// map, unwritable progress file), and by WinMain at its end: releases the
// context and restores the display mode if that is still to be done.
void SysVegsoLeallit();
