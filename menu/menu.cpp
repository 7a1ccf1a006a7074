#include "menu/menu.h"

#include <vector>

#include "core/allapot_folyam.h"
#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/fajta.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"
#include "state/muvelet.h"

namespace {

// The hit area of row a: 30 < x < 30 + 18 n, 350 + 30 a < y < 368 + 30 a.
bool Talal(const menu::menu_str* e, int a, double cx, double cy) {
    const double n = static_cast<double>(std::strlen(e->nev));
    return 30 < cx && cx < 30 + 18 * n && 350 + 30 * a < cy && cy < 368 + 30 * a;
}

// A place in the backdrop box for a new item: x first, then y.
void TargyHelye(float* t) {
    t[0] = static_cast<float>(458 + Veletlen() % 439);
    t[1] = static_cast<float>(254 + Veletlen() % 408);
}

// Where Escape is heard: over the column of items.
constexpr float MENU_HANG_X = 150;

menu_fv_targy* UjTargy(float meret, fajta tipus) {
    float t[5];
    TargyHelye(t);
    t[2] = meret;
    t[3] = meret;
    t[4] = static_cast<float>(Kod(tipus));
    return new menu_fv_targy(t);
}

}  // namespace

menu::menu(alkalmazas* alk)
    : menu_akt(nullptr), menu_start(nullptr), menu_uj(nullptr), m_irany(0), elozo_szint(0),
      kovetkezo_szint(false), elso_futas(true), kiemeles_tart(false), kiemeles_x(0), kiemeles_y(0),
      fuggveny_index_szamlalo(0), alk_p(alk), beallitasok(std::make_unique<beallitas_kepernyo>(alk)) {
    menu_init();
}

menu::~menu() = default;

void menu::menu_init() {
    const float hatter_t[6] = {458, 254, 439, 408, 25, 0};
    const float csik_t[6] = {10, 100, 887, 3, 27, 0};
    const float cim_t[6] = {40, 50, 230, 24, 28, 0};
    const float kurzor_t[6] = {412, 384, 23, 28, 26, 0};
    kis_hatter = std::make_unique<terep>(hatter_t);
    csik = std::make_unique<terep>(csik_t);
    cim = std::make_unique<terep>(cim_t);
    alk_p->KurzorLetrehoz(new terep(kurzor_t));

    // The gauges' x (last element) is never shown on the menu.
    const float jatekos_t[13] = {478, 454, 20, 20, 2, 100, 0, 3, -20, 0.941f, 0.941f, 0.745f, 30};
    j1 = std::make_unique<menu_jatekos>(jatekos_t);

    for (int i = 0; i < 3; ++i) {
        const float t[6] = {458.0f + 25 * i, 400, 25, 25, Kod(fajta::meteor), 0};
        terep_lista.Beszur(new menu_terep(t));
    }
    for (int i = 0; i < 3; ++i) {
        const float t[6] = {658, 500.0f + 25 * i, 25, 25, Kod(fajta::meteor), 90};
        terep_lista.Beszur(new menu_terep(t));
    }

    // The first eight items come from the unseeded sequence, so they start in
    // the same places at every run; the rest follow the clock.
    for (int i = 0; i < 8; ++i) fv_targy_lista.Beszur(UjTargy(30, fajta::energia));
    VeletlenVet(static_cast<unsigned>(NaptarIdo()));
    for (int i = 0; i < 3; ++i) fv_targy_lista.Beszur(UjTargy(50, fajta::nagy_energia));
    {
        float t[5];
        TargyHelye(t);
        t[2] = 22;
        t[3] = 22;
        t[4] = static_cast<float>(Kod(Kulonleges(Veletlen() % KulonlegesDb())));
        fv_targy_lista.Beszur(new menu_fv_targy(t));
    }

    MenuOlvas();
}

menu::menu_str* menu::SzintEleje(menu_str* m) {
    while (m->elozo_mp) m = m->elozo_mp;
    return m;
}

menu::menu_str* menu::Szulo(menu_str* m) {
    while (!m->elozo_szint) m = m->elozo_mp;
    return m->elozo_szint;
}

bool menu::KurzorElemre(const menu_str* e, int a) {
    const double n = static_cast<double>(std::strlen(e->nev));
    // Between the end of the drawn text and the end of the hit area, so that
    // the pointer covers none of the item's letters; the middle of the row.
    const double cx = 15 * n + 28.5;
    const double cy = 359 + 30 * a;
    if (cy > 768 || !Talal(e, a, cx, cy)) return false;  // row 14 on, an empty name
    terep* kurzor = alk_p->Kurzor();
    kurzor->XBeallit(static_cast<float>(cx));
    kurzor->YBeallit(static_cast<float>(cy));
    return true;
}

bool menu::Billentyuk() {
    const bool fel = UjLenyomas(muvelet::fel), le = UjLenyomas(muvelet::le), valaszt = UjLenyomas(muvelet::belep);
    if (!fel && !le && !valaszt) return false;
    const terep* kurzor = alk_p->Kurzor();
    std::vector<menu_str*> sorok;
    int akt = 0, alatta = -1;
    for (menu_str* e = SzintEleje(menu_akt); e; e = Kovetkezo(e)) {
        if (e == menu_akt) akt = static_cast<int>(sorok.size());
        if (Talal(e, static_cast<int>(sorok.size()), kurzor->X(), kurzor->Y()))
            alatta = static_cast<int>(sorok.size());
        sorok.push_back(e);
    }
    const int db = static_cast<int>(sorok.size());
    // Up and Down go round the level, past the rows no pointer reaches.
    const int lepes = fel ? -1 : le ? 1 : 0;
    for (int i = 1; lepes && i <= db; ++i) {
        const int a = ((akt + lepes * i) % db + db) % db;
        if (KurzorElemre(sorok[a], a)) {
            alatta = a;
            break;
        }
    }
    // Enter chooses the highlighted item, wherever the pointer was left (and
    // over the pointer's item while the highlight holds).
    if (valaszt && (alatta < 0 || (kiemeles_tart && !lepes)) && KurzorElemre(sorok[akt], akt)) alatta = akt;
    return valaszt && alatta >= 0;
}

void menu::menu_iranyit() {
    if (BeallitasokNyitva()) {
        beallitasok->Iranyit();
        BemenetMasol(true);
        return;
    }
    const bool valaszt = Billentyuk();
    const terep* kurzor = alk_p->Kurzor();
    const double cx = kurzor->X();
    const double cy = kurzor->Y();
    const bool klikk = (bal_eger && !bal_eger_be) || valaszt;
    if (kiemeles_tart && (klikk || kurzor->X() != kiemeles_x || kurzor->Y() != kiemeles_y)) kiemeles_tart = false;

    int a = 0;
    for (menu_str* e = kiemeles_tart ? nullptr : SzintEleje(menu_akt); e; e = Kovetkezo(e), ++a) {
        if (!Talal(e, a, cx, cy)) continue;
        if (menu_akt != e) Hang(hatas::menu_kijeloles, static_cast<float>(cx));
        menu_akt = e;
        if (!klikk) continue;
        if (AlSzint(menu_akt) || menu_akt->fuggveny_index != -1) Hang(hatas::menu_klikk, static_cast<float>(cx));
        if (AlSzint(menu_akt))
            menu_akt = AlSzint(menu_akt);
        else if (menu_akt->fuggveny_index != -1)
            menupont(menu_akt->fuggveny_index);
    }

    // The right button goes back as Escape does, for a player with the mouse alone.
    if (UjLenyomas(muvelet::vissza) || (jobb_eger && !jobb_eger_be)) {
        if (SzintEleje(menu_akt) == menu_start && alk_p->Jatekos1()) {
            // Nothing is above the top level: back to the waiting round.
            Hang(hatas::menu_vissza, MENU_HANG_X);
            menupont(6);
        } else {
            menu_str* szulo = Szulo(menu_akt);
            if (szulo != menu_akt) Hang(hatas::menu_vissza, MENU_HANG_X);
            menu_akt = szulo;
        }
    }

    BemenetMasol(true);
}

void menu::FelsoSzint() {
    while (SzintEleje(menu_akt) != menu_start) menu_akt = Szulo(menu_akt);
}

void menu::VisszaKiemel(bool _felso_szintre) {
    if (!menu_akt) return;
    if (_felso_szintre) FelsoSzint();
    if (SzintEleje(menu_akt) != menu_start) return;
    for (menu_str* e = menu_start; e; e = Kovetkezo(e))
        if (e->fuggveny_index == 6) {
            menu_akt = e;
            kiemeles_tart = true;
            kiemeles_x = alk_p->Kurzor()->X();
            kiemeles_y = alk_p->Kurzor()->Y();
            return;
        }
}

void menu::menupont(int fuggveny_index) {
    switch (fuggveny_index) {
    case -2:
        alk_p->JatekVege();
        SysKilep(0);
        break;
    case 4:
        alk_p->MultiplayerBe(false);
        alk_p->PalyaValaszto(true);
        alk_p->MenuBe(false);
        break;
    case 5:
        alk_p->MultiplayerBe(true);
        alk_p->PalyaValaszto(true);
        alk_p->MenuBe(false);
        break;
    case BEALLITASOK:
        beallitasok->Megnyit();
        break;
    case 6:
        if (!alk_p->Jatekos1()) {
            alk_p->PalyaValaszto(true);
            alk_p->MultiplayerBe(false);
        } else {
            // The waiting round goes on, and ends, in the mode it was started
            // in, whichever mode the menu has chosen since; only a two-player
            // round has a second player.
            alk_p->MultiplayerBe(alk_p->Jatekos2() != nullptr);
        }
        alk_p->MenuBe(false);
        break;
    default:
        break;
    }
}

void menu::menu_megjelenit() {
    menu_str* mentett = menu_akt;

    RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RajzTorloSzin(0, 0, 0, 1);
    if (BeallitasokNyitva()) {
        // The menu's title and stripe over the options; the backdrop rests.
        csik->Rajzol();
        cim->Rajzol();
        beallitasok->Rajzol();
        RajzSzin(1, 1, 1);
        alk_p->Kurzor()->Rajzol();
        return;
    }

    kis_hatter->Rajzol();
    terep_lista.ListaMozgat();
    terep_lista.ListaRajzol();
    fv_targy_lista.ListaMozgat();
    fv_targy_lista.ListaRajzol();
    j1->Mozgat();
    j1->Rajzol();
    csik->Rajzol();
    cim->Rajzol();

    RajzEgyseg();
    RajzBe(GL_TEXTURE_2D);
    RajzSzin(1, 1, 1);
    TexturaKot(TX_BETU);
    int a = 0;
    for (menu_str* e = SzintEleje(menu_akt); e; e = Kovetkezo(e), ++a) {
        if (e == menu_akt)
            RajzSzin(0.454f, 0.278f, 0.278f);
        else
            RajzSzin(1, 1, 1);
        szoveg_kiir(e->nev, 30, 350 + 30 * a, 12, 21, 21);
    }

    menu_akt = mentett;
    RajzSzin(1, 1, 1);
    alk_p->Kurzor()->Rajzol();
}

void menu::Allapot(allapot_folyam& f) {
    int akt = -1, i = 0;
    for (const lista_elem<menu_str>* e = nullptr; (e = elemek.KovElem()) != nullptr; ++i)
        if (e->Adat() == menu_akt) akt = i;
    const int db = i;
    f.Darab(akt, db);
    if (!f.Ment()) {
        // -1 stands for no item (an empty menu file).
        menu_akt = nullptr;
        i = 0;
        while (lista_elem<menu_str>* e = elemek.KovElem())
            if (i++ == akt) menu_akt = e->Adat();
    }
    f(m_irany);
    f(elozo_szint);
    f(kovetkezo_szint);
    f(elso_futas);
    f(kiemeles_tart);
    f(kiemeles_x);
    f(kiemeles_y);
    kis_hatter->Allapot(f);
    csik->Allapot(f);
    cim->Allapot(f);
    j1->Allapot(f);
    ListaAllapot(
        f, terep_lista, 1 << 16, [](menu_terep*) { return 0; },
        [](int k) -> menu_terep* {
            const float t[6] = {};
            return k == 0 ? new menu_terep(t) : nullptr;
        });
    ListaAllapot(
        f, fv_targy_lista, 1 << 16, [](menu_fv_targy*) { return 0; },
        [](int k) -> menu_fv_targy* {
            const float t[5] = {};
            return k == 0 ? new menu_fv_targy(t) : nullptr;
        });
    beallitasok->Allapot(f);
}
