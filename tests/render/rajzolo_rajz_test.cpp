// The usual way of drawing against the plain one (--plain-drawing), pixel for
// pixel: quads batched into vertex arrays, the kept background of a round in
// every kind of viewport (the whole replay hashed both ways is an end-to-end
// test). Also which state calls the layer leaves out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "objects/jatekos.h"
#include "objects/kijelzo.h"
#include "render/hatter_kep.h"
#include "render/megjelenites.h"
#include "services/gl_nezet.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// Back to the default (the usual way), whatever a test did.
class Rajzolo : public testing::Test {
protected:
    void TearDown() override { RajzSimaBeallit(false); }
};

struct veletlen {
    unsigned s;
    unsigned Kov() {
        s = s * 1103515245u + 12345u;
        return s >> 8;
    }
    float Egy() { return static_cast<float>(Kov() % 100001) / 100000.0f; }
    float Koze(float a, float b) { return a + (b - a) * Egy(); }
};

std::vector<std::uint8_t> Zaj(veletlen& v, int w, int h) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * h * 4);
    for (auto& c : p) c = static_cast<std::uint8_t>(v.Kov());
    return p;
}

// Runs of quads as the game's objects draw them (a colour each, a pushed
// translation, sometimes a turn), the runs changing texture, blend and depth
// test; some quads reach outside the picture, some lie far away, and a base
// translation moves one run as the level selector moves its thumbnails.
void Jelenet(const std::vector<GLuint>& tex) {
    veletlen v{2024};
    RajzEgyseg();
    for (int futam = 0; futam < 30; ++futam) {
        RajzTextura(tex[v.Kov() % tex.size()]);
        RajzBe(GL_BLEND);
        if (v.Kov() % 2)
            RajzKeveres(GL_SRC_ALPHA, GL_ONE);
        else
            RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
        if (v.Kov() % 5 == 0)
            RajzBe(GL_DEPTH_TEST);
        else
            RajzKi(GL_DEPTH_TEST);
        const bool alap = futam % 7 == 3;
        if (alap) {
            RajzMatrixMent();
            RajzEltol(0, v.Koze(-40, 40));
        }
        const int db = 5 + static_cast<int>(v.Kov() % 40);
        for (int i = 0; i < db; ++i) {
            const float r = v.Egy(), g = v.Egy(), b = v.Egy(), alfa = v.Egy();
            if (v.Kov() % 2)
                RajzSzin(r, g, b, alfa);
            else
                RajzSzin(r, g, b);
            const double w = v.Koze(0.5f, 140), h = v.Koze(0.5f, 140);
            const int hol = static_cast<int>(v.Kov() % 20);
            float x = v.Koze(0, 1024 - static_cast<float>(w)), y = v.Koze(0, 768 - static_cast<float>(h));
            if (hol == 0) x = v.Koze(-60, 1080);                  // may reach outside
            if (hol == 1) y = v.Koze(-60, 830);
            if (hol == 2) x = v.Koze(1500, 3000);                 // far away
            RajzMatrixMent();
            RajzEltol(x, y);
            const bool fordul = hol == 3;
            if (fordul) RajzForgat(v.Koze(-400, 400));
            const float s = v.Egy(), t = v.Egy();
            RajzNegyszog(fordul ? -w / 2 : 0, fordul ? -h / 2 : 0, fordul ? w / 2 : w, fordul ? h / 2 : h, 0, 0, s, t);
            RajzMatrixVissza();
        }
        if (alap) RajzMatrixVissza();
    }
}

TEST_F(Rajzolo, ASorbaRakottNegyszogekPixelrePontosanUgyanottVannak) {
    GL_KORNYEZET_KELL();
    veletlen v{7};
    std::vector<GLuint> tex;
    for (const int meret : {8, 64, 256}) tex.push_back(teszt::Textura(meret, meret, Zaj(v, meret, meret)));

    RajzSimaBeallit(true);
    teszt::GlAlapallapot();
    const long long sima_elott = RajzSzamlalo().rajzolas;
    Jelenet(tex);
    const auto sima = teszt::Kep();
    const long long sima_rajz = RajzSzamlalo().rajzolas - sima_elott;

    RajzSimaBeallit(false);
    teszt::GlAlapallapot();
    const long long elott = RajzSzamlalo().rajzolas;
    Jelenet(tex);
    const auto gyors = teszt::Kep();
    const long long gyors_rajz = RajzSzamlalo().rajzolas - elott;

    EXPECT_TRUE(sima == gyors);
    // The runs did go out together: a draw for each run and for each quad that
    // is drawn alone (one in five).
    EXPECT_LT(gyors_rajz * 2, sima_rajz) << gyors_rajz << " draws against " << sima_rajz;
    glDeleteTextures(static_cast<GLsizei>(tex.size()), tex.data());
    RajzAllapotFelejt();
}

// Meteors resting on the bottom edge (y = 736, h = 32: a corner's clip-space y
// comes out a rounding step below -1), then others inside; quads wholly
// beyond each edge; quads of no area; quads added at alpha 0 with no depth
// test. Returns how many quads would change no pixel.
int SzeliJelenet(GLuint tex) {
    RajzEgyseg();
    RajzTextura(tex);
    RajzBe(GL_BLEND);
    RajzKi(GL_DEPTH_TEST);
    int lathatatlan = 0;
    auto negyszog = [](float x, float y, double w, double h) {
        RajzMatrixMent();
        RajzEltol(x, y);
        RajzNegyszog(0, 0, w, h, 0, 0, 0.75f, 0.5f);
        RajzMatrixVissza();
    };
    RajzKeveres(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    // The pile on the edge: one draw of its own (its corners are clipped).
    for (int i = 0; i < 30; ++i) {
        RajzSzin(1, 0.5f + static_cast<float>(i) / 60.0f, 1, 0.25f + static_cast<float>(i % 3) / 4.0f);
        negyszog(static_cast<float>(i) * 34.0f + 0.37f, 736, 32, 32);
    }
    // Inside, with what shows nothing in between: one draw.
    for (int i = 0; i < 30; ++i) {
        RajzSzin(1, 0.5f + static_cast<float>(i) / 60.0f, 1, 0.25f + static_cast<float>(i % 3) / 4.0f);
        // On the edge too, but its corner's steps come out at -1 exactly.
        negyszog(static_cast<float>(i) * 34.0f, 768 - 17.5f, 17.5, 17.5);
        negyszog(static_cast<float>(i) * 34.0f + 3, 300 + static_cast<float>(i), 24, 20);
        // Beyond the right, left, top and bottom edges, the last just so.
        negyszog(1024.5f + static_cast<float>(i), 100, 40, 40);
        negyszog(-41, static_cast<float>(i) * 20.0f, 40, 40);
        negyszog(static_cast<float>(i) * 30.0f, -60.25f, 50, 60);
        negyszog(static_cast<float>(i) * 30.0f, 768.5f, 50, 60);
        negyszog(200 + static_cast<float>(i), 200, 0, 30);
        negyszog(200, 220 + static_cast<float>(i), 30, 0);
        lathatatlan += 6;
    }
    // Additive: alpha 0 adds nothing, a small alpha does.
    RajzKeveres(GL_SRC_ALPHA, GL_ONE);
    for (int i = 0; i < 20; ++i) {
        RajzSzin(1, 1, 0, i % 2 ? 0.0f : 0.02f);
        negyszog(500 + static_cast<float>(i) * 3, 500, 40, 40);
        if (i % 2) ++lathatatlan;
    }
    return lathatatlan;
}

TEST_F(Rajzolo, ALathatatlanNegyszogElmaradASzeliABatchbeKerulPixelrePontosan) {
    GL_KORNYEZET_KELL();
    veletlen v{11};
    const GLuint tex = teszt::Textura(64, 64, Zaj(v, 64, 64));
    // The picture itself, and the scaled view with bars.
    const int nezetek[2][6] = {{0, 0, 1024, 768, 1024, 768}, {112, 84, 800, 600, 1024, 768}};
    for (const auto& n : nezetek) {
        SCOPED_TRACE(n[0]);
        PixelVetites(n[0], n[1], n[2], n[3], n[4], n[5]);
        RajzSimaBeallit(true);
        teszt::GlAlapallapot();
        PixelVetites(n[0], n[1], n[2], n[3], n[4], n[5]);
        const rajz_szamlalo sima_elott = RajzSzamlalo();
        SzeliJelenet(tex);
        const auto sima = teszt::Kep();
        const rajz_szamlalo sima_utan = RajzSzamlalo();

        RajzSimaBeallit(false);
        teszt::GlAlapallapot();
        PixelVetites(n[0], n[1], n[2], n[3], n[4], n[5]);
        const rajz_szamlalo elott = RajzSzamlalo();
        const int lathatatlan = SzeliJelenet(tex);
        const auto gyors = teszt::Kep();
        const rajz_szamlalo utan = RajzSzamlalo();

        EXPECT_TRUE(sima == gyors);
        // Plain drawing sends every quad; the usual way one draw for the pile
        // on the edge, one for the rest of that blend, one for the other blend.
        EXPECT_EQ(sima_utan.rajzolas - sima_elott.rajzolas, 30 * 9 + 20);
        EXPECT_EQ(sima_utan.elhagyott, sima_elott.elhagyott);
        EXPECT_EQ(utan.rajzolas - elott.rajzolas, 3);
        EXPECT_EQ(utan.elhagyott - elott.elhagyott, lathatatlan);
    }
    PixelVetites(0, 0, 1024, 768, 1024, 768);
    glDeleteTextures(1, &tex);
    RajzAllapotFelejt();
}

GLuint proba_textura = 0;

TEST_F(Rajzolo, CsakAValtozastHozoAllapotHivasMegyAtOpenGLhez) {
    GL_KORNYEZET_KELL();
    glGenTextures(1, &proba_textura);
    // Each step, and whether OpenGL gets it after the steps before it; an
    // empty step is the state set behind the layer's back.
    struct lepes {
        void (*hivas)();
        bool atmegy;
    };
    const lepes lepesek[] = {
        {[] { RajzTextura(proba_textura); }, true},
        {[] { RajzTextura(proba_textura); }, false},
        {[] { RajzTextura(0); }, true},
        {[] { RajzKeveres(GL_SRC_ALPHA, GL_ONE); }, true},
        {[] { RajzKeveres(GL_SRC_ALPHA, GL_ONE); }, false},
        {[] { RajzBe(GL_BLEND); }, true},
        {[] { RajzBe(GL_BLEND); }, false},
        {[] { RajzKi(GL_BLEND); }, true},
        {[] { RajzSzin(1, 1, 1); }, true},
        {[] { RajzSzin(1, 1, 1); }, false},
        // The same colour by the other function: not the same call.
        {[] { RajzSzin(1, 1, 1, 1); }, true},
        {[] { RajzSzin(1, 1, 1, 1); }, false},
        {[] { RajzSzin(-0.0f, 1, 1, 1); }, true},
        {[] { RajzPoligonMod(GL_FILL); }, true},
        {[] { RajzPoligonMod(GL_FILL); }, false},
        // After the state was set behind the layer's back, everything goes through.
        {nullptr, false},
        {[] { RajzTextura(0); }, true},
        {[] { RajzBe(GL_TEXTURE_2D); }, true},
        {[] { RajzSzin(-0.0f, 1, 1, 1); }, true},
    };
    for (const bool sima : {false, true}) {
        RajzSimaBeallit(sima);
        RajzAllapotFelejt();
        int i = 0;
        for (const lepes& l : lepesek) {
            ++i;
            if (!l.hivas) {
                RajzAllapotFelejt();
                continue;
            }
            const rajz_szamlalo elott = RajzSzamlalo();
            l.hivas();
            const rajz_szamlalo utan = RajzSzamlalo();
            const bool atment = utan.allapot > elott.allapot;
            EXPECT_EQ(atment, l.atmegy || sima) << "step " << i << (sima ? ", plain" : "");
            EXPECT_NE(atment, utan.kihagyott > elott.kihagyott) << "step " << i;
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &proba_textura);
    RajzAllapotFelejt();
}

// ---- a round of the busiest level, drawn both ways in every viewport --------

// The frame as the shell would show it: the whole surface cleared first (the
// bars of the scaled view), then the game's drawing.
std::vector<std::uint8_t> Kepkocka(alkalmazas& a, bool sima) {
    RajzSimaBeallit(sima);
    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RajzAllapotFelejt();
    a.Rajzol();
    return teszt::Kep();
}

TEST_F(Rajzolo, AKorKepkockaiMindenNezetbenEsUjKorbenIsAzonosak) {
    GL_KORNYEZET_KELL();
    const std::string adat = teszt::AdatMasolat("rajzolo_kor");
    if (adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    char regi[4096];
    ASSERT_NE(getcwd(regi, sizeof regi), nullptr);
    ASSERT_EQ(chdir(adat.c_str()), 0);
    TexturaBetolt();
    BemenetTorol();
    idotartam = 0.0117;
    {
        alkalmazas a;
        alk = &a;
        a.MultiplayerBe(false);
        auto kor = [&a](int palya) {
            a.JatekVege();
            a.UjJatek(palya);
            a.AblakBeallit(false, false, false, false);
        };
        kor(12);
        // Viewports: the picture itself; the scaled view with bars; a window
        // made smaller; one larger than the surface.
        struct nezet {
            int vx, vy, vw, vh, szel, mag;
        } nezetek[] = {{0, 0, 1024, 768, 1024, 768},
                       {112, 84, 800, 600, 1024, 768},
                       {0, 0, 900, 700, 900, 700},
                       {0, -256, 1280, 1024, 1280, 1024},
                       {0, 0, 1024, 768, 1024, 768}};
        int kepkocka = 0;
        for (const nezet& n : nezetek) {
            PixelVetites(n.vx, n.vy, n.vw, n.vh, n.szel, n.mag);
            if (&n == &nezetek[4]) kor(11);  // a new round: a new background
            for (int i = 0; i < 12; ++i, ++kepkocka) {
                keys[BILL_BAL] = (kepkocka / 9) % 2 == 0;
                keys[BILL_JOBB] = !keys[BILL_BAL];
                a.Iranyit();
                const auto sima = Kepkocka(a, true);
                RajzSimaBeallit(false);
                // Taken at the first frame of a round or a viewport, shown after.
                EXPECT_EQ(HatterKepVan(), i > 0) << "viewport " << (&n - nezetek) << ", frame " << i;
                const auto gyors = Kepkocka(a, false);
                EXPECT_TRUE(sima == gyors) << "viewport " << (&n - nezetek) << ", frame " << i;
                a.Adatok();
            }
        }
        PixelVetites(0, 0, 1024, 768, 1024, 768);
        a.JatekVege();
        alk = nullptr;
    }
    BemenetTorol();
    TexturaFelszabadit();
    ASSERT_EQ(chdir(regi), 0);
}

// The pictures a round draws are read before its first frame: the menu and
// the selector read them ahead one a frame, the round's start reads the rest;
// the logos shown only at the start are left to their own frames.
TEST_F(Rajzolo, AKorKepeiAKorElsoKepkockajaElottBeolvasva) {
    GL_KORNYEZET_KELL();
    const std::string adat = teszt::AdatMasolat("rajzolo_elore");
    if (adat.empty()) GTEST_SKIP() << "no built data directory " ZV_ADAT_DIR;
    char regi[4096];
    ASSERT_NE(getcwd(regi, sizeof regi), nullptr);
    ASSERT_EQ(chdir(adat.c_str()), 0);
    TexturaElokeszit();
    ASSERT_EQ(textura_db, TEXTURA_SZAM);
    auto olvasott = [] {
        int n = 0;
        for (int i = 0; i < textura_db; ++i) n += textura[i].GetID() != 0;
        return n;
    };
    EXPECT_EQ(olvasott(), 0);
    TexturaElore();
    TexturaElore();
    EXPECT_EQ(olvasott(), 2);
    EXPECT_NE(textura[TX_KOD].GetID(), 0u);  // the first a round draws
    BemenetTorol();
    idotartam = 0.0117;
    {
        alkalmazas a;
        alk = &a;
        a.MultiplayerBe(false);
        a.UjJatek(1);
        for (const int i : {TX_CSILLAG, TX_METEOR, TX_KOD, TX_BETU, TX_ENERGIA, TX_KIJELZO_KERET,
                            TX_KIJELZO_TOLTES, TX_ROBBANAS, TX_ROBBANAS_METEOR, TX_PAJZS, TX_NAGY_ENERGIA,
                            TX_LASSABB, TX_ELET, TX_GYORSABB, TX_SZELESEBB, TX_SZUKEBB, TX_BOLYGO_KULSO,
                            TX_BOLYGO, TX_ABLAK, TX_REPULO, TX_FEKETELYUK})
            EXPECT_NE(textura[i].GetID(), 0u) << "texture index " << i;
        EXPECT_EQ(textura[TX_LOGO_2].GetID(), 0u);
        const int utana = olvasott();
        // Nothing is left for the round's frames, nor for the menu to read ahead.
        a.AblakBeallit(false, false, false, false);
        a.Iranyit();
        a.Rajzol();
        RajzUrit();
        TexturaElore();
        EXPECT_EQ(olvasott(), utana);
        a.JatekVege();
        alk = nullptr;
    }
    BemenetTorol();
    TexturaFelszabadit();
    ASSERT_EQ(chdir(regi), 0);
}

}  // namespace
