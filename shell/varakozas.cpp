#include "shell/varakozas.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "render/megjelenites.h"
#include "render/rajzolo.h"

void VarakozasRajzol(int masodperc) {
    // The game's next frame starts from what it sets itself.
    RajzAllapotFelejt();
    glClearColor(0, 0, 0, 1);
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (textura && TX_BETU < textura_db) {
        char s[64];
        std::snprintf(s, sizeof s, "Waiting for the host... %d s ", masodperc);
        // As the message windows write: 12 pixels a character, cells of 23.
        const double lepes = 12, cella = 23;
        const double szeles = static_cast<double>(std::strlen(s) - 2) * lepes + cella;
        RajzEgyseg();
        RajzTextura(TexturaKell(textura, TX_BETU).GetID());
        RajzSzin(1, 1, 1);
        szoveg_kiir(s, 512 - szeles / 2, 384 - cella / 2, lepes, cella, cella);
    }
    RajzUrit();
}
