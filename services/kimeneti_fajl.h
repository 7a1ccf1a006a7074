// kimeneti_fajl: a text file the run writes as it goes (a recording, a trace,
// frame hashes), which says at the end whether every byte reached it. It is
// written beside its name and takes the name only once complete (Lezar).
#pragma once

#include <cstdio>
#include <string>

#if defined(__MINGW32__)
#define ZV_PRINTF_FORMA __attribute__((format(gnu_printf, 2, 3)))
#else
#define ZV_PRINTF_FORMA __attribute__((format(printf, 2, 3)))
#endif

class kimeneti_fajl {
public:
    kimeneti_fajl() = default;
    ~kimeneti_fajl();
    kimeneti_fajl(const kimeneti_fajl&) = delete;
    kimeneti_fajl& operator=(const kimeneti_fajl&) = delete;

    // Starts the file (what has the name stays until Lezar); false with the reason in hiba.
    bool Megnyit(const char* fajl, std::string& hiba);
    // printf into the file; a failed write is remembered for Lezar.
    void Ir(const char* forma, ...) ZV_PRINTF_FORMA;
    // Flushes and closes; false when anything could not be written.
    bool Lezar(std::string& hiba);
    bool Nyitva() const { return f != nullptr; }

private:
    std::FILE* f = nullptr;
    std::string nev;
    std::string ideiglenes;
    bool hibas = false;
};
