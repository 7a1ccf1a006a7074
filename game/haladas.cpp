#include "game/haladas.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/i_rendszer.h"

namespace haladas {

namespace {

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
bool MappakLetrehoz(const std::string& fajl) {
    for (std::size_t per = fajl.find('/', 1); per != std::string::npos; per = fajl.find('/', per + 1)) {
        const std::string mappa = fajl.substr(0, per);
        if (!SysMappa(mappa.c_str())) return false;
    }
    return true;
}

}  // namespace

void Olvas(const char* fajl, int& db, int*& palyak) {
    db = 0;
    palyak = nullptr;
    std::FILE* f = std::fopen(fajl, "rb");
    if (!f) return;
    std::int32_t szam = 0;
    std::vector<int> talalt;
    if (Olvas32(f, szam)) {
        // The entries are read one by one, so a count out of step with the
        // file costs nothing: the file itself bounds what is kept.
        std::int32_t ertek;
        while ((szam < 0 || static_cast<std::int32_t>(talalt.size()) < szam) && Olvas32(f, ertek))
            talalt.push_back(ertek);
    }
    std::fclose(f);
    if (talalt.empty()) return;
    db = static_cast<int>(talalt.size());
    palyak = new int[talalt.size()];
    for (std::size_t i = 0; i < talalt.size(); ++i) palyak[i] = talalt[i];
}

bool Ir(const char* fajl, int db, const int* palyak) {
    if (db < 0 || (db > 0 && !palyak)) return false;
    std::vector<unsigned char> bajtok;
    bajtok.reserve(4 + 4 * static_cast<std::size_t>(db));
    Ir32(bajtok, db);
    for (int i = 0; i < db; ++i) Ir32(bajtok, palyak[i]);

    if (!MappakLetrehoz(fajl)) return false;
    const std::string ideiglenes = std::string(fajl) + ".tmp";
    std::FILE* f = std::fopen(ideiglenes.c_str(), "wb");
    if (!f) return false;  // nothing of ours to clean up: it may not even be a file
    bool jo = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    jo = jo && SysLemezre(f);
    jo = (std::fclose(f) == 0) && jo;
    jo = jo && SysCsere(ideiglenes.c_str(), fajl);
    if (!jo) std::remove(ideiglenes.c_str());
    return jo;
}

}  // namespace haladas
