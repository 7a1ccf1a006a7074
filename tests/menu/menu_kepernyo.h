// The menu screen's fixture: an application on a menu file of the test's,
// its cursor put by hand, one control step at a time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "menu/menu.h"
#include "state/billentyu_kod.h"
#include "tamogatas/jatek_konyvtar.h"

using elem = menu::menu_str;

// Top level: Play (sub-level One, Two), Back, Quit.
const char* const alap_menu = "Play\n1\nOne\n4\nTwo\n5\n2\nBack\n6\nQuit\n3\n";

// Middle of row a of the item column, and of its text's first character.
constexpr float SorY(int a) { return 359.0f + 30 * a; }

class MenuKepernyo : public testing::Test {
protected:
    void SetUp() override {
        NaptarBeallit(nullptr);
        BemenetTorol();
        idotartam = 0.0117;
    }
    void TearDown() override {
        alk_.reset();
        NaptarBeallit(nullptr);
        BemenetTorol();
    }
    void Epit(const std::string& menu_txt = alap_menu) {
        konyvtar.Fajl("menu.txt", menu_txt);
        alk_ = std::make_unique<alkalmazas>();
        m = alk_->Menu();
    }
    void Kurzor(float x, float y) {
        alk_->Kurzor()->XBeallit(x);
        alk_->Kurzor()->YBeallit(y);
    }
    // One control step with the given input; the previous-frame copies are
    // whatever the last step left.
    void Lepes(bool gomb = false, bool escape = false) {
        bal_eger = gomb;
        keys[BILL_ESCAPE] = escape;
        m->menu_iranyit();
    }
    void Klikk(float x, float y) {
        Kurzor(x, y);
        Lepes(true);
        Lepes(false);
    }
    // A key pressed for one control step and released in the next.
    void Tus(int vk) {
        keys[vk] = true;
        m->menu_iranyit();
        keys[vk] = false;
        m->menu_iranyit();
    }
    std::string Akt() const { return std::string(m->MenuAkt()->nev); }

    teszt::jatek_konyvtar konyvtar;
    std::unique_ptr<alkalmazas> alk_;
    menu* m = nullptr;
};
