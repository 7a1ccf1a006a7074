/*
 * Decides which folder holds the game data, words the message when none does, and picks the place
 * of the progress file. AdatKeres tries the candidates through the caller's test and notes each
 * one in nezett; AdatHiba later builds its message from those notes alone. The source found also
 * steers HaladasHelye.
 */
#include "services/adat_helye.h"
#include "services/beallitasok.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const char* const proba_fajl = "textura/t1.tga";

// AdatHiba recognises the first two prefixes and cuts the path out after them, so they must change
// together.
std::string Hely(const adat_forras f, const std::string& mappa) {
    switch (f) {
    case adat_forras::parancssor: return "--data " + mappa;
    case adat_forras::kornyezet: return "ZORVANTA_DATA=" + mappa;
    default: return mappa;
    }
}

}  // namespace

// A regular file (a link followed) where the pictures begin; portable, as no
// POSIX header belongs here. Our paths are UTF-8 on every system (on Windows
// a plain path would be taken in the ANSI code page).
bool AdatMappaE(const std::string& mappa) {
    // The error code form returns false on a failed lookup instead of throwing. An empty name is
    // refused first, as it would otherwise probe from the root.
    std::error_code hiba;
    return !mappa.empty() &&
           std::filesystem::is_regular_file(std::filesystem::u8path(mappa + "/" + proba_fajl), hiba);
}

adat_talalat AdatKeres(const adat_kereses& k, bool (*van)(const std::string& mappa)) {
    adat_talalat t;
    auto probal = [&](adat_forras f, const std::string& mappa) {
        // Noted before the test, so that failed places can be named in the message.
        t.nezett.push_back(Hely(f, mappa));
        if (!van(mappa)) return false;
        t.forras = f;
        t.mappa = mappa;
        return true;
    };
    // A folder named by the user is final: if it fails there is no fall back to another, and mappa
    // stays unset.
    if (!k.parancssor.empty()) {
        probal(adat_forras::parancssor, k.parancssor);
        return t;
    }
    if (!k.kornyezet.empty()) {
        probal(adat_forras::kornyezet, k.kornyezet);
        return t;
    }
    // An unknown program folder would turn into "/data"; nezett stays empty instead.
    if (k.program_mappa.empty()) return t;
    if (probal(adat_forras::program_mellett, k.program_mappa + "/data")) return t;
    if (k.telepitett.empty()) return t;  // a platform with no installed copy
    probal(adat_forras::telepitett, k.program_mappa + "/" + k.telepitett);
    return t;
}

std::string AdatHiba(const adat_talalat& t) {
    // A single entry may also be the folder beside the program, hence the prefix test. The cut is
    // at the first space or =, so "--data /a b" gives "/a b" whole.
    if (t.nezett.size() == 1 && (t.nezett[0].rfind("--data ", 0) == 0 ||
                                 t.nezett[0].rfind("ZORVANTA_DATA=", 0) == 0)) {
        // A folder that is not there is named as such, not as one that lacks a file.
        const std::string mappa = t.nezett[0].substr(t.nezett[0].find_first_of(" =") + 1);
        std::error_code hiba;
        const std::filesystem::file_status st = std::filesystem::status(std::filesystem::u8path(mappa), hiba);
        const char* miert = hiba || !std::filesystem::exists(st) ? "it does not exist"
                            : !std::filesystem::is_directory(st) ? "it is not a folder"
                                                                 : nullptr;
        if (miert) return "cannot use the data directory of " + t.nezett[0] + ": " + miert;
        return "cannot use the data directory of " + t.nezett[0] + ": it holds no " +
               proba_fajl;
    }
    std::string s = "no game data found: looked for ";
    s += proba_fajl;
    s += " in ";
    if (t.nezett.empty()) s += "nothing (the executable's folder is unknown)";
    for (std::size_t i = 0; i < t.nezett.size(); ++i) s += (i ? ", " : "") + t.nezett[i];
    return s + "; name the data folder with --data DIR or ZORVANTA_DATA";
}

// An installed copy, or a folder that cannot be written, sends the progress to the user's own data
// folder. Relative paths are passed over, and with no absolute one the plain name is used after
// all. "/x/" as xdg_data_home gives "/x/zorvanta/kod.dat".
std::string HaladasHelye(adat_forras forras, bool irhato, const std::string& xdg_data_home,
                         const std::string& home) {
    if (forras != adat_forras::telepitett && irhato) return "kod.dat";
    std::string alap;
    if (!xdg_data_home.empty() && xdg_data_home[0] == '/') alap = xdg_data_home;
    else if (!home.empty() && home[0] == '/') alap = home + "/.local/share";
    else return "kod.dat";
    while (alap.size() > 1 && alap.back() == '/') alap.pop_back();
    return alap + "/zorvanta/kod.dat";
}

// AdatHely() dereferences the pointer in force, so a data location must have been set before this
// call.
std::string BeallitasFajlHelye() { return AdatHely().BeallitasFajlHelye(); }
