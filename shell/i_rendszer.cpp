/*
 * Routes clock, message box and shutdown through one replaceable table of functions, and wraps the
 * file operations that differ between Windows and POSIX. The table starts with working defaults
 * and never takes a null entry, so the callers below call through it unchecked.
 */
#include "shell/i_rendszer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <cerrno>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::time_t AlapIdo() { return std::time(nullptr); }
void AlapUzenet(const char*, const char*) {}
void AlapLeallit() {}

rendszer_hivasok hivasok = {AlapIdo, AlapUzenet, AlapLeallit};

std::string& HaladasFajl() {
    static std::string ut = "kod.dat";
    return ut;
}

}  // namespace

void SysHivasokBeallit(const rendszer_hivasok& h) {
    if (h.ido) hivasok.ido = h.ido;
    if (h.uzenet) hivasok.uzenet = h.uzenet;
    if (h.leallit) hivasok.leallit = h.leallit;
}

void SysHivasokAlap() {
    hivasok = {AlapIdo, AlapUzenet, AlapLeallit};
    HaladasFajl() = "kod.dat";
}

// The pointer goes into the stored string and may dangle once the path is set again.
const char* SysHaladasFajl() { return HaladasFajl().c_str(); }

void SysHaladasFajlBeallit(const char* ut) { HaladasFajl() = ut && *ut ? ut : "kod.dat"; }

std::time_t SysIdo() { return hivasok.ido(); }

void SysUzenet(const char* szoveg, const char* cim) {
    std::fprintf(stderr, "%s: %s\n", cim, szoveg);
    hivasok.uzenet(szoveg, cim);
}

void SysKilep(int status) {
    hivasok.leallit();
    // Flushes every open output stream, after the platform's own shutdown has had its chance to
    // write.
    std::fflush(nullptr);
    std::exit(status);
}

bool SysLemezre(std::FILE* f) {
    // The C library's buffer must reach the system first, since the sync below covers only what
    // the system already holds.
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

bool SysMappa(const char* ut) {
#ifdef _WIN32
    return _mkdir(ut) == 0 || errno == EEXIST;
#else
    return mkdir(ut, 0700) == 0 || errno == EEXIST;
#endif
}

bool SysCsere(const char* regi, const char* uj) {
#ifdef _WIN32
    // The C library's rename will not replace an existing file on Windows.
    return MoveFileExA(regi, uj, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(regi, uj) == 0;
#endif
}
