/*
 * Turns a level's text source into a checked palya, then into the pixels of its map and a painted
 * thumbnail. PalyaOlvas reads the file and leaves the parsing and the placement rules to
 * PalyaSzoveg. PalyaTerkep, NevFer and PalyaKep index the rows without checking them again, so
 * they must be given only a palya that passed. NevFer and PalyaKep measure and place the label
 * through the same two helpers, so the place that was tested is the place that gets painted.
 */
#include "tools/adatkeszito/palyak.h"

#include "objects/fajta.h"
#include "tools/adatkeszito/rajz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace adat {

namespace {

// The level loader's cell colours (objects/fajta.h), by their letter in the map's text.
const palya_cella* Tipus(char c) {
    for (const palya_cella& t : PALYA_CELLAK)
        if (t.jel == c) return &t;
    // On null PalyaSzoveg refuses the letter, while PalyaTerkep leaves the cell's pixel black.
    return nullptr;
}

// The comparisons are strict, so boxes that only touch do not meet: one ending at x 120 and one
// starting at 120 are apart.
bool Metszi(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// Rows and columns count from 0 here, as in the message about a row's length.
std::string Hely(int sor, int oszlop) {
    char b[64];
    std::snprintf(b, sizeof b, "row %d, column %d", sor, oszlop);
    return b;
}

}  // namespace

// Only the rows are cleared first: the name, tint and storage flags keep what the caller's palya
// held when their line is absent, so pass a fresh one for each level. On false, hiba tells the
// reason and p may be half filled.
bool PalyaSzoveg(const std::string& szoveg, palya& p, std::string& hiba) {
    std::istringstream be(szoveg);
    std::string sor;
    p.sorok.clear();
    while (std::getline(be, sor)) {
        // The file is read in binary, so a line ending in CR LF still carries its CR here and
        // would count as a 33rd cell.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        if (sor.empty() || sor[0] == '#') continue;
        std::istringstream s(sor);
        std::string kulcs;
        s >> kulcs;
        if (kulcs == "nev") {
            // Takes the rest of the line, so a name may contain spaces.
            std::getline(s >> std::ws, p.nev);
        } else if (kulcs == "szin") {
            if (!(s >> p.r >> p.g >> p.b) || p.r < 0 || p.r > 255 || p.g < 0 || p.g > 255 || p.b < 0 || p.b > 255) {
                hiba = "the tint needs three numbers from 0 to 255";
                return false;
            }
        } else if (kulcs == "tarolas") {
            // The words may come in any order, and of two opposing ones the last wins.
            std::string w;
            while (s >> w) {
                if (w == "rle") p.rle = true;
                else if (w == "nyers") p.rle = false;
                else if (w == "fentrol") p.felulrol = true;
                else if (w == "lentrol") p.felulrol = false;
                else {
                    hiba = "unknown storage word: " + w;
                    return false;
                }
            }
        } else {
            // Whatever starts with no known key is a map row, kept with its spaces. A misspelt key
            // therefore shows up as a wrong row count, such as 25 instead of 24.
            p.sorok.push_back(sor);
        }
    }
    // A negative red means that no szin line was seen, since that line accepts only 0 to 255.
    if (p.r < 0) {
        hiba = "no tint (a line: szin R G B)";
        return false;
    }
    if (p.nev.empty()) {
        hiba = "no name (a line: nev NAME); the thumbnail shows it";
        return false;
    }
    if (p.sorok.size() != PALYA_SOR) {
        hiba = "the map has " + std::to_string(p.sorok.size()) + " rows instead of 24";
        return false;
    }
    // PalyaTerkep stores the tint as a pixel in the row under the map, so it must differ from
    // every colour that stands for an object.
    for (const palya_cella& t : PALYA_CELLAK) {
        if (t.r == p.r && t.g == p.g && t.b == p.b) {
            hiba = "the tint is a cell colour and would place an object below the screen";
            return false;
        }
    }
    int db = 0;
    struct doboz {
        float x, y, w, h;
        int sor, oszlop;
    };
    std::vector<doboz> dobozok;
    for (int r = 0; r < PALYA_SOR; ++r) {
        const std::string& s = p.sorok[r];
        if (s.size() != PALYA_OSZLOP) {
            hiba = "row " + std::to_string(r) + " has " + std::to_string(s.size()) + " cells instead of 32";
            return false;
        }
        for (int c = 0; c < PALYA_OSZLOP; ++c) {
            if (s[c] == '.') continue;
            const palya_cella* t = Tipus(s[c]);
            if (!t) {
                hiba = std::string("unknown cell '") + s[c] + "' at " + Hely(r, c);
                return false;
            }
            ++db;
            float x = 32.0f * c, y = 32.0f * r;
            const fajta_leiras& f = FajtaLeiras(t->kod);
            // These kinds have their centre on the cell's top left corner, so in row 0 or column 0
            // half of the box would lie outside.
            if (f.kozepen) {
                if (r == 0 || c == 0) {
                    hiba = "a flyer is placed by its centre and would hang off the screen at " + Hely(r, c);
                    return false;
                }
                x -= f.w / 2;
                y -= f.h / 2;
            }
            // Cells are 32 pixels and the screen is 1024 x 768. Column 6 starts at 192, just
            // enough for 191 to the left; row 11 starts at 352 and reaches 734, while row 12 would
            // reach 766 before the planet's own size is counted.
            if (t->jel == 'K' && (c < 6 || c > 25 || r > 11)) {
                // It circles clockwise from heading right: 191 pixels to either side and 382 down.
                hiba = "a circling planet would leave the screen from " + Hely(r, c);
                return false;
            }
            dobozok.push_back({x, y, f.w, f.h, r, c});
        }
    }
    if (db == 0) {
        hiba = "the level holds no object";
        return false;
    }
    // The crafts start here; an object on top of them would hit at once.
    struct { float x, y, w, h; } rajt[2] = {{0, 360, 120, 100}, {740, 0, 140, 100}};
    // The second start box counts only on two-player levels. For a box placed by its corner in row
    // 12, column 3 (x 96) meets the first craft's 0 to 120, and column 4 (x 128) is clear of it.
    for (const doboz& d : dobozok) {
        for (int j = 0; j < (p.multi ? 2 : 1); ++j) {
            if (Metszi(d.x, d.y, d.w, d.h, rajt[j].x, rajt[j].y, rajt[j].w, rajt[j].h)) {
                hiba = "an object at " + Hely(d.sor, d.oszlop) + " lies where player " + std::to_string(j + 1) + " starts";
                return false;
            }
        }
    }
    return true;
}

// The message leaves out the path, which the caller adds. An empty file passes as empty text and
// is refused for having no tint.
bool PalyaOlvas(const std::string& ut, palya& p, std::string& hiba) {
    std::ifstream f(ut, std::ios::binary);
    if (!f) {
        hiba = "cannot open";
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    return PalyaSzoveg(s.str(), p, hiba);
}

// Gives 32 x 25 RGBA pixels, rows from the top: 24 rows of cells, then one that holds the tint in
// its first pixel and is otherwise black. The cell in row 1, column 2 starts at byte (32 + 2) * 4
// = 136, the tint at 3072.
std::vector<std::uint8_t> PalyaTerkep(const palya& p) {
    std::vector<std::uint8_t> k(PALYA_OSZLOP * (PALYA_SOR + 1) * 4, 0);
    for (std::size_t i = 3; i < k.size(); i += 4) k[i] = 255;
    for (int r = 0; r < PALYA_SOR; ++r) {
        for (int c = 0; c < PALYA_OSZLOP; ++c) {
            const palya_cella* t = Tipus(p.sorok[r][c]);
            if (!t) continue;
            std::uint8_t* q = &k[(r * PALYA_OSZLOP + c) * 4];
            q[0] = t->r;
            q[1] = t->g;
            q[2] = t->b;
        }
    }
    std::uint8_t* q = &k[(PALYA_SOR * PALYA_OSZLOP) * 4];
    q[0] = static_cast<std::uint8_t>(p.r);
    q[1] = static_cast<std::uint8_t>(p.g);
    q[2] = static_cast<std::uint8_t>(p.b);
    return k;
}

namespace {

// The label's text width: its number, its name, and on a two-player level its line.
// On a two-player level "two players" stands beside the number, so that the
// label is no taller than a one-player level's.
float FeliratSzeles(const palya& p, betuk& b) {
    // The gap of 8 and the sizes 20 and 13 must match those PalyaKep writes with, or the text will
    // not fit its plate.
    float szam = b.sans.Szelesseg(std::to_string(p.sorszam), 20);
    if (p.multi) szam += 8 + b.sans.Szelesseg("two players", 13);
    return std::max(szam, b.sans.Szelesseg(p.nev, NEV_MERET));
}

}  // namespace

felirat_doboz FeliratHelye(const palya& p, float w) {
    // The text starts 5 pixels inside the plate, so the extra 9 leave 4 at its right, one of them
    // for the shadow.
    return FeliratHely(p.sorok, p.multi, 9 + w, 46, KEP_W, KEP_H);
}

// Needs the fonts open and a checked level. The name's own width is tested first, then whether the
// whole label finds a free place.
bool NevFer(const palya& p, betuk& b, std::string& hiba) {
    const float w = b.sans.Szelesseg(p.nev, NEV_MERET);
    if (w > NEV_SZELES) {
        hiba = "the name \"" + p.nev + "\" is too long for the thumbnail (" + std::to_string(static_cast<int>(w)) +
               " px, at most " + std::to_string(NEV_SZELES) + ")";
        return false;
    }
    const felirat_doboz d = FeliratHelye(p, FeliratSzeles(p, b));
    for (const felirat_doboz& a : FeliratAkadalyok(p.sorok, p.multi, true))
        if (d.Metszi(a)) {
            hiba = "the thumbnail has no place for the name that covers no planet or flyer";
            return false;
        }
    return true;
}

kep PalyaKep(const palya& p, betuk& b) {
    kep k(KEP_MERET, KEP_MERET);
    // The seed depends only on the number and the set, so a level looks the same on every run, and
    // level 3 of one set differs from level 3 of the other.
    const unsigned mag = static_cast<unsigned>(p.sorszam * 7919 + (p.multi ? 104729 : 0));
    const szin arny = Szin(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f);
    // Space tinted like the level's nebulae.
    Rajzol(
        k,
        [&](float x, float y, szin& c, float& a) {
            a = 0;
            if (y >= KEP_H) return;
            // Both are divided by the width, so that the clouds are not stretched.
            const float u = x / KEP_W, v = y / KEP_W;
            // Noise up to 0.38 gives clear space and 0.88 or more full cloud; 0.63 gives 0.5.
            const float kod = Korlat((Fbm(u * 3, v * 3, mag, 5) - 0.38f) * 2.0f, 0.0f, 1.0f);
            const float kod2 = Korlat((Fbm(u * 6 + 4, v * 6, mag + 1, 4) - 0.5f) * 2.0f, 0.0f, 1.0f);
            c = Szin(0.01f, 0.01f, 0.025f);
            c = Kever(c, Szoroz(arny, 0.55f), kod * 0.8f);
            // Multiplied by kod too, so the pale wisps appear only inside the clouds.
            c = Kever(c, Kever(arny, Szin(1, 1, 1), 0.3f), kod2 * kod * 0.35f);
            a = 1;
        },
        1);
    veletlen v(mag);
    for (int i = 0; i < 160; ++i) {
        // Three draws a star, in this order: another draw or a swap would move the stars of every
        // thumbnail.
        const float x = v.Kozt(0, KEP_W), y = v.Kozt(0, KEP_H), f = v.Egyseg();
        const int xi = static_cast<int>(x), yi = static_cast<int>(y);
        // The cube keeps most stars faint: f 0.5 gives 0.34, f 1 gives full strength.
        k.Fest(xi, yi, Szin(0.85f, 0.9f, 1.0f), 0.25f + 0.75f * f * f);
        if (f > 0.85f) {
            for (int d = -1; d <= 1; d += 2) {
                k.Fest(xi + d, yi, Szin(0.85f, 0.9f, 1.0f), 0.3f);
                k.Fest(xi, yi + d, Szin(0.85f, 0.9f, 1.0f), 0.3f);
            }
        }
    }
    // Rendered once and shared by all levels; Rarak shrinks them to 13 and 22 pixels.
    static const kep meteor = MeteorKep(64, 31);
    static const kep repulo = RepuloKep(128);
    const float L = 0.25f;  // screen pixels to thumbnail pixels
    for (int r = 0; r < PALYA_SOR; ++r) {
        for (int c = 0; c < PALYA_OSZLOP; ++c) {
            const char jel = p.sorok[r][c];
            const float cx = (32 * c + 16) * L, cy = (32 * r + 16) * L;
            if (jel == 'M' || jel == 'V') {
                // A short streak behind the meteor shows where it is heading.
                for (int i = 1; i <= 8; ++i) {
                    const float sx = jel == 'M' ? cx - i : cx, sy = jel == 'V' ? cy - i : cy;
                    for (int d = -1; d <= 1; ++d) {
                        const int px = static_cast<int>(sx) + (jel == 'V' ? d : 0);
                        const int py = static_cast<int>(sy) + (jel == 'M' ? d : 0);
                        k.Fest(px, py, Szin(0.85f, 0.75f, 0.6f), 0.45f * (1 - i / 9.0f) * (d == 0 ? 1.0f : 0.4f));
                    }
                }
                Rarak(k, meteor, cx - 6.5f, cy - 6.5f, 13.0f / 64);
            } else if (jel == 'S' || jel == 'K') {
                const szin sz = jel == 'S' ? Szin(1, 1, 0.25f) : Szin(0.5f, 1, 1);
                if (jel == 'K') {
                    // Its orbit: clockwise from heading right, about 191 pixels across.
                    const float ox = cx, oy = cy + 191 * L, orr = 191 * L;
                    Rajzol(k, [&](float x, float y, szin& cc, float& a) {
                        const float d = std::fabs(Hossz(x - ox, y - oy) - orr);
                        // The cosine is positive 40 times in a turn, which cuts the ring into 40
                        // dashes.
                        const float sz2 = std::atan2(y - oy, x - ox);
                        const float pont = std::cos(sz2 * 40) > 0 ? 1.0f : 0.0f;
                        cc = sz;
                        a = Fedettseg(d - 0.45f) * 0.35f * pont;
                    }, 2, false, Doboz(ox - orr - 2, oy - orr - 2, ox + orr + 2, oy + orr + 2));
                }
                Rajzol(k, [&](float x, float y, szin& cc, float& a) {
                    const float dx = (x - cx) / 7.5f, dy = (y - cy) / 7.5f;
                    const float d = Hossz(dx, dy);
                    cc = sz;
                    // The halo outside the disc has faded to under 0.01 at the box's edge, 14
                    // pixels out, so the cut does not show.
                    a = 0.55f * std::exp(-(d - 0.6f) * (d - 0.6f) * 3.0f) * (d > 0.6f ? 1.0f : 0.0f);
                    if (d < 1.0f) {
                        // Light from the upper left and the front on a sphere whose depth is the
                        // root of 1 - d * d; the middle gets 0.65.
                        const float fel = std::max(0.0f, (-dx * 0.5f - dy * 0.6f + std::sqrt(std::max(0.0f, 1 - d * d)) * 0.65f));
                        cc = Szoroz(sz, 0.15f + 0.95f * fel);
                        // Back from radii to pixels, so that the rim is softened over about a
                        // pixel.
                        a = Fedettseg((d - 1) * 7.5f);
                    }
                }, 3, false, Doboz(cx - 14, cy - 14, cx + 14, cy + 14));
            } else if (jel == 'R') {
                const float x = 32 * c * L, y = 32 * r * L;
                // Drawn a little larger than life so that it reads at this size.
                Rarak(k, repulo, x - 11, y - 7.7f, 22.0f / 128);
            }
        }
    }
    // Where the crafts start, pointing the way they set off.
    auto nyil = [&](float x, float y, float irany, const szin& sz) {
        const std::vector<float> h = {x + 5 * irany, y, x - 3 * irany, y - 3.5f, x - 1.5f * irany, y, x - 3 * irany, y + 3.5f};
        Rajzol(k, [&](float xx, float yy, szin& cc, float& a) {
            cc = sz;
            a = Fedettseg(SokszogTav(xx, yy, h));
        }, 3, false, Doboz(x - 6, y - 6, x + 6, y + 6));
    };
    // Both arrows lie within the start boxes of PalyaSzoveg, (810, 50) being the middle of the
    // second; move them together.
    nyil(30 * L, 410 * L, 1, Szin(0.94f, 0.94f, 0.75f));
    if (p.multi) nyil(810 * L, 50 * L, -1, Szin(0.2f, 0.85f, 0.4f));
    // The level's number in the corner, its name below it, and on a two-player
    // level a line that says so: shadowed text on a faint dark plate, so that they read
    // on any tint and what lies under them still shows.
    const std::string szam = std::to_string(p.sorszam);
    const char* ket = "two players";
    const float w = FeliratSzeles(p, b);
    // In the band that covers the least: never over a planet or a flyer.
    const felirat_doboz d = FeliratHelye(p, w);
    Rajzol(k, [&](float x, float y, szin& cc, float& a) {
        cc = Szin(0.02f, 0.03f, 0.08f);
        a = 0.5f * Fedettseg(LekerekitettTeglalapTav(x, y, d.x0, d.y0, d.x1, d.y1, 5));
    }, 2, false, Doboz(d.x0, d.y0, d.x1, d.y1));
    auto felirat = [&](const std::string& s, float y, int meret, const szin& c) {
        // The shadow goes first, one pixel right and down, so that the text covers it.
        b.sans.Ir(k, s, d.x0 + 6, d.y0 + y - 3, meret, Szin(0, 0, 0), 0.85f);
        b.sans.Ir(k, s, d.x0 + 5, d.y0 + y - 4, meret, c);
    };
    felirat(szam, 25, 20, Szin(1.0f, 0.92f, 0.7f));
    felirat(p.nev, 43, NEV_MERET, Szin(0.88f, 0.92f, 1.0f));
    if (p.multi) {
        // Beside the number, on its baseline.
        const float x = 8 + b.sans.Szelesseg(szam, 20);
        b.sans.Ir(k, ket, d.x0 + 6 + x, d.y0 + 22, 13, Szin(0, 0, 0), 0.85f);
        b.sans.Ir(k, ket, d.x0 + 5 + x, d.y0 + 21, 13, Szin(0.4f, 0.95f, 0.55f));
    }
    return k;
}

}  // namespace adat
