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
