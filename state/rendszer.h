// The few services the game asks of the platform beyond input, frame time and
// the clock: a message box, ending the game, and the files the progress is
// kept in. Declared here, with no platform of its own: the shell implements
// the first two (through the platform in force), each system's folder the
// file services (shell/posix, shell/win32).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The progress file the game reads and writes: "kod.dat" in the working
// directory unless the start-up has put it elsewhere before the application
// object is made.
inline std::string& HaladasUt() {
    static std::string ut = "kod.dat";
    return ut;
}
inline const char* SysHaladasFajl() { return HaladasUt().c_str(); }
inline void SysHaladasFajlBeallit(const char* ut) { HaladasUt() = ut && *ut ? ut : "kod.dat"; }

// Writes "caption: text" to standard error, then shows the platform's box
// (none where no platform is in force: tests, tools).
void SysUzenet(const char* szoveg, const char* cim);
// Ends the game with the given status: the shell's quit is posted and its loop
// ends at once, closing the journal, the recording, the trace and the sound and
// giving back the display on its way out. The caller returns straight away;
// nothing more of the game runs. The game's quit and every fatal error go here.
void SysKilep(int status);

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
