/*
 * Turns announced effects and passing time into play decisions, holding which sounds are in
 * flight, when the last dip began and whether the round is over. The lengths set by HosszBeallit
 * come first, since a sound of length 0 is not counted as in flight. Eltelt then moves the clock
 * on, and Szol judges each effect against that clock.
 */
#include "hang/hang_rend.h"

#include <algorithm>
#include <cmath>

// The seed must not be zero, because xorshift never leaves zero. It is fixed, so two players fed
// the same calls pick the same variants. In utolso, -1 means not played yet.
hang_rend::hang_rend() : allapot(0x9E3779B9u) {
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        hosszak[i].assign(static_cast<std::size_t>(HatasValtozatok(static_cast<hatas>(i))), 0.0);
        utolso[i] = -1;
    }
}

void hang_rend::HosszBeallit(hatas _h, int _valtozat, double _mp) {
    std::vector<double>& v = hosszak[static_cast<std::size_t>(_h)];
    if (_valtozat >= 0 && static_cast<std::size_t>(_valtozat) < v.size()) v[static_cast<std::size_t>(_valtozat)] = _mp;
}

int hang_rend::Egyszerre(hatas _h) {
    switch (_h) {
        case hatas::logo:
        case hatas::gyozelem:
        case hatas::vesztes:
        case hatas::meccs_vege:
        case hatas::kezdes:
            return 1;
        case hatas::repulo_loves:
        case hatas::robbanas:
        case hatas::robbanas_meteor:
            return 3;
        default:
            return 4;
    }
}

bool hang_rend::KorHatasa(hatas _h) {
    return static_cast<std::size_t>(_h) <= static_cast<std::size_t>(hatas::repulo_loves);
}

std::uint32_t hang_rend::Veletlen() {
    // xorshift32: the sound's own, so the game's random numbers stay the game's.
    allapot ^= allapot << 13;
    allapot ^= allapot >> 17;
    allapot ^= allapot << 5;
    return allapot;
}

hang_rend::dontes hang_rend::Szol(const hang_esemeny& _e, bool _hallik) {
    dontes d{false, 0, false, false};
    const std::size_t i = static_cast<std::size_t>(_e.h);
    if (i >= HATAS_DB) return d;
    // Ended sounds go first, or they would still count against the limit below. One that ends
    // exactly now is already free.
    szolnak.erase(std::remove_if(szolnak.begin(), szolnak.end(), [&](const szolo& s) { return s.vege <= ido; }),
                  szolnak.end());
    const bool eredmeny = _e.h == hatas::gyozelem || _e.h == hatas::vesztes || _e.h == hatas::meccs_vege;
    if (eredmeny) {
        // The round is decided: what it still sounds fades, the sting sounds alone.
        // (The hit that decided it, in this same frame, is heard.)
        d.elhalkit = std::any_of(szolnak.begin(), szolnak.end(), [&](const szolo& s) { return s.eleje < ido; });
        // Sounds with eleje == ido stay and still count: a second gyozelem in the same frame finds
        // one in flight and is refused, yet its d still carries behuz.
        szolnak.erase(std::remove_if(szolnak.begin(), szolnak.end(), [&](const szolo& s) { return s.eleje < ido; }),
                      szolnak.end());
        kor_vege = true;
        d.behuz = true;
        utolso_behuzas = ido;
    } else if (_e.h == hatas::kezdes) {
        kor_vege = false;
    } else if (kor_vege && KorHatasa(_e.h)) {
        return d;
    }
    const int db = static_cast<int>(
        std::count_if(szolnak.begin(), szolnak.end(), [&](const szolo& s) { return s.h == _e.h; }));
    if (db >= Egyszerre(_e.h)) return d;
    // A variant other than the last one, where there is a choice.
    const int n = static_cast<int>(hosszak[i].size());
    int v = 0;
    if (n > 1) {
        // Drawing from n - 1 values and stepping over the last one avoids a repeat without
        // redrawing. With n = 3 and utolso 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
        v = static_cast<int>(Veletlen() % static_cast<std::uint32_t>(n - 1));
        if (utolso[i] >= 0 && v >= utolso[i]) ++v;
    }
    utolso[i] = v;
    d.szol = true;
    d.valtozat = v;
    const double hossz = hosszak[i][static_cast<std::size_t>(v)];
    // A muted sound still uses up a draw and sets utolso; it only takes no place in szolnak.
    if (hossz > 0 && _hallik) szolnak.push_back({_e.h, ido, ido + hossz});
    return d;
}

void hang_rend::Zene(zene _z) {
    // A bed again: a new round's start window, the menu.
    if (_z != zene::nincs) kor_vege = false;
}

void hang_rend::Eltelt(double _dt) { ido += std::max(0.0, _dt); }

double hang_rend::BehuzasSzint(double _mp) {
    if (_mp < 0) return 1.0;
    // -10 dB is a factor of about 0.316, so halfway down, at 0.02 s, the bed stands at about
    // 0.658.
    const double melyseg = std::pow(10.0, BEHUZAS_DB / 20.0);
    // Raised-cosine glides, down and back up.
    if (_mp < BEHUZAS_LE) return 1.0 + (melyseg - 1.0) * (0.5 - 0.5 * std::cos(3.14159265358979 * _mp / BEHUZAS_LE));
    _mp -= BEHUZAS_LE;
    if (_mp < BEHUZAS_TART) return melyseg;
    _mp -= BEHUZAS_TART;
    if (_mp < BEHUZAS_FEL)
        return melyseg + (1.0 - melyseg) * (0.5 - 0.5 * std::cos(3.14159265358979 * _mp / BEHUZAS_FEL));
    return 1.0;
}
