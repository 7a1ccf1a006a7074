// The Windows half of the data lookup: the executable's folder; no installed
// copy. The progress file and the settings live in the user's roaming profile
// (%APPDATA%\zorvanta), or beside the executable in a portable copy (a file
// portable.txt there). Every path is UTF-8 here and wide at the system.
#include "services/adat_helye.h"

#include "game/haladas.h"
#include "services/beallitasok.h"
#include "shell/win32/szeles.h"
#include "shell/win32/win32_rendszer.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <map>
#include <vector>

namespace {

// The executable's folder.
std::string ModulMappa() {
    std::wstring ut(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &ut[0], static_cast<DWORD>(ut.size()));
        if (n == 0) return "";
        // A full buffer is a cut-off path: a larger one is tried.
        if (n < ut.size()) {
            ut.resize(n);
            break;
        }
        if (ut.size() >= 32768) return "";
        ut.resize(ut.size() * 2);
    }
    const std::string s = Utf8(ut);
    const std::size_t per = s.find_last_of("\\/");
    if (per == std::string::npos) return "";
    return s.substr(0, per);
}

bool FajlVan(const std::string& ut) {
    const DWORD a = GetFileAttributesW(Szeles(ut).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// A portable copy keeps everything beside the executable.
bool Hordozhato() {
    const std::string m = ModulMappa();
    return !m.empty() && FajlVan(m + "\\portable.txt");
}

// The user's roaming application data (made when missing), empty when the
// system has none.
std::string Profil() {
    PWSTR ut = nullptr;
    std::string s;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &ut)) && ut)
        s = Utf8(ut);
    CoTaskMemFree(ut);
    return s;
}

// Whether palyak holds a level (counted) that cel lacks.
bool Tobb(const std::vector<int>& palyak, const std::vector<int>& cel) {
    std::map<int, long> db;
    for (int p : cel) ++db[p];
    for (int p : palyak)
        if (--db[p] < 0) return true;
    return false;
}

// An older version kept its progress beside its data (the working folder now)
// or beside the executable: what it has and the new file lacks is merged in,
// and the old file is left where it is. Once merged, nothing more happens.
void RegiAtvesz(const std::string& cel) {
    std::vector<std::string> regiek = {"kod.dat"};
    const std::string m = ModulMappa();
    if (!m.empty()) regiek.push_back(m + "\\kod.dat");
    for (const std::string& regi : regiek) {
        if (!FajlVan(regi)) continue;
        // The same file under another name (a portable copy started in its own folder).
        wchar_t a[MAX_PATH * 4], b[MAX_PATH * 4];
        const DWORD na = GetFullPathNameW(Szeles(regi).c_str(), MAX_PATH * 4, a, nullptr);
        const DWORD nb = GetFullPathNameW(Szeles(cel).c_str(), MAX_PATH * 4, b, nullptr);
        if (na && nb && na < MAX_PATH * 4 && nb < MAX_PATH * 4 && CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL)
            continue;
        std::vector<int> palyak, meglevo;
        if (haladas::Olvas(regi.c_str(), palyak) != haladas::allapot::rendben || palyak.empty()) continue;
        if (haladas::Olvas(cel.c_str(), meglevo) == haladas::allapot::olvashatatlan) continue;
        if (Tobb(palyak, meglevo)) haladas::Ment(cel.c_str(), palyak);
    }
}

class win32_adat_hely : public adat_hely_felulet {
public:
    std::string ProgramMappa() const override { return ModulMappa(); }
    std::string TelepitettAdat() const override;
    bool MappabaLep(const std::string& mappa, std::string& hiba) override;
    std::string HaladasFajlHelye(const adat_talalat& adat) override;
    std::string BeallitasFajlHelye() const override;
};

}  // namespace

adat_hely_felulet& Win32AdatHely() {
    static win32_adat_hely a;
    return a;
}

std::string win32_adat_hely::TelepitettAdat() const { return ""; }

bool win32_adat_hely::MappabaLep(const std::string& mappa, std::string& hiba) {
    if (SetCurrentDirectoryW(Szeles(mappa).c_str())) return true;
    hiba = "cannot use the data directory '" + mappa + "': " + RendszerHiba(GetLastError());
    return false;
}

std::string win32_adat_hely::HaladasFajlHelye(const adat_talalat&) {
    std::string cel;
    if (Hordozhato()) {
        cel = ModulMappa() + "\\kod.dat";
    } else {
        const std::string profil = Profil();
        // With no profile at all, beside the data as before.
        if (profil.empty()) return "kod.dat";
        const std::string mappa = profil + "\\zorvanta";
        CreateDirectoryW(Szeles(mappa).c_str(), nullptr);
        cel = mappa + "\\kod.dat";
    }
    RegiAtvesz(cel);
    return cel;
}

std::string win32_adat_hely::BeallitasFajlHelye() const {
    if (Hordozhato()) return ModulMappa() + "\\zorvanta.conf";
    return beallitas::FajlHelyeWindows(Profil());
}
