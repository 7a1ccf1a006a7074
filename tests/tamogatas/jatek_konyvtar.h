// A temporary working directory for one test, holding the data files the test
// asks for (menu file, level maps, textures, progress file). The application
// reads its data from the working directory, so the constructor changes into
// it; the destructor changes back and removes it.
#pragma once

#include <string>
#include <vector>

#include "tamogatas/tga_iro.h"

namespace teszt {

class jatek_konyvtar {
public:
    jatek_konyvtar();
    ~jatek_konyvtar();
    jatek_konyvtar(const jatek_konyvtar&) = delete;
    jatek_konyvtar& operator=(const jatek_konyvtar&) = delete;

    const std::string& Ut() const { return ut_; }

    // Writes a file below the directory, making its folders.
    void Fajl(const std::string& nev, const std::string& tartalom);
    void Kep(const std::string& nev, const tga_kep& k);
    // Empty level maps "palya/p1.tga" .. (multi: "multi_palya/...").
    void Palyak(int db, bool multi);
    // "kod.dat" listing the given levels as completed.
    void Haladas(const std::vector<int>& palyak);

private:
    std::string ut_;
    std::string elozo_;
};

}  // namespace teszt
