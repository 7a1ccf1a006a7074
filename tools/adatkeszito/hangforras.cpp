/*
 * Turns the text of an effect or a music bed into hatas_p or zene_p, and refuses bad input with a
 * message instead of repairing it. Sorok cuts the text into keys and words; HatasOlvas and
 * ZeneOlvas walk those lines and offer a setting first to the open layer, then to the sound as a
 * whole. The helpers return false and leave the reason in the caller's hiba, to which the readers
 * add the line number. Checks that need the complete source, such as whether a pitch is in Hz or a
 * multiplier, run after the last line.
 */
#include "tools/adatkeszito/hangforras.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace adat {

namespace {

// The whole word must be a number: strtod stops at the first character it cannot use, so "12x"
// fails at the x, and "E4" fails because nothing is converted. isfinite drops inf and nan, which
// strtod accepts; a nan would pass range checks made with < and >. v may be overwritten even when
// the result is false.
bool Szam(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* vege = nullptr;
    v = std::strtod(s.c_str(), &vege);
    return vege && *vege == '\0' && std::isfinite(v);
}

// The words of a line after its key.
struct szavak {
    std::vector<std::string> w;
    // Refers to the reader's own string, so a reason written here is already with the reader when
    // a helper returns false.
    std::string& hiba;

    // Both bounds are inclusive, and mi, the usage text of the line, becomes the error. Callers
    // test this first because they then index w directly.
    bool Db(std::size_t tol, std::size_t ig, const char* mi) {
        if (w.size() >= tol && w.size() <= ig) return true;
        hiba = std::string(mi);
        return false;
    }
    // Word i as a number within [also, felso].
    bool Ertek(std::size_t i, double also, double felso, double& v) {
        if (i >= w.size() || !Szam(w[i], v)) {
            hiba = "'" + (i < w.size() ? w[i] : std::string()) + "' is not a number";
            return false;
        }
        if (v < also || v > felso) {
            std::ostringstream o;
            o << w[i] << " is outside " << also << " .. " << felso;
            hiba = o.str();
            return false;
        }
        return true;
    }
};

// The limits in Hz for a plain pitch. The upper one also caps cutoffs and the shifted pitches of
// HatasValtozat.
constexpr double HZ_ALSO = 1, HZ_FELSO = 20000;

bool SzuroSor(szavak& s, szuro_p& f) {
    if (!s.Db(2, 4, "szuro: alul|felul|sav, a cutoff, maybe a second one and a Q")) return false;
    if (s.w[0] == "alul")
        f.tipus = szuro_p::alul;
    else if (s.w[0] == "felul")
        f.tipus = szuro_p::felul;
    else if (s.w[0] == "sav")
        f.tipus = szuro_p::sav;
    else {
        s.hiba = "szuro: '" + s.w[0] + "' is not alul, felul or sav";
        return false;
    }
    if (!s.Ertek(1, 10, HZ_FELSO, f.f1)) return false;
    // A negative f2 means no sweep. Setting it here lets a second szuro line without a sweep
    // cancel the sweep of an earlier one.
    f.f2 = -1;
    if (s.w.size() >= 3 && !s.Ertek(2, 10, HZ_FELSO, f.f2)) return false;
    if (s.w.size() == 4 && !s.Ertek(3, 0.1, 30, f.q)) return false;
    return true;
}

// The && chain stops at the first bad word, so hiba keeps the reason for that one. Feedback ends
// at 0.95: below 1, each repeat is weaker than the one before it.
bool VisszhangSor(szavak& s, visszhang_p& v) {
    return s.Db(3, 3, "visszhang: delay, feedback, level") && s.Ertek(0, 0.001, 2, v.ido) &&
           s.Ertek(1, 0, 0.95, v.vissza) && s.Ertek(2, -60, 0, v.szint);
}

// The lines an effect and a bed share: the peak, the filter and the echo over
// the whole. False when the key is none of them; jo then says nothing.
bool KozosSor(const std::string& kulcs, szavak& s, double& csucs, bool& van_csucs, szuro_p& szuro,
              visszhang_p& visszhang, bool& jo) {
    if (kulcs == "csucs") {
        jo = s.Db(1, 1, "csucs: the peak in dBFS") && s.Ertek(0, -60, -1, csucs);
        van_csucs = true;
    } else if (kulcs == "szuro") {
        jo = SzuroSor(s, szuro);
    } else if (kulcs == "visszhang") {
        jo = VisszhangSor(s, visszhang);
    } else {
        return false;
    }
    return true;
}

// One line inside a layer; false with hiba when it is wrong, or when the key
// is not a layer's (ismeretlen is then set).
bool RetegSor(const std::string& kulcs, szavak& s, reteg_p& r, bool hangszerben, bool& ismeretlen) {
    // Cleared first, because the readers tell a faulty layer line from a line that belongs
    // elsewhere by this flag alone.
    ismeretlen = false;
    if (kulcs == "kezd") return s.Db(1, 1, "kezd: seconds") && s.Ertek(0, 0, 30, r.kezd);
    if (kulcs == "hang") {
        if (!s.Db(1, 4, "hang: a frequency, maybe a second one, lin, and the sweep's length")) return false;
        // The lower limit is 0.01 rather than HZ_ALSO because the number may turn out to be a
        // multiplier. RetegVege applies the right range once it is known whether the layer has
        // notes.
        if (!s.Ertek(0, 0.01, HZ_FELSO, r.f1)) return false;
        r.f2 = -1;
        std::size_t i = 1;
        // A number straight after the first is taken as the second frequency, so a sweep length
        // must follow either that or lin. In "800 200 lin 0.3", i goes over 200, lin and 0.3 and
        // ends at 4, the word count.
        if (i < s.w.size() && s.w[i] != "lin") {
            if (!s.Ertek(i, 0.01, HZ_FELSO, r.f2)) return false;
            ++i;
        }
        if (i < s.w.size() && s.w[i] == "lin") {
            r.lin = true;
            ++i;
        }
        if (i < s.w.size() && !s.Ertek(i++, 0.001, 30, r.csuszas)) return false;
        // Words in the wrong order end up here: in "800 200 0.3 lin" the 0.3 is read as the
        // length, and lin is left over with i at 3 of 4.
        if (i != s.w.size()) {
            s.hiba = "hang: too many words";
            return false;
        }
        r.van_hang = true;
        return true;
    }
    if (kulcs == "burok") {
        if (!s.Db(3, 4, "burok: attack, hold, release, maybe a curve")) return false;
        // Below half a millisecond an attack clicks.
        if (!s.Ertek(0, 0.0005, 30, r.fel)) return false;
        // A star leaves tart alone and sets the flag instead, since the length is known only when
        // a note is played. Effects have no such note, so for them it is an error.
        if (s.w[1] == "*") {
            if (!hangszerben) {
                s.hiba = "burok: a hold of * (the note's length) is for instruments";
                return false;
            }
            r.tart_jegy = true;
        } else if (!s.Ertek(1, 0, 30, r.tart)) {
            return false;
        }
        if (!s.Ertek(2, 0.002, 30, r.le)) return false;
        return s.w.size() < 4 || s.Ertek(3, 0.2, 12, r.gorbe);
    }
    if (kulcs == "szint") return s.Db(1, 1, "szint: dB") && s.Ertek(0, -80, 24, r.szint);
    if (kulcs == "pan") {
        if (!hangszerben) {
            s.hiba = "pan: effects are mono, panned where they happen";
            return false;
        }
        return s.Db(1, 1, "pan: -1 .. 1") && s.Ertek(0, -1, 1, r.pan);
    }
    if (kulcs == "szuro") return SzuroSor(s, r.szuro);
    if (kulcs == "vibrato")
        return s.Db(2, 2, "vibrato: rate and depth in cents") && s.Ertek(0, 0.01, 200, r.vib_hz) &&
               s.Ertek(1, 0, 2400, r.vib_cent);
    if (kulcs == "fm") {
        // The waveform is known by now, because the reteg line that opened the layer has set it.
        if (r.h != hullam::szinusz) {
            s.hiba = "fm: only a szinusz layer is modulated";
            return false;
        }
        if (!s.Db(2, 3, "fm: ratio, index, maybe a second index") || !s.Ertek(0, 0.01, 32, r.fm_arany) ||
            !s.Ertek(1, 0, 50, r.fm_i1))
            return false;
        r.fm_i2 = -1;
        return s.w.size() < 3 || s.Ertek(2, 0, 50, r.fm_i2);
    }
    if (kulcs == "kitoltes") return s.Db(1, 1, "kitoltes: 0.05 .. 0.95") && s.Ertek(0, 0.05, 0.95, r.kitoltes);
    if (kulcs == "suruseg") return s.Db(1, 1, "suruseg: crackles a second") && s.Ertek(0, 1, 20000, r.suruseg);
    if (kulcs == "torzitas") return s.Db(1, 1, "torzitas: drive") && s.Ertek(0, 0, 50, r.torzitas);
    if (kulcs == "elhangolas") return s.Db(1, 1, "elhangolas: cents") && s.Ertek(0, -1200, 1200, r.elhangolas);
    if (kulcs == "mag") {
        double v;
        // A double holds every 32-bit whole number exactly, so a large seed survives the detour,
        // and the upper limit is the largest value the cast can take.
        if (!s.Db(1, 1, "mag: a whole number") || !s.Ertek(0, 0, 4294967295.0, v)) return false;
        r.mag = static_cast<std::uint32_t>(v);
        r.van_mag = true;
        return true;
    }
    if (kulcs == "dallam") {
        if (hangszerben) {
            s.hiba = "dallam: an instrument plays the notes of its voice";
            return false;
        }
        if (!s.Db(2, 64, "dallam: the spacing in seconds, then the notes") || !s.Ertek(0, 0, 10, r.dallam_koz))
            return false;
        // A second dallam line replaces the melody instead of adding to it. The notes may be names
        // or plain Hz, as HangMagassag takes both.
        r.dallam.clear();
        for (std::size_t i = 1; i < s.w.size(); ++i) {
            double hz;
            if (!HangMagassag(s.w[i], hz)) {
                s.hiba = "dallam: '" + s.w[i] + "' is not a note";
                return false;
            }
            r.dallam.push_back(hz);
        }
        return true;
    }
    // No layer key matched. hiba has not been set, and the readers go on to try the line as a
    // setting of the whole sound.
    ismeretlen = true;
    return false;
}

// The match is exact, case included, and h is left as it was when no name fits.
bool Hullam(const std::string& s, hullam& h) {
    const struct {
        const char* nev;
        hullam h;
    } nevek[] = {{"szinusz", hullam::szinusz},   {"haromszog", hullam::haromszog}, {"fureszfog", hullam::fureszfog},
                 {"negyszog", hullam::negyszog}, {"zaj", hullam::zaj},             {"recseg", hullam::recseg}};
    for (const auto& n : nevek)
        if (s == n.nev) {
            h = n.h;
            return true;
        }
    return false;
}

// The lines of a source: the key, its words, the line's number.
struct sor_t {
    std::string kulcs;
    std::vector<std::string> w;
    int n;
};

std::vector<sor_t> Sorok(const std::string& szoveg) {
    std::vector<sor_t> ki;
    std::istringstream be(szoveg);
    std::string sor;
    int n = 0;
    while (std::getline(be, sor)) {
        ++n;
        // A comment starts with a word beginning with '#': a sharp (C#4) is no comment.
        for (std::size_t i = 0; i < sor.size(); ++i)
            if (sor[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(sor[i - 1])))) {
                sor.erase(i);
                break;
            }
        std::istringstream s(sor);
        sor_t t{"", {}, n};
        // Empty lines and lines of comment alone give no entry, but n has already counted them, so
        // messages show the number an editor shows. Reading by white space also drops the '\r' of
        // Windows line ends.
        if (!(s >> t.kulcs)) continue;
        std::string w;
        while (s >> w) t.w.push_back(w);
        ki.push_back(t);
    }
    return ki;
}

// n = 0: the whole source is at fault, not a line.
bool Hiba(std::string& hiba, int n, const std::string& mi) {
    // mi may be hiba itself, as in Hiba(hiba, t.n, hiba): the right side is built as a new string
    // before the assignment, so the reason is not lost. The result is false so that a caller can
    // return it directly.
    hiba = n > 0 ? "line " + std::to_string(n) + ": " + mi : mi;
    return false;
}

// With notes to play (a melody, an instrument) a layer's pitch is a multiplier
// of the note's, 1 unless it says otherwise; without, Hz.
bool RetegVege(reteg_p& r, bool hangszerben, std::string& hiba) {
    // This waits for the end of the source because a dallam line may come after hang. Without a
    // hang line the default 440 must become 1 here, or it would be taken as a multiplier and
    // refused.
    const bool jegyre = hangszerben || !r.dallam.empty();
    if (jegyre && !r.van_hang) r.f1 = 1;
    const double also = jegyre ? 0.01 : HZ_ALSO, felso = jegyre ? 64 : HZ_FELSO;
    // A sweep target below 0 means none and is not checked. "hang 0.5" thus passes with a melody,
    // an octave below each note, but fails without one, being under 1 Hz.
    const bool jo = r.f1 >= also && r.f1 <= felso && (r.f2 < 0 || (r.f2 >= also && r.f2 <= felso));
    if (!jo)
        return Hiba(hiba, r.sor, jegyre ? "reteg: with notes, hang gives multipliers of 0.01 .. 64"
                                        : "reteg: hang must lie within 1 .. 20000 Hz");
    return true;
}

// The layer joins the list only once its waveform is recognised. Its line number is kept for
// RetegVege, which reports long after the line was read.
bool UjReteg(const sor_t& t, std::vector<reteg_p>& retegek, std::string& hiba) {
    reteg_p r;
    r.sor = t.n;
    if (t.w.size() != 1 || !Hullam(t.w[0], r.h))
        return Hiba(hiba, t.n, "reteg: szinusz, haromszog, fureszfog, negyszog, zaj or recseg");
    retegek.push_back(r);
    return true;
}

}  // namespace

bool HangMagassag(const std::string& s, double& hz) {
    // Numbers are tried first and taken as Hz. No note name is a number to strtod, so the two
    // forms cannot be confused.
    if (Szam(s, hz)) return hz >= HZ_ALSO && hz <= HZ_FELSO;
    // Semitones above C, indexed from the letter A. Octaves turn over at C, which is why A and B
    // hold the highest values.
    static const int lepes[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return false;
    int felhang = lepes[s[0] - 'A'];
    std::size_t i = 1;
    if (s[i] == '#') {
        ++felhang;
        ++i;
    } else if (s[i] == 'b') {
        --felhang;
        ++i;
    }
    double oktav;
    // The rest of the word must be the octave alone, a whole number from 0 to 9. "C#" fails, as
    // nothing is left after the sharp.
    if (!Szam(s.substr(i), oktav) || oktav != std::floor(oktav) || oktav < 0 || oktav > 9) return false;
    // MIDI numbering, with A4 at 69: 12 * 5 + 9. Bb2 gives 12 * 3 + 10 = 46, which is 23 semitones
    // below A4, about 116.5 Hz.
    const double midi = 12 * (oktav + 1) + felhang;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

// Works on a copy, so h stays as written and can serve for the next take. Take 0 is that same
// effect, with name and pitch unchanged.
hatas_p HatasValtozat(const hatas_p& h, int k) {
    if (k <= 0) return h;
    hatas_p v = h;
    v.nev = h.nev + "_" + std::to_string(k + 1);
    // Up, down, further up, further down...: the takes spread evenly.
    const int fel = h.valtozatok / 2;
    // Odd k goes up and even k down, in steps of the spread over fel. Five takes and 40 cents give
    // fel = 2 and shifts of 0, +20, -20, +40, -40. The max keeps a single take from dividing by
    // zero.
    const double cent = (k % 2 ? 1.0 : -1.0) * h.valtozat_cent * ((k + 1) / 2) / std::max(1, fel);
    const double f = std::pow(2.0, cent / 1200.0);
    const auto Szuro = [f](szuro_p& sz) {
        // Without a filter there is no cutoff to move. A missing sweep keeps its negative f2,
        // which would otherwise still have to mean none after scaling.
        if (sz.tipus == szuro_p::nincs) return;
        sz.f1 = std::min(HZ_FELSO, sz.f1 * f);
        if (sz.f2 > 0) sz.f2 = std::min(HZ_FELSO, sz.f2 * f);
    };
    for (reteg_p& r : v.retegek) {
        // With a melody f1 and f2 are multipliers of the notes, so only the notes move; scaling
        // both would shift the pitch twice.
        if (r.dallam.empty()) {
            r.f1 = std::min(HZ_FELSO, r.f1 * f);
            if (r.f2 > 0) r.f2 = std::min(HZ_FELSO, r.f2 * f);
        } else {
            for (double& d : r.dallam) d = std::min(HZ_FELSO, d * f);
        }
        Szuro(r.szuro);
    }
    Szuro(v.szuro);
    return v;
}

// Expects a fresh ki, since layers are appended to what is there. It is filled as lines are read,
// so after a false result it may be half done.
bool HatasOlvas(const std::string& szoveg, hatas_p& ki, std::string& hiba) {
    for (const sor_t& t : Sorok(szoveg)) {
        szavak s{t.w, hiba};
        bool ismeretlen = false;
        bool jo = true;
        if (t.kulcs == "reteg") {
            if (!UjReteg(t, ki.retegek, hiba)) return false;
            continue;
        }
        // Once a layer is open it gets the first look at a line. A szuro line therefore filters
        // the whole effect only before the first reteg; after it, it belongs to the latest layer.
        // Keys such as csucs, which no layer knows, work in either place.
        if (!ki.retegek.empty()) {
            hiba.clear();
            if (RetegSor(t.kulcs, s, ki.retegek.back(), false, ismeretlen)) continue;
            if (!ismeretlen) return Hiba(hiba, t.n, hiba);
        }
        hiba.clear();
        if (KozosSor(t.kulcs, s, ki.csucs, ki.van_csucs, ki.szuro, ki.visszhang, jo)) {
            // the peak, the filter or the echo
        } else if (t.kulcs == "hossz") {
            jo = s.Db(1, 1, "hossz: seconds") && s.Ertek(0, 0.01, 30, ki.hossz);
        } else if (t.kulcs == "valtozatok") {
            double n = 0;
            jo = s.Db(2, 2, "valtozatok: how many takes, and the pitch spread in cents") &&
                 s.Ertek(0, 1, 16, n) && s.Ertek(1, 0, 300, ki.valtozat_cent);
            // Ertek checks only the range, so 2.5 takes would get through without this test.
            if (jo && n != std::floor(n)) {
                hiba = "valtozatok: a whole number of takes";
                jo = false;
            }
            ki.valtozatok = static_cast<int>(n);
        } else if (t.kulcs == "surites") {
            jo = s.Db(1, 1, "surites: dB the peaks are held down by") && s.Ertek(0, 0, 12, ki.surites);
        } else if (t.kulcs == "kifutas") {
            jo = s.Db(1, 1, "kifutas: seconds") && s.Ertek(0, 0.001, 5, ki.kifutas);
        } else {
            return Hiba(hiba, t.n, "unknown line '" + t.kulcs + "'");
        }
        if (!jo) return Hiba(hiba, t.n, hiba);
    }
    if (!ki.van_csucs) return Hiba(hiba, 0, "no csucs: every effect says its peak");
    if (ki.retegek.empty()) return Hiba(hiba, 0, "no reteg: nothing sounds");
    // All lines are in, so each layer's melody is known and its pitch can be judged in the right
    // unit.
    for (reteg_p& r : ki.retegek)
        if (!RetegVege(r, false, hiba)) return false;
    hiba.clear();
    return true;
}

bool ZeneOlvas(const std::string& szoveg, zene_p& ki, std::string& hiba) {
    // At most one of these two is set. Each points into a vector of ki that may move its elements
    // when it grows, so the pointer is taken again right after every push_back.
    hangszer_p* hangszer = nullptr;  // the instrument whose layers are being written
    szolam_p* szolam = nullptr;      // the voice whose notes are being written
    for (const sor_t& t : Sorok(szoveg)) {
        szavak s{t.w, hiba};
        hiba.clear();
        bool ismeretlen = false;
        bool jo = true;
        if (t.kulcs == "hangszer") {
            if (t.w.size() != 1) return Hiba(hiba, t.n, "hangszer: one name");
            for (const hangszer_p& h : ki.hangszerek)
                if (h.nev == t.w[0]) return Hiba(hiba, t.n, "hangszer: '" + t.w[0] + "' twice");
            ki.hangszerek.push_back({t.w[0], {}});
            hangszer = &ki.hangszerek.back();
            szolam = nullptr;
            continue;
        }
        if (t.kulcs == "reteg") {
            if (!hangszer) return Hiba(hiba, t.n, "reteg: only inside a hangszer");
            if (!UjReteg(t, hangszer->retegek, hiba)) return false;
            continue;
        }
        // The same order as for effects: the latest layer first, then the bed. Before its first
        // reteg a hangszer has no layer to take the line, so a szuro there goes to the whole bed.
        if (hangszer && !hangszer->retegek.empty()) {
            if (RetegSor(t.kulcs, s, hangszer->retegek.back(), true, ismeretlen)) continue;
            if (!ismeretlen) return Hiba(hiba, t.n, hiba);
        }
        hiba.clear();
        if (t.kulcs == "szolam") {
            szolam_p v;
            v.sor = t.n;
            jo = s.Db(3, 3, "szolam: an instrument, a level in dB, a pan") && s.Ertek(1, -80, 24, v.szint) &&
                 s.Ertek(2, -1, 1, v.pan);
            if (!jo) return Hiba(hiba, t.n, hiba);
            // Only the name is stored and it is looked up after the last line, so an instrument
            // may be written below the voices that use it.
            v.hangszer = t.w[0];
            ki.szolamok.push_back(v);
            szolam = &ki.szolamok.back();
            // Closes the instrument, so that a szuro or other shared key after a voice reaches the
            // bed and not the last layer.
            hangszer = nullptr;
            continue;
        }
        if (t.kulcs == "jegyek") {
            if (!szolam) return Hiba(hiba, t.n, "jegyek: only after a szolam");
            for (const std::string& w : t.w) {
                // "C4+E4/2" splits at its last slash into the notes and a length of 2 beats.
                const std::size_t per = w.rfind('/');
                double hossz;
                if (per == std::string::npos || !Szam(w.substr(per + 1), hossz) || hossz <= 0 || hossz > 256)
                    return Hiba(hiba, t.n, "'" + w + "': NOTE/BEATS, NOTE+NOTE/BEATS or -/BEATS");
                // The start is the sum of the lengths so far, so further jegyek lines carry on the
                // same voice. In "C4/1 -/1 E4+G4/2" the chord starts at beat 2 and utesek ends at
                // 4. A rest keeps hangok empty but still takes up its time.
                jegy_p j{szolam->utesek, hossz, {}};
                const std::string hangok = w.substr(0, per);
                if (hangok != "-") {
                    std::size_t p = 0;
                    // The <= lets one more empty piece through when the text ends in '+' or is
                    // empty, so "C4+/1" and "/1" are refused as notes instead of passing
                    // unnoticed.
                    while (p <= hangok.size()) {
                        std::size_t q = hangok.find('+', p);
                        if (q == std::string::npos) q = hangok.size();
                        double hz;
                        if (!HangMagassag(hangok.substr(p, q - p), hz))
                            return Hiba(hiba, t.n, "'" + hangok.substr(p, q - p) + "' is not a note");
                        j.hangok.push_back(hz);
                        p = q + 1;
                    }
                }
                szolam->jegyek.push_back(j);
                szolam->utesek += hossz;
            }
            continue;
        }
        if (KozosSor(t.kulcs, s, ki.csucs, ki.van_csucs, ki.szuro, ki.visszhang, jo)) {
            // the peak, the filter or the echo
        } else if (t.kulcs == "tempo") {
            jo = s.Db(1, 1, "tempo: beats a minute") && s.Ertek(0, 20, 300, ki.tempo);
        } else if (t.kulcs == "utem") {
            double v = 0;
            jo = s.Db(1, 1, "utem: beats a bar") && s.Ertek(0, 1, 16, v);
            ki.utem = static_cast<int>(v);
        } else if (t.kulcs == "utemek") {
            double v = 0;
            jo = s.Db(1, 1, "utemek: bars in the loop") && s.Ertek(0, 1, 256, v);
            ki.utemek = static_cast<int>(v);
        } else {
            return Hiba(hiba, t.n, "unknown line '" + t.kulcs + "'");
        }
        if (!jo) return Hiba(hiba, t.n, hiba);
    }
    // Zero tempo or utemek is the default and means the line was not written. utem may be left
    // out, as it starts at 4.
    if (ki.tempo <= 0 || ki.utemek <= 0 || !ki.van_csucs)
        return Hiba(hiba, 0, "a bed needs tempo, utemek and csucs");
    if (ki.szolamok.empty()) return Hiba(hiba, 0, "no szolam: nothing plays");
    for (hangszer_p& h : ki.hangszerek)
        for (reteg_p& r : h.retegek)
            if (!RetegVege(r, true, hiba)) return false;
    // Four bars of 4 beats need 16 beats from each voice, rests included; otherwise the voices
    // would not meet at the loop's seam.
    const double utesek = static_cast<double>(ki.utemek) * ki.utem;
    for (const szolam_p& v : ki.szolamok) {
        bool van = false;
        // An instrument without layers counts as missing, since it could make no sound.
        for (const hangszer_p& h : ki.hangszerek) van = van || (h.nev == v.hangszer && !h.retegek.empty());
        if (!van) return Hiba(hiba, v.sor, "szolam: no hangszer '" + v.hangszer + "' with a reteg");
        // Lengths add up with rounding, as ten notes of 0.1 beat do not sum to exactly 1, so a
        // tiny difference is let pass.
        if (std::fabs(v.utesek - utesek) > 1e-9) {
            std::ostringstream o;
            o << "szolam: its notes last " << v.utesek << " beats, the loop " << utesek;
            return Hiba(hiba, v.sor, o.str());
        }
    }
    hiba.clear();
    return true;
}

}  // namespace adat
