// The same file drawing through render/: it builds, so the two failures above
// are the layers' and not the probe's set-up.
#include "files.h"
#include "game/alkalmazas.h"
#include "render/rajzolo.h"

void Torol() { RajzTorol(GL_COLOR_BUFFER_BIT); }
