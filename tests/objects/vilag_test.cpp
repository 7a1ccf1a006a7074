// The world objects: planets, flyers and their shots, items, backgrounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "objects/vilag.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// The tests' clock in whole seconds. It stands still until a test adds to it, so frames and
// seconds advance independently: a test can run many frames within one second.
std::time_t proba_ora = 1000;
std::time_t ProbaOra() { return proba_ora; }

class Vilag : public ::testing::Test {
protected:
    // The frame time and the clock are globals that some tests change, so both are set again
    // before each test.
    void SetUp() override {
        idotartam = 0.0117;  // frame factor 1
        proba_ora = 1000;
        NaptarBeallit(ProbaOra);
    }
    void TearDown() override { NaptarBeallit(nullptr); }
};

// The flyer's shots go into the application's world list, so these tests make
// one, before any test seeds the generator: its construction may draw numbers.
// It reads its start-up files from a private working directory.
class Loves : public Vilag {
protected:
    // The base comes first, then the directory, then the application that reads from it; TearDown
    // goes the other way round.
    void SetUp() override {
        Vilag::SetUp();
        konyvtar = std::make_unique<teszt::munka_konyvtar>("loves");
        alk_p = new alkalmazas;
    }
    // Runs even when SetUp failed; deleting a null alk_p does nothing.
    void TearDown() override {
        delete alk_p;
        konyvtar.reset();
        Vilag::TearDown();
    }
    std::unique_ptr<teszt::munka_konyvtar> konyvtar;
    alkalmazas* alk_p = nullptr;
};

// ---- planets -----------------------------------------------------------------

TEST_F(Vilag, BolygoEpitese) {
    struct eset {
        float tipus, irany_elem;
        float r, g, b;
    };
    for (const eset& e : {eset{22, 1, 1, 1, 0}, eset{23, 0, 0.5f, 1, 1}}) {
        const float t[7] = {200, 300, 32, 32, e.tipus, 0, e.irany_elem};
        bolygo p(t);
        EXPECT_TRUE(p.Sebzes());
        const kijelzo* k = p.Kijelzo_p();
        ASSERT_NE(k, nullptr);
        EXPECT_FLOAT_EQ(k->X(), 200);
        EXPECT_FLOAT_EQ(k->Y(), 300);
        EXPECT_FLOAT_EQ(k->W(), 32);
        EXPECT_FLOAT_EQ(k->H(), 5);
        EXPECT_FLOAT_EQ(k->Szazalek(), 100);
    }
}

TEST_F(Vilag, BolygoSebezhetosegeBarmelyNemNullaErtektol) {
    const float t[7] = {200, 300, 32, 32, 22, 0, 1};
    bolygo p(t);
    // 0.5 would turn into 0, and so into false, if the value were cut to an integer on the way,
    // and -2 shows that the sign plays no part. The zeros in between make each true a real change.
    const std::vector<std::pair<float, bool>> esetek = {
        {0, false}, {0.5f, true}, {0, false}, {1.0f, true}, {-2, true}, {0, false}};
    for (const auto& [arg, vart] : esetek) {
        p.SebzesBeallit(arg);
        EXPECT_EQ(p.Sebzes(), vart) << arg;
    }
}

TEST_F(Vilag, HintazoBolygoFordulasaAVegeken) {
    struct eset {
        const char* nev;
        float irany;
        float elem6;                // sway direction at construction
        std::vector<float> vart;    // heading after each Fordul(0.3)
    };
    // A heading at or beyond the limit is first put back on it and then turned the other way. So
    // 90.2 is followed by 90 - 0.3 = 89.7 and not by 89.9, and -95 goes straight to -89.7. The
    // limit is looked at before the step, which is why 89.9 may still overshoot to 90.2.
    const std::vector<eset> esetek = {
        {"up the sweep past 90, then back", 89.9f, 1, {90.2f, 89.7f, 89.4f}},
        {"down the sweep past -90, then back", -89.9f, 0, {-90.2f, -89.7f, -89.4f}},
        {"from 0 to the right", 0, 1, {0.3f, 0.6f}},
        {"at exactly 90 turns at once", 90, 1, {89.7f, 89.4f}},
        {"at exactly -90 turns at once", -90, 0, {-89.7f}},
        {"beyond -90 turns at once", -95, 0, {-89.7f}},
    };
    for (const auto& e : esetek) {
        const float t[7] = {200, 300, 32, 32, 22, e.irany, e.elem6};
        bolygo p(t);
        for (float v : e.vart) {
            p.Fordul(0.3f);
            EXPECT_NEAR(p.Irany(), v, 1e-4) << e.nev;
        }
    }
}

TEST_F(Vilag, HintazoBolygoMozgasaFordulEloreEsAtfordul) {
    const float t[7] = {1024, 300, 32, 32, 22, 0, 1};
    bolygo p(t);
    p.Mozgat();
    // Turned by 0.3 first, then a step to the right past 1024: wrapped to -w.
    EXPECT_NEAR(p.Irany(), 0.3f, 1e-6);
    // The y below proves the order: the sine of 0.3 degrees is about 0.0052, well above the
    // tolerance of 0.0001, so a step taken before the turn would leave y at 300 and fail.
    EXPECT_FLOAT_EQ(p.X(), -32);
    EXPECT_NEAR(p.Y(), 300 + std::sin(0.3 / 180 * pi), 1e-4);
}

// ---- flyers ------------------------------------------------------------------

// A flyer at (500, 400) whose shots go into the given application, if any.
struct repulo_proba {
    // Not owned and may be null; the flyer itself belongs to r and never enters the world list.
    alkalmazas* a;
    std::unique_ptr<repulo> r;
    explicit repulo_proba(alkalmazas* _a, float irany = 0) : a(_a) {
        const float t[6] = {500, 400, 64, 45, 35, irany};
        r = std::make_unique<repulo>(t);
        r->AlkalmazasBeallit(a);
    }
    // Counts the whole world list, so the number means shots only if the list was empty before.
    // Without an application it gives -1, which cannot be mistaken for no shots.
    int Lovesek() const { return a ? a->Terep_lista()->Darab() : -1; }
};

TEST_F(Vilag, RepuloVeletlenSzamaiAzEpitesSorrendjeben) {
    for (unsigned mag : {1u, 7u, 12345u}) {
        VeletlenVet(mag);
        const int db = Veletlen() % 6 + 3;
        const int szunet = Veletlen() % 6 + 1;
        const bool pozitiv = Veletlen() % 2 == 0;
        const float f = pozitiv ? (Veletlen() % 2 + 1) / 10.0f : (Veletlen() % 2 - 2) / 10.0f;
        const int utana = Veletlen();

        VeletlenVet(mag);
        repulo_proba p(nullptr);
        EXPECT_EQ(p.r->LovesDb(), db) << mag;
        EXPECT_EQ(p.r->LovesSzunet(), szunet) << mag;
        EXPECT_FLOAT_EQ(p.r->FSebesseg(), f) << mag;
        EXPECT_EQ(p.r->LovesSzamlalo(), 0);
        EXPECT_FLOAT_EQ(p.r->Sebesseg(), 3.0f);
        EXPECT_EQ(Veletlen(), utana) << mag;
    }
}

TEST_F(Vilag, RepuloFordulasiSebessegeMindigAMegengedettNegyEgyike) {
    VeletlenVet(3);
    for (int i = 0; i < 200; ++i) {
        repulo_proba p(nullptr);
        const float f = p.r->FSebesseg();
        EXPECT_TRUE(f == 0.1f || f == 0.2f || f == -0.1f || f == -0.2f) << f;
    }
}

TEST_F(Loves, RepuloSorozatai21FramenkentEsUjSzunet) {
    VeletlenVet(99);
    repulo_proba p(alk_p);
    p.r->UjLoves();  // starts the pause timer
    const int db = p.r->LovesDb();
    const int szunet = p.r->LovesSzunet();

    // Still pausing at exactly loves_szunet seconds.
    proba_ora += szunet;
    for (int i = 0; i < 50; ++i) p.r->UjLoves();
    EXPECT_EQ(p.Lovesek(), 0);
    EXPECT_EQ(p.r->LovesSzamlalo(), 0);

    proba_ora += 1;
    int frame = 0;
    for (int loves = 1; loves <= db; ++loves) {
        for (int i = 0; i < 20; ++i) {
            p.r->UjLoves();
            ++frame;
        }
        EXPECT_EQ(p.Lovesek(), loves - 1) << "frame " << frame;
        p.r->UjLoves();
        ++frame;
        EXPECT_EQ(frame, 21 * loves);
        EXPECT_EQ(p.Lovesek(), loves);
        EXPECT_EQ(p.r->LovesDb(), db - loves);
        EXPECT_EQ(p.r->LovesSzamlalo(), 0);
    }

    // The next frame starts a new pause with fresh numbers.
    p.r->UjLoves();
    EXPECT_EQ(p.Lovesek(), db);
    EXPECT_GE(p.r->LovesDb(), 3);
    EXPECT_LE(p.r->LovesDb(), 8);
    EXPECT_GE(p.r->LovesSzunet(), 1);
    EXPECT_LE(p.r->LovesSzunet(), 6);
    for (int i = 0; i < 100; ++i) p.r->UjLoves();
    EXPECT_EQ(p.Lovesek(), db);
    EXPECT_EQ(p.r->LovesSzamlalo(), 0);
}

// Shot k of a burst comes 21 k reference frames after the pause, at the first
// frame that reaches it, whatever the frames' length: short frames add up, and
// a long one's excess counts towards the next shot.
TEST_F(Loves, RepuloMindenKepkockaidonUgyanakkorLo) {
    for (const double dt : {0.002, 0.006, 0.0116, 0.0117, 0.0118, 0.0167, 0.03, 0.1}) {
        alk_p->Terep_lista()->Torol(nullptr, true);
        VeletlenVet(5);
        repulo_proba p(alk_p);
        idotartam = dt;
        p.r->UjLoves();
        proba_ora += 10;  // well past any pause
        const int db = p.r->LovesDb();
        int frame = 0;
        for (int loves = 1; loves <= db; ++loves) {
            while (p.Lovesek() < loves && frame < 100000) {
                p.r->UjLoves();
                ++frame;
            }
            const double mikor = frame * dt, kell = 21 * loves * 0.0117;
            EXPECT_GE(mikor, kell - 1e-9) << dt << " shot " << loves;
            EXPECT_LT(mikor, kell + dt + 1e-9) << dt << " shot " << loves;
        }
        EXPECT_EQ(p.Lovesek(), db) << dt;
    }
}

// One long frame (a stall of seconds) fires one shot; what it carries past it
// stays below one interval, so the rest of the burst keeps its spacing instead
// of following on consecutive frames.
TEST_F(Loves, HosszuKepkockaUtanNemSorozatbanLo) {
    VeletlenVet(5);
    repulo_proba p(alk_p);
    idotartam = 0.0117;
    p.r->UjLoves();
    proba_ora += 10;
    ASSERT_GE(p.r->LovesDb(), 3);
    idotartam = 5.0;  // some 427 reference frames
    p.r->UjLoves();
    EXPECT_EQ(p.Lovesek(), 1);
    EXPECT_LT(p.r->LovesSzamlalo(), 21);
    idotartam = 0.0117;
    int kepkocka = 0;
    while (p.Lovesek() < 2 && kepkocka < 100) {
        p.r->UjLoves();
        ++kepkocka;
    }
    EXPECT_EQ(p.Lovesek(), 2);
    EXPECT_GE(kepkocka, 2) << "the next shot came on the very next frame";
}

TEST_F(Loves, ALovedekARepuloEleBeEsAHaladasIranyaba) {
    struct eset {
        float irany;
        float lx, ly, li;
    };
    for (const eset& e : {eset{0, 468, 400, 180}, eset{90, 500, 368, 270},
                          eset{180, 532, 400, 360}}) {
        alk_p->Terep_lista()->Torol(nullptr, true);
        VeletlenVet(1);
        repulo_proba p(alk_p, e.irany);
        p.r->UjLoves();
        proba_ora += 7;
        for (int i = 0; i < 21; ++i) p.r->UjLoves();
        ASSERT_EQ(p.Lovesek(), 1);
        const lista_elem<terep>* le = p.a->Terep_lista()->KovElem();
        const terep* l = le->Adat();
        EXPECT_EQ(l->Tipus(), 36);
        EXPECT_NEAR(l->X(), e.lx, 1e-3) << e.irany;
        EXPECT_NEAR(l->Y(), e.ly, 1e-3) << e.irany;
        EXPECT_FLOAT_EQ(l->W(), 25);
        EXPECT_FLOAT_EQ(l->H(), 25);
        EXPECT_FLOAT_EQ(l->Irany(), e.li);
        EXPECT_FLOAT_EQ(l->Sebesseg(), 6.0f);
        EXPECT_FLOAT_EQ(const_cast<terep*>(l)->Elet(), 500);
    }
}

TEST_F(Vilag, RepuloFordulasiSebessegeHaromMasodpercUtanValtozik) {
    VeletlenVet(21);
    repulo_proba p(nullptr);
    const float f0 = p.r->FSebesseg();
    for (int i = 0; i < 3; ++i) {
        p.r->Fordul(0);
        proba_ora += 1;
    }
    // 3 whole seconds: not yet; the heading grew by f0 per frame.
    p.r->Fordul(0);
    EXPECT_NEAR(p.r->Irany(), 4 * f0, 1e-5);
    // The rule draws exactly two numbers when the timer runs over.
    const unsigned mag = 77;
    VeletlenVet(mag);
    const bool pozitiv = Veletlen() % 2 == 0;
    const float f1 = pozitiv ? (Veletlen() % 2 + 1) / 10.0f : (Veletlen() % 2 - 2) / 10.0f;
    const int utana = Veletlen();
    VeletlenVet(mag);
    proba_ora += 1;
    p.r->Fordul(0);
    EXPECT_FLOAT_EQ(p.r->FSebesseg(), f1);
    EXPECT_NEAR(p.r->Irany(), 4 * f0 + f1, 1e-5);
    EXPECT_EQ(Veletlen(), utana);
}

TEST_F(Vilag, RepuloHatrafeleHaladEsAtfordul) {
    VeletlenVet(2);
    repulo_proba p(nullptr);
    p.r->XBeallit(-62);
    p.r->Mozgat();  // heading about 0: it travels to the left, past -64
    EXPECT_FLOAT_EQ(p.r->X(), 1024);
    const float t[6] = {1027, 400, 64, 45, 35, 180};
    repulo jobbra(t);
    jobbra.Mozgat();
    EXPECT_FLOAT_EQ(jobbra.X(), -64);
}

// ---- projectiles ---------------------------------------------------------------

TEST_F(Vilag, LovedekAz500FramenElfogy) {
    const float t[6] = {100, 100, 25, 25, 36, 0};
    lovedek l(t);
    // Life starts at 500 and loses 1 a call at frame factor 1, so 499 calls leave 1 and the next
    // one uses it up.
    for (int i = 1; i < 500; ++i) {
        l.EletCsokkent();
        ASSERT_GT(l.Elet(), 0) << "frame " << i;
    }
    l.EletCsokkent();
    EXPECT_LE(l.Elet(), 0);
}

TEST_F(Vilag, MasVilagObjektumNemOregszik) {
    const float t[7] = {100, 100, 32, 32, 22, 0, 1};
    bolygo p(t);
    // Twice as many calls as a shot survives, and the planet's life does not move from 1.
    for (int i = 0; i < 1000; ++i) p.EletCsokkent();
    EXPECT_FLOAT_EQ(p.Elet(), 1.0f);
}

// ---- items and backgrounds -------------------------------------------------------

TEST_F(Vilag, UjTargyIranyaEgeszFokSebessege04) {
    VeletlenVet(11);
    std::vector<int> iranyok;
    for (int i = 0; i < 500; ++i) iranyok.push_back(Veletlen() % 360);
    VeletlenVet(11);
    for (int i = 0; i < 500; ++i) {
        // Five elements on the heap: an item array has no heading to read.
        auto t = std::make_unique<float[]>(5);
        const float elemek[5] = {10, 20, 30, 30, static_cast<float>(17 + i % 5)};
        std::copy(elemek, elemek + 5, t.get());
        fv_targy f(t.get());
        EXPECT_FLOAT_EQ(f.Irany(), static_cast<float>(iranyok[i]));
        EXPECT_GE(f.Irany(), 0);
        EXPECT_LE(f.Irany(), 359);
        EXPECT_FLOAT_EQ(f.Sebesseg(), 0.4f);
        EXPECT_EQ(f.Tipus(), 17 + i % 5);
    }
}

TEST_F(Vilag, HatterAllEsEgyVeletlenSzamotHuz) {
    VeletlenVet(4);
    Veletlen();
    const int utana = Veletlen();
    VeletlenVet(4);
    const float t[9] = {100, 200, 3, 3, 2, 0.5f, 0.6f, 0.7f, 0.8f};
    hatter h(t);
    EXPECT_EQ(Veletlen(), utana);
    idotartam = 1.0;
    h.Mozgat();
    EXPECT_FLOAT_EQ(h.X(), 100);
    EXPECT_FLOAT_EQ(h.Y(), 200);
}

TEST_F(Vilag, FeketelyukForogEsPattan) {
    // Starts beyond the left edge and heads further left. One call puts x back to 0, mirrors the
    // heading from 180 to 0 and turns MjIrany by 5, which is separate from the heading.
    const float t[6] = {-0.5f, 300, 40, 40, 37, 180};
    feketelyuk f(t);
    f.Mozgat();
    EXPECT_FLOAT_EQ(f.MjIrany(), 5);
    EXPECT_FLOAT_EQ(f.X(), 0);
    EXPECT_NEAR(f.Irany(), 0, 1e-5);
}

}  // namespace
