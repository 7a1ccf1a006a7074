// Key names as a player types them in the settings file, to and from the
// Windows virtual-key codes the game reads keys by: every key the shells
// deliver a code for has one name, and a few have a second, shorter one.
#pragma once

#include <string>

// The key's name as the settings file and the start window write it ("Left",
// "A", "Enter", "F5", "NumpadPlus"); null for a code no key delivers.
const char* BillentyuNev(int vk);

// The code of the key called nev, in any case, by its name or its other name
// ("Return", "Esc", "PgUp", "Del", ...); 0 when no key is called that.
int BillentyuKod(const std::string& nev);
