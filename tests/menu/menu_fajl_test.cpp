// The grammar of "menu.txt": small files and the trees they give, and the
// faults of a file the game cannot use.
#include <gtest/gtest.h>

#include <regex>

#include <memory>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "menu/menu.h"
#include "tamogatas/jatek_konyvtar.h"
#include "tamogatas/null_platform.h"

namespace {

using elem = menu::menu_str;

// The tree as text: items of a level separated by blanks, a line feed shown
// as '/', an action as (n), a sub-level in [ ]. Checks the links on the way.
std::string Szint(elem* elso, elem* szulo) {
    std::string s;
    elem* elozo = nullptr;
    for (elem* e = elso; e; e = menu::Kovetkezo(e)) {
        EXPECT_EQ(e->elozo_mp, elozo) << e->nev;
        EXPECT_EQ(e->elozo_szint, elozo ? nullptr : szulo) << e->nev;
        EXPECT_EQ(menu::SzintEleje(e), elso) << e->nev;
        if (!s.empty()) s += ' ';
        for (const char* c = e->nev; *c; ++c) s += *c == '\n' ? '/' : *c;
        if (e->fuggveny_index != -1) s += "(" + std::to_string(e->fuggveny_index) + ")";
        if (elem* al = menu::AlSzint(e)) {
            EXPECT_EQ(menu::Szulo(al), e);
            s += "[" + Szint(al, e) + "]";
        }
        elozo = e;
    }
    return s;
}

class MenuFajl : public testing::Test {
protected:
    void SetUp() override {
        NaptarBeallit(nullptr);
        BemenetTorol();
    }
    // Builds the application (and so the menu) over the given file.
    std::string Fa(const std::string& tartalom) {
        konyvtar.Fajl("menu.txt", tartalom);
        alk_ = std::make_unique<alkalmazas>();
        menu* m = alk_->Menu();
        EXPECT_EQ(m->MenuAkt(), m->MenuStart());
        return Szint(m->MenuStart(), m->MenuStart());
    }
    teszt::jatek_konyvtar konyvtar;
    std::unique_ptr<alkalmazas> alk_;
};

struct eset {
    const char* nev;
    const char* fajl;
    const char* fa;
};

const eset esetek[] = {
    {"kilencsoros_pelda", "W\n1\nX\n4\nY\n5\n2\nZ\n3\n", "W/[X/(4) Y/(5)] Z/(-2)"},
    {"utolso_utasitas_sorvege_nelkul", "W\n1\nX\n4\nY\n5\n2\nZ\n3", "W/[X/(4) Y/(5)] Z/(-2)"},
    {"utolso_elem_sorvege_nelkul", "A\nB", "A/ B"},
    {"ures_sor_es_nulla_elem", "A\n\n0\n", "A/ / 0/"},
    {"szokoz_szam_szo_utasitas", "A\n 7 word\n", "A/(7)"},
    {"szo_szam_elem", "A\nword 7\n", "A/ word 7/"},
    {"negativ_figyelmen_kivul", "A\n-3\nB\n", "A/ B/"},
    {"elojeles_utasitas", "A\n+5\n", "A/(5)"},
    {"akcio_az_egyes_utan", "W\n1\n4\nX\n", "W/(4)[X/]"},
    {"ket_kettes_ket_szintet_zar", "A\n1\nB\n1\nC\n2\n2\nD\n", "A/[B/[C/]] D/"},
    {"egy_kettes_egy_szintet_zar", "A\n1\nB\n1\nC\n2\nD\n", "A/[B/[C/] D/]"},
    {"kocsivissza_a_sorvege_elott", "A\r\n1\r\nB\r\n", "A/[B/]"},
    {"kocsivissza_mashol_marad", "A\rB\n", "A\rB/"},
    {"utasitas_az_elso_elem_elott", "4\n1\n2\nA\nB\n", "A/ B/"},
    {"felesleges_kettes_a_felso_szinten", "A\nB\n2\nC\n", "A/ B/ C/"},
    {"felesleges_kettesek_alszintrol", "A\nB\n1\nC\n2\n2\nD\n", "A/ B/[C/] D/"},
};

void PrintTo(const eset& e, std::ostream* os) { *os << e.nev; }

class MenuFajlNyelvtan : public MenuFajl, public testing::WithParamInterface<eset> {};

TEST_P(MenuFajlNyelvtan, AFaAFajlbolEpul) { EXPECT_EQ(Fa(GetParam().fajl), GetParam().fa); }

INSTANTIATE_TEST_SUITE_P(Esetek, MenuFajlNyelvtan, testing::ValuesIn(esetek),
                         [](const testing::TestParamInfo<eset>& i) { return std::string(i.param.nev); });

TEST_F(MenuFajl, FelsoSzintSzuloje_AzElsoFelsoElem) {
    Fa("A\nB\nC\n1\nD\n");
    elem* a = alk_->Menu()->MenuStart();
    elem* b = a->kovetkezo_mp;
    elem* c = b->kovetkezo_mp;
    EXPECT_EQ(menu::Szulo(a), a);
    EXPECT_EQ(menu::Szulo(b), a);
    EXPECT_EQ(menu::Szulo(c), a);
    EXPECT_EQ(menu::Szulo(menu::AlSzint(c)), c);
}

TEST_F(MenuFajl, HosszuSor_Elso98KarakteretTartja_AMaradekNemLeszSor) {
    const std::string hosszu(150, 'a');
    const std::string pont98(98, 'b');
    // The over-long directive line's value counts; its tail is no item.
    EXPECT_EQ(Fa(hosszu + "\n" + pont98 + "\r\n" + "5" + std::string(120, 'x') + "\nC\n"),
              std::string(98, 'a') + "/ " + pont98 + "/(5) C/");
}

TEST_F(MenuFajl, HosszuSorAFajlVegen_SorvegNelkul98Karakter) {
    EXPECT_EQ(Fa("A\n" + std::string(200, 'z')), "A/ " + std::string(98, 'z'));
}

// Every way the file cannot be used ends the game with status 1 and a message
// that names the file.
struct hibas_fajl {
    const char* nev;
    const char* tartalom;  // null: no file; "<dir>": a directory in its place
};

const hibas_fajl hibak[] = {
    {"hianyzik", nullptr},
    {"konyvtar_a_helyen", "<dir>"},
    {"ures", ""},
    {"csak_utasitasok", "1\n4\n2\n3\n"},
    {"csak_negativ", "-1\n"},
};

void PrintTo(const hibas_fajl& h, std::ostream* os) { *os << h.nev; }

class MenuFajlHiba : public MenuFajl, public testing::WithParamInterface<hibas_fajl> {};

TEST_P(MenuFajlHiba, UzenetEsKilepes1) {
    const hibas_fajl& h = GetParam();
    if (h.tartalom && std::string(h.tartalom) == "<dir>")
        konyvtar.Fajl("menu.txt/ott", "");
    else if (h.tartalom)
        konyvtar.Fajl("menu.txt", h.tartalom);
    std::string hiba;
    EXPECT_EQ(teszt::KilepoUzenetekAlatt([] { alkalmazas a; }, hiba), std::vector<int>{1});
    EXPECT_NE(hiba.find("menu.txt"), std::string::npos) << hiba;
}

INSTANTIATE_TEST_SUITE_P(Esetek, MenuFajlHiba, testing::ValuesIn(hibak),
                         [](const testing::TestParamInfo<hibas_fajl>& i) { return std::string(i.param.nev); });

// The message goes through the platform's message box as well; the platform
// stays up for the loop to shut down on its way out.
TEST_F(MenuFajl, HibaUzenetAzUzenetAblakbaIsMegy) {
    struct figyelo : teszt::null_platform {
        void Doboz(const char* szoveg, const char* cim, bool) override {
            std::fprintf(stderr, "box %s: %s\n", cim, szoveg);
        }
        void Leallit() override { std::fputs("platform down\n", stderr); }
    };
    std::string hiba;
    const auto kilepesek = teszt::KilepoUzenetekAlatt(
        [] {
            figyelo p;
            alkalmazas a;
        },
        hiba);
    EXPECT_EQ(kilepesek, std::vector<int>{1});
    EXPECT_TRUE(std::regex_search(hiba, std::regex("box .*menu\\.txt"))) << hiba;
    EXPECT_EQ(hiba.find("platform down"), hiba.rfind("platform down")) << hiba;
}

}  // namespace
