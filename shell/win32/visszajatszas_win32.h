// The Win32 shell's part of a replay: the system's own queue while a script
// supplies the input.
#pragma once

#include "shell/win32/winmain.h"

// Called by the loop at the start of every replayed pass: the system's waiting
// messages are handled (input dropped, see VjRendszerBemenet); true with the
// quit message in msg once one was posted, which then goes before the script.
bool VjKilepesUzenet(MSG& msg);
