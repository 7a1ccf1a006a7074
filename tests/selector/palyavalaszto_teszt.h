// The level selector's fixture: an application on the selector screen, its
// cursor put by hand, clicks and steps one at a time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "render/megjelenites.h"
#include "selector/palyavalaszto.h"
#include "state/billentyu_kod.h"
#include "tamogatas/jatek_konyvtar.h"


// Inside the arrows and the thumbnails of the grid (screen rows 0 and 1).
constexpr float le_x = 911, le_y = 661, fel_x = 911, fel_y = 186;
constexpr float KepX(int oszlop) { return 155.0f + 295 * oszlop; }
constexpr float KepY(int sor) { return 300.0f + 232.5f * sor; }

class PalyaValaszto : public testing::Test {
protected:
    void SetUp() override {
        NaptarBeallit(nullptr);
        BemenetTorol();
        idotartam = 0.0117;
        konyvtar.Fajl("menu.txt", "Play\n4\n");
    }
    void TearDown() override {
        alk_.reset();
        p_textura_db = 0;
        pm_textura_db = 0;
        NaptarBeallit(nullptr);
        BemenetTorol();
    }
    // Only the counts: enough for everything but the drawing.
    void Epit(int db, int mdb = 0) {
        p_textura_db = db;
        pm_textura_db = mdb;
        alk_ = std::make_unique<alkalmazas>();
        pv = alk_->PValaszto();
        alk_->PalyaValaszto(true);
        alk_->MenuBe(false);
    }
    void Kurzor(float x, float y) {
        alk_->Kurzor()->XBeallit(x);
        alk_->Kurzor()->YBeallit(y);
    }
    void Lepes(bool gomb = false, bool escape = false) {
        bal_eger = gomb;
        keys[BILL_ESCAPE] = escape;
        pv->Iranyit();
    }
    void Klikk(float x, float y, int szor = 1) {
        Kurzor(x, y);
        for (int i = 0; i < szor; ++i) {
            Lepes(true);
            Lepes(false);
        }
    }
    // A key pressed for one control step and released in the next.
    void Tus(int vk) {
        keys[vk] = true;
        pv->Iranyit();
        keys[vk] = false;
        pv->Iranyit();
    }
    // The only highlighted thumbnail, -1 for none.
    int Kiemelt(int db, bool multi = false) {
        int k = -1;
        for (int i = 0; i < db; ++i)
            if (pv->PalyaKep(multi, i)->Kivalasztott()) {
                EXPECT_EQ(k, -1) << "two highlighted";
                k = i;
            }
        return k;
    }

    teszt::jatek_konyvtar konyvtar;
    std::unique_ptr<alkalmazas> alk_;
    palya_valaszto* pv = nullptr;
};
