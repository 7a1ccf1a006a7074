// Where a thumbnail's label (the level's number and name on their plate) goes:
// in the band of the picture that covers the least, never over a planet, a
// flyer or a craft's start. Pure geometry, in thumbnail pixels (a quarter of
// the screen's), so that the tests can check it on every level source.
#pragma once

#include <string>
#include <vector>

#include "objects/fajta.h"

namespace adat {

struct felirat_doboz {
    float x0, y0, x1, y1;
    bool Metszi(const felirat_doboz& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What a label may not cover (kemeny: planets, flyers) or had better not (a
// meteor and its streak, the crafts' start arrows), as the thumbnail draws them.
inline std::vector<felirat_doboz> FeliratAkadalyok(const std::vector<std::string>& sorok, bool multi,
                                                   bool kemeny) {
    const float L = 0.25f;
    std::vector<felirat_doboz> ki;
    for (std::size_t r = 0; r < sorok.size(); ++r)
        for (std::size_t c = 0; c < sorok[r].size(); ++c) {
            // The cell's kind, by its letter in the loader's table.
            const palya_cella* t = nullptr;
            for (const palya_cella& e : PALYA_CELLAK)
                if (e.jel == sorok[r][c]) t = &e;
            if (!t) continue;
            const mozgas_mod m = FajtaLeiras(t->kod).mozgas;
            const float cx = (32.0f * static_cast<float>(c) + 16) * L, cy = (32.0f * static_cast<float>(r) + 16) * L;
            // A planet's body with the bright part of its glow; a flyer's picture.
            if (kemeny && (m == mozgas_mod::leng || m == mozgas_mod::kering))
                ki.push_back({cx - 10, cy - 10, cx + 10, cy + 10});
            if (kemeny && m == mozgas_mod::repul) {
                const float x = 32.0f * static_cast<float>(c) * L, y = 32.0f * static_cast<float>(r) * L;
                ki.push_back({x - 11, y - 8, x + 11, y + 8});
            }
            // A meteor and its streak behind it, by its heading.
            if (!kemeny && t->kod == fajta::meteor && t->irany == 0) ki.push_back({cx - 15, cy - 7, cx + 7, cy + 7});
            if (!kemeny && t->kod == fajta::meteor && t->irany == 90) ki.push_back({cx - 7, cy - 15, cx + 7, cy + 7});
        }
    if (!kemeny) {
        ki.push_back({30 * L - 6, 410 * L - 6, 30 * L + 6, 410 * L + 6});
        if (multi) ki.push_back({810 * L - 6, 50 * L - 6, 810 * L + 6, 50 * L + 6});
    }
    return ki;
}

// A plate w x h inside the w_kep x h_kep picture, 4 pixels from its edges:
// the place that covers no planet, flyer or start and the fewest meteors, the
// one nearest the top-left corner among equals (the corner itself when nothing
// is in the way there).
inline felirat_doboz FeliratHely(const std::vector<std::string>& sorok, bool multi, float w, float h, float w_kep,
                                 float h_kep) {
    const std::vector<felirat_doboz> kemeny = FeliratAkadalyok(sorok, multi, true);
    const std::vector<felirat_doboz> puha = FeliratAkadalyok(sorok, multi, false);
    felirat_doboz legjobb = {4, 4, 4 + w, 4 + h};
    long legjobb_pont = -1;
    float legjobb_tav = 0;
    for (float y0 = 4; y0 + h <= h_kep - 4; y0 += 1)
        for (float x0 = 4; x0 + w <= w_kep - 4; x0 += 1) {
            const felirat_doboz d = {x0, y0, x0 + w, y0 + h};
            long kemeny_db = 0, puha_db = 0;
            for (const felirat_doboz& a : kemeny) kemeny_db += d.Metszi(a);
            for (const felirat_doboz& a : puha) puha_db += d.Metszi(a);
            const long pont = kemeny_db * 1000 + puha_db;
            const float tav = x0 + y0;
            if (legjobb_pont < 0 || pont < legjobb_pont || (pont == legjobb_pont && tav < legjobb_tav)) {
                legjobb = d;
                legjobb_pont = pont;
                legjobb_tav = tav;
            }
        }
    return legjobb;
}

}  // namespace adat
