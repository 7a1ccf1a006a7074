// A game file that reaches up into the shell: it must not build, as zv_game's
// include path holds only the game's layers and those below them.
#include "files.h"
#include "shell/platform.h"
