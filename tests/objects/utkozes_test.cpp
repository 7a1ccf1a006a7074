/*
 * Runs the craft's two collision walks, TerepUtkozik over the world list and TargyHozzaad over the
 * item list, and checks what each does to life, energy, score, speed, the lists and the
 * end-of-round windows. Each test first calls Kor, which starts a round and empties its lists,
 * then lowers the gauges, inserts hand-placed objects and walks. Objects are made with new and
 * handed to the application's lists, and the tests read the results back from those lists. A test
 * that goes through several cases ends each round with JatekVege before the next Kor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/robbanas.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "objects/fajta.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// The list keeps the cursor itself, so the walk has to run until KovElem gives null: later calls
// on the same list count on starting at the front again. The pointers are borrowed, not owned by
// the vector.
template <class T>
std::vector<T*> Elemek(lista<T>* l) {
    std::vector<T*> v;
    while (lista_elem<T>* e = l->KovElem()) v.push_back(e->Adat());
    return v;
}

// The last element is the heading; 0 points to the right. Callers pass the object straight to
// Beszur and never delete it.
terep* Meteor(float x, float y, int tipus = 3) {
    const float t[6] = {x, y, 32, 32, static_cast<float>(tipus), 0};
    return new terep(t);
}

bolygo* Bolygo(float x, float y) {
    const float t[7] = {x, y, 32, 32, 22, 0, -45};
    return new bolygo(t);
}

// Five elements and no heading: the item draws a random one when it is built, so tests can rely on
// its place and type but not on its direction.
fv_targy* Targy(float x, float y, int tipus) {
    const float t[5] = {x, y, 28, 28, static_cast<float>(tipus)};
    return new fv_targy(t);
}

// A round on an empty map whose lists the test fills itself.
class Utkozes : public testing::Test {
protected:
    // Both writes must succeed before Kor can start level 1. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override {
        teszt::KorKezd(7000, 3);
        ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
        ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya(), true));
    }
    void TearDown() override { teszt::OraKi(); }

    // The lists are emptied after UjJatek, so only what the test inserts can be hit. The craft is
    // 20 x 20, so at (500, 500) it covers 500..520 both ways. The pointer j is fetched anew for
    // each round; one kept from an earlier round must not be used.
    void Kor(bool ketten = false) {
        a.MultiplayerBe(ketten);
        a.UjJatek(1);
        a.ListaTorol();
        j = a.Jatekos1();
        j->XBeallit(500);
        j->YBeallit(500);
    }
    // Correct only on a full gauge, so once per round: it subtracts 100 - e rather than setting e.
    // A second call would subtract again.
    void Energia(float e) { j->EnergiaKijelzo()->SzazalekCsokkent(100 - e); }
    int Robbanasok(int tipus) {
        int n = 0;
        for (robbanas* r : Elemek(a.Robbanas_lista())) n += r->Tipus() == tipus;
        return n;
    }

    // Declared before the application, so the private working directory exists when the
    // application is built and goes only after it is destroyed.
    teszt::munka_konyvtar mk{"utkozes"};
    alkalmazas a;
    jatekos* j = nullptr;
};

struct utes_eset {
    int tipus;
    float energia;
    float elet_utan, energia_utan;
    int pont, robbanas_tipus;
};

// The shield is up at an energy of 50 or more: the hit costs energy then.
TEST_F(Utkozes, MeteorEsLovedekAPajzsSzerintSebez) {
    // With the shield down at 49.9 a hit takes life, 100 - 10 = 90, and leaves explosion 13. At 50
    // it takes energy instead, 50 - 15 = 35, and leaves explosion 14. The score is the same either
    // way.
    const utes_eset esetek[] = {{3, 49.9f, 90, 49.9f, 2, 13}, {3, 50, 100, 35, 2, 14},
                                {36, 49.9f, 90, 49.9f, 3, 13}, {36, 100, 100, 85, 3, 14}};
    for (const auto& e : esetek) {
        Kor();
        Energia(e.energia);
        a.Terep_lista()->Beszur(Meteor(900, 100));  // keeps the round going
        a.Terep_lista()->Beszur(Meteor(495, 505, e.tipus));
        j->TerepUtkozik();
        EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), e.elet_utan) << e.tipus << " " << e.energia;
        EXPECT_FLOAT_EQ(j->EnergiaKijelzo()->Szazalek(), e.energia_utan);
        EXPECT_EQ(j->Pont(), e.pont);
        EXPECT_EQ(Robbanasok(e.robbanas_tipus), 1);
        // The struck object has left the list; the one at (900, 100) remains.
        ASSERT_EQ(Elemek(a.Terep_lista()).size(), 1u);
        EXPECT_FALSE(a.NyertesAblak() || a.VesztesAblak());
        a.JatekVege();
    }
}

// 100, 70, 40, 10, 0: each hit needs a walk in between that finds no craft over it.
TEST_F(Utkozes, BolygoNegyUtesreTunikEl) {
    // At energy 0 every hit costs 20 life: 80, 60, 40, 20. At 100 the shield pays 15 a time: 85,
    // 70, 55, 40. The energy before the fourth hit is still 55, so the shield holds for all four.
    for (float energia : {0.0f, 100.0f}) {
        Kor();
        Energia(energia);
        a.Terep_lista()->Beszur(Meteor(900, 100));
        bolygo* b = Bolygo(490, 490);
        a.Terep_lista()->Beszur(b);
        const float vart[] = {70, 40, 10};
        for (int utes = 0; utes < 3; ++utes) {
            j->XBeallit(500);
            j->TerepUtkozik();
            ASSERT_FLOAT_EQ(b->Kijelzo_p()->Szazalek(), vart[utes]) << energia;
            j->TerepUtkozik();  // still over it: no second hit
            ASSERT_FLOAT_EQ(b->Kijelzo_p()->Szazalek(), vart[utes]) << energia;
            j->XBeallit(100);
            j->TerepUtkozik();  // away: armed again
        }
        j->XBeallit(500);
        // The fourth hit takes the planet's last 10 and removes it from the list, so b is not read
        // after this.
        j->TerepUtkozik();
        EXPECT_EQ(Elemek(a.Terep_lista()).size(), 1u) << energia;
        EXPECT_EQ(j->Pont(), 16);
        if (energia == 0) {
            EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), 20);
            EXPECT_EQ(Robbanasok(13), 4);
        } else {
            EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), 100);
            EXPECT_FLOAT_EQ(j->EnergiaKijelzo()->Szazalek(), 40);
            EXPECT_EQ(Robbanasok(14), 4);
        }
        a.JatekVege();
    }
}

// The order of insertion matters: the planet comes first. Its hit costs 20 life and disarms it,
// yet it still overlaps the craft and ends each later walk before the meteor is reached, so life
// stays at 80 and both objects remain.
TEST_F(Utkozes, LefegyverzettBolygoEltakarjaAKesobbiMeteort) {
    Kor();
    Energia(0);
    bolygo* b = Bolygo(490, 490);
    a.Terep_lista()->Beszur(b);
    a.Terep_lista()->Beszur(Meteor(495, 495));
    j->TerepUtkozik();
    ASSERT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), 80);
    for (int i = 0; i < 3; ++i) j->TerepUtkozik();
    EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), 80);
    EXPECT_EQ(Elemek(a.Terep_lista()).size(), 2u);
    EXPECT_FALSE(b->Sebzes());
}

struct repulo_eset {
    float jx, jy;  // the craft's top-left; its centre is 10 further on
    bool talalat;
};

// Against a flyer only the circle counts: centre closer than 10 + 32 to its (x, y).
TEST_F(Utkozes, RepulotCsakAKorTesztTalalja) {
    // In the first case the craft's centre is (242, 200), 42 from (200, 200), and 42 is not less
    // than 10 + 32. Half a pixel to the left gives 41.5, a hit.
    const repulo_eset esetek[] = {
        {232, 190, false},    // boxes overlap, distance exactly 42
        {231.5f, 190, true},  // 41.5
        {240, 230, false},    // boxes overlap, distance about 50
        {170, 190, true},     // boxes apart, distance 20
    };
    for (const auto& e : esetek) {
        Kor();
        Energia(0);
        a.Terep_lista()->Beszur(Meteor(900, 100));
        const float t[6] = {200, 200, 64, 45, 35, 0};
        repulo* r = new repulo(t);
        r->AlkalmazasBeallit(&a);
        a.Terep_lista()->Beszur(r);
        j->XBeallit(e.jx);
        j->YBeallit(e.jy);
        j->TerepUtkozik();
        EXPECT_EQ(Elemek(a.Terep_lista()).size(), e.talalat ? 1u : 2u) << e.jx << "," << e.jy;
        EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), e.talalat ? 70 : 100);
        EXPECT_EQ(j->Pont(), e.talalat ? 10 : 0);
        a.JatekVege();
    }
}

struct vege_eset {
    const char* nev;
    float elet;     // life before the hit
    bool maradek;   // another object stays in the world
    bool nyertes, vesztes;
};

// Life is checked first, clearing second: clearing in the frame of death wins.
TEST_F(Utkozes, AKorVegeEletreEsTisztitasra) {
    // In the second case the hit takes life from 10 to 0 and also empties the world, so both end
    // conditions hold at once and only the winning window may show.
    const vege_eset esetek[] = {{"last object", 100, false, true, false},
                                {"last object and death", 10, false, true, false},
                                {"death", 10, true, false, true},
                                {"neither", 100, true, false, false}};
    for (const auto& e : esetek) {
        Kor();
        Energia(0);
        j->EletKijelzo()->SzazalekCsokkent(100 - e.elet);
        a.Terep_lista()->Beszur(Meteor(495, 495));
        if (e.maradek) a.Terep_lista()->Beszur(Meteor(900, 100));
        j->TerepUtkozik();
        EXPECT_EQ(a.NyertesAblak(), e.nyertes) << e.nev;
        EXPECT_EQ(a.VesztesAblak(), e.vesztes) << e.nev;
        EXPECT_FALSE(a.MultiAblak()) << e.nev;
        a.JatekVege();
    }
}

TEST_F(Utkozes, KetjatekosKorNemErVegetAmigEgyikukEl) {
    Kor(true);
    jatekos* j2 = a.Jatekos2();
    ASSERT_NE(j2, nullptr);
    // Out of both crafts' reach, it keeps the world from being cleared, so only the loss of life
    // can end this round.
    a.Terep_lista()->Beszur(Meteor(900, 100));
    j->EletKijelzo()->SzazalekCsokkent(100);
    j->TerepUtkozik();
    j2->TerepUtkozik();
    EXPECT_FALSE(a.MultiAblak());
    j2->EletKijelzo()->SzazalekCsokkent(100);
    j2->TerepUtkozik();
    EXPECT_TRUE(a.MultiAblak());
    EXPECT_FALSE(a.VesztesAblak());
}

// A planet under the other craft is not re-armed by this one's walk.
TEST_F(Utkozes, KetjatekosBolygoCsakHaEgyikHajoSincsRajta) {
    Kor(true);
    jatekos* j2 = a.Jatekos2();
    Energia(0);
    a.Terep_lista()->Beszur(Meteor(900, 100));
    bolygo* b = Bolygo(490, 490);
    a.Terep_lista()->Beszur(b);
    j->TerepUtkozik();
    ASSERT_FALSE(b->Sebzes());
    j->XBeallit(100);
    // Planet and second craft now overlap, 490..522 against 495..515, while the first craft is
    // well away.
    j2->XBeallit(495);
    j2->YBeallit(495);
    j->TerepUtkozik();
    EXPECT_FALSE(b->Sebzes());
    j2->XBeallit(300);
    j->TerepUtkozik();
    EXPECT_TRUE(b->Sebzes());
}

// Each energy adds 10 energy and 0.01 speed: 50 to 70 and 3 to 3.02. Each one taken is replaced by
// another of type 9, never by a special item, so the count stays at three.
TEST_F(Utkozes, KetEnergiaEgyKockabanMindkettotFelveszi) {
    Kor();
    Energia(50);
    a.FvTargy_lista()->Beszur(Targy(495, 495, 9));
    a.FvTargy_lista()->Beszur(Targy(505, 505, 9));
    a.FvTargy_lista()->Beszur(Targy(100, 100, 9));
    j->TargyHozzaad();
    EXPECT_FLOAT_EQ(j->EnergiaKijelzo()->Szazalek(), 70);
    EXPECT_FLOAT_EQ(j->Sebesseg(), 3.02f);
    const auto t = Elemek(a.FvTargy_lista());
    int energia = 0, kulonleges = 0;
    for (fv_targy* i : t) {
        energia += i->Tipus() == 9;
        kulonleges += i->Tipus() >= 17 && i->Tipus() <= 21;
    }
    EXPECT_EQ(energia, 3);
    EXPECT_EQ(kulonleges, 0);
    EXPECT_EQ(t[0]->X(), 100);  // the untouched one stays first, the new ones follow
}

// The numbers are the values expected after the pickup. The flag tells whether the item is
// replaced by a special one, types 17 to 21, or by another 16.
struct targy_eset {
    int tipus;
    float elet, sebesseg, fordulas;
    bool uj_kulonleges;
};

TEST_F(Utkozes, TargyakHatasa) {
    // Every case starts from life 90, speed 2.5, turning angle 5 and energy 0, so a value that
    // differs from these is the item's effect. Type 17 brings the speed down to its lower limit of
    // 2.
    const targy_eset esetek[] = {
        {16, 90, 2.55f, 5, false}, {17, 90, 2.0f, 5, true}, {18, 100, 2.5f, 5, true},
        {19, 90, 3.5f, 5, true},   {20, 90, 2.5f, 7, true}, {21, 90, 2.5f, 3, true},
    };
    for (const auto& e : esetek) {
        Kor();
        j->Gyorsit(-0.5f);  // speed 2.5
        j->EletKijelzo()->SzazalekCsokkent(10);  // life 90
        Energia(0);
        // The timer is started and moved on to 2 s before the pickup. Without that, the 0 checked
        // below would not prove a restart; and 2 s is too short for the timer to replace the item
        // by itself.
        a.TargyIdozito()->IdoSzamol();
        teszt::OraLeptet(2);
        a.FvTargy_lista()->Beszur(Targy(495, 495, e.tipus));
        j->TargyHozzaad();
        EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), e.elet) << e.tipus;
        EXPECT_FLOAT_EQ(j->Sebesseg(), e.sebesseg) << e.tipus;
        EXPECT_FLOAT_EQ(j->FordulasSzog(), e.fordulas) << e.tipus;
        const auto t = Elemek(a.FvTargy_lista());
        ASSERT_EQ(t.size(), 1u) << e.tipus;
        if (e.uj_kulonleges) {
            EXPECT_GE(t[0]->Tipus(), 17);
            EXPECT_LE(t[0]->Tipus(), 21);
            EXPECT_EQ(a.TargyIdozito()->ElteltIdo(), 0) << "the item timer restarts";
        } else {
            EXPECT_EQ(t[0]->Tipus(), 16);
            EXPECT_FLOAT_EQ(j->EnergiaKijelzo()->Szazalek(), 25);
        }
        a.JatekVege();
    }
}

// Without being taken, the special item moves on once the timer shows more than 4 s.
TEST_F(Utkozes, AKulonlegesTargyatAzIdozitoCsereli) {
    Kor();
    fv_targy* regi = Targy(100, 100, 20);
    a.FvTargy_lista()->Beszur(Targy(200, 200, 16));
    a.FvTargy_lista()->Beszur(regi);
    // An otherwise unused position marks the old item. The type could not show the exchange, since
    // the new one may be any of 17 to 21, including 20 again.
    regi->XBeallit(-1000);
    j->TargyHozzaad();  // starts the timer
    teszt::OraLeptet(4);
    j->TargyHozzaad();
    ASSERT_EQ(Elemek(a.FvTargy_lista())[1]->X(), -1000);
    teszt::OraLeptet(1);
    j->TargyHozzaad();
    const auto t = Elemek(a.FvTargy_lista());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->Tipus(), 16);
    EXPECT_NE(t[1]->X(), -1000);
    EXPECT_GE(t[1]->Tipus(), 17);
    EXPECT_LE(t[1]->Tipus(), 21);
}

// A new kind is one row of its own, which the movement, the scoring, the
// collisions and the win rule read: this one moves as a meteor, is worth 7
// and costs 4 life, and the round is won with it still in the world.
TEST_F(Utkozes, UjFajtaEgySor) {
    const fajta_leiras proba = {static_cast<fajta>(90), TX_CSILLAG, 16, 16, false, 7, mozgas_mod::pattan,
                                talalat_mod::utes, hatas::elet, hatas::elet, 4, 0, 0, 0, 0, false, false, false};
    // Clears the global pointer however the test is left, including by a failed ASSERT. Declared
    // after the row, it is destroyed first, so the pointer never outlives the row it refers to.
    struct sor_vissza {
        ~sor_vissza() { fajta_proba_sor = nullptr; }
    } vissza;
    fajta_proba_sor = &proba;

    Kor();
    Energia(0);
    a.Terep_lista()->Beszur(Meteor(495, 505, 90));
    a.Terep_lista()->Beszur(Meteor(900, 100, 90));
    j->TerepUtkozik();
    EXPECT_EQ(j->Pont(), 7);
    EXPECT_FLOAT_EQ(j->EletKijelzo()->Szazalek(), 96);
    ASSERT_EQ(Elemek(a.Terep_lista()).size(), 1u);
    EXPECT_TRUE(a.NyertesAblak());

    // The heading is 0, so one step must raise X and leave Y alone, which shows that movement too
    // reads the new row.
    terep* t = Elemek(a.Terep_lista())[0];
    t->Mozgat();
    EXPECT_GT(t->X(), 900);
    EXPECT_EQ(t->Y(), 100);
    a.JatekVege();
}

}  // namespace
