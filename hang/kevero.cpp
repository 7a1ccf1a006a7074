/*
 * Renders a recorded log into one stereo buffer, in three passes over sums kept as doubles. Kever
 * first gives each effect line a channel and a stretch of frames, cutting an older voice short if
 * it must, and adds the voices in once all the stretches are settled. Then it adds the beds,
 * looped and faded at their changes. Last it rounds the sums to 16 bits, measuring peak, loudness
 * and clipping on the way. The sounds come from a hang_bank that has to be filled beforehand.
 */
#include "hang/kevero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double MS = HANG_MINTAVETELES;
// A voice cut short fades over this many frames rather than stopping dead.
constexpr long ELVETT_ATTUNES = 220;

// A voice on the time line. w points into the bank, so the bank must stay unchanged while mixing;
// bal and jobb already contain both panning and loudness.
struct hang_hely {
    long eleje, vege;  // frames [eleje, vege)
    const wav_hang* w;
    float bal, jobb;
    bool elvett;
};

double Minta(const wav_hang& w, std::size_t keret, int csat) {
    const std::size_t c = static_cast<std::size_t>(w.csatornak);
    // A mono sound has only channel 0, so csat = 1 falls back to it and both sides read the same
    // sample.
    return w.mintak[keret * c + static_cast<std::size_t>(std::min(csat, w.csatornak - 1))] / 32768.0;
}

}  // namespace

// The threshold is itself -200 dB, so the scale has no jump there. A level of 0.5 gives about
// -6.02.
double Decibel(double _szint) { return _szint > 1e-10 ? 20.0 * std::log10(_szint) : -200.0; }

bool hang_bank::Betolt(const std::string& _adat_mappa, std::string& _hiba) {
    for (std::size_t i = 0; i < HATAS_DB; ++i)
        if (!WavBetolt(_adat_mappa + "/" + HatasFajl(static_cast<hatas>(i)), hatasok[i], _hiba)) return false;
    for (std::size_t i = 1; i < ZENE_DB; ++i)
        if (!WavBetolt(_adat_mappa + "/" + ZeneFajl(static_cast<zene>(i)), zenek[i], _hiba)) return false;
    return true;
}

keveres Kever(const std::vector<hang_naplo_sor>& _naplo, const hang_bank& _bank, double _hossz,
              const kevero_beallitas& _b) {
    const long n = std::max(0L, std::lround(_hossz * MS));
    std::vector<double> bal(static_cast<std::size_t>(n)), jobb(static_cast<std::size_t>(n));
    keveres k{};

    // The effects: which channel each voice holds and until when.
    std::vector<hang_hely> hangok;
    // Each channel holds the index in hangok of its latest voice; SIZE_MAX means it has had none.
    // There is at least one channel, whatever the settings say.
    std::vector<std::size_t> csatorna(static_cast<std::size_t>(std::max(1, _b.csatornak)), SIZE_MAX);
    for (const hang_naplo_sor& s : _naplo) {
        if (s.zene_e) continue;
        const wav_hang& w = _bank.Hatas(s.e.h);
        const long eleje = std::lround(s.ido * MS);
        if (w.mintak.empty() || eleje >= n) continue;
        // A free channel, else the one whose voice began first.
        std::size_t valasztott = 0;
        long legregebbi = 0;
        bool szabad = false;
        for (std::size_t c = 0; c < csatorna.size() && !szabad; ++c) {
            // vege is exclusive, so a voice ending at frame 1000 frees its channel for one that
            // begins at 1000. This relies on the log being in time order, as hang_felvevo writes
            // it.
            if (csatorna[c] == SIZE_MAX || hangok[csatorna[c]].vege <= eleje) {
                valasztott = c;
                szabad = true;
            } else if (c == 0 || hangok[csatorna[c]].eleje < legregebbi) {
                valasztott = c;
                legregebbi = hangok[csatorna[c]].eleje;
            }
        }
        if (!szabad) {
            hang_hely& regi = hangok[csatorna[valasztott]];
            // From here vege marks where the fade begins, no longer where the sound runs out.
            regi.vege = std::max(regi.eleje, eleje);
            regi.elvett = true;
            ++k.elvett;
        }
        float pb, pj;
        HangPan(s.e.x, pb, pj);
        const float g = s.e.hangero * _b.hatas_hangero;
        csatorna[valasztott] = hangok.size();
        hangok.push_back({eleje, eleje + static_cast<long>(w.Keretek()), &w, pb * g, pj * g, false});
    }
    k.hangok = static_cast<int>(hangok.size());
    for (const hang_hely& h : hangok) {
        // A stolen voice keeps sounding through its short fade.
        const long vege = std::min({n, h.elvett ? h.vege + ELVETT_ATTUNES : h.vege,
                                    h.eleje + static_cast<long>(h.w->Keretek())});
        for (long i = h.eleje; i < vege; ++i) {
            double g = 1.0;
            // 55 frames after the cut the gain is 1 - 55 / 220 = 0.75.
            if (h.elvett && i >= h.vege) g = 1.0 - static_cast<double>(i - h.vege) / ELVETT_ATTUNES;
            const std::size_t m = static_cast<std::size_t>(i - h.eleje);
            bal[static_cast<std::size_t>(i)] += Minta(*h.w, m, 0) * h.bal * g;
            jobb[static_cast<std::size_t>(i)] += Minta(*h.w, m, 1) * h.jobb * g;
        }
    }

    // The beds: each from its first frame at its change, fading in, and fading
    // out after the next change while the next one fades in.
    const long attunes = std::max(1L, std::lround(_b.attunes * MS));
    std::vector<std::pair<long, zene>> valtasok;
    // Changes to nincs are kept too: they play nothing but end the bed before them.
    for (const hang_naplo_sor& s : _naplo)
        if (s.zene_e) valtasok.push_back({std::lround(s.ido * MS), s.z});
    for (std::size_t v = 0; v < valtasok.size(); ++v) {
        if (valtasok[v].second == zene::nincs) continue;
        const wav_hang& w = _bank.Zene(valtasok[v].second);
        const std::size_t hossz = w.Keretek();
        if (hossz == 0) continue;
        const long eleje = valtasok[v].first;
        // The last bed gets an end beyond the buffer, so it plays on without fading out.
        const long vege = v + 1 < valtasok.size() ? valtasok[v + 1].first : n + attunes;
        for (long i = std::max(0L, eleje); i < std::min(n, vege + attunes); ++i) {
            double g = _b.zene_hangero;
            // The two curves add up to 1 at every frame, so a cross-fade keeps its total gain: a
            // quarter of the way in, the new bed has 0.146 and the old one 0.854. A bed replaced
            // before it has fully faded in gets both factors.
            if (i - eleje < attunes) g *= 0.5 - 0.5 * std::cos(3.14159265358979 * (i - eleje) / attunes);
            if (i >= vege) g *= 0.5 + 0.5 * std::cos(3.14159265358979 * (i - vege) / attunes);
            const std::size_t m = static_cast<std::size_t>(i - eleje) % hossz;
            bal[static_cast<std::size_t>(i)] += Minta(w, m, 0) * g;
            jobb[static_cast<std::size_t>(i)] += Minta(w, m, 1) * g;
        }
    }

    k.hang.csatornak = 2;
    k.hang.mintaveteles = HANG_MINTAVETELES;
    k.hang.mintak.resize(static_cast<std::size_t>(n) * 2);
    double negyzet = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        for (int c = 0; c < 2; ++c) {
            const double v = c == 0 ? bal[i] : jobb[i];
            k.csucs = std::max(k.csucs, std::fabs(v));
            negyzet += v * v;
            double m = std::round(v * 32768.0);
            // Full scale is lopsided: 1.0 rounds to 32768, one too many for 16 bits, and counts as
            // clipped, while -1.0 just fits.
            if (m > 32767 || m < -32768) {
                ++k.vagott;
                m = std::clamp(m, -32768.0, 32767.0);
            }
            k.hang.mintak[2 * i + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(m);
        }
    k.rms = n > 0 ? std::sqrt(negyzet / (2.0 * static_cast<double>(n))) : 0.0;
    return k;
}
