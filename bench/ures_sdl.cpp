// The empty SDL OpenGL program the measurements compare the game with: a
// window and a context made as the game makes them, and frames that do no more
// than any picture of the game must.
//   zv_ures_sdl start          first swap, finished, then print the monotonic clock (ns) and end
//   zv_ures_sdl clear N        N frames of clear, finish, swap; prints the seconds
//   zv_ures_sdl quad N         N frames of clear, one opaque 1024 x 768 textured quad,
//                              finish, swap; prints the seconds
#include <SDL2/SDL.h>
#include <GL/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

long long Monoton() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Vetites() {
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 768, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A 1024 x 1024 texture of noise, so that nothing in it is cheaper than a picture.
GLuint ZajTextura() {
    std::vector<unsigned char> p(1024 * 1024 * 4);
    unsigned x = 12345;
    for (unsigned char& c : p) {
        x = x * 1103515245u + 12345u;
        c = static_cast<unsigned char>(x >> 16);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mod = argc > 1 ? argv[1] : "";
    const long n = argc > 2 ? std::atol(argv[2]) : 0;
    const bool indulas = !std::strcmp(mod, "start");
    const bool negyszog = !std::strcmp(mod, "quad");
    if (!indulas && (n < 1 || (!negyszog && std::strcmp(mod, "clear")))) {
        std::fputs("usage: zv_ures_sdl start | clear N | quad N\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // The game's own request: double-buffered RGB of 8 bits, 16 depth bits.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* w = SDL_CreateWindow("zv_ures_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
    if (!c) {
        std::fprintf(stderr, "no OpenGL context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    SDL_ShowWindow(w);
    Vetites();
    glClearColor(0, 0, 0, 1);
    if (indulas) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(w);
        glFinish();
        std::printf("%lld\n", Monoton());
        std::fflush(stdout);
        _exit(0);
    }
    if (negyszog) {
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
        ZajTextura();
    }
    const auto kezdet = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (negyszog) {
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex2f(0, 0);
            glTexCoord2f(1, 0);
            glVertex2f(1024, 0);
            glTexCoord2f(1, 0.75f);
            glVertex2f(1024, 768);
            glTexCoord2f(0, 0.75f);
            glVertex2f(0, 768);
            glEnd();
        }
        glFinish();
        SDL_GL_SwapWindow(w);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
    std::printf("%ld frames in %.6f s\n", n, s);
    SDL_GL_DeleteContext(c);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
