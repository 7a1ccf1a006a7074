// The few services the game asks of the platform beyond input and frame time:
// the calendar clock, a message box, and ending the process. The shell installs
// its own; without one (tests, tools) the defaults below apply.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

struct rendszer_hivasok {
    // Calendar clock in whole seconds. Default: time(nullptr). A replay drives it.
    std::time_t (*ido)();
    // Modal message with one OK button. Default: nothing (SysUzenet always
    // writes the line to standard error as well).
    void (*uzenet)(const char* szoveg, const char* cim);
    // Called before the process ends on a fatal path: restore the display mode,
    // release the context. Default: nothing.
    void (*leallit)();
};

// Installs the platform's services; a null member keeps the default.
void SysHivasokBeallit(const rendszer_hivasok& h);
// Back to the defaults (tests use this between cases); the progress file's
// path too.
void SysHivasokAlap();

// The progress file the game reads and writes: "kod.dat" in the working
// directory unless the platform has put it elsewhere before the application
// object is made.
const char* SysHaladasFajl();
void SysHaladasFajlBeallit(const char* ut);

std::time_t SysIdo();
// Writes "caption: text" to standard error, then shows the box.
void SysUzenet(const char* szoveg, const char* cim);
// Ends the process with the given status after the platform has restored the
// display. Every exit of the game goes through here.
[[noreturn]] void SysKilep(int status);

// A file rewritten whole goes through these two. SysLemezre pushes what was
// written to f down to the disk (flushing the stream first). SysCsere renames
// regi to uj, replacing uj when it exists, in one step. False on failure.
bool SysLemezre(std::FILE* f);
bool SysCsere(const char* regi, const char* uj);
// Makes the folder (private to the user where the system has such rights);
// true when it exists afterwards.
bool SysMappa(const char* ut);

// Opens a regular file for binary reading without waiting on it: a FIFO, a
// device or a folder is never opened. Null when it cannot be read; nincs then
// says that nothing is there by that name. meret: the file's size when opened,
// which bounds what a caller reads.
std::FILE* SysOlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret);
// A new file beside ut for a whole-file rewrite, open for binary writing, with
// a name ("<ut>.tmp.<process>.<n>", in nev) that no other process writes at the
// same time. Null when none can be made.
std::FILE* SysUjFajl(const char* ut, std::string& nev);
// An advisory lock on the file ut (made when missing): waits while another
// process holds it, and holds it until SysZarFelold. Null when it cannot be had.
struct sys_zar;
sys_zar* SysZarol(const char* ut);
void SysZarFelold(sys_zar* z);
