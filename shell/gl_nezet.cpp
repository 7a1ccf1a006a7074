/*
 * Sets the OpenGL state the game draws with and creates the application object; both functions
 * need a current OpenGL context.
 */
#include "shell/gl_nezet.h"

#include <GL/gl.h>

#include "game/alkalmazas.h"
#include "render/megjelenites.h"
#include "shell/bemenet.h"

void PixelVetites(int vx, int vy, int vw, int vh, int szel, int mag) {
    RajzNezetValtozott();
    glViewport(vx, vy, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing mag as the bottom and 0 as the top puts the origin in the upper left corner, with y
    // growing downwards.
    glOrtho(0, szel, mag, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Declared with the shell that calls it (its winmain.h).
void InitOpenGL() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    TexturaElokeszit();
    alk = new alkalmazas;
}
