// OpenGL without a driver, for the logic tests: every entry point the game's
// code calls does nothing (textures get names, queries read zeros), so the
// game runs its frames with no context, no display and no libGL.
#include <GL/gl.h>

#include <cstring>

namespace {
// The last texture name handed out. Counting starts at 1 because GL reserves 0 for the default
// texture, and it is not reset between tests of one process.
GLuint kov_nev = 0;
}  // namespace

extern "C" {

// C linkage and the signatures of gl.h let the linker bind the game's calls to these bodies. When
// the game starts using another GL function, it needs a body here too.
void glBegin(GLenum) {}
void glEnd() {}
void glVertex2d(GLdouble, GLdouble) {}
void glVertex2f(GLfloat, GLfloat) {}
void glTexCoord2f(GLfloat, GLfloat) {}
void glColor3f(GLfloat, GLfloat, GLfloat) {}
void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glColor4ub(GLubyte, GLubyte, GLubyte, GLubyte) {}
void glEnable(GLenum) {}
void glDisable(GLenum) {}
void glBlendFunc(GLenum, GLenum) {}
void glPushMatrix() {}
void glPopMatrix() {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glLoadIdentity() {}
void glMatrixMode(GLenum) {}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
void glClear(GLbitfield) {}
void glClearColor(GLclampf, GLclampf, GLclampf, GLclampf) {}
void glPolygonMode(GLenum, GLenum) {}
void glDepthFunc(GLenum) {}
void glShadeModel(GLenum) {}
void glHint(GLenum, GLenum) {}
void glFinish() {}
void glFlush() {}
void glReadBuffer(GLenum) {}
void glPixelStorei(GLenum, GLint) {}
// The buffer is left untouched, so the caller finds in it whatever it held before.
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*) {}
// The first call with n = 3 gives 1, 2, 3 and the next call goes on from 4; n = 0 writes nothing.
void glGenTextures(GLsizei n, GLuint* nevek) {
    for (GLsizei i = 0; i < n; ++i) nevek[i] = ++kov_nev;
}
// Names are not taken back, so a later glGenTextures does not hand out a deleted one again.
void glDeleteTextures(GLsizei, const GLuint*) {}
void glBindTexture(GLenum, GLuint) {}
void glTexParameterf(GLenum, GLenum, GLfloat) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*) {}
// Writes one value only, which suits single-number queries; after asking for GL_VIEWPORT the other
// three elements keep their old contents.
void glGetIntegerv(GLenum, GLint* ertek) { *ertek = 0; }
void glGetFloatv(GLenum, GLfloat* ertek) { *ertek = 0; }
// A loop that drains errors until GL_NO_ERROR ends at its first call.
GLenum glGetError() { return GL_NO_ERROR; }
GLboolean glIsEnabled(GLenum) { return GL_FALSE; }
// After three names were given, 1 to 3 are textures, 0 and 4 are not.
GLboolean glIsTexture(GLuint nev) { return nev != 0 && nev <= kov_nev ? GL_TRUE : GL_FALSE; }
void glTexEnvi(GLenum, GLenum, GLint) {}
void glCopyTexSubImage2D(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) {}
void glEnableClientState(GLenum) {}
void glDisableClientState(GLenum) {}
void glVertexPointer(GLint, GLenum, GLsizei, const GLvoid*) {}
void glTexCoordPointer(GLint, GLenum, GLsizei, const GLvoid*) {}
void glColorPointer(GLint, GLenum, GLsizei, const GLvoid*) {}
void glDrawArrays(GLenum, GLint, GLsizei) {}

}  // extern "C"
