#include "render/megjelenites.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/hatter_kep.h"
#include "render/textura_index.h"
#include "state/rendszer.h"

TGAImg* textura = nullptr;
int textura_db = 0;
TGAImg* p_textura = nullptr;
int p_textura_db = 0;
TGAImg* pm_textura = nullptr;
int pm_textura_db = 0;

namespace {

constexpr std::size_t NEV_HOSSZ = 100;

// Files numbered from 1; the first number by which nothing is there ends the
// set. Nothing is opened for it: a FIFO or a folder in the set is counted, and
// named when it is read.
int Szamol(const char* minta) {
    char nev[NEV_HOSSZ];
    int n = 1;
    for (;; ++n) {
        std::snprintf(nev, sizeof nev, minta, n);
        bool nincs = false;
        std::uint64_t meret = 0;
        std::FILE* f = SysOlvasMegnyit(nev, nincs, meret);
        if (f) std::fclose(f);
        if (!f && nincs) break;
    }
    return n - 1;
}

// One of the three sets: its file names, how many files a complete set has
// (0: as many as there are; a thumbnail set has one for each level map, named
// by terkep), and which of its elements have been read.
struct keszlet {
    const char* minta;
    TGAImg*& tomb;
    int& db;
    int vart;
    const char* terkep;
    std::vector<bool> olvasva;
};

keszlet keszletek[3] = {{"textura/t%d.tga", textura, textura_db, TEXTURA_SZAM, nullptr, {}},
                        {"palya_kep/p%d.tga", p_textura, p_textura_db, 0, "palya/p%d.tga", {}},
                        {"multi_palya_kep/p%d.tga", pm_textura, pm_textura_db, 0, "multi_palya/p%d.tga", {}}};

// A gap in a set is named at once; a picture that does not decode is named
// when it is first read. Either way what uses it draws without its texture,
// and the line on standard error says why, so that broken data is not a mystery.
void Elokeszit(keszlet& k) {
    k.db = Szamol(k.minta);
    k.tomb = k.db > 0 ? new TGAImg[k.db] : nullptr;
    k.olvasva.assign(static_cast<std::size_t>(k.db), false);
    // A missing thumbnail hides its level and those after it from the selector.
    const int vart = k.terkep ? Szamol(k.terkep) : k.vart;
    if (k.db < vart) {
        char nev[NEV_HOSSZ];
        std::snprintf(nev, sizeof nev, k.minta, k.db + 1);
        std::fprintf(stderr, "zorvanta: %s is missing; it and those numbered after it are not loaded\n",
                     nev);
    }
}

// Reading uploads, and the upload binds: the texture bound before is bound again.
void Olvas(keszlet& k, int i) {
    k.olvasva[static_cast<std::size_t>(i)] = true;
    rajz_allapot elotte = RajzAllapot();
    if (!elotte.ismert_textura) {
        GLint t = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
        elotte.ismert_textura = true;
        elotte.textura = static_cast<GLuint>(t);
    }
    char nev[NEV_HOSSZ];
    std::snprintf(nev, sizeof nev, k.minta, i + 1);
    const int kod = k.tomb[i].Load(nev);
    if (kod == TGAImg::NINCS_FAJL)
        std::fprintf(stderr, "zorvanta: %s cannot be read (not a regular file, or too large); what uses it draws without it\n", nev);
    else if (kod != TGAImg::OK)
        std::fprintf(stderr, "zorvanta: %s cannot be decoded (TGA code %d); what uses it draws without it\n",
                     nev, kod);
    RajzTextura(elotte.textura);
}

// What a round draws, in the order it is likely to need it.
constexpr int KOR_TEXTURAI[] = {
    TX_KOD,         TX_CSILLAG,        TX_METEOR,         TX_BOLYGO_KULSO, TX_BOLYGO,
    TX_REPULO,      TX_FEKETELYUK,     TX_ENERGIA,        TX_NAGY_ENERGIA, TX_KIJELZO_KERET,
    TX_KIJELZO_TOLTES, TX_BETU,        TX_ABLAK,          TX_PAJZS,        TX_ROBBANAS,
    TX_ROBBANAS_METEOR, TX_LASSABB,    TX_ELET,           TX_GYORSABB,     TX_SZELESEBB,
    TX_SZUKEBB};

// Reads the first of a round's pictures not read yet; false when none is left.
bool KorTexturaOlvas() {
    keszlet& k = keszletek[0];
    for (const int i : KOR_TEXTURAI) {
        const std::size_t n = static_cast<std::size_t>(i);
        if (i < k.db && n < k.olvasva.size() && !k.olvasva[n]) {
            Olvas(k, i);
            return true;
        }
    }
    return false;
}

void Felszabadit(keszlet& k) {
    for (int i = 0; i < k.db; ++i) {
        const GLuint id = k.tomb[i].GetID();
        if (id) glDeleteTextures(1, &id);
    }
    delete[] k.tomb;
    k.tomb = nullptr;
    k.db = 0;
    k.olvasva.clear();
}

}  // namespace

void TexturaElokeszit() {
    TexturaFelszabadit();
    for (keszlet& k : keszletek) Elokeszit(k);
}

void TexturaBetolt() {
    TexturaElokeszit();
    for (keszlet& k : keszletek)
        for (int i = 0; i < k.db; ++i) Olvas(k, i);
}

void TexturaKorhoz() {
    while (KorTexturaOlvas()) {
    }
}

void TexturaElore() { KorTexturaOlvas(); }

const TGAImg& TexturaKell(const TGAImg* _keszlet, int _i) {
    for (keszlet& k : keszletek)
        if (k.tomb == _keszlet && k.tomb && _i >= 0 && _i < k.db) {
            // A set made by someone else (a test) is taken as it is.
            const std::size_t i = static_cast<std::size_t>(_i);
            if (i < k.olvasva.size() && !k.olvasva[i]) Olvas(k, _i);
            return k.tomb[_i];
        }
    static const TGAImg ures;
    return ures;
}

void TexturaFelszabadit() {
    HatterKepFelszabadit();
    for (keszlet& k : keszletek) Felszabadit(k);
}

void teglalap(double x, double y, double w, double h, int tipus, int tex_tipus) {
    float s = 1.0f, t = 1.0f;
    if (tipus != -1) {
        const TGAImg* kep = nullptr;
        if (tex_tipus == 0 && tipus >= 0 && tipus < textura_db) kep = &TexturaKell(textura, tipus);
        if (tex_tipus == 1 && tipus >= 0 && tipus < p_textura_db) kep = &TexturaKell(p_textura, tipus);
        // No image, or one that failed to load: the whole texture.
        if (kep && kep->GetImg() && kep->GetWidth() > 0 && kep->GetHeight() > 0) {
            s = static_cast<float>(kep->MaszkW()) / static_cast<float>(kep->GetWidth());
            t = static_cast<float>(kep->MaszkH()) / static_cast<float>(kep->GetHeight());
        }
    }
    RajzNegyszog(x, y, x + w, y + h, 0.0f, 0.0f, s, t);
}

void szoveg_kiir(const char* nev, double x, double y, double suruseg_in, double width_in, double height_in) {
    RajzBe(GL_BLEND);
    RajzKi(GL_DEPTH_TEST);
    RajzKeveres(GL_SRC_ALPHA, GL_ONE);
    if (!nev) return;
    const std::size_t hossz = std::strlen(nev);
    for (std::size_t i = 0; i + 1 < hossz; ++i) {
        const unsigned c = static_cast<unsigned char>(nev[i]);
        const float oszlop = static_cast<float>(c % 16);
        const float sor = static_cast<float>(c / 16);
        const double bal = x + static_cast<double>(i) * suruseg_in;
        RajzNegyszog(bal, y, bal + width_in, y + height_in, oszlop / 16.0f, 1.0f - sor / 16.0f,
                     (oszlop + 1.0f) / 16.0f, 1.0f - (sor + 1.0f) / 16.0f);
    }
}

void ertek_kiir(const char* nev_be, double szam, double x, double y) {
    // Truncation toward zero; values beyond int (and NaN) are held at the edge
    // rather than converted with undefined results.
    int egesz = 0;
    if (szam >= static_cast<double>(INT_MAX))
        egesz = INT_MAX;
    else if (szam <= static_cast<double>(INT_MIN))
        egesz = INT_MIN;
    else if (szam == szam)
        egesz = static_cast<int>(szam);
    char szam_szoveg[16];
    std::snprintf(szam_szoveg, sizeof szam_szoveg, "%d ", egesz);
    // A label too long for the buffer is shortened, so the number and the
    // trailing undrawn space always fit.
    char szoveg[NEV_HOSSZ];
    const int cimke = static_cast<int>(sizeof szoveg - 1 - std::strlen(szam_szoveg));
    std::snprintf(szoveg, sizeof szoveg, "%.*s%s", cimke, nev_be ? nev_be : "", szam_szoveg);
    szoveg_kiir(szoveg, x, y, 14, 20, 20);
}
