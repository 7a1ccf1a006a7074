// Pictures of light, added onto the screen or fading in over it: the point that
// stars, projectiles and the craft's trail share, the nebula, the shield glow,
// and the particles of both kinds of explosion.
#pragma once

#include "tools/adatkeszito/kep.h"

namespace adat {

kep Fenypont();
kep Kod();
kep Pajzs();
kep Robbanas();
kep MeteorRobbanas();

}  // namespace adat
