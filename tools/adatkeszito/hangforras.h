// The sources of the sounds, as a sound designer writes them: an effect is a
// stack of layers (an oscillator or noise, an envelope, a pitch sweep, a
// filter, a level); a music bed is a looped score of voices playing
// instruments built of the same layers. data/README.md describes the lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace adat {

enum class hullam { szinusz, haromszog, fureszfog, negyszog, zaj, recseg };

struct szuro_p {
    enum tipus_t { nincs, alul, felul, sav } tipus = nincs;
    double f1 = 1000;
    double f2 = -1;  // < 0: no sweep
    double q = 0.707;
};

struct reteg_p {
    hullam h = hullam::szinusz;
    double kezd = 0;          // seconds after the effect's start (instruments: after the note's)
    double f1 = 440, f2 = -1; // Hz; with notes (a melody or an instrument) multipliers of the note
    bool van_hang = false;
    bool lin = false;         // the sweep linear in Hz rather than in pitch
    double csuszas = -1;      // the sweep's length, seconds; < 0: the layer's length
    double fel = 0.002;       // attack, seconds
    double tart = 0;          // hold, seconds
    bool tart_jegy = false;   // hold for the note's length ("*")
    double le = 0.2;          // release, seconds
    double gorbe = 2;         // release curve: (1 - u)^gorbe
    double szint = 0;         // dB
    double pan = 0;           // music only: -1 left .. 1 right, added to the voice's
    szuro_p szuro;
    double vib_hz = 0, vib_cent = 0;
    double fm_arany = 0, fm_i1 = 0, fm_i2 = -1;
    double kitoltes = 0.5;    // pulse width of negyszog
    double suruseg = 200;     // crackles a second of recseg
    double torzitas = 0;      // drive into a soft clipper; 0 none
    double elhangolas = 0;    // cents
    double dallam_koz = 0;    // effects: a melody, one note every dallam_koz seconds (0: a chord)
    std::vector<double> dallam;
    bool van_mag = false;
    std::uint32_t mag = 0;    // noise seed
    int sor = 0;
};

struct visszhang_p {
    double ido = 0;     // delay, seconds; 0: none
    double vissza = 0;  // feedback
    double szint = -12; // wet level, dB
};

struct hatas_p {
    std::string nev;
    double csucs = 0;
    bool van_csucs = false;
    double hossz = -1;
    double kifutas = 0.005;
    szuro_p szuro;
    visszhang_p visszhang;
    std::vector<reteg_p> retegek;
    // Takes of it: "valtozatok N CENTS" makes N, the first as written, the
    // others with their own noise and their pitch moved within +-CENTS.
    int valtozatok = 1;
    double valtozat_cent = 0;
    // "surites DB": the peaks held down by so much against the body before
    // the levelling, so that a short hit carries more for its peak.
    double surites = 0;
};

// Take k (from 0) of an effect: its own name (NAME_<k + 1>, so its own noise)
// and every pitch and cutoff moved by its share of the spread.
hatas_p HatasValtozat(const hatas_p& _h, int _k);

struct hangszer_p {
    std::string nev;
    std::vector<reteg_p> retegek;
};

struct jegy_p {
    double utes;    // where it starts, in beats from the loop's start
    double hossz;   // beats
    std::vector<double> hangok;  // Hz; empty: a rest
};

struct szolam_p {
    std::string hangszer;
    double szint = 0;
    double pan = 0;
    std::vector<jegy_p> jegyek;
    double utesek = 0;  // beats written so far
    int sor = 0;
};

struct zene_p {
    std::string nev;
    double tempo = 0;
    int utem = 4;
    int utemek = 0;
    double csucs = 0;
    bool van_csucs = false;
    szuro_p szuro;
    visszhang_p visszhang;
    std::vector<hangszer_p> hangszerek;
    std::vector<szolam_p> szolamok;
};

// A note name (C4, F#5, Bb2; A4 is 440 Hz) or a number of Hz; false for neither.
bool HangMagassag(const std::string& _s, double& _hz);

// Parse a source; hiba gets "line N: what is wrong".
bool HatasOlvas(const std::string& _szoveg, hatas_p& _ki, std::string& _hiba);
bool ZeneOlvas(const std::string& _szoveg, zene_p& _ki, std::string& _hiba);

}  // namespace adat
