// What the game announces, scripted situation by situation: each gives its
// effects, where they happen, in the frame they happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "files.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "hang/hang_felvevo.h"
#include "menu/menu.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "selector/palyavalaszto.h"
#include "tamogatas/jatek_konyvtar.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

// An event cut down to what most situations are judged by; its volume and count are dropped, so a
// test of the count has to read the recorder itself.
struct hallott {
    hatas h;
    float x;
};

// The place is cut to a whole number, which keeps the text readable in a failure; Egyezik compares
// the exact places separately.
std::string Szoveg(const std::vector<hallott>& v) {
    std::string s;
    for (const hallott& h : v) s += std::string(HatasNev(h.h)) + "@" + std::to_string(static_cast<int>(h.x)) + " ";
    return s;
}

// A recording sink for the test's life; Hallott ends the frame and hands back
// what it brought.
class felvetel {
public:
    felvetel() {
        // Cleared before the sink goes in, so that effects still pending from elsewhere do not
        // land in this recording.
        HangTorol();
        HangKimenetBeallit(&f);
    }
    ~felvetel() {
        // The interface holds a pointer to f, so it has to let go of it before f is destroyed.
        HangKimenetBeallit(nullptr);
        HangTorol();
    }
    std::vector<hallott> Hallott() {
        // Effects reach a sink only when the frame ends, so without this call the list would be
        // empty.
        HangKepkockaVege(idotartam);
        std::vector<hallott> v;
        for (const hang_esemeny& e : f.Hatasok()) v.push_back({e.h, e.x});
        // Emptied after reading, so each call gives only what came since the one before.
        f.Torol();
        return v;
    }
    hang_felvevo f;
};

// The same effects at the same places; their order within a frame is no one's business.
void Egyezik(std::vector<hallott> kapott, std::vector<hallott> vart, const std::string& mi) {
    // Sorting by effect alone is enough, since equal effects of a frame reach the sink merged into
    // one. The vectors are copies, so the caller's order stays.
    const auto Rendez = [](std::vector<hallott>& v) {
        std::sort(v.begin(), v.end(), [](const hallott& a, const hallott& b) { return a.h < b.h; });
    };
    Rendez(kapott);
    Rendez(vart);
    EXPECT_EQ(Szoveg(kapott), Szoveg(vart)) << mi;
    // Bounded by both sizes, because a difference in length was only an EXPECT failure and the
    // loop still runs.
    for (std::size_t i = 0; i < kapott.size() && i < vart.size(); ++i)
        EXPECT_NEAR(kapott[i].x, vart[i].x, 0.01) << mi << ": " << HatasNev(vart[i].h);
}

terep* Meteor(float x, float y, int tipus = 3) {
    // Position, size, kind and a last 0. The x is the left edge: a meteor put at 495 is heard at
    // its middle, 495 + 16 = 511.
    const float t[6] = {x, y, 32, 32, static_cast<float>(tipus), 0};
    return new terep(t);
}

// ---- the round: hits, items, the shield, shots, the start and the result -------

class KorHangjai : public testing::Test {
protected:
    void SetUp() override {
        teszt::KorKezd(7000, 3);
        ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya()));
        ASSERT_TRUE(teszt::PalyaIr(1, teszt::UresPalya(), true));
    }
    void TearDown() override {
        a.JatekVege();
        BemenetTorol();
        teszt::OraKi();
    }
    // A round in play on an empty map, its craft at (500, 500) heading right.
    void Kor(bool ketten = false) {
        // Ends the round of the case before, so that one test can call Kor again and again.
        a.JatekVege();
        a.MultiplayerBe(ketten);
        a.UjJatek(1);
        a.ListaTorol();
        a.AblakBeallit(false, false, false, false);
        // Fetched anew for each round; j is null until the first Kor.
        j = a.Jatekos1();
        j->XBeallit(500);
        j->YBeallit(500);
        // Throws away what the setting up announced, so a case hears only its own effects.
        fel.Hallott();
    }
    // Takes 100 - e off the gauge, which is right only while it is full: call it once, after Kor.
    // Energia(49.9f) takes off 50.1.
    void Energia(float e) { j->EnergiaKijelzo()->SzazalekCsokkent(100 - e); }
    // Something far away keeps the round from being won.
    void Tavoli() { a.Terep_lista()->Beszur(Meteor(900, 100)); }

    // Declared before the application, so the folder is there when alkalmazas reads its files and
    // goes only after it.
    teszt::munka_konyvtar mk{"hang_kor"};
    alkalmazas a;
    felvetel fel;
    jatekos* j = nullptr;
};

// The shield decides which explosion, and for a shot which hit.
TEST_F(KorHangjai, UtesekAPajzsSzerint) {
    // The shield counts as up from exactly 50, hence the pair 49.9 and 50. Kind 36 is the shot,
    // built by the same helper as the meteor.
    struct eset {
        const char* mi;
        int tipus;
        float energia;
        std::vector<hatas> vart;
    } esetek[] = {
        {"meteor, shield down", 3, 49.9f, {hatas::meteor_utes, hatas::robbanas}},
        {"meteor, shield up", 3, 50, {hatas::meteor_utes, hatas::robbanas_meteor}},
        {"shot, shield down", 36, 0, {hatas::lovedek_talalat, hatas::robbanas}},
        {"shot, shield up", 36, 100, {hatas::lovedek_pajzson, hatas::robbanas_meteor}},
    };
    for (const eset& e : esetek) {
        Kor();
        Energia(e.energia);
        Tavoli();
        a.Terep_lista()->Beszur(Meteor(495, 505, e.tipus));
        j->TerepUtkozik();
        std::vector<hallott> vart;
        for (hatas h : e.vart) vart.push_back({h, 511});  // the object's middle
        Egyezik(fel.Hallott(), vart, e.mi);
    }
}

TEST_F(KorHangjai, BolygoTalalataEsPusztulasa) {
    // Run with the shield down and up, because it picks the explosion but not the planet's own
    // effect. The planet's middle is 490 + 32 / 2 = 506.
    for (const float energia : {0.0f, 100.0f}) {
        const hatas robbanas = energia > 0 ? hatas::robbanas_meteor : hatas::robbanas;
        Kor();
        Energia(energia);
        Tavoli();
        const float t[7] = {490, 490, 32, 32, 22, 0, -45};
        bolygo* b = new bolygo(t);
        a.Terep_lista()->Beszur(b);
        j->TerepUtkozik();
        Egyezik(fel.Hallott(), {{hatas::bolygo_talalat, 506}, {robbanas, 506}}, "first hit");
        j->TerepUtkozik();
        EXPECT_TRUE(fel.Hallott().empty()) << "no second hit while still over it";
        // Arms the planet again: without this the third contact would be as silent as the second.
        b->SebzesBeallit(1);
        // 60 off leaves 10, so the first hit had left 70; the next one empties the gauge and gives
        // bolygo_pusztul.
        b->Kijelzo_p()->SzazalekCsokkent(60);  // 10 left
        // Fills the energy again for the shield-up pass, so that the last hit gives the same
        // explosion as the first; the other pass adds 0 and stays down.
        j->EnergiaKijelzo()->SzazalekNovel(energia > 0 ? 100 : 0);
        j->TerepUtkozik();
        Egyezik(fel.Hallott(), {{hatas::bolygo_pusztul, 506}, {robbanas, 506}}, "last hit");
    }
}

TEST_F(KorHangjai, RepuloPusztulasaAKozepen) {
    Kor();
    Energia(0);
    Tavoli();
    // With the middle as x, 530 is expected as given, with no half width added to it.
    const float t[6] = {530, 505, 64, 45, 35, 0};
    a.Terep_lista()->Beszur(new repulo(t));
    j->TerepUtkozik();
    // A flyer's x is its middle.
    Egyezik(fel.Hallott(), {{hatas::repulo_pusztul, 530}, {hatas::robbanas, 530}}, "flyer");
}

TEST_F(KorHangjai, MindenTargyASajatHangja) {
    const struct {
        int tipus;
        hatas h;
    } esetek[] = {{9, hatas::energia},     {16, hatas::nagy_energia}, {17, hatas::lassitas},
                  {18, hatas::elet},       {19, hatas::gyorsitas},    {20, hatas::fordulas_fel},
                  {21, hatas::fordulas_le}};
    for (const auto& e : esetek) {
        // A new round for each item, so that what one item does to the craft cannot touch the next
        // case. The item's middle is 495 + 28 / 2 = 509.
        Kor();
        const float t[5] = {495, 495, 28, 28, static_cast<float>(e.tipus)};
        a.FvTargy_lista()->Beszur(new fv_targy(t));
        j->TargyHozzaad();
        Egyezik(fel.Hallott(), {{e.h, 509}}, HatasNev(e.h));
    }
}

TEST_F(KorHangjai, KetEnergiaEgyKockabanEgyHangKettovel) {
    Kor();
    // The items' middles are 480 + 15 = 495 and 500 + 15 = 515; the merged effect sounds at their
    // mean, 505.
    for (float x : {480.0f, 500.0f}) {
        const float t[5] = {x, 495, 30, 30, 9};
        a.FvTargy_lista()->Beszur(new fv_targy(t));
    }
    j->TargyHozzaad();
    HangKepkockaVege(idotartam);
    // Read from the recorder directly, since Hallott would drop the count db.
    const std::vector<hang_esemeny> h = fel.f.Hatasok();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].h, hatas::energia);
    EXPECT_EQ(h[0].db, 2);
    EXPECT_FLOAT_EQ(h[0].x, 505);
}

// The shield's crossings, whatever made them: an item, the drain, a hit. The
// craft moves 3 pixels to the right first.
TEST_F(KorHangjai, APajzsFelEsLe) {
    // The line is at 50: 50.05 is close enough for one frame's drain to cross it, and 60 for one
    // hit. 80 and 20 stay on their side, and only a crossing is announced.
    struct eset {
        const char* mi;
        float energia;
        int targy;    // an item in the craft's way, 0 none
        bool meteor;  // a meteor in its way
        std::vector<hatas> vart;
    } esetek[] = {
        {"item lifts it", 45, 9, false, {hatas::energia, hatas::pajzs_fel}},
        {"drain drops it", 50.05f, 0, false, {hatas::pajzs_le}},
        {"a hit drops it", 60, 0, true, {hatas::meteor_utes, hatas::robbanas_meteor, hatas::pajzs_le}},
        {"stays up", 80, 0, false, {}},
        {"stays down", 20, 9, false, {hatas::energia}},
    };
    for (const eset& e : esetek) {
        Kor();
        Energia(e.energia);
        Tavoli();
        if (e.targy) {
            const float t[5] = {495, 495, 28, 28, static_cast<float>(e.targy)};
            a.FvTargy_lista()->Beszur(new fv_targy(t));
        }
        if (e.meteor) a.Terep_lista()->Beszur(Meteor(495, 505));
        a.Iranyit();
        std::vector<hallott> kapott = fel.Hallott();
        // An ASSERT, because the loop below indexes both lists by the same i.
        ASSERT_EQ(kapott.size(), e.vart.size()) << e.mi << ": " << Szoveg(kapott);
        for (std::size_t i = 0; i < kapott.size(); ++i) {
            // Compared in order here, unlike in Egyezik: the cause comes first and the shield's
            // crossing after it.
            EXPECT_EQ(kapott[i].h, e.vart[i]) << e.mi;
            if (e.vart[i] == hatas::pajzs_fel || e.vart[i] == hatas::pajzs_le) {
                // 500 + 3 for the step puts the left edge at 503, and 10 more is the middle.
                EXPECT_FLOAT_EQ(kapott[i].x, 513) << e.mi << ": the craft's middle after its step";
            }
        }
    }
}

TEST_F(KorHangjai, RepuloLovesAHelyen) {
    Kor();
    const float t[6] = {300, 400, 64, 45, 35, 0};
    repulo* r = new repulo(t);
    r->AlkalmazasBeallit(&a);
    a.Terep_lista()->Beszur(r);
    r->UjLoves();  // starts the pause
    teszt::OraLeptet(7);
    // Time alone fires nothing: after the seven seconds 20 more calls stay silent and the 21st
    // shoots. The count is exact, so any change in when UjLoves fires shows up here.
    for (int i = 0; i < 20; ++i) r->UjLoves();
    EXPECT_TRUE(fel.Hallott().empty());
    r->UjLoves();
    Egyezik(fel.Hallott(), {{hatas::repulo_loves, 300}}, "the shot");
}

TEST_F(KorHangjai, AJatekKezdeteEnterre) {
    Kor();
    Tavoli();
    // The first flag puts up the start window; Enter begins the round only while it stands.
    a.AblakBeallit(true, false, false, false);
    keys[13] = true;
    a.Iranyit();
    // Energy emptied at the start is no shield going down.
    Egyezik(fel.Hallott(), {{hatas::kezdes, 512}}, "start");
    keys[13] = false;
}

TEST_F(KorHangjai, AKorEredmenyeEgyszerAKozepen) {
    // Without the far meteor, the one that hits is the last object, and its end clears the map.
    // With a life of 10 the same hit also kills, which is how winning and dying fall into one
    // frame.
    struct eset {
        const char* mi;
        bool ketten;
        float elet;  // the craft's life before the hit
        bool tavoli;
        hatas eredmeny;
    } esetek[] = {
        {"won", false, 100, false, hatas::gyozelem},
        {"lost", false, 10, true, hatas::vesztes},
        {"won and died in one frame: a win", false, 10, false, hatas::gyozelem},
        {"two players, cleared", true, 100, false, hatas::meccs_vege},
    };
    for (const eset& e : esetek) {
        Kor(e.ketten);
        // With no energy the shield is down, so the hit goes to the craft's life, and no pajzs_le
        // mixes into the effects.
        Energia(0);
        j->EletKijelzo()->SzazalekCsokkent(100 - e.elet);
        if (e.tavoli) Tavoli();
        a.Terep_lista()->Beszur(Meteor(495, 505));
        a.Iranyit();
        std::vector<hallott> kapott = fel.Hallott();
        ASSERT_FALSE(kapott.empty()) << e.mi;
        // The result is announced after the hit that caused it, so it has to be the last effect of
        // the frame.
        EXPECT_EQ(kapott.back().h, e.eredmeny) << e.mi << ": " << Szoveg(kapott);
        EXPECT_FLOAT_EQ(kapott.back().x, 512) << e.mi;
        int stingek = 0;
        for (const hallott& h : kapott)
            stingek += h.h == hatas::gyozelem || h.h == hatas::vesztes || h.h == hatas::meccs_vege;
        EXPECT_EQ(stingek, 1) << e.mi;
        // A second frame with the result window up: the outcome must not be announced again.
        a.Iranyit();
        EXPECT_TRUE(fel.Hallott().empty()) << e.mi << ": the window standing is no new result";
    }
}

// ---- the menu and the level selector ------------------------------------------

class MenuHangjai : public testing::Test {
protected:
    void SetUp() override {
        NaptarBeallit(nullptr);
        BemenetTorol();
        idotartam = 0.0117;
        // The 1 after Play opens its sub-level and the lone 2 closes it, so Back is row 1 of the
        // top level.
        konyvtar.Fajl("menu.txt", "Play\n1\nOne\n4\nTwo\n5\n2\nBack\n6\nQuit\n3\n");
        konyvtar.Palyak(1, false);
    }
    void TearDown() override {
        // The application goes first, while the folder and the globals it was built with still
        // stand.
        alk_.reset();
        p_textura_db = 0;
        NaptarBeallit(nullptr);
        BemenetTorol();
    }
    void Kurzor(float x, float y) {
        alk_->Kurzor()->XBeallit(x);
        alk_->Kurzor()->YBeallit(y);
    }
    // One menu frame. Both inputs are set on every call, so a call without arguments also releases
    // the button and Escape.
    void Menu(bool gomb = false, bool escape = false) {
        bal_eger = gomb;
        keys[27] = escape;
        alk_->Menu()->menu_iranyit();
    }
    void Valaszto(bool gomb = false, bool escape = false) {
        bal_eger = gomb;
        keys[27] = escape;
        alk_->PValaszto()->Iranyit();
    }

    teszt::jatek_konyvtar konyvtar;
    felvetel fel;
    // Built by each test itself and not in SetUp, because the selector test has to set
    // p_textura_db first.
    std::unique_ptr<alkalmazas> alk_;
};

TEST_F(MenuHangjai, KijelolesKattintasVissza) {
    alk_ = std::make_unique<alkalmazas>();
    fel.Hallott();
    Kurzor(40, 389);  // row 1, "Back"
    Menu();
    Egyezik(fel.Hallott(), {{hatas::menu_kijeloles, 40}}, "hover");
    Menu();
    EXPECT_TRUE(fel.Hallott().empty()) << "the same item again";
    Kurzor(45, 359);  // row 0, "Play": a click enters its sub-level
    Menu(true);
    Egyezik(fel.Hallott(), {{hatas::menu_kijeloles, 45}, {hatas::menu_klikk, 45}}, "click");
    // Releases the button inside the sub-level; whatever this frame brings is thrown away by the
    // next line.
    Menu(false);
    fel.Hallott();
    Menu(false, true);
    Egyezik(fel.Hallott(), {{hatas::menu_vissza, 150}}, "Escape up a level");
    // Escape has to come up before it can count as pressed again; the second press finds the menu
    // at its top level.
    Menu(false, false);
    Menu(false, true);
    EXPECT_TRUE(fel.Hallott().empty()) << "Escape where it changes nothing";
    Kurzor(600, 600);
    Menu(true);
    EXPECT_TRUE(fel.Hallott().empty()) << "a click on nothing";
}

TEST_F(MenuHangjai, ValasztoKijelolesGorgetesKattintas) {
    // Seven thumbnails at three to a row fill 3 + 3 + 1, and two rows show at once, so the list
    // can scroll by a single row.
    p_textura_db = 7;  // three rows: akt_sor 0 or 1
    alk_ = std::make_unique<alkalmazas>();
    alk_->PalyaValaszto(true);
    alk_->MenuBe(false);
    fel.Hallott();
    Kurzor(911, 661);  // the down arrow
    Valaszto(true);
    Egyezik(fel.Hallott(), {{hatas::valaszto_gorgetes, 911}}, "down");
    // The button is let go between clicks so that each one is a new press. The second click down
    // finds akt_sor already at 1 and gives the refusing sound.
    Valaszto(false);
    Valaszto(true);
    Egyezik(fel.Hallott(), {{hatas::menu_vissza, 911}}, "down at the end");
    Valaszto(false);
    Kurzor(911, 186);
    Valaszto(true);
    Egyezik(fel.Hallott(), {{hatas::valaszto_gorgetes, 911}}, "up");
    Valaszto(false);
    Kurzor(455, 300);  // the second thumbnail of the top row
    Valaszto();
    // Heard at 450 though the cursor is at 455, so the place is not simply the cursor's.
    Egyezik(fel.Hallott(), {{hatas::menu_kijeloles, 450}}, "hover");
    Valaszto();
    EXPECT_TRUE(fel.Hallott().empty());
    Kurzor(155, 300);
    Valaszto(true);
    Egyezik(fel.Hallott(), {{hatas::menu_kijeloles, 155}, {hatas::menu_klikk, 155}}, "level chosen");
    EXPECT_EQ(alk_->AktPalya(), 1);
    // The click started a round; it is ended so that the selector can be opened again for the
    // Escape.
    alk_->JatekVege();
    alk_->PalyaValaszto(true);
    Valaszto(false, true);
    Egyezik(fel.Hallott(), {{hatas::menu_vissza, 512}}, "Escape");
}

// ---- the logos and the beds: the frames the application runs ---------------------

class KepkockaHangjai : public testing::Test {
protected:
    void SetUp() override {
        teszt::KorKezd(9000, 5);
        const teszt::tga_kep k = teszt::EgyMeteorosPalya();
        // The level and the textures have to be there before the application is built, which is
        // why it is a pointer made here and not a plain member.
        ASSERT_TRUE(teszt::PalyaIr(1, k));
        teszt::TexturakBetolt(teszt::Egyszinu(16, 16, 255, 255, 255, 0));
        a = new alkalmazas;
    }
    void TearDown() override {
        // Deleted before the textures are freed, the reverse of SetUp's order.
        delete a;
        TexturaFelszabadit();
        BemenetTorol();
        teszt::OraKi();
    }
    // One frame, the keys given newly pressed; what it brought.
    std::vector<hang_naplo_sor> Kocka(std::vector<int> _lenyomva = {}) {
        for (int k : _lenyomva) keys[k] = true;
        // Fut closes the sound frame itself, so HangKepkockaVege is not called here.
        a->Fut();
        // Released before BemenetMasol takes over the state, so that the same key given to the
        // next Kocka is a new press again.
        for (int k : _lenyomva) keys[k] = false;
        BemenetMasol(true);
        std::vector<hang_naplo_sor> v = fel.f.Sorok();
        fel.f.Torol();
        return v;
    }
    static int Db(const std::vector<hang_naplo_sor>& v, hatas h) {
        // Counts log lines, not the db inside them: two logos merged into one event would count as
        // 1.
        int n = 0;
        for (const hang_naplo_sor& s : v) n += !s.zene_e && s.e.h == h;
        return n;
    }
    static std::vector<zene> Zenek(const std::vector<hang_naplo_sor>& v) {
        std::vector<zene> z;
        for (const hang_naplo_sor& s : v)
            if (s.zene_e) z.push_back(s.z);
        return z;
    }

    teszt::munka_konyvtar mk{"hang_kepkocka"};
    felvetel fel;
    alkalmazas* a = nullptr;
};

TEST_F(KepkockaHangjai, MindenLogoEgyszerSzolEsAZeneAKepernyotKoveti) {
    // Each logo gets three frames: the one that announces it, a silent one, and one with Enter
    // that steps on. The third Enter ends the logos, so only then is a bed expected.
    for (int logo = 1; logo <= 3; ++logo) {
        const std::vector<hang_naplo_sor> elso = Kocka();
        ASSERT_EQ(Db(elso, hatas::logo), 1) << "logo " << logo;
        EXPECT_FLOAT_EQ(elso.back().e.x, 512);
        EXPECT_EQ(Db(Kocka(), hatas::logo), 0) << "logo " << logo << " shown on";
        const std::vector<hang_naplo_sor> atlep = Kocka({13});
        EXPECT_EQ(Db(atlep, hatas::logo), 0);
        // Silence under the logos; the menu's bed with the frame that ends them.
        EXPECT_EQ(Zenek(atlep), logo < 3 ? std::vector<zene>{} : std::vector<zene>{zene::menu}) << logo;
    }
    EXPECT_TRUE(Zenek(Kocka()).empty());
    a->MenuBe(false);
    a->PalyaValaszto(true);
    EXPECT_TRUE(Zenek(Kocka()).empty()) << "the selector keeps the menu's bed";
    a->PalyaValaszto(false);
    a->UjJatek(1);
    // A bed is logged only when it changes, so each of these frames holds exactly one music line.
    EXPECT_EQ(Zenek(Kocka()), std::vector<zene>{zene::kor});
    a->AblakBeallit(false, true, false, false);
    EXPECT_EQ(Zenek(Kocka()), std::vector<zene>{zene::nincs}) << "a result's sting alone";
    a->MenuBe(true);
    EXPECT_EQ(Zenek(Kocka()), std::vector<zene>{zene::menu});
}

}  // namespace
