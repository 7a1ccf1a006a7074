// The three start-up logos (studio, title, controls) and the title strip of the
// menu and the level selector.
#pragma once

#include "tools/adatkeszito/betu.h"
#include "tools/adatkeszito/kep.h"

namespace adat {

kep Logo1(betuk& b);
kep Logo2(betuk& b);
kep Logo3(betuk& b);
// The title strip: 512 x 64, nothing below row eh.
kep Cim(betuk& b, int eh);

}  // namespace adat
