// The SDL key table against the key names: a player can bind every key the
// SDL platform delivers a code for.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <set>

#include "services/billentyu_nevek.h"
#include "shell/sdl/billentyu_tabla.h"

namespace {

// Whatever key the SDL shell turns into a code, that code has a name.
TEST(BillentyuNevek, AzSdlHejMindenKodjanakVanNeve) {
    std::set<int> kodok;
    for (int c = 0; c < 128; ++c) kodok.insert(VirtualisKod(static_cast<SDL_Keycode>(c)));
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        kodok.insert(VirtualisKod(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(s))));
    kodok.erase(0);
    EXPECT_GT(kodok.size(), 80u);
    for (int vk : kodok) EXPECT_NE(BillentyuNev(vk), nullptr) << vk;
}

}  // namespace
