/*
 * Checks picture indexes before the registry is read, falling back to no texture or the full
 * extent, and draws plain outlines.
 */
#include "objects/rajz_seged.h"

#include "files.h"
#include "render/megjelenites.h"

namespace {

// A null registry fails the test too, so both callers work before any textures are loaded.
bool VanTextura(int index) { return textura && index >= 0 && index < textura_db; }

}  // namespace

void TexturaKot(int index) {
    RajzTextura(VanTextura(index) ? TexturaKell(textura, index).GetID() : 0);
}

int KiterjedesTipus(int index) { return VanTextura(index) ? index : -1; }

void Keret(float x, float y, float w, float h, float szurke) {
    RajzKi(GL_BLEND);
    RajzBe(GL_DEPTH_TEST);
    RajzKi(GL_TEXTURE_2D);
    RajzPoligonMod(GL_LINE);
    RajzSzin(szurke, szurke, szurke);
    RajzMatrixMent();
    RajzEltol(x - 1, y - 1);
    teglalap(0, 0, w + 2, h + 2, -1, 0);
    RajzMatrixVissza();
    RajzBe(GL_TEXTURE_2D);
    RajzPoligonMod(GL_FILL);
}
