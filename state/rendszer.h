// The few services the game asks of the platform beyond input, frame time and
// the clock: a message box, ending the game, and the files the progress is
// kept in. Declared here, with no platform of its own: the shell implements
// the first two (through the platform in force); the file services go to the
// files in force (state/fajl_felulet.h: shell/posix's, shell/win32's or a test's).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "state/fajl_felulet.h"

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

// The file services, as the game calls them: each is the operation of the same
// name of the files in force (fajl_felulet, which says what each does).
inline bool SysLemezre(std::FILE* f) { return Fajlok().Lemezre(f); }
inline bool SysCsere(const char* regi, const char* uj) { return Fajlok().Csere(regi, uj); }
inline bool SysTulajAtvesz(const char* regi, const char* uj) { return Fajlok().TulajAtvesz(regi, uj); }
inline bool SysFolyamatEl(unsigned long azonosito) { return Fajlok().FolyamatEl(azonosito); }
inline bool SysMappa(const char* ut) { return Fajlok().Mappa(ut); }
inline std::FILE* SysOlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) {
    return Fajlok().OlvasMegnyit(ut, nincs, meret);
}
inline std::FILE* SysUjFajl(const char* ut, std::string& nev, bool szoveg = false) {
    return Fajlok().UjFajl(ut, nev, szoveg);
}
inline sys_zar* SysZarol(const char* ut, bool& foglalt) { return Fajlok().Zarol(ut, foglalt); }
inline void SysZarFelold(sys_zar* z) { Fajlok().ZarFelold(z); }

// Every data file the game reads (pictures, level maps, sounds, the menu, the
// pads' mappings, replay scripts) comes in through SysBeolvas: a regular file
// only, read whole into memory and never more than the limit of its kind, so
// that no library opens a name of ours and a FIFO or a device never stalls
// the start. What went wrong is for the caller's own error path.
enum class sys_olvasas { jo, nincs, nem_fajl, tul_nagy, hibas };

// Limits per kind, far above what the game's own data holds.
constexpr std::uint64_t ADAT_KEP_HATAR = 64u << 20;      // textures, thumbnails, the icon
constexpr std::uint64_t ADAT_PALYA_HATAR = 8u << 20;     // level maps
constexpr std::uint64_t ADAT_HANG_HATAR = 256u << 20;    // effects and beds
constexpr std::uint64_t ADAT_SZOVEG_HATAR = 4u << 20;    // menu.txt, the pads' mappings
constexpr std::uint64_t ADAT_SKRIPT_HATAR = 64u << 20;   // replay scripts

inline sys_olvasas SysBeolvas(const char* ut, std::uint64_t hatar, std::vector<unsigned char>& adat) {
    adat.clear();
    bool nincs = false;
    std::uint64_t meret = 0;
    std::FILE* f = ut && *ut ? SysOlvasMegnyit(ut, nincs, meret) : nullptr;
    if (!f) return nincs || !ut || !*ut ? sys_olvasas::nincs : sys_olvasas::nem_fajl;
    if (meret > hatar) {
        std::fclose(f);
        return sys_olvasas::tul_nagy;
    }
    // At most the size it had when opened: a file that grows meanwhile is cut there.
    adat.resize(static_cast<std::size_t>(meret));
    std::size_t n = 0;
    while (n < adat.size()) {
        const std::size_t k = std::fread(adat.data() + n, 1, adat.size() - n, f);
        if (k == 0) break;
        n += k;
    }
    const bool hibas = std::ferror(f) != 0;
    std::fclose(f);
    adat.resize(n);
    if (hibas) {
        adat.clear();
        return sys_olvasas::hibas;
    }
    return sys_olvasas::jo;
}

// The reason in a few words, to follow the file's name in a message.
inline const char* SysOlvasasOka(sys_olvasas o) {
    switch (o) {
    case sys_olvasas::jo: return "was read";
    case sys_olvasas::nincs: return "does not exist";
    case sys_olvasas::nem_fajl: return "is not a regular file that can be read";
    case sys_olvasas::tul_nagy: return "is larger than a file of its kind may be";
    case sys_olvasas::hibas: return "could not be read to its end";
    }
    return "cannot be read";
}

// Every output of a run (screenshots, recordings, traces, hashes) is written
// to a temporary file of its own beside ut (SysUjFajl) and renamed over ut
// only when complete (SysKimenetLezar with jo), so that a failed write never
// leaves half a file nor removes what was there. A name that is there and is
// no regular file (/dev/stdout, a device) is written as it is: nothing is
// renamed over it and nothing removed. ideiglenes: the temporary's name, or
// empty when ut is written itself. Null when nothing can be written.
// szoveg: a text stream (CR LF on Windows), as a trace or a recording is.
inline std::FILE* SysKimenetNyit(const char* ut, std::string& ideiglenes, bool szoveg = false) {
    ideiglenes.clear();
    bool nincs = false;
    std::uint64_t meret = 0;
    std::FILE* r = SysOlvasMegnyit(ut, nincs, meret);
    if (r) std::fclose(r);
    if (!r && !nincs) return std::fopen(ut, szoveg ? "w" : "wb");
    return SysUjFajl(ut, ideiglenes, szoveg);
}
// Closes f; when jo and every byte went out, the temporary takes ut's place,
// else it is removed and ut is as it was. True when ut holds the whole output.
inline bool SysKimenetLezar(std::FILE* f, const std::string& ideiglenes, const char* ut, bool jo) {
    if (!f) return false;
    jo = jo && std::fflush(f) == 0 && !std::ferror(f);
    jo = std::fclose(f) == 0 && jo;
    if (ideiglenes.empty()) return jo;
    jo = jo && SysCsere(ideiglenes.c_str(), ut);
    if (!jo) std::remove(ideiglenes.c_str());
    return jo;
}
