// A game file that calls OpenGL itself: files.h brings no OpenGL, so it must
// not build; the game draws through render/.
#include "files.h"

void Torol() { glClear(0); }
