// hang_felvevo: a sink that keeps what it was given, with the frame and the
// time of each, for tests and for rendering a run to a file. Its log is text,
// one line an event:
//   T FRAME effect NAME X HANGERO DB
//   T FRAME bed NAME            (NAME "-" for none)
// T is the time in seconds at the end of the frame (the sum of the frame times
// so far), FRAME counts frames from 1.
#pragma once

#include <string>
#include <vector>

#include "hang/hang.h"

struct hang_naplo_sor {
    double ido;
    long kepkocka;
    bool zene_e;   // a bed change, not an effect
    hang_esemeny e;
    zene z;
};

class hang_felvevo : public hang_kimenet {
public:
    void Szol(const hang_esemeny& _e) override;
    void Zene(zene _z) override;
    void KepkockaVege(double _dt) override;

    const std::vector<hang_naplo_sor>& Sorok() const { return sorok; }
    // The effects only, in order.
    std::vector<hang_esemeny> Hatasok() const;
    long Kepkockak() const { return kepkocka - 1; }
    double Ido() const { return ido; }
    void Torol();

    // The log as text, and back. NaploOlvas says what is wrong in hiba.
    std::string Naplo() const;
    static bool NaploOlvas(const std::string& _szoveg, std::vector<hang_naplo_sor>& _ki, std::string& _hiba);

private:
    std::vector<hang_naplo_sor> sorok;
    std::size_t kocka_eleje = 0;  // the first line of the frame still running
    long kepkocka = 1;
    double ido = 0;
};
