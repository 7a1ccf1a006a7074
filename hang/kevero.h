// kevero: a software mixer for listening to a run offline. It plays a recorded
// log (hang_felvevo) the way a sink would: each effect a voice on one of a
// fixed number of channels (the oldest gives way when all are busy), panned by
// HangPan, under the rules every sink keeps (hang_rend: takes, how many at
// once, a round's end, the bed's dip), the beds looped and cross-faded at
// every change, into one stereo buffer through the mix's limiter (hatarolo).
#pragma once

#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/hang_felvevo.h"
#include "hang/wav.h"

// The effects and beds of a data folder.
class hang_bank {
public:
    // Reads every effect (every take of it) and bed; false with the first file that fails.
    bool Betolt(const std::string& _adat_mappa, std::string& _hiba);
    // Sets take v of an effect (the first by default).
    void HatasBeallit(hatas _h, wav_hang _w, int _v = 0);
    void ZeneBeallit(zene _z, wav_hang _w) { zenek[static_cast<std::size_t>(_z)] = std::move(_w); }
    // Take v of an effect: an empty sound where there is none.
    const wav_hang& Hatas(hatas _h, int _v = 0) const;
    const wav_hang& Zene(zene _z) const { return zenek[static_cast<std::size_t>(_z)]; }

private:
    std::vector<wav_hang> hatasok[HATAS_DB];
    wav_hang zenek[ZENE_DB];
};

struct kevero_beallitas {
    int csatornak = 16;          // voices at once
    double attunes = 0.5;        // seconds a bed takes to fade in or out
    float hatas_hangero = 1.0f;  // effects overall
    float zene_hangero = 1.0f;   // beds overall
    bool hatarolo = true;        // through the mix's gain and limiter (false: the plain sum)
};

struct keveres {
    wav_hang hang;   // stereo, 16 bits
    double csucs;    // the largest sample before rounding, 1 = full scale
    double rms;      // over both channels
    long vagott;     // samples that had to be clipped
    int hangok;      // voices started
    int elvett;      // voices cut short to free a channel
    double osszeg_csucs;     // the largest sample of the sum, before the gain and the limiter
    double hatarolo_db;      // how far the limiter went down at most, dB (0: never)
    int kimaradt;            // effects the rules left silent
};

// Mixes the log into _hossz seconds (the log's events after it are left out).
keveres Kever(const std::vector<hang_naplo_sor>& _naplo, const hang_bank& _bank, double _hossz,
              const kevero_beallitas& _b = {});

// 20 log10 of a level, with silence at -200.
double Decibel(double _szint);
