/*
 * Gives the kinds of world object their own drawing, turning, firing and saved state on top of
 * terep, whose Mozgat calls back into the Fordul and UjLoves defined here. Each drawing method
 * sets the blend state for its own textures, since it cannot count on what was drawn before.
 * Flyers put their shots into the list of the application they were given, so AlkalmazasBeallit
 * must come before a flyer can fire. Constructors, turns and bursts draw random numbers, so the
 * order in which objects are made and moved shapes a reproducible run.
 */
#include "objects/vilag.h"

#include <cmath>

#include "core/allapot_folyam.h"
#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/fajta.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

namespace {

// The drawing state every world object starts from; nothing restores it.
void RajzAllapot(GLenum forras, GLenum cel) {
    RajzKi(GL_DEPTH_TEST);
    RajzBe(GL_BLEND);
    RajzKeveres(forras, cel);
}

// Reference frames from one shot of a burst to the next.
constexpr double LOVES_KOZ = 21;

// The shift comes before the turn, so (tx, ty) is the pivot and bx, by place the box relative to
// it.
void Teglalap(float tx, float ty, float szog, double bx, double by, double bw, double bh,
              int index) {
    RajzMatrixMent();
    RajzEltol(tx, ty);
    if (szog != 0) RajzForgat(szog);
    teglalap(bx, by, bw, bh, index, 0);
    RajzMatrixVissza();
}

}  // namespace

// ---- bolygo --------------------------------------------------------------------

bolygo::bolygo(const float* _t)
    : terep(_t), r(1), g(1), b(1), fordulas_irany(_t[6] != 0), sebzes(true) {
    SzinBeallit();
    const float k[8] = {x, y, w, 5, 0.9f, 0.2f, 0.2f, 100};
    kijelzo_p = std::make_unique<kiskijelzo>(k);
}

bolygo::~bolygo() = default;

void bolygo::SzinBeallit() {
    if (tipus == Kod(fajta::bolygo_lengo)) {
        r = 1; g = 1; b = 0;
    } else if (tipus == Kod(fajta::bolygo_kori)) {
        r = 0.5f; g = 1; b = 1;
    }
}

void bolygo::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(r);
    f(g);
    f(b);
    f(fordulas_irany);
    f(sebzes);
    kijelzo_p->Allapot(f);
}

bool bolygo::Sebzes() { return sebzes; }
void bolygo::SebzesBeallit(float _sebzes) { sebzes = _sebzes != 0; }
kijelzo* bolygo::Kijelzo_p() { return kijelzo_p.get(); }
void bolygo::Adatok() {}

void bolygo::Fordul(float _szog) {
    // Sways between -90 and 90, turning round at either end.
    if (irany >= 90) {
        // A heading of 90.2 while adding is set to 90 and the direction flipped; the step below
        // then already leads away from the limit, so the next call does not flip it back.
        fordulas_irany = !fordulas_irany;
        irany = 90;
    }
    if (irany <= -90) {
        fordulas_irany = !fordulas_irany;
        irany = -90;
    }
    const double d = _szog * IdoSzorzo();
    irany = static_cast<float>(fordulas_irany ? irany + d : irany - d);
}

void bolygo::Rajzol() {
    // The bar is 5 high and starts 7 above the planet's top, which leaves a gap of 2. It is placed
    // anew at each drawing, so it follows the planet.
    kijelzo_p->XBeallit(x + w * 0.04f);
    kijelzo_p->YBeallit(y - 7);
    // The bar leaves blending off and the depth test on, so it must be drawn before the state for
    // the two layers is set.
    kijelzo_p->Rajzol();

    // Outer layer: the whole texture, 1.23 times the planet, from its top-left corner.
    RajzAllapot(GL_SRC_ALPHA, GL_ONE);
    TexturaKot(TX_BOLYGO_KULSO);
    RajzSzin(r, g, b);
    Teglalap(x, y, 0, 0, 0, w + w * 0.23f, h + h * 0.23f, -1);

    RajzSzin(r, g, b);
    TexturaKot(TX_BOLYGO);
    RajzKeveres(GL_SRC_ALPHA, GL_ONE);
    Teglalap(x, y, 0, 0, 0, w, h, KiterjedesTipus(TX_BOLYGO));
}

// ---- repulo --------------------------------------------------------------------

repulo::repulo(const float* _t)
    : terep(_t),
      f_sebesseg(0),
      alk_p(nullptr),
      loves_szamlalo(0),
      loves_db(0),
      loves_szunet(0) {
    // The order of the random numbers is part of a reproducible run.
    sebesseg = 3.0f;
    loves_szamlalo = 0;
    loves_db = Veletlen() % 6 + 3;
    loves_szunet = Veletlen() % 6 + 1;
    UjFordulas();
    r_idozito = std::make_unique<idozito>();
    l_idozito = std::make_unique<idozito>();
}

repulo::~repulo() = default;

void repulo::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(f_sebesseg);
    r_idozito->Allapot(f);
    f(loves_szamlalo);
    f(loves_db);
    f(loves_szunet);
    l_idozito->Allapot(f);
}

void repulo::UjFordulas() {
    if (Veletlen() % 2 == 0)
        f_sebesseg = (Veletlen() % 2 + 1) / 10.0f;
    else
        f_sebesseg = (Veletlen() % 2 - 2) / 10.0f;
}

// The given angle is ignored: the flyer keeps its own rate f_sebesseg and draws a new one once
// more than 3 has passed on r_idozito.
void repulo::Fordul(float) {
    r_idozito->IdoSzamol();
    if (r_idozito->ElteltIdo() > 3) {
        r_idozito->IdoNullaz();
        UjFordulas();
    }
    irany = static_cast<float>(irany + f_sebesseg * IdoSzorzo());
}

void repulo::UjLoves() {
    l_idozito->IdoSzamol();
    // The timer is reset only when a burst ends, so this pause holds back the whole burst and not
    // its single shots.
    if (l_idozito->ElteltIdo() <= loves_szunet) return;
    if (loves_db <= 0) {
        // Burst over: a new pause of a fresh length before the next one.
        loves_szamlalo = 0;
        loves_db = Veletlen() % 6 + 3;
        loves_szunet = Veletlen() % 6 + 1;
        l_idozito->IdoNullaz();
        return;
    }
    // Reference frames, fractions kept: a flyer fires as often at any frame
    // rate, and at frame factor 1 on every 21st frame. What a frame carries
    // past a shot counts towards the next one, but less than a whole interval:
    // after one long frame the rest of a burst does not follow frame by frame.
    loves_szamlalo += IdoSzorzo();
    if (loves_szamlalo < LOVES_KOZ) return;
    // The flyer moves against irany, so the shot starts 32 ahead of it and heads the same way: at
    // irany 0 and x = 100 it starts at 68 with heading 180.
    const double szog = irany / 180.0 * pi;
    const float t[6] = {static_cast<float>(x - std::cos(szog) * 32),
                        static_cast<float>(y - std::sin(szog) * 32),
                        FajtaLeiras(fajta::lovedek).w, FajtaLeiras(fajta::lovedek).h,
                        Kod(fajta::lovedek), irany + 180};
    // Without an application no shot is made, but the count below still runs down.
    if (alk_p) {
        alk_p->Terep_lista()->Beszur(new lovedek(t));
        Hang(hatas::repulo_loves, x);
    }
    loves_szamlalo -= LOVES_KOZ;
    // A count of 20.5 + 1 leaves 0.5 after the shot; a single frame of 50 leaves 29, cut to 8
    // here.
    if (loves_szamlalo >= LOVES_KOZ) loves_szamlalo = std::fmod(loves_szamlalo, LOVES_KOZ);
    --loves_db;
}

void repulo::Rajzol() {
    RajzAllapot(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    RajzSzin(1, 1, 1);
    TexturaKot(FajtaTextura(tipus));
    Teglalap(x, y, irany, -w / 2, -h / 2, w, h, KiterjedesTipus(FajtaTextura(tipus)));
}

// ---- lovedek -------------------------------------------------------------------

lovedek::lovedek(const float* _t) : terep(_t), elet(500) { sebesseg = 6.0f; }

float lovedek::Elet() { return elet; }

void lovedek::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(elet);
}

// At frame factor 2 the 500 is used up in 250 calls. The value can pass below 0 without ever
// equalling it, so compare with <= 0.
void lovedek::EletCsokkent() { elet = static_cast<float>(elet - IdoSzorzo()); }

void lovedek::Rajzol() {
    RajzAllapot(GL_SRC_ALPHA, GL_ONE);
    RajzSzin(1, 1, 0.5f);
    TexturaKot(TX_CSILLAG);
    Teglalap(x, y, 0, 0, 0, w, h, KiterjedesTipus(TX_CSILLAG));
}

// ---- feketelyuk ----------------------------------------------------------------

feketelyuk::feketelyuk(const float* _t) : terep(_t), mj_irany(0) {}

void feketelyuk::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(mj_irany);
}

// Only the picture turns: mj_irany is separate from the heading irany that movement uses.
void feketelyuk::Fordul(float _szog) {
    mj_irany = static_cast<float>(mj_irany + _szog * IdoSzorzo());
}

void feketelyuk::Rajzol() {
    RajzAllapot(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    RajzSzin(1, 1, 1);
    TexturaKot(TX_FEKETELYUK);
    // The pivot is not the middle of the picture: at w 100 the box runs from -61 to 39.
    Teglalap(x, y, mj_irany, -w / 2 - 0.11 * w, -h / 2 - 0.11 * h, w, h,
             KiterjedesTipus(TX_FEKETELYUK));
}

// ---- hatter --------------------------------------------------------------------

hatter::hatter(const float* _t)
    : terep(_t), feny(_t[8]), feny_irany(0), r(_t[5]), g(_t[6]), b(_t[7]), szog(0) {
    feny_irany = static_cast<float>(Veletlen() % 2);
}

// The terep constructor has also taken _t[5], here the red part, as the heading; standing still
// keeps that without effect.
void hatter::Mozgat() {}

void hatter::Allapot(allapot_folyam& f) {
    terep::Allapot(f);
    f(feny);
    f(feny_irany);
    f(r);
    f(g);
    f(b);
    f(szog);
}

void hatter::Rajzol() {
    RajzAllapot(GL_SRC_ALPHA, GL_ONE);
    RajzSzin(r, g, b, feny);
    TexturaKot(FajtaTextura(tipus));
    Teglalap(x, y, 0, 0, 0, w, h, KiterjedesTipus(FajtaTextura(tipus)));
}

// ---- fv_targy ------------------------------------------------------------------

fv_targy::fv_targy(const float* _t) : terep(_t, 0) {
    irany = static_cast<float>(Veletlen() % 360);
    sebesseg = 0.4f;
}

void fv_targy::Kiir() {}

namespace {

fv_targy* TargyItt(int x, int y, const fajta_leiras& f) {
    // Five elements are enough because fv_targy uses the terep constructor that never reads
    // element 5.
    const float t[5] = {static_cast<float>(x), static_cast<float>(y), f.w, f.h, static_cast<float>(Kod(f.kod))};
    return new fv_targy(t);
}

}  // namespace

// The item is made with new and returned as a bare pointer, so the caller must take charge of it.
// Its heading is drawn last, after the place.
fv_targy* VeletlenTargy(fajta _fajta) {
    const int x = Veletlen() % 1024;
    const int y = Veletlen() % 768;
    return TargyItt(x, y, FajtaLeiras(_fajta));
}

fv_targy* VeletlenKulonleges() {
    const int x = Veletlen() % 1024;
    const int y = Veletlen() % 768;
    return TargyItt(x, y, FajtaLeiras(Kulonleges(Veletlen() % KulonlegesDb())));
}
