// hang_rend: the rules every player of the game's sound keeps, the device's
// sink and the offline mixer alike, so that both sound the same: which of an
// effect's variants plays, how many of one effect may sound at once, the end
// of a round's effects when its result comes, and the bed's dip under the
// result's sting. Decided from the announcements alone, with a random source
// of its own: nothing the game decides is touched.
#pragma once

#include <cstdint>
#include <vector>

#include "hang/hang.h"

class hang_rend {
public:
    // How quickly the round's effects fade when its result comes, seconds.
    static constexpr double KOR_ELHALKITAS = 0.03;
    // The bed's dip under a result's sting: down this far, this fast, and
    // back over the rest of the sting.
    static constexpr double BEHUZAS_DB = -10.0;
    static constexpr double BEHUZAS_LE = 0.04;
    static constexpr double BEHUZAS_TART = 0.6;
    static constexpr double BEHUZAS_FEL = 0.6;

    hang_rend();
    // The length of each variant of an effect, seconds (0: silent, never in flight).
    void HosszBeallit(hatas _h, int _valtozat, double _mp);

    // What to do with an effect announced now.
    struct dontes {
        bool szol;        // play it (false: enough of it sounds already, or the round is over)
        int valtozat;     // which file of it, from 0
        bool elhalkit;    // fade every effect begun before this frame (KOR_ELHALKITAS)
        bool behuz;       // the bed dips from now (BehuzasSzint)
    };
    // _hallik false: muted, so nothing of it will be in flight.
    dontes Szol(const hang_esemeny& _e, bool _hallik = true);
    // The bed the screen asks for from now on.
    void Zene(zene _z);
    // Time goes on by the frame's length.
    void Eltelt(double _dt);
    double Ido() const { return ido; }

    // The bed's factor _mp seconds after a dip began (1 before it and after).
    static double BehuzasSzint(double _mp);
    // The factor now, from the last dip.
    double Behuzas() const { return utolso_behuzas < 0 ? 1.0 : BehuzasSzint(ido - utolso_behuzas); }

    // How many of one effect may sound at once.
    static int Egyszerre(hatas _h);
    // The effects of a round's play, which its result ends.
    static bool KorHatasa(hatas _h);

private:
    struct szolo {
        hatas h;
        double eleje, vege;
    };
    std::uint32_t Veletlen();

    std::vector<double> hosszak[HATAS_DB];
    std::vector<szolo> szolnak;
    int utolso[HATAS_DB];
    std::uint32_t allapot;
    double ido = 0;
    double utolso_behuzas = -1;
    bool kor_vege = false;  // a result came: the round's effects keep silent
};
