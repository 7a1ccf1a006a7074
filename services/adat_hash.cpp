#include "services/adat_hash.h"

#include <cstdio>
#include <vector>

#include "state/rendszer.h"

namespace {

// More levels than any selector shows: a folder cannot make the count endless.
constexpr int max_palya = 100000;

class fnv {
public:
    void Bajt(unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    }
    void Bajtok(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) Bajt(p[i]);
    }
    void Szam(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Bajt(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Szoveg(const std::string& s) {
        Szam(s.size());
        Bajtok(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }
    std::uint64_t Ertek() const { return h; }

private:
    std::uint64_t h = 14695981039346656037ull;
};

// One file: its name, how its reading went, its length and bytes.
sys_olvasas Fajl(fnv& h, const std::string& mappa, const std::string& nev, std::uint64_t hatar) {
    std::vector<unsigned char> adat;
    const sys_olvasas o = SysBeolvas((mappa + "/" + nev).c_str(), hatar, adat);
    h.Szoveg(nev);
    h.Szam(static_cast<std::uint64_t>(o));
    h.Szam(adat.size());
    h.Bajtok(adat.data(), adat.size());
    return o;
}

std::string Nev(const char* minta, int i) {
    char b[64];
    std::snprintf(b, sizeof b, minta, i);
    return b;
}

// The files of a numbered set up to the first missing one.
void Keszlet(fnv& h, const std::string& mappa, const char* minta) {
    int i = 1;
    while (i <= max_palya && Fajl(h, mappa, Nev(minta, i), ADAT_PALYA_HATAR) != sys_olvasas::nincs) ++i;
}

// How many of a set there are (the selector's levels): their presence only.
void Darab(fnv& h, const std::string& mappa, const char* minta) {
    int i = 1;
    for (; i <= max_palya; ++i) {
        bool nincs = false;
        std::uint64_t meret = 0;
        std::FILE* f = SysOlvasMegnyit((mappa + "/" + Nev(minta, i)).c_str(), nincs, meret);
        if (f) std::fclose(f);
        if (!f && nincs) break;
    }
    h.Szoveg(minta);
    h.Szam(static_cast<std::uint64_t>(i - 1));
}

}  // namespace

std::uint64_t AdatHash(const std::string& mappa) {
    fnv h;
    Fajl(h, mappa, "menu.txt", ADAT_SZOVEG_HATAR);
    Keszlet(h, mappa, "palya/p%d.tga");
    Keszlet(h, mappa, "multi_palya/p%d.tga");
    Darab(h, mappa, "palya_kep/p%d.tga");
    Darab(h, mappa, "multi_palya_kep/p%d.tga");
    return h.Ertek();
}
