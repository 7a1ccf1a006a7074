// The environment of every test process, set before main so that the games the
// tests start inherit it too.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "shell/posix/posix_rendszer.h"

namespace {

struct teszt_kornyezet {
    teszt_kornyezet() {
        // The system's files, sockets and data location for the tests that run
        // without a platform; a platform set meanwhile brings its own.
        PosixBeallit();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Nobody is there to press OK: a start-up failure says its line on
        // standard error and shows no box that would wait for ever.
        setenv("ZORVANTA_NO_DIALOGS", "1", 1);
        // Mesa's shader cache is no business of the tests: nothing of theirs
        // belongs in the user's cache folder.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        // Nor do the player's settings: every start-up of the game here reads
        // and writes a settings folder of this process's own.
        const char* tmp = getenv("TMPDIR");
        std::string minta = std::string(tmp && *tmp ? tmp : "/tmp") + "/zv_beallitas_XXXXXX";
        if (mkdtemp(&minta[0])) {
            beallitas_mappa = minta;
            setenv("XDG_CONFIG_HOME", minta.c_str(), 1);
        } else {
            setenv("XDG_CONFIG_HOME", "/nonexistent/zorvanta-tests", 1);
        }
    }
    ~teszt_kornyezet() {
        // A forked death test's child ends here too: the folder is the parent's.
        std::error_code h;
        if (!beallitas_mappa.empty() && getpid() == szulo) std::filesystem::remove_all(beallitas_mappa, h);
    }
    std::string beallitas_mappa;
    pid_t szulo = getpid();
};

const teszt_kornyezet kornyezet;

}  // namespace
