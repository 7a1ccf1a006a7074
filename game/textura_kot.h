// Binds a texture of the registry by its index; an index the registry does not
// hold binds no texture rather than reading past the array.
#pragma once

#include <GL/gl.h>

#include "render/megjelenites.h"

inline void TexturaKot(int _index) {
    if (textura && _index >= 0 && _index < textura_db)
        glBindTexture(GL_TEXTURE_2D, textura[_index].GetID());
    else
        glBindTexture(GL_TEXTURE_2D, 0);
}
