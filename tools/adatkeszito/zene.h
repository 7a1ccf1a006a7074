// The music beds: a looped score of voices rendered as one seamless stereo
// loop, whose notes ring on across the loop's end into its start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/adatkeszito/hangforras.h"

namespace adat {

// The bed as one loop, stereo interleaved, at its peak. Its last sample runs
// on into its first, and it starts where both channels are near a zero
// crossing. False with the reason when it cannot be made.
bool ZeneSzol(const zene_p& _z, std::vector<std::int16_t>& _ki, std::string& _hiba);

}  // namespace adat
