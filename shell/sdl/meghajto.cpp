/*
 * Loads the GL driver libraries under ZV_SANITIZE and does nothing otherwise.
 */
#include "shell/sdl/meghajto.h"

#ifdef ZV_SANITIZE
#include <dlfcn.h>

#include <initializer_list>
#endif

void MeghajtoMegtart() {
#ifdef ZV_SANITIZE
    // A library missing on this system just fails to load; RTLD_NODELETE keeps the others mapped
    // even after a later dlclose.
    for (const char* konyvtar : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/dri/swrast_dri.so", "libGLX_mesa.so.0", "libGL.so.1",
                                 "libEGL_mesa.so.0", "libEGL.so.1"})
        dlopen(konyvtar, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
#endif
}
