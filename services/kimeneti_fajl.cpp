/*
 * Wraps one stdio stream: Ir only notes a failed write, and Lezar turns the notes into one answer.
 */
#include "services/kimeneti_fajl.h"

#include <cstdarg>

kimeneti_fajl::~kimeneti_fajl() {
    if (f) std::fclose(f);
}

bool kimeneti_fajl::Megnyit(const char* fajl, std::string& hiba) {
    f = std::fopen(fajl, "w");
    if (!f) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    nev = fajl;
    hibas = false;
    return true;
}

void kimeneti_fajl::Ir(const char* forma, ...) {
    if (!f) return;
    std::va_list a;
    va_start(a, forma);
    if (std::vfprintf(f, forma, a) < 0) hibas = true;
    va_end(a);
}

bool kimeneti_fajl::Lezar(std::string& hiba) {
    // Never opened or already closed counts as success.
    if (!f) return true;
    const bool jo = !hibas && std::fflush(f) == 0 && !std::ferror(f);
    // Closed even after an error; closing can fail too, so its result counts.
    const bool zarva = std::fclose(f) == 0;
    f = nullptr;
    if (jo && zarva) return true;
    hiba = nev + ": could not be written completely";
    return false;
}
