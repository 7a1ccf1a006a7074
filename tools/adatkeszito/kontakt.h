// A contact sheet of every picture over black space or over nebulae, each
// composed the way the game blends it, plus a few pictures seen as the game
// puts them together (trails, the shield glow, explosions), for judging by eye.
#pragma once

#include "tools/adatkeszito/texturak.h"

#include <string>
#include <vector>

namespace adat {

bool KontaktLap(const std::string& ut, const std::vector<textura>& t, const std::vector<kep>& palyak,
                const std::vector<kep>& mpalyak, betuk& b, int meret = 160, bool kodon = false);

}  // namespace adat
