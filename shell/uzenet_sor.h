// The shell's own message queue: what the shell posts to itself (the quit
// message above all), taken by the loop before anything else. Not the
// system's own queue: the names are ours, so that no system header clashes.
#pragma once

#include <cstdint>

#include "shell/uzenet.h"

// Called by SysShutdown (quit message, exit code 0) and by anything of the
// shell that must reach the loop later rather than at once.
void PostaUzenet(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
void PostaKilepes(int kod);

// The game's own end (its quit, a fatal level, menu or progress error): the
// quit message is posted with the status, and the loop ends the pass where it
// stands, before anything more of the game runs. The first status holds.
void PostaJatekVege(int kod);
// Whether the game has posted its end; kod: its status.
bool JatekVegeKert(int& kod);

// The next posted message, if any. Never blocks.
bool PostaKivesz(uzenet& u);
// Whether something is posted and waiting (a close request above all).
bool PostaVar();

// Called at start-up (and by tests): forgets whatever was posted.
void UzenetSorTorol();
