// fajl_felulet: the system's files as the game keeps them: a regular file
// opened for reading without waiting on it, a temporary file of our own, the
// advisory lock, and the steps of a whole-file rewrite.
// Implemented by shell/posix and shell/win32; the platform in force brings its
// own (shell/platform.h), a test may give another.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A lock held, as the system's files have it.
struct sys_zar;

class fajl_felulet {
public:
    virtual ~fajl_felulet() = default;

    // Opens a regular file for binary reading without waiting on it: a FIFO, a
    // device or a folder is never opened. Null when it cannot be read; nincs then
    // says that nothing is there by that name. meret: the file's size when opened,
    // which bounds what a caller reads.
    virtual std::FILE* OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const = 0;
    // A new file beside ut for a whole-file rewrite, open for binary writing, with
    // a name ("<ut>.tmp.<process>.<n>", in nev) that no other process writes at the
    // same time. Null when none can be made. szoveg: a text stream (line ends as
    // the system writes them: CR LF on Windows).
    virtual std::FILE* UjFajl(const char* ut, std::string& nev, bool szoveg) = 0;
    // An advisory lock on the file ut (made when missing), held until
    // ZarFelold. While another process holds it, it waits about a second at
    // most (the frame loop must not stall); null then with foglalt set, and null
    // without it when the lock cannot be had at all.
    virtual sys_zar* Zarol(const char* ut, bool& foglalt) = 0;
    virtual void ZarFelold(sys_zar* z) = 0;
    // Pushes what was written to f down to the disk (flushing the stream first).
    virtual bool Lemezre(std::FILE* f) = 0;
    // Renames regi to uj, replacing uj when it exists, in one step.
    virtual bool Csere(const char* regi, const char* uj) = 0;
    // Gives uj the owner and group of regi where they differ (a file of the
    // player's rewritten by root stays the player's); true when they are the
    // same afterwards, or where the system has no such notion.
    virtual bool TulajAtvesz(const char* regi, const char* uj) = 0;
    // Whether a process of that number runs now (a stale temporary file's owner).
    virtual bool FolyamatEl(unsigned long azonosito) const = 0;
    // Makes the folder (private to the user where the system has such rights);
    // true when it exists afterwards.
    virtual bool Mappa(const char* ut) = 0;
};

// The files in force: the platform's while one is (PlatformBeallit), else the
// program's own (the tests', a tool's); null before either.
inline fajl_felulet*& FajlokHelye() {
    static fajl_felulet* f = nullptr;
    return f;
}
inline fajl_felulet& Fajlok() { return *FajlokHelye(); }
inline void FajlokBeallit(fajl_felulet* f) { FajlokHelye() = f; }
