// The way from the drawing code to OpenGL. Every state change, model-view
// matrix operation and textured quad of the game's pictures goes through
// here, so that:
//  - a state call that would change nothing never reaches the driver;
//  - quads that share texture, blend and the rest of the state are drawn
//    together from vertex arrays, in the order they were given, as long as
//    each lies wholly inside the viewport and its matrix is made of
//    translations. Their corners are then taken to clip space here with the
//    same single-precision steps OpenGL takes (the projection times the
//    model-view, then that times the corner, each product and sum rounded on
//    its own), so a batched quad covers the very pixels with the very texture
//    coordinates it would have alone. A quad with a corner only a rounding
//    step outside (the bottom edge) is batched too, but only with others of its
//    kind: OpenGL takes a draw that holds a clipped corner another way. Any
//    other quad is drawn alone, as given;
//  - a quad that would change no pixel is not sent at all (one of no area,
//    one wholly outside the viewport, one added at alpha 0), where its
//    corners are known as above.
// OpenGL's own matrices follow every call, so a quad drawn alone sees what it
// always saw. Whoever calls OpenGL directly in between calls RajzUrit first,
// and RajzAllapotFelejt after changing the state.
#pragma once

#include <GL/gl.h>

// Plain drawing: every call reaches OpenGL as it is made, every quad is its
// own glBegin/glEnd, and every frame draws its background from the list, as
// the game always drew; for comparing against (--plain-drawing). Off by default.
void RajzSimaBeallit(bool _be);
bool RajzSima();

// ---- state ------------------------------------------------------------------
void RajzTextura(GLuint _id);                   // glBindTexture(GL_TEXTURE_2D, _id)
void RajzKeveres(GLenum _forras, GLenum _cel);  // glBlendFunc
// glEnable / glDisable; GL_BLEND, GL_DEPTH_TEST and GL_TEXTURE_2D are known,
// anything else always goes through.
void RajzBe(GLenum _kepesseg);
void RajzKi(GLenum _kepesseg);
// glColor3f and glColor4f. A call is left out only when the one before was the
// same function with the same values.
void RajzSzin(float _r, float _g, float _b);
void RajzSzin(float _r, float _g, float _b, float _a);
void RajzPoligonMod(GLenum _mod);  // glPolygonMode(GL_FRONT_AND_BACK, _mod)
void RajzTorol(GLbitfield _mit);   // glClear
void RajzTorloSzin(float _r, float _g, float _b, float _a);  // glClearColor: no quad waits on it

// ---- the model-view matrix (the current matrix mode stays GL_MODELVIEW) -----
void RajzEgyseg();           // glLoadIdentity
void RajzMatrixMent();       // glPushMatrix
void RajzMatrixVissza();     // glPopMatrix
void RajzEltol(float _x, float _y);  // glTranslatef(_x, _y, 0)
void RajzForgat(float _szog);        // glRotatef(_szog, 0, 0, 1)

// ---- quads ------------------------------------------------------------------
// One textured quad, corners in this order: (x0, y0), (x1, y0), (x1, y1),
// (x0, y1), with the texture coordinates (s0, t0), (s1, t0), (s1, t1),
// (s0, t1); positions in double precision, as glVertex2d takes them.
void RajzNegyszog(double _x0, double _y0, double _x1, double _y1, float _s0, float _t0, float _s1,
                  float _t1);
// Draws the quads waiting. Before reading pixels, at the end of a frame, and
// before any OpenGL call made outside this layer.
void RajzUrit();
// Between these two, corners given to OpenGL are in clip space: both matrices
// are the identity (pushed), and are OpenGL's own again after.
void RajzKlipterBe();
void RajzKlipterKi();

// Whoever set the state or the model-view matrix without these calls (a
// test) or released textures says so here: all is unknown again, and nothing
// is batched until it is known.
void RajzAllapotFelejt();
// The viewport or the projection changed (the pixel projection says so).
void RajzNezetValtozott();
// Counts RajzNezetValtozott calls, so that a picture of the viewport can tell
// whether it is still the viewport's.
unsigned RajzNezetSorszam();

// Running totals since the start, for measurements and tests: the draws sent
// (a vertex array of quads, or one quad alone), the state calls sent, the
// state calls left out because they would have changed nothing, and the quads
// left out because they would have changed no pixel.
struct rajz_szamlalo {
    long long rajzolas, allapot, kihagyott, elhagyott;
};
rajz_szamlalo RajzSzamlalo();

// What is known of the state, to put back after drawing something of one's own.
struct rajz_allapot {
    bool ismert_textura, ismert_keveres, ismert_szin;
    GLuint textura;
    GLenum forras, cel;
    int szin_db;  // 3 or 4: the function that set the colour
    float szin[4];
    signed char kepesseg[3];  // GL_BLEND, GL_DEPTH_TEST, GL_TEXTURE_2D: 1 on, 0 off, -1 unknown
};
rajz_allapot RajzAllapot();
// Sets again what the snapshot knew; what it did not know is left as it is.
void RajzAllapotVissza(const rajz_allapot& _a);
