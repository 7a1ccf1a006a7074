/*
 * Keeps the best scores as a map from level to score and merges it with the file. Olvas and Ment
 * both add entries through Hozzavesz, so the higher score wins wherever two meet. Ment locks,
 * reads, merges, writes and unlocks in that order, and changes the caller's map only after the
 * write succeeded.
 */
#include "game/legjobb.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "state/rendszer.h"

namespace legjobb {

std::string Fajl(const char* _haladas) {
    const std::string h = _haladas ? _haladas : "";
    const std::size_t per = h.find_last_of("/\\");
    // The separator stays with the folder: "a/kod.dat" gives "a/legjobb.dat", and a bare "kod.dat"
    // gives "legjobb.dat".
    return (per == std::string::npos ? std::string() : h.substr(0, per + 1)) + "legjobb.dat";
}

namespace {

void Hozzavesz(pontok& p, int palya, int pont) {
    if (palya < 1) return;
    auto it = p.find(palya);
    if (it == p.end())
        p[palya] = pont;
    else if (pont > it->second)
        it->second = pont;
}

}  // namespace

haladas::allapot Olvas(const char* fajl, pontok& p) {
    p.clear();
    bool nincs = false;
    std::uint64_t meret = 0;
    std::FILE* f = SysOlvasMegnyit(fajl, nincs, meret);
    if (!f) return nincs ? haladas::allapot::nincs : haladas::allapot::olvashatatlan;
    // Whole pairs after the 4-byte count: 20 bytes hold 2, and so do 23. Below 4 bytes the
    // unsigned subtraction would wrap, hence the test.
    const std::uint64_t parok = meret >= 4 ? (meret - 4) / 8 : 0;
    std::int32_t db = 0;
    if (haladas::Olvas32(f, db)) {
        std::int32_t palya, pont;
        // With 2 pairs present, a count of 1 reads 1, while 5 or -1 reads both.
        for (std::uint64_t i = 0; i < parok && (db < 0 || i < static_cast<std::uint64_t>(db)); ++i) {
            if (!haladas::Olvas32(f, palya) || !haladas::Olvas32(f, pont)) break;
            Hozzavesz(p, palya, pont);
        }
    }
    // Asked before fclose, which ends the stream; it tells an I/O error from a plain end of file.
    const bool hibas = std::ferror(f) != 0;
    std::fclose(f);
    if (hibas) {
        p.clear();
        return haladas::allapot::olvashatatlan;
    }
    return haladas::allapot::rendben;
}

haladas::allapot Ment(const char* fajl, pontok& p) {
    // The folders come first because the lock file lies in the same one.
    if (!haladas::Mappak(fajl)) return haladas::allapot::irhatatlan;
    bool foglalt = false;
    sys_zar* zar = SysZarol((std::string(fajl) + ".lock").c_str(), foglalt);
    if (!zar) return foglalt ? haladas::allapot::foglalt : haladas::allapot::irhatatlan;
    pontok lemez;
    // A missing file passes this test with lemez empty, which is how the first file comes about.
    if (Olvas(fajl, lemez) == haladas::allapot::olvashatatlan) {
        SysZarFelold(zar);
        return haladas::allapot::olvashatatlan;
    }
    for (const auto& e : p) Hozzavesz(lemez, e.first, e.second);
    std::vector<unsigned char> bajtok;
    haladas::Ir32(bajtok, static_cast<std::int32_t>(lemez.size()));
    for (const auto& e : lemez) {
        haladas::Ir32(bajtok, e.first);
        haladas::Ir32(bajtok, e.second);
    }
    const bool jo = haladas::Csere(fajl, bajtok);
    // Released only after the rename; otherwise another copy could read the old file and overwrite
    // these scores.
    SysZarFelold(zar);
    if (!jo) return haladas::allapot::irhatatlan;
    p.swap(lemez);
    return haladas::allapot::rendben;
}

}  // namespace legjobb
