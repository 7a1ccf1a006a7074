#include "tamogatas/gl_kornyezet.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "render/rajzolo.h"

namespace teszt {

namespace {

SDL_Window* ablak_ = nullptr;
SDL_GLContext kontextus_ = nullptr;

}  // namespace

bool GlKornyezet() {
    static int allapot = 0;  // 0 untried, 1 ready, -1 failed
    // A test may have made a context of its own (the platform's start-up).
    if (allapot > 0) SDL_GL_MakeCurrent(ablak_, kontextus_);
    if (allapot) return allapot > 0;
    allapot = -1;
    // Keep Mesa's driver loaded to the end, so the leak checker can name
    // what it leaves behind instead of reporting an unknown module.
    for (const char* konyvtar : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/dri/swrast_dri.so", "libGLX_mesa.so.0", "libGL.so.1",
                                 "libEGL_mesa.so.0", "libEGL.so.1"})
        dlopen(konyvtar, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    ablak_ = SDL_CreateWindow("Zorvanta", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    if (!ablak_) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return false;
    }
    kontextus_ = SDL_GL_CreateContext(ablak_);
    if (!kontextus_ || SDL_GL_MakeCurrent(ablak_, kontextus_) != 0) {
        std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
        return false;
    }
    // The context stays to the end of the process: SDL_Quit would unload the
    // driver libraries, and the leak checker could not name what they keep.
    allapot = 1;
    return true;
}

void GlAlapallapot() {
    RajzUrit();
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 768, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor4f(1, 1, 1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Set behind the drawing code's back: nothing it knew of the state holds.
    RajzAllapotFelejt();
    RajzNezetValtozott();
    RajzEgyseg();
}

std::array<std::uint8_t, 4> Pixel(int x, int y) {
    std::array<std::uint8_t, 4> p{};
    RajzUrit();
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

std::vector<std::uint8_t> Kep() {
    std::vector<std::uint8_t> alul(1024 * 768 * 4), fent(1024 * 768 * 4);
    RajzUrit();
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, alul.data());
    for (int sor = 0; sor < 768; ++sor)
        std::copy(alul.begin() + (767 - sor) * 4096, alul.begin() + (768 - sor) * 4096,
                  fent.begin() + sor * 4096);
    return fent;
}

GLuint Textura(int w, int h, const std::vector<std::uint8_t>& rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return id;
}

}  // namespace teszt
