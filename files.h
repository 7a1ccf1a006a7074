// The headers every source of the game includes: the standard library and the
// state and services the platform provides (state/). Not OpenGL: the game
// draws through render/, whose headers bring it where they are included.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "state/bemenet.h"
#include "state/billentyu_kod.h"
#include "state/rendszer.h"

// Degrees to radians everywhere use this value, not M_PI.
constexpr double pi = 3.14159265;
