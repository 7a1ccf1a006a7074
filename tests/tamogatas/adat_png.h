// Writes a screen grab as a PNG, for looking at what a drawing test drew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace teszt {

// rgba: rows from the top, 4 bytes a pixel; alpha is written opaque. False when the file cannot be written.
bool PngIr(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgba);

}  // namespace teszt
