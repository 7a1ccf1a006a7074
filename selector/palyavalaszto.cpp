/*
 * Runs the level grid in two passes: Iranyit turns keys and mouse into a cursor position, a
 * highlight, a scroll or a new game, and Rajzol paints the result. Thumbnails keep fixed grid
 * coordinates; akt_sor, the top row on show, is the one scroll state, and both the hit test and
 * the drawing shift by akt_sor * sor_magassag, so the two must stay in step. Keys work by moving
 * the cursor onto a thumbnail, after which the mouse path does the rest. List walks run to their
 * end, as each list keeps its own cursor.
 */
#include "selector/palyavalaszto.h"

#include <cstdio>
#include <cstring>

#include "core/allapot_folyam.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"
#include "state/muvelet.h"

namespace {

// The edges themselves do not count as inside. No scroll is applied, so this suits the arrow
// buttons, which stay put, and not the thumbnails.
bool Belul(const objektum* o, double cx, double cy) {
    return o->X() < cx && cx < o->X() + o->W() && o->Y() < cy && cy < o->Y() + o->H();
}

float Kozepe(const objektum* o) { return o->X() + o->W() / 2; }

// An arrow that scrolls swishes; one at the end of the grid only knocks.
void GorgetesHang(int elotte, int utana, const objektum* nyil) {
    Hang(elotte != utana ? hatas::valaszto_gorgetes : hatas::menu_vissza, Kozepe(nyil));
}

// A thumbnail of a set, or none when the set has no such element.
GLuint KepNev(const TGAImg* kepek, int db, int i) {
    // Texture name 0 stands for no picture, so a short or absent set still draws a frame.
    return (kepek && i >= 0 && i < db) ? TexturaKell(kepek, i).GetID() : 0;
}

}  // namespace

palya_kep::palya_kep(const float* _t) : terep(_t), kivalasztott(false) {}

// x and y are unscrolled grid coordinates; the caller has already moved the matrix by the scroll.
// The blend factors are the reverse of the usual ones: the picture is weighted by 1 - alpha, so
// alpha 0 covers and alpha 1 lets the background through. The frame's last argument tells the
// marked thumbnail from the others.
void palya_kep::Rajzol() {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(1, 1, 1);
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, tipus, 1);
    RajzMatrixVissza();
    Keret(x, y, w, h, kivalasztott ? 1.0f : 0.184f);
}

// Unlike palya_kep it binds its own texture, numbered one below tipus: 33 from the constructor
// binds 32. The extent must be asked for the same number.
void x_kep::Rajzol() {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(1, 1, 1);
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    TexturaKot(tipus - 1);
    RajzMatrixMent();
    RajzEltol(x, y);
    teglalap(0, 0, w, h, KiterjedesTipus(tipus - 1), 0);
    RajzMatrixVissza();
    Keret(x, y, w, h, 0.184f);
}

palya_valaszto::palya_valaszto(alkalmazas* alk)
    : alk_p(alk), kis_hatter(nullptr), akt_sor(0) {
    const float csik_t[6] = {10, 100, 887, 3, 27, 0};
    const float cim_t[6] = {40, 50, 230, 24, 28, 0};
    const float x_t[6] = {0, 0, 250, 187.5f, 33, 0};
    const float pipa_t[6] = {0, 0, 30, 30, 34, 0};
    const float fel_t[6] = {900, 175, 22, 22, 30, 0};
    const float le_t[6] = {900, 650, 22, 22, 31, 0};
    const float sav_t[6] = {900, 197, 22, 453, 32, 0};
    csik = std::make_unique<terep>(csik_t);
    cim = std::make_unique<terep>(cim_t);
    x = std::make_unique<x_kep>(x_t);
    pipa = std::make_unique<terep>(pipa_t);
    fel_nyil = std::make_unique<terep>(fel_t);
    le_nyil = std::make_unique<terep>(le_t);
    sav = std::make_unique<terep>(sav_t);

    for (int multi = 0; multi < 2; ++multi) {
        const int db = multi ? pm_textura_db : p_textura_db;
        for (int k = 0; k < db; ++k) {
            // Columns are 295 apart and rows 232.5, which leaves gaps of 45 both ways. k / 3 is a
            // whole-number division: k = 4 is column 1, row 1, at x = 325, y = 442.5.
            const float t[6] = {static_cast<float>(30 + 295 * (k % 3)),
                                static_cast<float>(210 + sor_magassag * (k / 3)), 250, 187.5f,
                                static_cast<float>(k), 0};
            (multi ? mpalya_kep_lista : palya_kep_lista).Beszur(new palya_kep(t));
        }
    }
}

palya_valaszto::~palya_valaszto() = default;

// The order of the calls is the order of the values in the stream, so changing it changes the
// format.
void palya_valaszto::Allapot(allapot_folyam& f) {
    f(akt_sor);
    for (terep* t : {csik.get(), cim.get(), static_cast<terep*>(x.get()), pipa.get(), fel_nyil.get(),
                     le_nyil.get(), sav.get()})
        t->Allapot(f);
    // The thumbnails are the data's: their number is checked, not made.
    for (lista<palya_kep>* l : {&palya_kep_lista, &mpalya_kep_lista}) {
        // n is a copy that f may change, while van keeps the true count to compare with. The walk
        // goes by the list's own nodes, so a wrong n cannot lead it past the end.
        int n = l->Darab();
        const int van = n;
        f.Darab(n, van);
        if (n != van) f.Hibas();
        while (lista_elem<palya_kep>* e = l->KovElem()) {
            e->Adat()->Allapot(f);
            bool k = e->Adat()->Kivalasztott();
            f(k);
            e->Adat()->Kivalasztott(k);
        }
    }
}

// Chooses by the same test as AktDb, so the list and the count belong together.
lista<palya_kep>& palya_valaszto::AktLista() {
    return alk_p->Multiplayer() ? mpalya_kep_lista : palya_kep_lista;
}

int palya_valaszto::AktDb() const { return alk_p->Multiplayer() ? pm_textura_db : p_textura_db; }

// With akt_sor = 1 these are rows 1 and 2, thumbnails 3 to 8.
bool palya_valaszto::Lathato(const palya_kep* k) const {
    const int sor = k->Tipus() / 3;
    return sor == akt_sor || sor == akt_sor + 1;
}

bool palya_valaszto::TPalya(int palya) const {
    const int* tp = alk_p->TeljesitettPalya();
    if (!tp) return false;
    for (int i = 0; i < alk_p->TpDb(); ++i)
        if (tp[i] == palya) return true;
    return false;
}

palya_kep* palya_valaszto::PalyaKep(bool multi, int k) {
    lista<palya_kep>& l = multi ? mpalya_kep_lista : palya_kep_lista;
    palya_kep* talalt = nullptr;
    // A whole walk, so the cursor ends on the first node again.
    while (lista_elem<palya_kep>* e = l.KovElem())
        if (e->Adat()->Tipus() == k) talalt = e->Adat();
    return talalt;
}

// The row test is needed as well as the box: with akt_sor = 1, row 0 would lie from -22.5 to 165
// on the screen and could still be hit though it is not drawn.
bool palya_valaszto::Talal(const palya_kep* k, double cx, double cy) const {
    const double teteje = k->Y() - akt_sor * sor_magassag;
    return Lathato(k) && k->X() < cx && cx < k->X() + k->W() && teteje < cy && cy < teteje + k->H();
}

// At the top akt_sor ends as it began, which GorgetesHang turns into the knock.
void palya_valaszto::SorFel() {
    const int elotte = akt_sor;
    --akt_sor;
    if (akt_sor < 0) akt_sor = 0;
    GorgetesHang(elotte, akt_sor, fel_nyil.get());
}

void palya_valaszto::SorLe() {
    const int elotte = akt_sor;
    ++akt_sor;
    // With 7 thumbnails utolso is 1, which shows rows 1 and 2. With 2 it is -1, so the clamp to 0
    // has to come after this one.
    const int utolso = AktDb() / 3 - 1;
    if (akt_sor > utolso) akt_sor = utolso;
    if (akt_sor < 0) akt_sor = 0;
    GorgetesHang(elotte, akt_sor, le_nyil.get());
}

bool palya_valaszto::Billentyuk() {
    const bool bal = UjLenyomas(muvelet::j1_bal), jobb = UjLenyomas(muvelet::j1_jobb);
    const bool fel = UjLenyomas(muvelet::fel), le = UjLenyomas(muvelet::le), valaszt = UjLenyomas(muvelet::belep);
    const int db = AktDb();
    // Without a new key press the cursor is left where the mouse put it.
    if ((!bal && !jobb && !fel && !le && !valaszt) || db <= 0) return false;
    terep* kurzor = alk_p->Kurzor();
    int k = -1;
    lista<palya_kep>& l = AktLista();
    while (lista_elem<palya_kep>* e = l.KovElem())
        if (Talal(e->Adat(), kurzor->X(), kurzor->Y())) k = e->Adat()->Tipus();

    // Enter alone passes all the branches and keeps k. Left and right run on across row ends, so
    // left from 3 gives 2. Down with 7 thumbnails: from 4, 7 is out of range, but the last row 2
    // is below row 1, so it picks 6; from 6 it stays.
    int cel = k;
    if (k < 0) {
        // Nothing under the cursor: any of the keys first picks the top-left
        // thumbnail on show, without starting it.
        cel = akt_sor * 3;
    } else if (bal) {
        cel = k > 0 ? k - 1 : k;
    } else if (jobb) {
        cel = k + 1 < db ? k + 1 : k;
    } else if (fel) {
        cel = k >= 3 ? k - 3 : k;
    } else if (le) {
        // Into the last row, which may be shorter, at its last thumbnail.
        cel = k + 3 < db ? k + 3 : (db - 1) / 3 > k / 3 ? db - 1 : k;
    }
    if (cel >= db) return false;  // the rows on show are empty
    // Scrolls just until the target's row is on show: from akt_sor = 0, thumbnail 6 in row 2 takes
    // one SorLe. The bound i < db ends the loops even if a clamp stops the scrolling.
    for (int i = 0; i < db && cel / 3 < akt_sor; ++i) SorFel();
    for (int i = 0; i < db && cel / 3 > akt_sor + 1; ++i) SorLe();

    palya_kep* kep = PalyaKep(alk_p->Multiplayer(), cel);
    if (!kep) return false;
    // Comes after the scrolling, as it uses the final akt_sor. Thumbnail 6 at akt_sor = 1 gives x
    // = 155 and y = 675 - 232.5 + 93.75 = 536.25, a point Talal accepts.
    kurzor->XBeallit(static_cast<float>(kep->X() + kep->W() / 2));
    kurzor->YBeallit(static_cast<float>(kep->Y() - akt_sor * sor_magassag + kep->H() / 2));
    return valaszt && k >= 0;
}

void palya_valaszto::Iranyit() {
    // Must run before the cursor is read, as it may move it onto another thumbnail.
    const bool valaszt = Billentyuk();
    const terep* kurzor = alk_p->Kurzor();
    const double cx = kurzor->X();
    const double cy = kurzor->Y();
    const bool klikk = bal_eger && !bal_eger_be;

    // The right button goes back as Escape does.
    if (UjLenyomas(muvelet::vissza) || (jobb_eger && !jobb_eger_be)) {
        alk_p->PalyaValaszto(false);
        alk_p->MenuBe(true);
        Hang(hatas::menu_vissza, HANG_KOZEP);
    }

    lista<palya_kep>& l = AktLista();
    while (lista_elem<palya_kep>* e = l.KovElem()) {
        palya_kep* k = e->Adat();
        const bool talalat = Talal(k, cx, cy);
        // The flag still holds the previous step's hit, so the sound plays on entering a thumbnail
        // and not while resting on it.
        if (talalat && !k->Kivalasztott()) Hang(hatas::menu_kijeloles, Kozepe(k));
        k->Kivalasztott(talalat);
        if (talalat && (klikk || valaszt)) {
            Hang(hatas::menu_klikk, Kozepe(k));
            alk_p->PalyaValaszto(false);
            alk_p->JatekVege();
            // Levels count from 1 and thumbnails from 0.
            alk_p->UjJatek(k->Tipus() + 1);
        }
    }

    // The arrows start at x = 900 and the thumbnails end at 870, so one click cannot hit both.
    if (Belul(fel_nyil.get(), cx, cy) && klikk) SorFel();
    if (Belul(le_nyil.get(), cx, cy) && klikk) SorLe();

    BemenetMasol(true);
}

void palya_valaszto::LegjobbRajzol(const palya_kep* _k) const {
    const int legjobb = alk_p->Legjobb(_k->Tipus() + 1);
    if (legjobb < 0) return;
    char s[40];
    std::snprintf(s, sizeof s, "Best %d ", legjobb);
    // In the thumbnail's bottom-left corner, on a dark plate that keeps it
    // readable on any picture.
    const double bx = _k->X() + 8, by = _k->Y() + _k->H() - 27;
    // Letters are 12 apart and 19 wide, and the closing space is left out: "Best 40 " has 8
    // characters, so the last visible one starts at 72 and the width is 91.
    const double szeles = static_cast<double>(std::strlen(s) - 2) * 12 + 19;
    RajzKi(GL_TEXTURE_2D);
    RajzBe(GL_BLEND);
    // Usual blending, unlike the thumbnails'; palya_kep::Rajzol sets its own factors again for the
    // next one.
    RajzKeveres(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    RajzSzin(0, 0, 0, 0.6f);
    RajzNegyszog(bx - 4, by - 2, bx + szeles + 4, by + 21, 0, 0, 0, 0);
    RajzBe(GL_TEXTURE_2D);
    TexturaKot(TX_BETU);
    RajzSzin(1, 0.85f, 0.3f);
    szoveg_kiir(s, bx, by, 12, 19, 19);
    RajzSzin(1, 1, 1);
}

void palya_valaszto::Rajzol() {
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RajzTorloSzin(0, 0, 0, 1);
    RajzEgyseg();

    csik->Rajzol();
    cim->Rajzol();
    fel_nyil->Rajzol();
    le_nyil->Rajzol();
    sav->Rajzol();

    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzSzin(1, 1, 1);
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    // From here to the next RajzEgyseg everything is given in grid coordinates, the tick and the
    // score plate included.
    RajzEltol(0, static_cast<float>(-sor_magassag * akt_sor));

    const bool multi = alk_p->Multiplayer();
    lista<palya_kep>& l = AktLista();
    while (lista_elem<palya_kep>* e = l.KovElem()) {
        palya_kep* k = e->Adat();
        // Skipping before KepNev also spares the texture request for rows out of view.
        if (!Lathato(k)) continue;
        RajzTextura(multi ? KepNev(pm_textura, pm_textura_db, k->Tipus())
                                           : KepNev(p_textura, p_textura_db, k->Tipus()));
        k->Rajzol();
        if (!multi && TPalya(k->Tipus() + 1)) {
            // One tick object serves all completed levels, moved each time so that its centre sits
            // on the thumbnail's bottom-right corner.
            pipa->XBeallit(k->X() + k->W() - pipa->W() / 2);
            pipa->YBeallit(k->Y() + k->H() - pipa->H() / 2);
            pipa->Rajzol();
        }
        if (!multi) LegjobbRajzol(k);
    }

    // Drops the scroll, as the cursor is placed in screen coordinates.
    RajzEgyseg();
    alk_p->Kurzor()->Rajzol();
}
