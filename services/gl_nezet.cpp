/*
 * Calls RajzNezetValtozott before touching viewport or matrices; passing mag as glOrtho's bottom
 * turns y downwards.
 */
#include "services/gl_nezet.h"

#include <GL/gl.h>

#include "render/rajzolo.h"

void PixelVetites(int vx, int vy, int vw, int vh, int szel, int mag) {
    RajzNezetValtozott();
    glViewport(vx, vy, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, szel, mag, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
