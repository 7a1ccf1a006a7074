// Screenshots: the frame just drawn (the back buffer, before the swap) as a
// 1024 x 768 PNG, rows from the top as on the screen.
#pragma once

#include <string>

bool KepernyokepMent(const char* fajl, std::string& hiba);
