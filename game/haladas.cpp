#include "game/haladas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "state/rendszer.h"

namespace haladas {

bool Olvas32(std::FILE* f, std::int32_t& ertek) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    ertek = static_cast<std::int32_t>(u);
    return true;
}

void Ir32(std::vector<unsigned char>& ki, std::int32_t ertek) {
    std::uint32_t u = static_cast<std::uint32_t>(ertek);
    for (int i = 0; i < 4; ++i) ki.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

// The folders leading to the file, made as needed (private to the user): the
// first completion may be the first time anything is written there.
bool Mappak(const char* _fajl) {
    const std::string fajl = _fajl;
    for (std::size_t per = fajl.find('/', 1); per != std::string::npos; per = fajl.find('/', per + 1)) {
        const std::string mappa = fajl.substr(0, per);
        if (!SysMappa(mappa.c_str())) return false;
    }
    return true;
}

bool Csere(const char* fajl, const std::vector<unsigned char>& bajtok) {
    std::string ideiglenes;
    std::FILE* f = SysUjFajl(fajl, ideiglenes);
    if (!f) return false;
    bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    jo = jo && SysLemezre(f);
    jo = (std::fclose(f) == 0) && jo;
    jo = jo && SysCsere(ideiglenes.c_str(), fajl);
    std::error_code ec;
    if (!jo) std::filesystem::remove(std::filesystem::u8path(ideiglenes), ec);
    return jo;
}

namespace {

// The file's entries, then ours that it lacks, in our order.
std::vector<int> Egyesit(const std::vector<int>& lemez, const std::vector<int>& sajat) {
    std::map<int, std::size_t> megvan;
    for (int p : lemez) ++megvan[p];
    std::vector<int> ki = lemez;
    for (int p : sajat) {
        std::size_t& db = megvan[p];
        if (db > 0)
            --db;
        else
            ki.push_back(p);
    }
    return ki;
}

bool Kiir(const char* fajl, const std::vector<int>& palyak) {
    std::vector<unsigned char> bajtok;
    bajtok.reserve(4 + 4 * palyak.size());
    Ir32(bajtok, static_cast<std::int32_t>(palyak.size()));
    for (int p : palyak) Ir32(bajtok, p);
    return Csere(fajl, bajtok);
}

}  // namespace

allapot Olvas(const char* fajl, std::vector<int>& palyak) {
    palyak.clear();
    bool nincs = false;
    std::uint64_t meret = 0;
    std::FILE* f = SysOlvasMegnyit(fajl, nincs, meret);
    if (!f) return nincs ? allapot::nincs : allapot::olvashatatlan;
    // The entries are read one by one and never past the size the file had
    // when opened, so a count out of step with the file costs nothing.
    const std::uint64_t bejegyzesek = meret >= 4 ? (meret - 4) / 4 : 0;
    std::int32_t szam = 0;
    if (Olvas32(f, szam)) {
        std::int32_t ertek;
        while ((szam < 0 || static_cast<std::int32_t>(palyak.size()) < szam) &&
               palyak.size() < bejegyzesek && Olvas32(f, ertek))
            palyak.push_back(ertek);
    }
    const bool hibas = std::ferror(f) != 0;
    std::fclose(f);
    if (hibas) {
        palyak.clear();
        return allapot::olvashatatlan;
    }
    return allapot::rendben;
}

allapot Ment(const char* fajl, std::vector<int>& palyak) {
    if (!Mappak(fajl)) return allapot::irhatatlan;
    bool foglalt = false;
    sys_zar* zar = SysZarol((std::string(fajl) + ".lock").c_str(), foglalt);
    if (!zar) return foglalt ? allapot::foglalt : allapot::irhatatlan;
    std::vector<int> lemez;
    if (Olvas(fajl, lemez) == allapot::olvashatatlan) {
        SysZarFelold(zar);
        return allapot::olvashatatlan;
    }
    std::vector<int> uj = Egyesit(lemez, palyak);
    const bool jo = Kiir(fajl, uj);
    SysZarFelold(zar);
    if (!jo) return allapot::irhatatlan;
    palyak.swap(uj);
    return allapot::rendben;
}

void RegiIdeiglenesekTorol(const char* fajl) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Our paths are UTF-8 (on Windows a plain one would be taken in the ANSI code page).
    const fs::path ut = fs::u8path(fajl);
    const std::string elotag = ut.filename().u8string() + ".tmp.";
    const fs::path mappa = ut.has_parent_path() ? ut.parent_path() : fs::path(".");
    fs::directory_iterator it(mappa, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nev = it->path().filename().u8string();
        if (nev.compare(0, elotag.size(), elotag) != 0) continue;
        // "<fajl>.tmp.<process>.<n>": only ours, and only of a process gone.
        const char* p = nev.c_str() + elotag.size();
        char* vege = nullptr;
        const unsigned long folyamat = std::strtoul(p, &vege, 10);
        if (vege == p || *vege != '.' || !vege[1]) continue;
        const char* n = vege + 1;
        std::strtoul(n, &vege, 10);
        if (*vege || SysFolyamatEl(folyamat)) continue;
        std::error_code t;
        if (it->is_regular_file(t)) fs::remove(it->path(), t);
    }
}

}  // namespace haladas
