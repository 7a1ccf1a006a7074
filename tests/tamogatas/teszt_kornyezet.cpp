// The environment of every test process, set before main so that the games the
// tests start inherit it too.
#include <cstdlib>

namespace {

struct teszt_kornyezet {
    teszt_kornyezet() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Mesa's shader cache is no business of the tests: nothing of theirs
        // belongs in the user's cache folder.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
};

const teszt_kornyezet kornyezet;

}  // namespace
