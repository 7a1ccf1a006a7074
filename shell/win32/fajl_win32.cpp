// The Windows files (state/fajl_felulet.h): disk files only for
// reading, temporary files of our own, LockFileEx for the lock (tried for a
// second at most), _commit and MoveFileExW for a whole-file rewrite. Paths are
// UTF-8, handed to the wide API.
#include "shell/win32/win32_rendszer.h"

#include "shell/win32/szeles.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>


struct sys_zar {
    HANDLE h;
};

namespace {

// The C library's stream over a handle; the handle is closed on failure.
std::FILE* Folyam(HANDLE h, int jelzok, const char* mod) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), jelzok);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* f = _fdopen(fd, mod);
    if (!f) _close(fd);
    return f;
}

class win32_fajlok : public fajl_felulet {
public:
    std::FILE* OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const override;
    std::FILE* UjFajl(const char* ut, std::string& nev, bool szoveg) override;
    sys_zar* Zarol(const char* ut, bool& foglalt) override;
    void ZarFelold(sys_zar* z) override;
    bool Lemezre(std::FILE* f) override;
    bool Csere(const char* regi, const char* uj) override;
    bool TulajAtvesz(const char* regi, const char* uj) override;
    bool FolyamatEl(unsigned long azonosito) const override;
    bool Mappa(const char* ut) override;
};

}  // namespace

fajl_felulet& Win32Fajlok() {
    static win32_fajlok f;
    return f;
}

std::FILE* win32_fajlok::OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const {
    nincs = false;
    meret = 0;
    // Sharing deletion lets another copy of the game rename over the file meanwhile.
    HANDLE h = CreateFileW(Szeles(ut).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        nincs = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* f = Folyam(h, _O_RDONLY | _O_BINARY, "rb");
    if (f) meret = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return f;
}

std::FILE* win32_fajlok::UjFajl(const char* ut, std::string& nev, bool szoveg) {
    static unsigned sorszam = 0;
    for (int proba = 0; proba < 100; ++proba) {
        nev = std::string(ut) + ".tmp." + std::to_string(GetCurrentProcessId()) + "." +
              std::to_string(sorszam++);
        HANDLE h = CreateFileW(Szeles(nev).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;  // left by a process that had our number
            return nullptr;
        }
        std::FILE* f = szoveg ? Folyam(h, _O_WRONLY | _O_TEXT, "w") : Folyam(h, _O_WRONLY | _O_BINARY, "wb");
        if (!f) DeleteFileW(Szeles(nev).c_str());
        return f;
    }
    return nullptr;
}

sys_zar* win32_fajlok::Zarol(const char* ut, bool& foglalt) {
    foglalt = false;
    HANDLE h = CreateFileW(Szeles(ut).c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    // One byte at offset 0 stands for the whole file; tried for a second at most.
    const ULONGLONG kezdet = GetTickCount64();
    for (;;) {
        OVERLAPPED ov = {};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
            return new sys_zar{h};
        if (GetLastError() != ERROR_LOCK_VIOLATION) break;
        if (GetTickCount64() - kezdet >= 1000) {
            foglalt = true;
            break;
        }
        Sleep(20);
    }
    CloseHandle(h);
    return nullptr;
}

void win32_fajlok::ZarFelold(sys_zar* z) {
    if (!z) return;
    OVERLAPPED ov = {};
    UnlockFileEx(z->h, 0, 1, 0, &ov);
    CloseHandle(z->h);
    delete z;
}

// Ownership on Windows is the folder's ACLs', which a new file inherits.
bool win32_fajlok::TulajAtvesz(const char*, const char*) { return true; }

bool win32_fajlok::FolyamatEl(unsigned long azonosito) const {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(azonosito));
    if (!h) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD kod = 0;
    const bool el = GetExitCodeProcess(h, &kod) && kod == STILL_ACTIVE;
    CloseHandle(h);
    return el;
}

bool win32_fajlok::Lemezre(std::FILE* f) { return std::fflush(f) == 0 && _commit(_fileno(f)) == 0; }

bool win32_fajlok::Mappa(const char* ut) {
    const std::wstring w = Szeles(ut);
    if (CreateDirectoryW(w.c_str(), nullptr)) return true;
    // A drive ("C:") cannot be made, nor need it be.
    const DWORD a = GetFileAttributesW(w.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool win32_fajlok::Csere(const char* regi, const char* uj) {
    // The C library's rename will not replace an existing file on Windows.
    return MoveFileExW(Szeles(regi).c_str(), Szeles(uj).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void Win32Beallit() {
    FajlokBeallit(&Win32Fajlok());
    FoglalatokBeallit(&Win32Foglalatok());
    AdatHelyBeallit(&Win32AdatHely());
}
