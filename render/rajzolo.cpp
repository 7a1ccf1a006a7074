#include "render/rajzolo.h"

#include <cstring>
#include <vector>

namespace {

bool sima = false;
rajz_allapot all = {false, false, false, 0, 0, 0, 0, {0, 0, 0, 0}, {-1, -1, -1}};
signed char kitoltes = -1;  // polygon mode GL_FILL: 1, another: 0, unknown: -1

// The model-view matrix as far as it is known: OpenGL's own after the same
// calls, while it holds translations only.
struct matrix {
    bool ismert;   // the value below is OpenGL's
    bool eltolas;  // a translation by (tx, ty), nothing else
    float tx, ty;
};
matrix mv = {false, false, 0, 0};
std::vector<matrix> verem;

// The projection, read from OpenGL when first needed after a change.
bool vetites_olvasva = false;
bool vetites_jo = false;  // the shape glOrtho gives, which the batching relies on
float vetites[16];
unsigned nezet_sorszam = 0;

// The quads waiting: clip-space corners, texture coordinates, colours.
std::vector<float> sor_xy, sor_st, sor_szin;
bool sor_szeli = false;  // the quads waiting have a corner a rounding step outside

rajz_szamlalo szamlalo = {0, 0, 0, 0};

// A state call that would change nothing is left out, and counted.
bool Marad(bool marad) {
    ++(marad ? szamlalo.kihagyott : szamlalo.allapot);
    return marad;
}

int Hely(GLenum k) {
    switch (k) {
    case GL_BLEND: return 0;
    case GL_DEPTH_TEST: return 1;
    case GL_TEXTURE_2D: return 2;
    default: return -1;
    }
}

void Kepesseg(GLenum k, bool be) {
    const int i = Hely(k);
    const signed char uj = be ? 1 : 0;
    if (Marad(!sima && i >= 0 && all.kepesseg[i] == uj)) return;
    RajzUrit();
    if (be)
        glEnable(k);
    else
        glDisable(k);
    if (i >= 0) all.kepesseg[i] = uj;
}

// Bit for bit, so that -0 and 0 (or two NaNs) are never taken for each other.
bool SzinMarad(int db, const float* c) {
    return Marad(!sima && all.ismert_szin && all.szin_db == db &&
                 !std::memcmp(all.szin, c, sizeof all.szin));
}

void SzinKuld() {
    if (all.szin_db == 3)
        glColor3f(all.szin[0], all.szin[1], all.szin[2]);
    else
        glColor4f(all.szin[0], all.szin[1], all.szin[2], all.szin[3]);
}

// Columns first, as OpenGL keeps it: [a 0 0 c; 0 b 0 d; 0 0 e f; 0 0 0 1].
bool OrtoVetites(const float* p) {
    return p[1] == 0 && p[2] == 0 && p[3] == 0 && p[4] == 0 && p[6] == 0 && p[7] == 0 &&
           p[8] == 0 && p[9] == 0 && p[11] == 0 && p[14] == 0 && p[15] == 1;
}

// What is not known yet is asked of OpenGL, once: the drawing code sets
// texturing and the polygon mode seldom, not in every frame.
void Megismer() {
    if (!all.ismert_textura) {
        GLint t = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
        all.textura = static_cast<GLuint>(t);
        all.ismert_textura = true;
    }
    if (!all.ismert_keveres) {
        GLint f = 0, c = 0;
        glGetIntegerv(GL_BLEND_SRC, &f);
        glGetIntegerv(GL_BLEND_DST, &c);
        all.forras = static_cast<GLenum>(f);
        all.cel = static_cast<GLenum>(c);
        all.ismert_keveres = true;
    }
    if (!all.ismert_szin) {
        glGetFloatv(GL_CURRENT_COLOR, all.szin);
        all.szin_db = 4;
        all.ismert_szin = true;
    }
    const GLenum kepesseg[3] = {GL_BLEND, GL_DEPTH_TEST, GL_TEXTURE_2D};
    for (int i = 0; i < 3; ++i)
        if (all.kepesseg[i] < 0) all.kepesseg[i] = glIsEnabled(kepesseg[i]) ? 1 : 0;
    if (kitoltes < 0) {
        GLint mod[2] = {0, 0};
        glGetIntegerv(GL_POLYGON_MODE, mod);
        kitoltes = mod[0] == GL_FILL && mod[1] == GL_FILL ? 1 : 0;
    }
}

bool Sorba() {
    if (sima || !mv.ismert || !mv.eltolas) return false;
    Megismer();
    if (kitoltes != 1) return false;
    if (!vetites_olvasva) {
        glGetFloatv(GL_PROJECTION_MATRIX, vetites);
        vetites_olvasva = true;
        vetites_jo = OrtoVetites(vetites);
    }
    return vetites_jo;
}

// Inside the viewport, up to the rounding of the corner's two float steps: the
// bottom edge (y = 768) comes out at -1 - 2^-22, one step of a float near 2
// below -1. OpenGL clips such a corner, and a draw that holds a clipped
// corner takes all its quads another way than an unclipped draw: such quads
// are batched only among themselves, where each goes the way it would alone.
constexpr float TURES = 4.8e-7f;
bool Bent(float c) { return c >= -1 - TURES && c <= 1 + TURES; }
bool Pontosan(float c) { return c >= -1 && c <= 1; }

// A quad that cannot change a pixel: one of no area, one wholly beyond an edge
// of the viewport (no pixel centre is left to it), or one that adds its colour
// at alpha 0 with no depth test (the texture's alpha is multiplied by 0, and
// nothing is written). Its corners are in clip space.
bool Lathatatlan(const float* cx, const float* cy) {
    if (cx[0] == cx[1] || cy[0] == cy[2]) return true;
    bool bal = true, jobb = true, lent = true, fent = true;
    for (int i = 0; i < 4; ++i) {
        bal = bal && cx[i] < -1;
        jobb = jobb && cx[i] > 1;
        lent = lent && cy[i] < -1;
        fent = fent && cy[i] > 1;
    }
    if (bal || jobb || lent || fent) return true;
    return all.kepesseg[0] == 1 && all.kepesseg[1] == 0 && all.forras == GL_SRC_ALPHA &&
           all.cel == GL_ONE && all.szin_db == 4 && all.szin[3] == 0.0f;
}

void Egyedul(double x0, double y0, double x1, double y1, float s0, float t0, float s1, float t1) {
    ++szamlalo.rajzolas;
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2d(x0, y0);
    glTexCoord2f(s1, t0);
    glVertex2d(x1, y0);
    glTexCoord2f(s1, t1);
    glVertex2d(x1, y1);
    glTexCoord2f(s0, t1);
    glVertex2d(x0, y1);
    glEnd();
}

}  // namespace

void RajzSimaBeallit(bool _be) {
    RajzUrit();
    sima = _be;
    RajzAllapotFelejt();
}

bool RajzSima() { return sima; }

void RajzTextura(GLuint _id) {
    if (Marad(!sima && all.ismert_textura && all.textura == _id)) return;
    RajzUrit();
    glBindTexture(GL_TEXTURE_2D, _id);
    all.ismert_textura = true;
    all.textura = _id;
}

void RajzKeveres(GLenum _forras, GLenum _cel) {
    if (Marad(!sima && all.ismert_keveres && all.forras == _forras && all.cel == _cel)) return;
    RajzUrit();
    glBlendFunc(_forras, _cel);
    all.ismert_keveres = true;
    all.forras = _forras;
    all.cel = _cel;
}

void RajzBe(GLenum _kepesseg) { Kepesseg(_kepesseg, true); }

void RajzKi(GLenum _kepesseg) { Kepesseg(_kepesseg, false); }

// The waiting quads carry their own colours: a new colour does not end them.
void RajzSzin(float _r, float _g, float _b) {
    const float c[4] = {_r, _g, _b, 1.0f};
    if (SzinMarad(3, c)) return;
    glColor3f(_r, _g, _b);
    all.ismert_szin = true;
    all.szin_db = 3;
    std::memcpy(all.szin, c, sizeof c);
}

void RajzSzin(float _r, float _g, float _b, float _a) {
    const float c[4] = {_r, _g, _b, _a};
    if (SzinMarad(4, c)) return;
    glColor4f(_r, _g, _b, _a);
    all.ismert_szin = true;
    all.szin_db = 4;
    std::memcpy(all.szin, c, sizeof c);
}

void RajzPoligonMod(GLenum _mod) {
    const signed char uj = _mod == GL_FILL ? 1 : 0;
    if (Marad(!sima && kitoltes == uj && uj == 1)) return;
    RajzUrit();
    glPolygonMode(GL_FRONT_AND_BACK, _mod);
    kitoltes = uj;
}

void RajzTorol(GLbitfield _mit) {
    RajzUrit();
    glClear(_mit);
}

void RajzTorloSzin(float _r, float _g, float _b, float _a) { glClearColor(_r, _g, _b, _a); }

// The waiting quads hold clip-space corners: OpenGL's matrices may change under them.
void RajzEgyseg() {
    glLoadIdentity();
    mv = {true, true, 0, 0};
}

void RajzMatrixMent() {
    glPushMatrix();
    verem.push_back(mv);
}

void RajzMatrixVissza() {
    glPopMatrix();
    if (verem.empty()) {
        mv.ismert = false;  // OpenGL refuses too, with an error
        return;
    }
    mv = verem.back();
    verem.pop_back();
}

void RajzEltol(float _x, float _y) {
    glTranslatef(_x, _y, 0);
    // OpenGL's column: m12 = m0 x + m4 y + m8 z + m12 with m0 = 1 and m4 = m8 = 0.
    mv.tx = _x + mv.tx;
    mv.ty = _y + mv.ty;
}

void RajzForgat(float _szog) {
    glRotatef(_szog, 0, 0, 1);
    mv.eltolas = false;
}

void RajzNegyszog(double _x0, double _y0, double _x1, double _y1, float _s0, float _t0, float _s1,
                  float _t1) {
    if (!Sorba()) {
        RajzUrit();
        Egyedul(_x0, _y0, _x1, _y1, _s0, _t0, _s1, _t1);
        return;
    }
    // The projection times the model-view, as OpenGL forms it: the translation
    // column is p0 tx + p4 ty + p8 0 + p12, whose zero terms change nothing.
    const float* p = vetites;
    float m12 = p[0] * mv.tx;
    m12 = m12 + p[12];
    float m13 = p[5] * mv.ty;
    m13 = m13 + p[13];
    // Then each corner: m0 x + m4 y + m8 z + m12 w, the same way.
    const float x[4] = {static_cast<float>(_x0), static_cast<float>(_x1), static_cast<float>(_x1),
                        static_cast<float>(_x0)};
    const float y[4] = {static_cast<float>(_y0), static_cast<float>(_y0), static_cast<float>(_y1),
                        static_cast<float>(_y1)};
    float cx[4], cy[4];
    bool bent = true, pontosan = true;
    for (int i = 0; i < 4; ++i) {
        cx[i] = p[0] * x[i];
        cx[i] = cx[i] + m12;
        cy[i] = p[5] * y[i];
        cy[i] = cy[i] + m13;
        bent = bent && Bent(cx[i]) && Bent(cy[i]);
        pontosan = pontosan && Pontosan(cx[i]) && Pontosan(cy[i]);
    }
    if (Lathatatlan(cx, cy)) {
        ++szamlalo.elhagyott;
        return;
    }
    // A quad that reaches outside the viewport is clipped, and OpenGL
    // clips a whole draw in another way than it draws an unclipped one:
    // such a quad keeps a draw of its own, as it always had.
    if (!bent) {
        RajzUrit();
        Egyedul(_x0, _y0, _x1, _y1, _s0, _t0, _s1, _t1);
        return;
    }
    if (!sor_xy.empty() && sor_szeli == pontosan) RajzUrit();
    sor_szeli = !pontosan;
    const float s[4] = {_s0, _s1, _s1, _s0};
    const float t[4] = {_t0, _t0, _t1, _t1};
    for (int i = 0; i < 4; ++i) {
        sor_xy.push_back(cx[i]);
        sor_xy.push_back(cy[i]);
        sor_st.push_back(s[i]);
        sor_st.push_back(t[i]);
        sor_szin.insert(sor_szin.end(), all.szin, all.szin + 4);
    }
}

void RajzKlipterBe() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void RajzKlipterKi() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void RajzUrit() {
    if (sor_xy.empty()) return;
    // The corners are in clip space already.
    RajzKlipterBe();
    ++szamlalo.rajzolas;
    if (sor_xy.size() == 8) {
        // One quad gains nothing from the array's client state: it is drawn
        // as a lone quad is, at its clip-space corners.
        glColor4f(sor_szin[0], sor_szin[1], sor_szin[2], sor_szin[3]);
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2f(sor_st[2 * i], sor_st[2 * i + 1]);
            glVertex2f(sor_xy[2 * i], sor_xy[2 * i + 1]);
        }
        glEnd();
    } else {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, sor_xy.data());
        glTexCoordPointer(2, GL_FLOAT, 0, sor_st.data());
        glColorPointer(4, GL_FLOAT, 0, sor_szin.data());
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(sor_xy.size() / 2));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    RajzKlipterKi();
    // A colour array leaves the current colour undefined; a lone quad set its own.
    SzinKuld();
    sor_xy.clear();
    sor_st.clear();
    sor_szin.clear();
}

void RajzAllapotFelejt() {
    RajzUrit();
    all.ismert_textura = all.ismert_keveres = all.ismert_szin = false;
    for (signed char& k : all.kepesseg) k = -1;
    kitoltes = -1;
    mv.ismert = false;
    verem.clear();
}

void RajzNezetValtozott() {
    RajzUrit();
    vetites_olvasva = false;
    ++nezet_sorszam;
}

unsigned RajzNezetSorszam() { return nezet_sorszam; }

rajz_szamlalo RajzSzamlalo() { return szamlalo; }

rajz_allapot RajzAllapot() { return all; }

void RajzAllapotVissza(const rajz_allapot& _a) {
    if (_a.ismert_textura) RajzTextura(_a.textura);
    if (_a.ismert_keveres) RajzKeveres(_a.forras, _a.cel);
    const GLenum kepesseg[3] = {GL_BLEND, GL_DEPTH_TEST, GL_TEXTURE_2D};
    for (int i = 0; i < 3; ++i)
        if (_a.kepesseg[i] >= 0) Kepesseg(kepesseg[i], _a.kepesseg[i] > 0);
    if (_a.ismert_szin) {
        if (_a.szin_db == 3)
            RajzSzin(_a.szin[0], _a.szin[1], _a.szin[2]);
        else
            RajzSzin(_a.szin[0], _a.szin[1], _a.szin[2], _a.szin[3]);
    }
}
