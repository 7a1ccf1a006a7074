#include "services/gl_nezet.h"

#include <GL/gl.h>

void PixelVetites(int vx, int vy, int vw, int vh, int szel, int mag) {
    glViewport(vx, vy, vw, vh);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, szel, mag, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
