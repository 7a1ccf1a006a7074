#include "render/hatter_kep.h"

#include <GL/gl.h>

#include "render/rajzolo.h"

namespace {

GLuint textura = 0;
int tex_w = 0, tex_h = 0;  // the texture's size: powers of two, as OpenGL 1.1 wants
GLint nezet[4] = {0, 0, 0, 0};  // the viewport the picture was taken from
unsigned nezet_sorszam = 0;
bool van = false;
rajz_allapot utana{};  // the state the list's drawing left

int KettoHatvany(int n) {
    int h = 1;
    while (h < n) h *= 2;
    return h;
}

}  // namespace

void HatterKepElavult() { van = false; }

bool HatterKepVan() { return van && !RajzSima() && nezet_sorszam == RajzNezetSorszam(); }

void HatterKepMent(bool _ures_lista) {
    // Plain drawing keeps nothing, and leaves what was kept as it is.
    if (RajzSima()) return;
    van = false;
    if (_ures_lista) return;
    RajzUrit();
    utana = RajzAllapot();
    if (utana.kepesseg[2] < 0) utana.kepesseg[2] = glIsEnabled(GL_TEXTURE_2D) ? 1 : 0;
    // Untextured, the list drew something else than the quad would.
    if (!utana.kepesseg[2]) return;
    glGetIntegerv(GL_VIEWPORT, nezet);
    GLint legnagyobb = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &legnagyobb);
    if (nezet[2] < 1 || nezet[3] < 1 || nezet[2] > legnagyobb || nezet[3] > legnagyobb) return;
    const int w = KettoHatvany(nezet[2]), h = KettoHatvany(nezet[3]);
    if (!textura) glGenTextures(1, &textura);
    RajzTextura(textura);
    if (w != tex_w || h != tex_h) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        tex_w = w;
        tex_h = h;
    }
    // Row 0 of the texture is the viewport's bottom row, as the quad maps it.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, nezet[0], nezet[1], nezet[2], nezet[3]);
    RajzAllapotVissza(utana);
    nezet_sorszam = RajzNezetSorszam();
    van = true;
}

void HatterKepRajzol() {
    RajzTextura(textura);
    RajzKi(GL_BLEND);
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_TEXTURE_2D);
    RajzUrit();
    // The texels go to the screen as they are: no colour, no dither.
    glDisable(GL_DITHER);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Clip space is the viewport, whatever projection the shell set: the
    // texture's pixel centres fall on the viewport's.
    RajzKlipterBe();
    const float s = static_cast<float>(nezet[2]) / static_cast<float>(tex_w);
    const float t = static_cast<float>(nezet[3]) / static_cast<float>(tex_h);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(s, 0);
    glVertex2f(1, -1);
    glTexCoord2f(s, t);
    glVertex2f(1, 1);
    glTexCoord2f(0, t);
    glVertex2f(-1, 1);
    glEnd();
    RajzKlipterKi();
    // The game never changes these two: their defaults are what it draws with.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_DITHER);
    RajzAllapotVissza(utana);
}

void HatterKepFelszabadit() {
    if (textura) glDeleteTextures(1, &textura);
    textura = 0;
    tex_w = tex_h = 0;
    van = false;
    // A deleted texture unbinds itself.
    RajzAllapotFelejt();
}
