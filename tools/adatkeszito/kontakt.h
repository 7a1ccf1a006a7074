// A contact sheet of every picture over grey, each composed the way the game
// blends it, for looking at the data by eye.
#pragma once

#include "tools/adatkeszito/texturak.h"

#include <string>
#include <vector>

namespace adat {

bool KontaktLap(const std::string& ut, const std::vector<textura>& t, const std::vector<kep>& palyak,
                const std::vector<kep>& mpalyak, betuk& b, int meret = 160);

}  // namespace adat
