/*
 * Records what a sink is given as one list of lines, and turns such a list into text and back.
 * Szol and Zene append with a provisional time; KepkockaVege then stamps the lines from
 * kocka_eleje on with the time at the frame's end and moves on to the next frame. Lines given
 * after the last KepkockaVege keep the provisional time.
 */
#include "hang/hang_felvevo.h"

#include <cstdio>
#include <sstream>

void hang_felvevo::Szol(const hang_esemeny& _e) {
    sorok.push_back({ido, kepkocka, false, _e, zene::nincs});
}

void hang_felvevo::Zene(zene _z) {
    // The effect part is filler; zene_e tells a reader to look at z alone.
    sorok.push_back({ido, kepkocka, true, {hatas::logo, 0, 0, 0}, _z});
}

void hang_felvevo::KepkockaVege(double _dt) {
    // Frames of 0.02 and 0.03 seconds put the second frame's lines at 0.05.
    ido += _dt;
    // The frame's lines sound when the frame is over.
    for (std::size_t i = kocka_eleje; i < sorok.size(); ++i) sorok[i].ido = ido;
    kocka_eleje = sorok.size();
    ++kepkocka;
}

std::vector<hang_esemeny> hang_felvevo::Hatasok() const {
    std::vector<hang_esemeny> v;
    for (const hang_naplo_sor& s : sorok)
        if (!s.zene_e) v.push_back(s.e);
    return v;
}

void hang_felvevo::Torol() {
    sorok.clear();
    kocka_eleje = 0;
    kepkocka = 1;
    ido = 0;
}

std::string hang_felvevo::Naplo() const {
    std::string ki;
    char b[200];
    for (const hang_naplo_sor& s : sorok) {
        if (s.zene_e)
            std::snprintf(b, sizeof b, "%.6f %ld bed %s\n", s.ido, s.kepkocka,
                          s.z == zene::nincs ? "-" : ZeneNev(s.z));
        else
            std::snprintf(b, sizeof b, "%.6f %ld effect %s %.2f %.3f %d\n", s.ido, s.kepkocka,
                          HatasNev(s.e.h), s.e.x, s.e.hangero, s.e.db);
        ki += b;
    }
    return ki;
}

bool hang_felvevo::NaploOlvas(const std::string& _szoveg, std::vector<hang_naplo_sor>& _ki,
                              std::string& _hiba) {
    std::istringstream be(_szoveg);
    std::string sor;
    int n = 0;
    while (std::getline(be, sor)) {
        ++n;
        // Skipped lines are still counted, so n matches the line number in the text.
        if (sor.empty() || sor[0] == '#') continue;
        std::istringstream s(sor);
        hang_naplo_sor h{};
        std::string fajta, nev;
        if (!(s >> h.ido >> h.kepkocka >> fajta >> nev)) {
            _hiba = "line " + std::to_string(n) + ": time, frame, kind and name expected";
            return false;
        }
        if (fajta == "bed") {
            h.zene_e = true;
            h.z = zene::nincs;
            // Naplo writes a dash for nincs, which has no name that ZeneNevbol would find.
            if (nev != "-" && !ZeneNevbol(nev.c_str(), h.z)) {
                _hiba = "line " + std::to_string(n) + ": no bed '" + nev + "'";
                return false;
            }
        } else if (fajta == "effect") {
            if (!HatasNevbol(nev.c_str(), h.e.h)) {
                _hiba = "line " + std::to_string(n) + ": no effect '" + nev + "'";
                return false;
            }
            if (!(s >> h.e.x >> h.e.hangero >> h.e.db)) {
                _hiba = "line " + std::to_string(n) + ": x, loudness and count expected";
                return false;
            }
        } else {
            _hiba = "line " + std::to_string(n) + ": 'effect' or 'bed' expected";
            return false;
        }
        // Appended without clearing: lines read before a bad one stay in _ki when false comes
        // back.
        _ki.push_back(h);
    }
    return true;
}
