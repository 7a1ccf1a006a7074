/*
 * Builds the game's sounds from their text sources and writes them out as WAV files. HangokKeszit
 * takes the expected names from the game's tables, checks the source folders against them, parses
 * every source and only then synthesises, keeping the results in a hangkeszlet. HangokIr writes
 * that set to the hang and zene folders and clears out stale files, while HanglapIr joins it into
 * one file for listening. Names and samples sit in parallel lists of the set, so an index must
 * mean the same sound in both.
 */
#include "tools/adatkeszito/hangok.h"

#include <fstream>
#include <set>
#include <sstream>

#include "hang/hang.h"
#include "tools/adatkeszito/hangforras.h"
#include "tools/adatkeszito/kep.h"
#include "tools/adatkeszito/szinti.h"
#include "tools/adatkeszito/zene.h"

namespace fs = std::filesystem;

namespace adat {

namespace {

// Binary mode hands the bytes over unchanged. A file that cannot be opened gives false and sets no
// message; HangokKeszit relies on that.
bool Olvas(const fs::path& ut, std::string& ki) {
    std::ifstream f(ut, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    ki = s.str();
    return true;
}

// The sources of a folder must be the names the game uses, no more, no fewer.
bool Egyezik(const fs::path& mappa, const std::vector<std::string>& nevek, const char* mi, std::string& hiba) {
    std::error_code e;
    const std::set<std::string> vart(nevek.begin(), nevek.end());
    for (const fs::directory_entry& d : fs::directory_iterator(mappa, e)) {
        const fs::path p = d.path();
        // Files with another extension may lie in the folder and are passed over.
        if (p.extension() != ".txt") continue;
        if (!vart.count(p.stem().string())) {
            hiba = p.string() + ": the game has no " + mi + " called '" + p.stem().string() + "'";
            return false;
        }
    }
    // A folder that cannot be opened makes the loop run zero times instead of throwing, so the
    // error shows only here. Without this test it would be reported as the first missing source.
    if (e) {
        hiba = "cannot read " + mappa.string();
        return false;
    }
    for (const std::string& n : nevek)
        if (!fs::exists(mappa / (n + ".txt"))) {
            hiba = (mappa / (n + ".txt")).string() + " is missing: the game plays that " + mi;
            return false;
        }
    return true;
}

bool Ir(const fs::path& ut, const wav_hang& w, std::string& hiba) {
    if (FajlIr(ut.string(), WavBajtok(w))) return true;
    hiba = "cannot write " + ut.string();
    return false;
}

// Sound files a source no longer makes would still be found by a player's mixer.
void RegiekTorlese(const fs::path& mappa, const std::vector<std::string>& nevek) {
    std::error_code e;
    const std::set<std::string> marad(nevek.begin(), nevek.end());
    // Collected first and removed afterwards, because what a directory iterator shows is
    // unspecified when files vanish during the walk. Only .wav files are considered, and a failed
    // removal is ignored.
    std::vector<fs::path> torlendo;
    for (const fs::directory_entry& d : fs::directory_iterator(mappa, e))
        if (d.path().extension() == ".wav" && !marad.count(d.path().stem().string())) torlendo.push_back(d.path());
    for (const fs::path& p : torlendo) fs::remove(p, e);
}

}  // namespace

bool HangokKeszit(const fs::path& forras, hangkeszlet& k, std::string& hiba) {
    for (const char* n : HATAS_NEVEK) k.hatas_nevek.push_back(n);
    // Starts at 1: entry 0 of the table gets no source and no sound file.
    for (std::size_t i = 1; i < ZENE_DB; ++i) k.zene_nevek.push_back(ZENE_NEVEK[i]);
    if (!Egyezik(forras / "hangok", k.hatas_nevek, "effect", hiba)) return false;
    if (!Egyezik(forras / "zene", k.zene_nevek, "music bed", hiba)) return false;
    // Every source read first, so that a broken one is reported at once.
    std::vector<hatas_p> hatasok;
    std::vector<zene_p> zenek;
    for (const std::string& n : k.hatas_nevek) {
        const fs::path ut = forras / "hangok" / (n + ".txt");
        std::string szoveg;
        hatas_p h;
        h.nev = n;
        if (!Olvas(ut, szoveg) || !HatasOlvas(szoveg, h, hiba)) {
            // An unopened file leaves hiba untouched, and a successful parse clears it, so an
            // empty hiba here means reading failed, given that the caller passed it in empty.
            hiba = ut.string() + ": " + (hiba.empty() ? "cannot be read" : hiba);
            return false;
        }
        hatasok.push_back(std::move(h));
    }
    for (const std::string& n : k.zene_nevek) {
        const fs::path ut = forras / "zene" / (n + ".txt");
        std::string szoveg;
        zene_p z;
        z.nev = n;
        if (!Olvas(ut, szoveg) || !ZeneOlvas(szoveg, z, hiba)) {
            hiba = ut.string() + ": " + (hiba.empty() ? "cannot be read" : hiba);
            return false;
        }
        zenek.push_back(std::move(z));
    }
    for (std::size_t i = 0; i < hatasok.size(); ++i) {
        const hatas_p& h = hatasok[i];
        // The position in the list is cast to the enum, so HATAS_NEVEK must keep the order of
        // hatas.
        const int kell = HatasValtozatok(static_cast<hatas>(i));
        if (h.valtozatok != kell) {
            hiba = (forras / "hangok" / (h.nev + ".txt")).string() + ": the game plays " + std::to_string(kell) +
                   (kell == 1 ? " take of it, not " : " takes of it (valtozatok " + std::to_string(kell) +
                                                          " CENTS), not ") +
                   std::to_string(h.valtozatok);
            return false;
        }
        // Take 0 goes under the effect's own name, the others into a separate list. For kell = 3
        // and an effect x, that is x, then x_2 and x_3.
        for (int v = 0; v < kell; ++v) {
            wav_hang w;
            if (!HatasSzol(HatasValtozat(h, v), w.mintak, hiba)) {
                hiba = (forras / "hangok" / (h.nev + ".txt")).string() + ": " + hiba;
                return false;
            }
            if (v == 0) {
                k.hatasok.push_back(std::move(w));
            } else {
                k.valtozat_nevek.push_back(HatasValtozat(h, v).nev);
                k.valtozatok.push_back(std::move(w));
            }
        }
    }
    for (const zene_p& z : zenek) {
        wav_hang w;
        // A bed's samples are left and right in turn; HanglapIr copies them into its stereo sheet
        // as they are.
        w.csatornak = 2;
        if (!ZeneSzol(z, w.mintak, hiba)) {
            hiba = (forras / "zene" / (z.nev + ".txt")).string() + ": " + hiba;
            return false;
        }
        k.zenek.push_back(std::move(w));
    }
    return true;
}

bool HangokIr(const hangkeszlet& k, const fs::path& ki, std::string& hiba) {
    for (const char* m : {"hang", "zene"}) {
        std::error_code e;
        // A folder that already exists is no error, so a repeated run passes here.
        fs::create_directories(ki / m, e);
        if (e) {
            hiba = "cannot create " + (ki / m).string();
            return false;
        }
    }
    for (std::size_t i = 0; i < k.hatasok.size(); ++i)
        if (!Ir(ki / "hang" / (k.hatas_nevek[i] + ".wav"), k.hatasok[i], hiba)) return false;
    for (std::size_t i = 0; i < k.valtozatok.size(); ++i)
        if (!Ir(ki / "hang" / (k.valtozat_nevek[i] + ".wav"), k.valtozatok[i], hiba)) return false;
    for (std::size_t i = 0; i < k.zenek.size(); ++i)
        if (!Ir(ki / "zene" / (k.zene_nevek[i] + ".wav"), k.zenek[i], hiba)) return false;
    // The extra takes must be on the list too, or the files just written for them would be
    // deleted. Clearing comes last, so a failed write returns before any old file is removed.
    std::vector<std::string> marad = k.hatas_nevek;
    marad.insert(marad.end(), k.valtozat_nevek.begin(), k.valtozat_nevek.end());
    RegiekTorlese(ki / "hang", marad);
    RegiekTorlese(ki / "zene", k.zene_nevek);
    return true;
}

bool HanglapIr(const hangkeszlet& k, const std::string& ut, std::string& hiba) {
    wav_hang lap;
    lap.csatornak = 2;
    // Half a second counted in frames; the inserts double it because each frame holds two samples.
    const std::size_t szunet = static_cast<std::size_t>(0.5 * MINTAVETEL);
    for (const wav_hang& w : k.hatasok) {
        for (const std::int16_t m : w.mintak) {
            // Effects are mono, so each sample is written twice, once for each side. Only the
            // first take of an effect is on the sheet.
            lap.mintak.push_back(m);
            lap.mintak.push_back(m);
        }
        lap.mintak.insert(lap.mintak.end(), 2 * szunet, 0);
    }
    // Each bed twice round, to hear its seam.
    for (const wav_hang& w : k.zenek) {
        for (int kor = 0; kor < 2; ++kor) lap.mintak.insert(lap.mintak.end(), w.mintak.begin(), w.mintak.end());
        lap.mintak.insert(lap.mintak.end(), 2 * szunet, 0);
    }
    if (WavIr(ut, lap)) return true;
    hiba = "cannot write " + ut;
    return false;
}

}  // namespace adat
