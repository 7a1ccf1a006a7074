// The synthesiser of the data maker: layers into samples, and an effect into
// its levelled 16-bit samples. Pure arithmetic and our own noise generator, so
// the same source gives the same bytes on every run.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/adatkeszito/hangforras.h"

namespace adat {

constexpr double MINTAVETEL = 44100;

inline double Erosites(double db) { return db <= -200 ? 0.0 : std::pow(10.0, db / 20.0); }

// A seed from a name, for the noise of a source that sets none.
std::uint32_t NevMag(const std::string& _nev);

// Seconds one note of the layer lasts: attack, hold (the note's length for a
// hold of "*"), release.
double RetegHossz(const reteg_p& _r, double _jegy);
// One note of the layer, from its first sample to its last: _alap 0 plays the
// layer's own pitch, otherwise the note's Hz, which the layer's pitch multiplies.
std::vector<double> RetegSzol(const reteg_p& _r, double _alap, double _jegy, std::uint32_t _mag);

// The filter over a whole buffer, its cutoff sweeping from the first sample to
// the last. kor: the buffer is a loop, filtered as if it had always played.
void Szur(std::vector<double>& _x, const szuro_p& _f, bool _kor);

// The effect at its peak, mono; false with the reason when it cannot be made.
bool HatasSzol(const hatas_p& _h, std::vector<std::int16_t>& _ki, std::string& _hiba);

}  // namespace adat
