// The headers every source of the game includes: the standard library, OpenGL,
// and the state and services the platform provides (state/).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <GL/gl.h>

#include "state/bemenet.h"
#include "state/billentyu_kod.h"
#include "state/rendszer.h"

// Degrees to radians everywhere use this value, not M_PI.
constexpr double pi = 3.14159265;
