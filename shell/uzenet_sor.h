// The shell's own message queue: what the shell posts to itself (the quit
// message above all), taken by the loop before the source's messages.
#pragma once

#include <cstdint>

#include "shell/uzenet.h"
#include "shell/uzenet_forras.h"

// Called by SysShutdown (quit message, exit code 0) and by anything of the
// shell that must reach the loop later rather than at once.
void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
void PostQuitMessage(int kod);

// Called by the message loop once per pass: the next posted message if any,
// else the source's next one; false when nothing waits. Never blocks.
bool PeekMessage(uzenet& u, uzenet_forras* forras);

// Called by WinMain before the loop starts (and by tests): forgets whatever was posted.
void UzenetSorTorol();
