/*
 * Gathers the effects announced during a frame and hands them to the installed sink when the frame
 * ends; it also maps effects and music beds to names and file paths. Hang and ZeneKer only note
 * what is wanted in the one shared state, and HangKepkockaVege delivers it, the bed before the
 * effects. The state is not locked, so its callers must not run at the same time.
 */
#include "hang/hang.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stands in when no sink is installed, so kimenet is never null and the calls through it need no
// test.
class csend : public hang_kimenet {
public:
    void Szol(const hang_esemeny&) override {}
    void Zene(zene) override {}
};

csend& Csend() {
    static csend c;
    return c;
}

struct allapot {
    hang_kimenet* kimenet = &Csend();
    std::vector<hang_esemeny> kocka;  // this frame's effects, first announced first
    // Entry i belongs to kocka[i], so the two must grow and be cleared together.
    std::vector<double> x_osszeg;     // beside kocka: the sum of the x values
    zene kert = zene::nincs;          // what the game asked for
    zene adott = zene::nincs;         // what the sink was last told
};

allapot& All() {
    static allapot a;
    return a;
}

}  // namespace

const char* HatasNev(hatas _h) {
    const std::size_t i = static_cast<std::size_t>(_h);
    return i < HATAS_DB ? HATAS_NEVEK[i] : "";
}

const char* ZeneNev(zene _z) {
    const std::size_t i = static_cast<std::size_t>(_z);
    return i < ZENE_DB ? ZENE_NEVEK[i] : "";
}

// Leaves _h untouched when nothing matches; _nev must not be null, as strcmp reads it.
bool HatasNevbol(const char* _nev, hatas& _h) {
    for (std::size_t i = 0; i < HATAS_DB; ++i)
        if (std::strcmp(_nev, HATAS_NEVEK[i]) == 0) {
            _h = static_cast<hatas>(i);
            return true;
        }
    return false;
}

bool ZeneNevbol(const char* _nev, zene& _z) {
    // Starts at 1 because entry 0 is the empty name of nincs, which would otherwise match an empty
    // string.
    for (std::size_t i = 1; i < ZENE_DB; ++i)
        if (std::strcmp(_nev, ZENE_NEVEK[i]) == 0) {
            _z = static_cast<zene>(i);
            return true;
        }
    return false;
}

const char* HatasFajl(hatas _h, int _valtozat) {
    // Built once, on the first call, and kept to the end of the program, so the returned pointers
    // stay valid. For repulo_loves, variant 0 is "hang/repulo_loves.wav" and variant 1 ends in
    // "_2.wav".
    static const std::vector<std::vector<std::string>> fajlok = [] {
        std::vector<std::vector<std::string>> v;
        for (std::size_t i = 0; i < HATAS_DB; ++i) {
            v.emplace_back();
            for (int k = 0; k < HatasValtozatok(static_cast<hatas>(i)); ++k)
                v.back().push_back(std::string("hang/") + HATAS_NEVEK[i] +
                                   (k == 0 ? std::string() : "_" + std::to_string(k + 1)) + ".wav");
        }
        return v;
    }();
    const std::size_t i = static_cast<std::size_t>(_h);
    if (i >= HATAS_DB || _valtozat < 0 || static_cast<std::size_t>(_valtozat) >= fajlok[i].size()) return "";
    return fajlok[i][static_cast<std::size_t>(_valtozat)].c_str();
}

const char* ZeneFajl(zene _z) {
    static const std::vector<std::string> fajlok = [] {
        // One empty entry for nincs keeps the indices in step with the enum.
        std::vector<std::string> v(1);
        for (std::size_t i = 1; i < ZENE_DB; ++i) v.push_back(std::string("zene/") + ZENE_NEVEK[i] + ".wav");
        return v;
    }();
    const std::size_t i = static_cast<std::size_t>(_z);
    return i < ZENE_DB ? fajlok[i].c_str() : "";
}

void HangPan(float _x, float& _bal, float& _jobb) {
    constexpr double SZELESSEG = 0.8;
    const double p = std::clamp(static_cast<double>(_x) / 1024.0 * 2.0 - 1.0, -1.0, 1.0) * SZELESSEG;
    // Maps p to an angle whose cosine and sine are the gains, so their squares add up to 1. At x =
    // 512 the angle is 45 degrees and both are 0.707; at x = 0, p is -0.8, the angle 9 degrees,
    // and the gains about 0.988 and 0.156. Positions off the screen are clamped to its edges.
    const double szog = (p + 1.0) * 0.25 * 3.14159265358979323846;
    _bal = static_cast<float>(std::cos(szog));
    _jobb = static_cast<float>(std::sin(szog));
}

void HangKimenetBeallit(hang_kimenet* _k) {
    allapot& a = All();
    a.kimenet = _k ? _k : &Csend();
    // A new sink starts from what is on screen, not from silence.
    a.adott = a.kert;
    a.kimenet->Zene(a.kert);
}

hang_kimenet* HangKimenet() { return All().kimenet; }

void Hang(hatas _h, float _x, float _hangero) {
    allapot& a = All();
    const float hangero = std::clamp(_hangero, 0.0f, 1.0f);
    for (std::size_t i = 0; i < a.kocka.size(); ++i) {
        hang_esemeny& e = a.kocka[i];
        if (e.h != _h) continue;
        ++e.db;
        // The mean comes from the full sum, not from the last mean: x values 100, 300 and 500 give
        // 100, then 200, then 300.
        a.x_osszeg[i] += _x;
        e.x = static_cast<float>(a.x_osszeg[i] / e.db);
        e.hangero = std::max(e.hangero, hangero);
        return;
    }
    a.kocka.push_back({_h, _x, hangero, 1});
    a.x_osszeg.push_back(_x);
}

// Takes effect at the end of the frame, so a bed changed and changed back within one frame never
// reaches the sink.
void ZeneKer(zene _z) { All().kert = _z; }

void HangKepkockaVege(double _dt) {
    allapot& a = All();
    if (a.kert != a.adott) {
        a.adott = a.kert;
        a.kimenet->Zene(a.kert);
    }
    // Swapped out first: a sink that announces from inside Szol starts the next frame.
    std::vector<hang_esemeny> kocka;
    kocka.swap(a.kocka);
    // Cleared before the sink is called, so that an effect announced from Szol finds both vectors
    // empty and in step.
    a.x_osszeg.clear();
    for (const hang_esemeny& e : kocka) a.kimenet->Szol(e);
    a.kimenet->KepkockaVege(_dt);
}

void HangTorol() {
    allapot& a = All();
    a.kocka.clear();
    a.x_osszeg.clear();
    // Both are set alike, so the next frame end sees no change; the sink itself is not told.
    a.kert = zene::nincs;
    a.adott = zene::nincs;
}
