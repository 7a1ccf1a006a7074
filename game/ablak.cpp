/*
 * Draws the text windows and two signs, the pause panel and the mute mark. Rajzol puts down the
 * panel and its frame, then calls the virtual SzovegRajzol, where each kind of window writes its
 * lines. Scores and players are read from the alkalmazas at every drawing, through the pointer
 * AlkBeallit stores; while it is null, the lines that need it are left out.
 */
#include "game/ablak.h"

#include <algorithm>
#include <cstdio>

#include "files.h"
#include "game/alkalmazas.h"
#include "objects/rajz_seged.h"
#include "objects/jatekos.h"
#include "render/megjelenites.h"
#include "state/muvelet.h"

namespace {

// One line of a window: the last character is the one szoveg_kiir leaves out.
struct sor {
    const char* szoveg;
    double x, y, suruseg, cella;
};

void Sor(const sor& _s) { szoveg_kiir(_s.szoveg, _s.x, _s.y, _s.suruseg, _s.cella, _s.cella); }

void BetuKot() { TexturaKot(TX_BETU); }

// Falls back to alap when KulcsFelirat has no name for the key, so a line never shows a gap.
std::string KulcsSzo(muvelet m, const char* alap) {
    const std::string& nev = KulcsFelirat(m);
    return nev.empty() ? alap : nev;
}

}  // namespace

ablak::ablak(const float* _t) : terep(_t) {}

void ablak::Rajzol() {
    terep::Rajzol();  // the panel, as any plain object
    Keret(x, y, w, h, 0.184f);
    SzovegRajzol();
}

// Empty rather than pure, so that a plain ablak can serve as a bare panel, as in SzunetRajzol.
void ablak::SzovegRajzol() {}

void ablak::AlkBeallit(alkalmazas*) {}

ablak_1::ablak_1(const float* _t) : ablak(_t), alk_p(nullptr) {}

void ablak_1::AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }

// The space after the key name is the character that is not drawn; without it the name would lose
// its last letter.
std::string ablak_1::Szoveg(int i) {
    switch (i) {
    case 0: return "Press " + KulcsSzo(muvelet::belep, "enter") + " to start the game! ";
    case 1: return "Turn to left: " + KulcsSzo(muvelet::j1_bal, "Left cursor") + " ";
    case 2: return "Turn to right: " + KulcsSzo(muvelet::j1_jobb, "Right cursor") + " ";
    case 3: return "Green player, left: " + KulcsSzo(muvelet::j2_bal, "A") + " ";
    case 4: return "Green player, right: " + KulcsSzo(muvelet::j2_jobb, "D") + " ";
    default: return "";
    }
}

void ablak_1::SzovegRajzol() {
    // A long key name would carry a line past the panel: such a line is drawn
    // narrower, ending as far inside the panel's right edge as the first line
    // starts inside its left. The game's own lines fit as they are.
    const double jobb_szel = x + w - (320 - x);
    auto Illesztve = [jobb_szel](const std::string& s, double sx, double sy, double suruseg, double cella) {
        // Of the size - 1 letters drawn, all but the last take one step and the last a full cell:
        // "Turn to left: Left cursor " has 26 characters, so 24 * 10 + 19 = 259.
        const double szeles = static_cast<double>(s.size() >= 2 ? s.size() - 2 : 0) * suruseg + cella;
        // Step and cell shrink by the same factor, so the width shrinks by it too: 400 wide with
        // room for 300 gives 0.75, and a step of 10 becomes 7.5.
        const double f = sx + szeles > jobb_szel ? (jobb_szel - sx) / szeles : 1.0;
        Sor({s.c_str(), sx, sy, suruseg * f, cella * f});
    };
    BetuKot();
    RajzSzin(1, 1, 1);
    Illesztve(Szoveg(0), 320, 290, 12, 23);
    RajzSzin(0.559f, 1, 0.5f);
    Illesztve(Szoveg(1), 340, 380, 10, 19);
    Illesztve(Szoveg(2), 340, 410, 10, 19);
    if (alk_p && alk_p->Jatekos2()) {
        RajzSzin(0.45f, 0.95f, 0.6f);
        Illesztve(Szoveg(3), 340, 445, 10, 19);
        Illesztve(Szoveg(4), 340, 475, 10, 19);
    }
}

std::string PontSzoveg(const alkalmazas* _alk) {
    const jatekos* j = _alk ? _alk->Jatekos1() : nullptr;
    if (!j) return "";
    // The running score counts as well, so a new record shows as the best even if Legjobb does not
    // hold it yet.
    const int legjobb = std::max(_alk->Legjobb(_alk->AktPalya()), j->Pont());
    char s[100];
    std::snprintf(s, sizeof s, "Score: %d   Best: %d ", j->Pont(), legjobb);
    return s;
}

namespace {

// The score line in player 1's yellow, centred on the panel.
void PontSor(const alkalmazas* _alk, double _y) {
    const std::string s = PontSzoveg(_alk);
    if (s.empty()) return;
    // The same width rule as in ablak_1: "Score: 120   Best: 300 " has 23 characters, 21 * 12 + 19
    // = 271 wide, and starts at 376.5. The early return above keeps size() - 2 from wrapping on an
    // empty text.
    const double szeles = static_cast<double>(s.size() - 2) * 12 + 19;
    RajzSzin(0.941f, 0.941f, 0.745f);
    Sor({s.c_str(), 512 - szeles / 2, _y, 12, 19});
}

}  // namespace

ablak_2::ablak_2(const float* _t) : ablak(_t), alk_p(nullptr) {}

void ablak_2::AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }

ablak_3::ablak_3(const float* _t) : ablak(_t), alk_p(nullptr) {}

void ablak_3::AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }

void ablak_2::SzovegRajzol() {
    BetuKot();
    RajzSzin(1, 0.3254f, 0.3254f);
    Sor({"You failed this map! ", 320, 300, 12, 23});
    PontSor(alk_p, 350);
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 340, 400, 12, 19});
    Sor({"Press r to play again! ", 340, 430, 12, 19});
}

void ablak_3::SzovegRajzol() {
    BetuKot();
    RajzSzin(0.559f, 1, 0.5f);
    Sor({"Congratulations! ", 410, 300, 12, 23});
    Sor({"You completed this map! ", 370, 340, 12, 23});
    PontSor(alk_p, 390);
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 350, 440, 12, 19});
}

void SzunetRajzol() {
    // 362 + 300 / 2 = 512 and 334 + 100 / 2 = 384, the middle of a 1024 x 768 picture.
    const float t[6] = {362, 334, 300, 100, 29, 0};
    ablak panel(t);
    panel.Rajzol();
    BetuKot();
    RajzSzin(1, 1, 1);
    Sor({"Paused ", 471, 352, 12, 23});
    RajzSzin(0.559f, 1, 0.5f);
    Sor({"Press p to go on! ", 406, 395, 12, 19});
}

void NemaJelRajzol() {
    // Below player 2's gauges and clear of every screen's own drawing, on a
    // dark plate so that nothing flying past hides it.
    RajzKi(GL_DEPTH_TEST);
    // The plate and the speaker are plain colours, so texturing is off until the letter, which
    // needs it back on.
    RajzKi(GL_TEXTURE_2D);
    RajzBe(GL_BLEND);
    RajzKeveres(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    RajzSzin(0, 0, 0, 0.6f);
    RajzNegyszog(966, 728, 1020, 764, 0, 0, 0, 0);
    RajzKi(GL_BLEND);
    RajzSzin(0.85f, 0.85f, 0.85f);
    RajzNegyszog(972, 741, 980, 753, 0, 0, 0, 0);  // the speaker's body
    RajzNegyszog(980, 737, 985, 757, 0, 0, 0, 0);  // its cone, widening
    RajzNegyszog(985, 733, 990, 761, 0, 0, 0, 0);
    RajzBe(GL_TEXTURE_2D);
    BetuKot();
    RajzSzin(1, 0.25f, 0.25f);
    szoveg_kiir("x ", 990, 730, 12, 30, 30);
    // Puts white back, so that the red does not tint what is drawn next.
    RajzSzin(1, 1, 1);
}

ablak_4::ablak_4(const float* _t) : ablak(_t), alk_p(nullptr) {}

void ablak_4::AlkBeallit(alkalmazas* _alk) { alk_p = _alk; }

void ablak_4::SzovegRajzol() {
    BetuKot();
    const jatekos* j1 = alk_p ? alk_p->Jatekos1() : nullptr;
    const jatekos* j2 = alk_p ? alk_p->Jatekos2() : nullptr;
    // Without both players there is no result to tell, and only the two key lines appear.
    if (j1 && j2) {
        const int p1 = j1->Pont();
        const int p2 = j2->Pont();
        RajzSzin(0.559f, 1, 0.5f);
        const char* eredmeny = p1 > p2    ? "Yellow player wins the match! "
                               : p1 == p2 ? "The match is drawn! "
                                          : "Green player wins the match! ";
        Sor({eredmeny, 320, 300, 12, 23});
        char pontok[100];
        // The question mark is the character left out in drawing: 12 and 9 show as "12 : 9".
        std::snprintf(pontok, sizeof pontok, "%d : %d ?", p1, p2);
        RajzSzin(j1->R(), j1->G(), j1->B());
        Sor({pontok, 450, 350, 12, 23});
    }
    RajzSzin(1, 1, 1);
    Sor({"Press enter to continue! ", 350, 400, 12, 19});
    Sor({"Press r to play again! ", 350, 430, 12, 19});
}
