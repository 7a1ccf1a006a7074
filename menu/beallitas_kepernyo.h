// The options screen, opened from the menu's "Options": every setting of the
// settings file changed inside the game with the keys, the mouse or pad 1,
// each change in force and written back at once through the settings door
// (state/beallitas_kapu.h). The menu runs it in its own place while it is open,
// so that a waiting round still waits.
#pragma once

#include <memory>
#include <string>

#include "state/beallitas_kapu.h"

class alkalmazas;
class allapot_folyam;
class terep;

class beallitas_kepernyo {
public:
    // The rows, top to bottom.
    enum sor : int {
        S_KIJELZO,
        S_VSYNC,
        S_EFFEKT,
        S_ZENE,
        S_NEMA,
        S_KULCS_ELSO,  // one row for each thing a key is read for, in muvelet order
        S_ALAP = S_KULCS_ELSO + MUVELET_DB,
        S_VISSZA,
        SOR_DB,
    };
    // Where the rows and the value's arrows lie.
    static constexpr int SOR_Y = 150;        // top of row 0
    static constexpr int SOR_MAGASSAG = 28;
    static constexpr int SOR_BAL = 40, SOR_JOBB = 900;
    static constexpr int ERTEK_X = 560;      // the value's text
    static constexpr int BAL_NYIL_X = 515;   // "<": 515 .. 545
    static constexpr int JOBB_NYIL_X = 775;  // ">": 775 .. 805
    static constexpr int NYIL_SZELES = 30;

    explicit beallitas_kepernyo(alkalmazas* _alk);
    ~beallitas_kepernyo();
    beallitas_kepernyo(const beallitas_kepernyo&) = delete;
    beallitas_kepernyo& operator=(const beallitas_kepernyo&) = delete;

    // Opens on the first row with the settings in force.
    void Megnyit();
    bool Nyitva() const { return nyitva; }
    // One control step; its input edge copy is the caller's.
    void Iranyit();
    void Rajzol();

    int Kijelolt() const { return kijelolt; }
    // The row whose key is being waited for, -1 when none.
    int Elkapas() const { return elkapas; }
    const jatek_beallitas& Ertekek() const { return e; }
    // The line under the rows: what became of the file, or what a key press did.
    const std::string& Uzenet() const { return uzenet.empty() ? allapot_uzenet : uzenet; }
    // A row's label and its value as shown (for the tests and the drawing).
    static const char* Cimke(int _sor);
    std::string ErtekSzoveg(int _sor) const;
    // The row under (x, y), -1 when none; the arrow there: -1 left, 1 right, 0 none.
    static int SorAlatt(double _x, double _y, int& _nyil);
    // The screen's part of the game's state: saved, restored, hashed. The
    // settings it shows and the file's answers are this machine's, so they are
    // saved but not hashed; the line about how the file stood at the start is
    // this machine's door's, taken anew on restore.
    void Allapot(allapot_folyam& f);

private:
    void Lep(int _irany);
    void Valt(int _sor, int _irany);
    void Aktival(int _sor);
    void KulcsElkap();
    void ElkapasVege();
    void Alkalmaz(const jatek_beallitas& _uj);
    void AllapotUzenet();
    const char* KulcsNev(int _vk) const;

    alkalmazas* alk_p;
    bool nyitva = false;
    int kijelolt = 0;
    int elkapas = -1;
    jatek_beallitas e;
    std::string uzenet;
    std::string allapot_uzenet;  // the file's own state, shown when nothing else is
    float kurzor_x = -1, kurzor_y = -1;  // where the pointer was in the last step
    std::unique_ptr<terep> panel;
};
