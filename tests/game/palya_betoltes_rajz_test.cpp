// A level's nebulae drawn: their colour is the map's tint pixel's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "tamogatas/gl_kornyezet.h"
#include "game/palya_betoltes_teszt.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// The nebulae take the tint pixel's share with a random spread of under one;
// without a tint pixel the tint is a neutral grey.
struct tinta_eset {
    const char* nev;
    teszt::tga_kep kep;
    int r, g, b;
};

TEST_F(PalyaBetoltes, AKodokSzineATintaPixelbolJon) {
    GL_KORNYEZET_KELL();
    teszt::TexturakBetolt(teszt::Egyszinu(16, 16, 255, 255, 255, 255));
    teszt::tga_kep sajat = teszt::UresPalya();
    teszt::Kepont(sajat, 0, 24, 200, 100, 50);
    teszt::tga_kep piros = teszt::UresPalya();
    teszt::Kepont(piros, 0, 24, 255, 0, 0);
    const tinta_eset esetek[] = {{"tint 200,100,50", sajat, 200, 100, 50},
                                 {"tint 255,0,0", piros, 255, 0, 0},
                                 {"10 rows", teszt::UresPalya(32, 10), 127, 127, 127}};
    int n = 1;
    for (const auto& e : esetek) {
        ASSERT_TRUE(teszt::PalyaIr(n, e.kep));
        alkalmazas a;
        a.ListaBetolt(n);
        const auto h = Elemek(a.Hatter_lista());
        VeletlenVet(static_cast<unsigned>(ORA));
        for (int i = 820; i < 830; ++i) {
            (void)Veletlen();
            (void)Veletlen();
            (void)Veletlen();
            int vart[3];
            const int tinta[3] = {e.r, e.g, e.b};
            for (int c = 0; c < 3; ++c) {
                const float v = static_cast<float>(Veletlen() % 1000) / 1000 + tinta[c] / 255.0f - 0.5f;
                vart[c] = static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            }
            (void)Veletlen();  // the nebula's constructor draws one
            // One nebula alone on black, sampled inside its visible part.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            h[i]->Rajzol();
            const float x0 = std::max(0.0f, h[i]->X()), x1 = std::min(1024.0f, h[i]->X() + h[i]->W());
            const float y0 = std::max(0.0f, h[i]->Y()), y1 = std::min(768.0f, h[i]->Y() + h[i]->H());
            if (x1 - x0 < 4 || y1 - y0 < 4) continue;
            const auto p = teszt::Pixel(static_cast<int>((x0 + x1) / 2), static_cast<int>((y0 + y1) / 2));
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], vart[c], 2) << e.nev << " nebula " << i << " channel " << c;
        }
        ++n;
    }
    TexturaFelszabadit();
}

}  // namespace
