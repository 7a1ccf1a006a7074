#include "objects/rajz_seged.h"

#include "files.h"
#include "render/megjelenites.h"

namespace {

bool VanTextura(int index) { return textura && index >= 0 && index < textura_db; }

}  // namespace

void TexturaKot(int index) {
    glBindTexture(GL_TEXTURE_2D, VanTextura(index) ? textura[index].GetID() : 0);
}

int KiterjedesTipus(int index) { return VanTextura(index) ? index : -1; }

void Keret(float x, float y, float w, float h, float szurke) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(szurke, szurke, szurke);
    glPushMatrix();
    glTranslatef(x - 1, y - 1, 0);
    teglalap(0, 0, w + 2, h + 2, -1, 0);
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}
