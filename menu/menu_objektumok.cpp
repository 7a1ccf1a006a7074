/*
 * Steps the menu's moving backdrop: an object advances along its heading at its own speed, then is
 * bounced off the edges of the menu_doboz rectangle.
 */
#include "menu/menu_objektumok.h"

#include "files.h"
#include "objects/fajta.h"

namespace {

// Meteors and items move; anything else built into the backdrop stands still.
bool Mozgo(int tipus) { return FajtaLeiras(tipus).mozgas == mozgas_mod::pattan; }

void DobozbanMozog(float& x, float& y, float& irany, float sebesseg, float w, float h) {
    // The bounce comes second, since it corrects the position and heading the step has just
    // written through the references.
    mozgas::Elore(x, y, irany, sebesseg);
    mozgas::PattanDobozban(x, y, irany, w, h, menu_doboz::bal, menu_doboz::fent,
                           menu_doboz::jobb, menu_doboz::lent);
}

}  // namespace

void menu_jatekos::Rajzol() { jr_lista.ListaRajzol(); }

void menu_jatekos::Mozgat() {
    DobozbanMozog(x, y, irany, sebesseg, w, h);
    CsikFrissit();
}

void menu_terep::Mozgat() {
    if (!Mozgo(tipus)) return;
    DobozbanMozog(x, y, irany, Sebesseg(), w, h);
}

void menu_fv_targy::Mozgat() {
    if (!Mozgo(tipus)) return;
    DobozbanMozog(x, y, irany, Sebesseg(), w, h);
}
