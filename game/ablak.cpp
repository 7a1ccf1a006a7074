#include "game/ablak.h"

#include "files.h"
#include "game/alkalmazas.h"
#include "objects/rajz_seged.h"
#include "objects/jatekos.h"
#include "render/megjelenites.h"

namespace {

// One line of a window: the last character is the one szoveg_kiir leaves out.
struct sor {
    const char* szoveg;
    double x, y, suruseg, cella;
};

void Sor(const sor& _s) { szoveg_kiir(_s.szoveg, _s.x, _s.y, _s.suruseg, _s.cella, _s.cella); }

void BetuKot() { TexturaKot(TX_BETU); }

}  // namespace

ablak::ablak(const float* _t) : terep(_t) {}

void ablak::Rajzol() {
    terep::Rajzol();  // the panel, as any plain object
    Keret(x, y, w, h, 0.184f);
    SzovegRajzol();
}

void ablak::SzovegRajzol() {}

void ablak::AlkBeallit(alkalmazas*) {}

void ablak_1::SzovegRajzol() {
    BetuKot();
    RajzSzin(1, 1, 1);
    Sor({"Press enter to start the game! ", 320, 290, 12, 23});
    RajzSzin(0.559f, 1, 0.5f);
    Sor({"Turn to left: Left cursor ", 340, 380, 10, 19});
    Sor({"Turn to right: Right cursor ", 340, 410, 10, 19});
}

void ablak_2::SzovegRajzol() {
    BetuKot();
    RajzSzin(1, 0.3254f, 0.3254f);
    Sor({"You failed this map! ", 320, 300, 12, 23});
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 340, 400, 12, 19});
    Sor({"Press r to play again! ", 340, 430, 12, 19});
}

void ablak_3::SzovegRajzol() {
    BetuKot();
    RajzSzin(0.559f, 1, 0.5f);
    Sor({"Congratulations! ", 410, 300, 12, 23});
    Sor({"You completed this map! ", 370, 340, 12, 23});
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 350, 440, 12, 19});
}

ablak_4::ablak_4(const float* _t) : ablak(_t), alk_p(nullptr) {}

void ablak_4::AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }

void ablak_4::SzovegRajzol() {
    BetuKot();
    const jatekos* j1 = alk_p ? alk_p->Jatekos1() : nullptr;
    const jatekos* j2 = alk_p ? alk_p->Jatekos2() : nullptr;
    if (j1 && j2) {
        const int p1 = j1->Pont();
        const int p2 = j2->Pont();
        RajzSzin(0.559f, 1, 0.5f);
        const char* eredmeny = p1 > p2    ? "Yellow player wins the match! "
                               : p1 == p2 ? "The match is drawn! "
                                          : "Green player wins the match! ";
        Sor({eredmeny, 320, 300, 12, 23});
        char pontok[100];
        std::snprintf(pontok, sizeof pontok, "%d : %d ?", p1, p2);
        RajzSzin(j1->R(), j1->G(), j1->B());
        Sor({pontok, 450, 350, 12, 23});
    }
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 350, 400, 12, 19});
    Sor({"Press r to play again! ", 350, 430, 12, 19});
}
