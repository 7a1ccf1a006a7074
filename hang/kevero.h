// kevero: a software mixer for listening to a run offline. It plays a recorded
// log (hang_felvevo) the way a sink would: each effect a voice on one of a
// fixed number of channels (the oldest gives way when all are busy), panned by
// HangPan, the beds looped and cross-faded at every change, into one stereo
// buffer.
#pragma once

#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/hang_felvevo.h"
#include "hang/wav.h"

// The effects and beds of a data folder.
class hang_bank {
public:
    // Reads every effect and bed; false with the first file that fails.
    bool Betolt(const std::string& _adat_mappa, std::string& _hiba);
    void HatasBeallit(hatas _h, wav_hang _w) { hatasok[static_cast<std::size_t>(_h)] = std::move(_w); }
    void ZeneBeallit(zene _z, wav_hang _w) { zenek[static_cast<std::size_t>(_z)] = std::move(_w); }
    const wav_hang& Hatas(hatas _h) const { return hatasok[static_cast<std::size_t>(_h)]; }
    const wav_hang& Zene(zene _z) const { return zenek[static_cast<std::size_t>(_z)]; }

private:
    wav_hang hatasok[HATAS_DB];
    wav_hang zenek[ZENE_DB];
};

struct kevero_beallitas {
    int csatornak = 16;          // voices at once
    double attunes = 0.5;        // seconds a bed takes to fade in or out
    float hatas_hangero = 1.0f;  // effects overall
    float zene_hangero = 1.0f;   // beds overall
};

struct keveres {
    wav_hang hang;   // stereo, 16 bits
    double csucs;    // the largest sample before rounding, 1 = full scale
    double rms;      // over both channels
    long vagott;     // samples that had to be clipped
    int hangok;      // voices started
    int elvett;      // voices cut short to free a channel
};

// Mixes the log into _hossz seconds (the log's events after it are left out).
keveres Kever(const std::vector<hang_naplo_sor>& _naplo, const hang_bank& _bank, double _hossz,
              const kevero_beallitas& _b = {});

// 20 log10 of a level, with silence at -200.
double Decibel(double _szint);
