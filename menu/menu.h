// menu: the menu tree read from "menu.txt" and the menu screen that shows one
// level of it as a column of texts over a small animated backdrop.
#pragma once

#include <memory>

#include "core/generikuslista.h"
#include "menu/beallitas_kepernyo.h"
#include "menu/menu_objektumok.h"
#include "objects/objektum.h"

class alkalmazas;
class allapot_folyam;

class menu {
public:
    // One item of the tree. nev is its line as read, line feed included.
    struct menu_str {
        char nev[100];
        int fuggveny_index;         // -1 none, -2 quit, 4 or more an action
        menu_str* elozo_mp;         // previous item of the same level
        menu_str* kovetkezo_mp;     // next item of the same level
        menu_str* elozo_szint;      // first item of a level only: its parent (top level: itself)
        menu_str* kovetkezo_szint;  // first item of the sub-level
    };

    explicit menu(alkalmazas* alk);
    ~menu();
    menu(const menu&) = delete;
    menu& operator=(const menu&) = delete;

    // Builds the backdrop and the cursor, then reads the tree.
    void menu_init();
    void menu_iranyit();
    void menu_megjelenit();
    void menupont(int fuggveny_index);
    // Called when a lost focus opens the menu: the current item becomes the
    // top-level item it lies under, so that the top level, with its way back
    // to the game, is on show.
    void FelsoSzint();
    // The menu opens over a waiting round: "Back to the game" is highlighted
    // for the keys, at the top level (a lost focus takes it there first;
    // Escape leaves the level where the player left it). The highlight holds
    // until the pointer moves or clicks.
    void VisszaKiemel(bool _felso_szintre);
    // What moves and what is chosen, as part of the game's state: the item in
    // view (by its place in the tree, which the menu file gives both sides
    // alike), the highlight, the backdrop's objects.
    void Allapot(allapot_folyam& f);

    // Walks of the tree.
    static menu_str* SzintEleje(menu_str* m);
    static menu_str* Szulo(menu_str* m);
    static menu_str* Kovetkezo(menu_str* m) { return m->kovetkezo_mp; }
    static menu_str* AlSzint(menu_str* m) { return m->kovetkezo_szint; }

    // The options screen ("Options", action 7): while it is open the menu's
    // frame runs it instead of the menu.
    static constexpr int BEALLITASOK = 7;
    bool BeallitasokNyitva() const { return beallitasok && beallitasok->Nyitva(); }
    beallitas_kepernyo* Beallitasok() const { return beallitasok.get(); }

    menu_str* MenuAkt() const { return menu_akt; }
    menu_str* MenuStart() const { return menu_start; }
    menu_jatekos* MenuJatekos() const { return j1.get(); }
    lista<menu_terep>* TerepLista() { return &terep_lista; }
    lista<menu_fv_targy>* TargyLista() { return &fv_targy_lista; }

private:
    // Up, Down and Enter: the cursor goes onto the item they pick, so that the
    // pointer's hit test decides as for the mouse. True when Enter chooses.
    bool Billentyuk();
    // The cursor onto the item in row a; false when no pointer reaches it.
    bool KurzorElemre(const menu_str* e, int a);
    // The second half of menu_init: "menu.txt" into the tree.
    void MenuOlvas();
    void ElemHozzaad(const char* sor);
    void Utasitas(int ertek);
    // Links menu_uj behind the last item of menu_akt's level.
    void SzintVegereFuz();
    void OlvasasiHiba(const char* szoveg);

    menu_str* menu_akt;
    menu_str* menu_start;
    menu_str* menu_uj;
    int m_irany;
    int elozo_szint;
    bool kovetkezo_szint;
    bool elso_futas;
    bool kiemeles_tart;  // the highlight set by VisszaKiemel holds
    float kiemeles_x, kiemeles_y;  // where the pointer was then
    [[maybe_unused]] int fuggveny_index_szamlalo;
    alkalmazas* alk_p;
    std::unique_ptr<terep> kis_hatter;
    std::unique_ptr<terep> csik;
    std::unique_ptr<terep> cim;
    std::unique_ptr<menu_jatekos> j1;
    lista<menu_terep> terep_lista;
    lista<menu_fv_targy> fv_targy_lista;
    std::unique_ptr<beallitas_kepernyo> beallitasok;
    // Owns every item, whatever the links of a malformed file make of them.
    lista<menu_str> elemek;
};
