// The game's icon for the desktop: the yellow craft and its fading trail
// sweeping past a planet on a rounded square of night sky.
#pragma once

#include "tools/adatkeszito/kep.h"

#include <string>

namespace adat {

// The icon at m x m pixels (drawn for each size, not scaled from one).
kep Ikon(int m);

// The same picture as a scalable SVG file on 64 units (the small sizes' simplifications aside).
std::string IkonSvg();

}  // namespace adat
