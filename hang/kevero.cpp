/*
 * Renders a log in stages. The first pass asks hang_rend about each event and gathers voices and
 * dip times; the voices are then summed, and a second pass lays the beds under those dips. The sum
 * goes through the limiter and is rounded to 16 bits. The log has to be in time order, since the
 * rules' clock does not run backwards and the beds read the dips in sequence.
 */
#include "hang/kevero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "hang/hang_rend.h"
#include "hang/hatarolo.h"

namespace {

constexpr double MS = HANG_MINTAVETELES;
// A voice cut short to free its channel fades over this many frames rather than stopping dead.
constexpr long ELVETT_ATTUNES = 220;

// One voice on the output's time line. w points into the bank, which therefore must not change
// while the mix runs.
struct hang_hely {
    long eleje, vege;  // frames [eleje, vege)
    const wav_hang* w;
    float bal, jobb;
    long attunes;      // > 0: cut at vege, fading over so many frames
};

// A mono sound gives its single channel for both sides, because csat is held to the last channel
// there is. The result lies in [-1, 1).
double Minta(const wav_hang& w, std::size_t keret, int csat) {
    const std::size_t c = static_cast<std::size_t>(w.csatornak);
    return w.mintak[keret * c + static_cast<std::size_t>(std::min(csat, w.csatornak - 1))] / 32768.0;
}

// Static, so that the reference handed out by Hatas stays valid after the call.
const wav_hang& Ures() {
    static const wav_hang u;
    return u;
}

}  // namespace

// The threshold 1e-10 is itself -200 dB, so the scale has no jump where silence begins.
double Decibel(double _szint) { return _szint > 1e-10 ? 20.0 * std::log10(_szint) : -200.0; }

// Setting take 2 of an effect that has none leaves takes 0 and 1 as empty sounds. Growing the list
// can move its takes, so references got earlier from Hatas must not be kept across this call.
void hang_bank::HatasBeallit(hatas _h, wav_hang _w, int _v) {
    std::vector<wav_hang>& v = hatasok[static_cast<std::size_t>(_h)];
    if (_v < 0) return;
    if (v.size() <= static_cast<std::size_t>(_v)) v.resize(static_cast<std::size_t>(_v) + 1);
    v[static_cast<std::size_t>(_v)] = std::move(_w);
}

const wav_hang& hang_bank::Hatas(hatas _h, int _v) const {
    const std::size_t i = static_cast<std::size_t>(_h);
    if (i >= HATAS_DB || _v < 0 || static_cast<std::size_t>(_v) >= hatasok[i].size()) return Ures();
    return hatasok[i][static_cast<std::size_t>(_v)];
}

bool hang_bank::Betolt(const std::string& _adat_mappa, std::string& _hiba) {
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        const hatas h = static_cast<hatas>(i);
        // Sized to the full number of takes before reading, which also drops earlier ones. After a
        // failure the files already read stay in the bank.
        hatasok[i].assign(static_cast<std::size_t>(HatasValtozatok(h)), wav_hang{});
        for (int v = 0; v < HatasValtozatok(h); ++v)
            if (!WavBetolt(_adat_mappa + "/" + HatasFajl(h, v), hatasok[i][static_cast<std::size_t>(v)], _hiba))
                return false;
    }
    for (std::size_t i = 1; i < ZENE_DB; ++i)
        if (!WavBetolt(_adat_mappa + "/" + ZeneFajl(static_cast<zene>(i)), zenek[i], _hiba)) return false;
    return true;
}

keveres Kever(const std::vector<hang_naplo_sor>& _naplo, const hang_bank& _bank, double _hossz,
              const kevero_beallitas& _b) {
    // A negative length counts as zero frames.
    const long n = std::max(0L, std::lround(_hossz * MS));
    std::vector<double> bal(static_cast<std::size_t>(n)), jobb(static_cast<std::size_t>(n));
    keveres k{};

    hang_rend rend;
    // The rules get the real lengths from the bank, so what they count as sounding matches what is
    // mixed. A missing take has length 0.
    for (std::size_t i = 0; i < HATAS_DB; ++i)
        for (int v = 0; v < HatasValtozatok(static_cast<hatas>(i)); ++v)
            rend.HosszBeallit(static_cast<hatas>(i), v,
                              static_cast<double>(_bank.Hatas(static_cast<hatas>(i), v).Keretek()) / MS);

    // The effects: which channel each voice holds and until when.
    std::vector<hang_hely> hangok;
    std::vector<long> behuzasok;  // where the bed's dips begin
    // Each channel holds an index into hangok, SIZE_MAX while unused. Indices stay good when
    // hangok grows, where pointers would not. There is at least one channel, so a voice to replace
    // can be found.
    std::vector<std::size_t> csatorna(static_cast<std::size_t>(std::max(1, _b.csatornak)), SIZE_MAX);
    const long kor_attunes = std::max(1L, std::lround(hang_rend::KOR_ELHALKITAS * MS));
    for (const hang_naplo_sor& s : _naplo) {
        // Brings the rules' clock to the event's time before they are asked; they compare start
        // and end times with it.
        rend.Eltelt(s.ido - rend.Ido());
        if (s.zene_e) {
            rend.Zene(s.z);
            continue;
        }
        const long eleje = std::lround(s.ido * MS);
        const hang_rend::dontes d = rend.Szol(s.e);
        if (d.elhalkit)
            for (hang_hely& h : hangok)
                if (h.vege > eleje && h.eleje < eleje) {
                    // The cut only sets the end and the fade; the samples are mixed later, so a
                    // voice can still be shortened here. Voices that began in this same frame are
                    // left whole.
                    h.vege = eleje;
                    h.attunes = h.attunes > 0 ? std::min(h.attunes, kor_attunes) : kor_attunes;
                }
        if (d.behuz) behuzasok.push_back(eleje);
        if (!d.szol) {
            ++k.kimaradt;
            continue;
        }
        const wav_hang& w = _bank.Hatas(s.e.h, d.valtozat);
        // Tested after Szol, so the rules' state moves on even for a sound that adds nothing to
        // the mix, and no channel is taken for it.
        if (w.mintak.empty() || eleje >= n) continue;
        // A free channel, else the one whose voice began first.
        std::size_t valasztott = 0;
        long legregebbi = 0;
        bool szabad = false;
        for (std::size_t c = 0; c < csatorna.size() && !szabad; ++c) {
            // A channel is free from vege on, even if its old voice is still fading. A voice cut
            // at frame 1000 can sound until 1220 beside its successor.
            if (csatorna[c] == SIZE_MAX || hangok[csatorna[c]].vege <= eleje) {
                valasztott = c;
                szabad = true;
            } else if (c == 0 || hangok[csatorna[c]].eleje < legregebbi) {
                valasztott = c;
                legregebbi = hangok[csatorna[c]].eleje;
            }
        }
        if (!szabad) {
            // This reference must be finished with before the push_back below, which may move the
            // voices.
            hang_hely& regi = hangok[csatorna[valasztott]];
            regi.vege = std::max(regi.eleje, eleje);
            regi.attunes = ELVETT_ATTUNES;
            ++k.elvett;
        }
        float pb, pj;
        HangPan(s.e.x, pb, pj);
        const float g = s.e.hangero * _b.hatas_hangero;
        // The index is taken before the push, so it is that of the voice about to be added.
        csatorna[valasztott] = hangok.size();
        hangok.push_back({eleje, eleje + static_cast<long>(w.Keretek()), &w, pb * g, pj * g, 0});
    }
    k.hangok = static_cast<int>(hangok.size());
    for (const hang_hely& h : hangok) {
        // A voice cut short keeps sounding through its short fade.
        const long vege = std::min({n, h.attunes > 0 ? h.vege + h.attunes : h.vege,
                                    h.eleje + static_cast<long>(h.w->Keretek())});
        for (long i = h.eleje; i < vege; ++i) {
            double g = 1.0;
            // Falls in a straight line from 1 at vege: 110 frames into a fade of 220 it is 0.5.
            // The sound's own end still bounds the loop, so a fade never reads past its samples.
            if (h.attunes > 0 && i >= h.vege) g = 1.0 - static_cast<double>(i - h.vege) / static_cast<double>(h.attunes);
            const std::size_t m = static_cast<std::size_t>(i - h.eleje);
            bal[static_cast<std::size_t>(i)] += Minta(*h.w, m, 0) * h.bal * g;
            jobb[static_cast<std::size_t>(i)] += Minta(*h.w, m, 1) * h.jobb * g;
        }
    }

    // The beds: each from its first frame at its change, fading in, and fading
    // out after the next change while the next one fades in; dipping under a
    // result's sting.
    const long attunes = std::max(1L, std::lround(_b.attunes * MS));
    std::vector<std::pair<long, zene>> valtasok;
    for (const hang_naplo_sor& s : _naplo)
        if (s.zene_e) valtasok.push_back({std::lround(s.ido * MS), s.z});
    for (std::size_t v = 0; v < valtasok.size(); ++v) {
        // No bed makes no sound, but its entry stays in the list, since its time ends the bed
        // before it.
        if (valtasok[v].second == zene::nincs) continue;
        const wav_hang& w = _bank.Zene(valtasok[v].second);
        const std::size_t hossz = w.Keretek();
        if (hossz == 0) continue;
        const long eleje = valtasok[v].first;
        // The last bed gets an end beyond the buffer, so it is not faded out.
        const long vege = v + 1 < valtasok.size() ? valtasok[v + 1].first : n + attunes;
        std::size_t b = 0;  // the last dip begun
        for (long i = std::max(0L, eleje); i < std::min(n, vege + attunes); ++i) {
            double g = _b.zene_hangero;
            // The two raised cosines add up to 1 at each frame of a cross-fade, 0.5 each in the
            // middle. A bed replaced before it has fully risen takes both factors.
            if (i - eleje < attunes) g *= 0.5 - 0.5 * std::cos(3.14159265358979 * (i - eleje) / attunes);
            if (i >= vege) g *= 0.5 + 0.5 * std::cos(3.14159265358979 * (i - vege) / attunes);
            while (b < behuzasok.size() && behuzasok[b] <= i) ++b;
            if (b > 0) g *= hang_rend::BehuzasSzint(static_cast<double>(i - behuzasok[b - 1]) / MS);
            // The loop position counts from the bed's own start, so announcing the same bed again
            // restarts it and cross-fades it with itself.
            const std::size_t m = static_cast<std::size_t>(i - eleje) % hossz;
            bal[static_cast<std::size_t>(i)] += Minta(w, m, 0) * g;
            jobb[static_cast<std::size_t>(i)] += Minta(w, m, 1) * g;
        }
    }

    // Interleaved, through the gain and the limiter.
    std::vector<double> ki(static_cast<std::size_t>(n) * 2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        ki[2 * i] = bal[i];
        ki[2 * i + 1] = jobb[i];
        k.osszeg_csucs = std::max({k.osszeg_csucs, std::fabs(bal[i]), std::fabs(jobb[i])});
    }
    if (_b.hatarolo) {
        hatarolo h(HANG_MINTAVETELES);
        h.Feldolgoz(ki.data(), static_cast<std::size_t>(n));
        // Its delay's worth of the end, so that nothing is lost.
        std::vector<double> farok(2 * (hatarolo::ELORELATAS - 1), 0.0);
        // The same limiter must take the tail, as its delay line still holds the last 31 frames.
        // Dropping 62 values in front and adding 62 behind keeps the length and lines the sound up
        // with the log again.
        h.Feldolgoz(farok.data(), farok.size() / 2);
        ki.erase(ki.begin(), ki.begin() + static_cast<long>(farok.size()));
        ki.insert(ki.end(), farok.begin(), farok.end());
        k.hatarolo_db = Decibel(h.LegkisebbErosites());
    }

    k.hang.csatornak = 2;
    k.hang.mintaveteles = HANG_MINTAVETELES;
    k.hang.mintak.resize(ki.size());
    double negyzet = 0;
    for (std::size_t i = 0; i < ki.size(); ++i) {
        const double v = ki[i];
        k.csucs = std::max(k.csucs, std::fabs(v));
        negyzet += v * v;
        double m = std::round(v * 32768.0);
        // Full scale 1.0 rounds to 32768, one over the top, and so counts as clipped. After the
        // limiter the peak is about 26028, which leaves vagott at 0.
        if (m > 32767 || m < -32768) {
            ++k.vagott;
            m = std::clamp(m, -32768.0, 32767.0);
        }
        k.hang.mintak[i] = static_cast<std::int16_t>(m);
    }
    k.rms = n > 0 ? std::sqrt(negyzet / (2.0 * static_cast<double>(n))) : 0.0;
    return k;
}
