#include "services/beallitasok.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "services/billentyu_nevek.h"
#include "state/rendszer.h"

namespace beallitas {

namespace {

enum class fajta { billentyu, megjelenes, kapcsolo, hangero };

struct leiro {
    const char* nev;
    fajta f;
    int index;  // the muvelet of a key; which switch or volume otherwise
};

// In the order of the new file; a key's index is its muvelet.
const leiro leirok[] = {
    {"player1.left", fajta::billentyu, 0},  {"player1.right", fajta::billentyu, 1},
    {"player2.left", fajta::billentyu, 2},  {"player2.right", fajta::billentyu, 3},
    {"key.confirm", fajta::billentyu, 4},   {"key.back", fajta::billentyu, 5},
    {"key.again", fajta::billentyu, 6},     {"key.up", fajta::billentyu, 7},
    {"key.down", fajta::billentyu, 8},      {"display", fajta::megjelenes, 0},
    {"vsync", fajta::kapcsolo, 0},          {"volume.effects", fajta::hangero, 0},
    {"volume.music", fajta::hangero, 1},    {"mute", fajta::kapcsolo, 1},
};
constexpr int LEIRO_DB = sizeof leirok / sizeof leirok[0];
static_assert(MUVELET_DB == 9, "every key has its line in leirok");

// A settings file is a few hundred bytes; anything this large is not one.
constexpr std::uint64_t LEGNAGYOBB = 64 * 1024;

// Indexed by the value of kepernyo, and ErtekOlvas casts the index back, so the order has to be
// that of the enum.
const char* const kepernyo_nevek[] = {"fullscreen", "scaled", "window"};

// Compares without regard to case. Both strings have to end together, so a prefix does not match.
// The casts are needed since tolower is undefined for negative char values.
bool Egyforma(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

int Keres(const std::string& nev) {
    for (int i = 0; i < LEIRO_DB; ++i)
        if (Egyforma(nev, leirok[i].nev)) return i;
    return -1;
}

muvelet Muvelet(int i) { return static_cast<muvelet>(i); }

std::string KulcsNev(int vk) {
    const char* n = BillentyuNev(vk);
    return n ? n : "none";
}

// The one spelling in which a value is written. Formaz also compares settings by this text, so two
// values are the same to it when they print the same.
std::string Szoveg(const ertekek& e, const leiro& l) {
    switch (l.f) {
    case fajta::billentyu: return KulcsNev(e.billentyuk.kulcs[l.index]);
    case fajta::megjelenes: return kepernyo_nevek[static_cast<int>(e.megjelenes)];
    case fajta::kapcsolo: return (l.index == 0 ? e.fuggoleges_szinkron : e.nemitas) ? "on" : "off";
    case fajta::hangero: return std::to_string(l.index == 0 ? e.effekt_hangero : e.zene_hangero);
    }
    return "";
}

// The key named szoveg, or a word on why it cannot be bound.
bool KulcsOlvas(const std::string& szoveg, int& vk, std::string& baj) {
    // Tested before the lookup, because BillentyuKod answers 0 for an unknown name and 0 is also
    // the code for no key.
    if (Egyforma(szoveg, "none")) {
        vk = 0;
        return true;
    }
    vk = BillentyuKod(szoveg);
    if (vk == 0) {
        baj = "no key is named '" + szoveg + "'";
        return false;
    }
    // Both reach the window procedure as system keys, never as keys; M mutes.
    if (vk == 18 || vk == 121) {
        baj = KulcsNev(vk) + " is kept by the system";
        return false;
    }
    if (vk == 'M') {
        baj = "M is the mute key";
        return false;
    }
    return true;
}

// A setting other than a key from its text into e.
bool ErtekOlvas(ertekek& e, const leiro& l, const std::string& szoveg, std::string& baj) {
    // On failure e is left as it was, so the default that Olvas started from stays, and baj holds
    // the reason.
    switch (l.f) {
    case fajta::megjelenes:
        for (int i = 0; i < 3; ++i)
            if (Egyforma(szoveg, kepernyo_nevek[i])) {
                e.megjelenes = static_cast<kepernyo>(i);
                return true;
            }
        baj = "'" + szoveg + "' is not fullscreen, scaled or window";
        return false;
    case fajta::kapcsolo: {
        bool& b = l.index == 0 ? e.fuggoleges_szinkron : e.nemitas;
        const char* const igen[] = {"on", "yes", "true", "1"};
        const char* const nem[] = {"off", "no", "false", "0"};
        for (int i = 0; i < 4; ++i)
            if (Egyforma(szoveg, igen[i]) || Egyforma(szoveg, nem[i])) {
                b = Egyforma(szoveg, igen[i]);
                return true;
            }
        baj = "'" + szoveg + "' is not on or off";
        return false;
    }
    case fajta::hangero: {
        // Three digits at most keep stoi in range: \"100\" and \"007\" pass, \"101\" fails on
        // value, \"1000\" on length. An empty text would pass the digit test and make stoi throw,
        // so the caller has to turn it away first, as Olvas does.
        const bool szam = szoveg.size() <= 3 && std::all_of(szoveg.begin(), szoveg.end(), [](char c) {
                              return c >= '0' && c <= '9';
                          });
        if (!szam || std::stoi(szoveg) > 100) {
            baj = "'" + szoveg + "' is not a whole number from 0 to 100";
            return false;
        }
        (l.index == 0 ? e.effekt_hangero : e.zene_hangero) = std::stoi(szoveg);
        return true;
    }
    case fajta::billentyu: break;
    }
    return false;
}

// One line of the file, without its line end.
struct sor {
    enum { ures, rossz, beallitas } tipus = ures;
    std::string nev;
    std::string ertek;
    // Half-open offsets into the line as given, byte-order mark and leading blanks included, so
    // that Formaz can cut the value out of the original text.
    std::size_t ertek_eleje = 0, ertek_vege = 0;  // where the value lies in the line
};

bool Ter(char c) { return c == ' ' || c == '\t'; }

sor SorElemez(const std::string& s, bool elso) {
    sor ki;
    std::size_t a = 0;
    if (elso && s.compare(0, 3, "\xEF\xBB\xBF") == 0) a = 3;  // an editor's byte-order mark
    // A comment starts at the first # wherever it stands, so a value cannot contain one. Without a
    // # the search gives npos and min falls back to the end of the line.
    std::size_t b = std::min(s.find('#', a), s.size());
    while (a < b && Ter(s[a])) ++a;
    while (b > a && Ter(s[b - 1])) --b;
    if (a == b) return ki;
    // Set before the checks, so that each early return below reports a bad line.
    ki.tipus = sor::rossz;
    for (std::size_t i = a; i < b; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f) return ki;
    }
    const std::size_t egyenlo = s.find('=', a);
    // Covers both a line without = and one whose = lies in the comment, as in \"vsync # = on\".
    if (egyenlo >= b) return ki;
    std::size_t nv = egyenlo;
    while (nv > a && Ter(s[nv - 1])) --nv;
    if (nv == a) return ki;
    // In \"  vsync = on  # x\" the name runs from 2 to 7, the = is at 8, and the value from 10 to
    // 12. With nothing after the =, va stops at b and the value is empty, which is not a bad line
    // here; Olvas reports it.
    std::size_t va = egyenlo + 1;
    while (va < b && Ter(s[va])) ++va;
    ki.tipus = sor::beallitas;
    ki.nev = s.substr(a, nv - a);
    ki.ertek = s.substr(va, b - va);
    ki.ertek_eleje = va;
    ki.ertek_vege = b;
    return ki;
}

// Calls f(first, end of content, start of the next line) for every line.
template <typename F>
void Sorok(const std::string& szoveg, F f) {
    // \"a\\r\\nb\" gives (0, 1, 3) and then (3, 4, 4). The pieces from one start to the next cover
    // the whole text, so Formaz can copy a line with its own ending. A line feed at the very end
    // opens no further line.
    std::size_t eleje = 0;
    while (eleje < szoveg.size()) {
        std::size_t uj = szoveg.find('\n', eleje);
        const std::size_t kov = uj == std::string::npos ? szoveg.size() : uj + 1;
        std::size_t vege = uj == std::string::npos ? szoveg.size() : uj;
        if (vege > eleje && szoveg[vege - 1] == '\r') --vege;
        f(eleje, vege, kov);
        eleje = kov;
    }
}

// The settings, and the line each setting was first seen on (0: none).
elemzes Olvas(const std::string& szoveg, int (&elso)[LEIRO_DB]) {
    // Works in stages: the lines are parsed and keys bound in file order, lines that took a
    // mandatory key are undone, unbound keys get their defaults, and last the messages are worded.
    // Key messages wait because whether a default is still free is known when all lines are read.
    elemzes ki;
    std::fill(std::begin(elso), std::end(elso), 0);
    struct kotes {
        int sor = 0;  // 0: not bound by the file
        int kulcs = 0;
    } kotesek[MUVELET_DB];
    // A key line that did not bind: reported once the layout is known.
    struct fuggo {
        int sor;
        int m;
        std::string baj;
    };
    std::vector<fuggo> fuggok;
    auto Jelent = [&](int sorszam, std::string s) { ki.hibak.push_back({sorszam, std::move(s)}); };

    int n = 0;
    Sorok(szoveg, [&](std::size_t eleje, std::size_t vege, std::size_t) {
        ++n;
        const sor s = SorElemez(szoveg.substr(eleje, vege - eleje), n == 1);
        if (s.tipus == sor::ures) return;
        if (s.tipus == sor::rossz) return Jelent(n, "not a setting (name = value); line ignored");
        const int i = Keres(s.nev);
        if (i < 0) return Jelent(n, "unknown setting '" + s.nev + "'; line ignored");
        const leiro& l = leirok[i];
        if (elso[i])
            return Jelent(n, std::string(l.nev) + " is set already on line " + std::to_string(elso[i]) +
                                 "; line ignored");
        // Noted before the value is checked: a bad first line still owns the setting, and a later
        // good one is ignored as a repeat. Formaz thus has a single line to rewrite.
        elso[i] = n;
        std::string baj;
        if (s.ertek.empty()) baj = "no value";
        if (l.f != fajta::billentyu) {
            if (baj.empty() && ErtekOlvas(ki.e, l, s.ertek, baj)) return;
            return Jelent(n, std::string(l.nev) + ": " + baj + "; using the default, " +
                                 Szoveg(ertekek{}, l));
        }
        int vk = 0;
        if (baj.empty() && KulcsOlvas(s.ertek, vk, baj)) {
            if (vk == 0 && KulcsKotelezo(Muvelet(l.index))) baj = "cannot be none";
            // The earlier line wins a key claimed twice. No key (0) may be shared by any number of
            // settings.
            for (int b = 0; b < MUVELET_DB && baj.empty(); ++b)
                if (kotesek[b].sor && kotesek[b].kulcs == vk && vk != 0)
                    baj = KulcsNev(vk) + " is already " + leirok[b].nev + "'s key (line " +
                          std::to_string(kotesek[b].sor) + ")";
        }
        if (baj.empty())
            kotesek[l.index] = {n, vk};
        else
            fuggok.push_back({n, l.index, baj});
    });

    // The thing bound by the file to vk, other than m; -1 when none.
    auto Foglalo = [&](int vk, int m) {
        // An unbound entry also has kulcs 0, so sor is tested too; otherwise it could pass for a
        // binding.
        for (int b = 0; b < MUVELET_DB; ++b)
            if (b != m && kotesek[b].sor && kotesek[b].kulcs == vk) return b;
        return -1;
    };
    // Enter and Escape keep their keys: a line that took one from them is undone,
    // which may free a default another line took, and so on; each round undoes one.
    for (bool ujra = true; ujra;) {
        ujra = false;
        for (int m = 0; m < MUVELET_DB && !ujra; ++m) {
            if (kotesek[m].sor || !KulcsKotelezo(Muvelet(m))) continue;
            const int b = Foglalo(JatekKod(Muvelet(m)), m);
            if (b < 0) continue;
            // Take \"key.back = Enter\" and \"key.up = Escape\" with no line for key.confirm.
            // Round one undoes key.back to free Enter; now key.back has no line and needs Escape,
            // so round two undoes key.up. Nothing is bound again in this loop, so there are at
            // most MUVELET_DB undoings. The message is stored first, as clearing kotesek[b] loses
            // its line number.
            fuggok.push_back({kotesek[b].sor, b,
                              KulcsNev(JatekKod(Muvelet(m))) + " is " + leirok[m].nev +
                                  "'s, which must have a key"});
            kotesek[b] = {};
            ujra = true;
        }
    }
    bool fuggo_van[MUVELET_DB] = {};
    // Settings with a failed line get their message in the last loop; marking them keeps the next
    // loop from reporting them twice.
    for (const fuggo& f : fuggok) fuggo_van[f.m] = true;
    kiosztas& k = ki.e.billentyuk;
    for (int m = 0; m < MUVELET_DB; ++m) {
        if (kotesek[m].sor) {
            k.kulcs[m] = kotesek[m].kulcs;
            continue;
        }
        const int alap = JatekKod(Muvelet(m));
        const int b = Foglalo(alap, m);
        // The default if no line of the file took it, otherwise no key. A mandatory setting does
        // not end up at 0 here, as the rounds above have freed its default.
        k.kulcs[m] = b < 0 ? alap : 0;
        if (b >= 0 && !fuggo_van[m])
            Jelent(kotesek[b].sor, std::string(leirok[m].nev) + ": its key " + KulcsNev(alap) +
                                       " is bound to " + leirok[b].nev + " here; " + leirok[m].nev +
                                       " has no key");
    }
    for (const fuggo& f : fuggok) {
        const int alap = JatekKod(Muvelet(f.m));
        // Worded after the layout is complete, since the ending depends on whether the default
        // could be given back.
        Jelent(f.sor, std::string(leirok[f.m].nev) + ": " + f.baj + "; " +
                          (k.kulcs[f.m] == alap ? "using the default, " + KulcsNev(alap)
                                                : std::string(leirok[f.m].nev) + " has no key"));
    }
    // The messages came from several passes; sorting puts them in file order, and stable keeps
    // those of one line in the order they were made.
    std::stable_sort(ki.hibak.begin(), ki.hibak.end(),
                     [](const hiba& a, const hiba& b) { return a.sor < b.sor; });
    return ki;
}

const char* const fejlec =
    "# Zorvanta's settings. A change made in the game (Alt+Enter's display, M's\n"
    "# mute) is written back here; every other line stays as you wrote it.\n"
    "# One setting a line, \"name = value\"; \"#\" starts a comment. A bad line is\n"
    "# reported when the game starts, and its setting keeps its default.\n"
    "# zorvanta(6) describes every setting.\n";

// Comment lines before a setting in the new file.
const char* Magyarazat(int i) {
    // The cases are indices into leirok: a row put into the table shifts them. A setting without a
    // case follows the previous one with no comment.
    switch (i) {
    case 0:
        return "\n# Keys, by name: A to Z, 0 to 9, F1 to F12, Left, Right, Up, Down, Enter,\n"
               "# Space, Escape, Tab, Backspace, Insert, Delete, Home, End, PageUp, PageDown,\n"
               "# Shift, Ctrl, Pause, CapsLock, Numpad0 to Numpad9, NumpadPlus, NumpadMinus,\n"
               "# NumpadMultiply, NumpadDivide, NumpadPeriod; none for no key. A key does\n"
               "# one thing. In the level selector player 1's keys move sideways.\n";
    case 4: return "# Skips a logo, starts a round, closes a window, chooses in the menus.\n";
    case 5: return "# Opens the menu, goes up in it, leaves the level selector.\n";
    case 6: return "# After a lost round or a match: the same level again.\n";
    case 7: return "# Up and down in the menus and the level selector.\n";
    case 9:
        return "\n# fullscreen (the display switches to 1024 x 768), scaled (full screen at the\n"
               "# desktop's resolution, the picture scaled to fit) or window.\n";
    case 10: return "# on: every frame waits for the display's refresh.\n";
    case 11: return "# 0 to 100.\n";
    default: return "";
    }
}

std::string Sablon(const ertekek& e) {
    std::string s = fejlec;
    for (int i = 0; i < LEIRO_DB; ++i)
        s += std::string(Magyarazat(i)) + leirok[i].nev + " = " + Szoveg(e, leirok[i]) + "\n";
    return s;
}

allapot FajlOlvas(const std::string& fajl, std::string& szoveg, std::string& baj) {
    szoveg.clear();
    bool nincs = false;
    std::uint64_t meret = 0;
    std::FILE* f = SysOlvasMegnyit(fajl.c_str(), nincs, meret);
    if (!f) {
        baj = "cannot be read";
        // A missing file and an unreadable one are kept apart: Ment creates the first but must not
        // replace the second, whose content it could not carry over.
        return nincs ? allapot::nincs : allapot::olvashatatlan;
    }
    // Checked before the resize, so that a huge file is not pulled into memory.
    if (meret > LEGNAGYOBB) {
        std::fclose(f);
        baj = "is larger than " + std::to_string(LEGNAGYOBB) + " bytes, not a settings file";
        return allapot::olvashatatlan;
    }
    szoveg.resize(static_cast<std::size_t>(meret));
    // Cut to what was really read, in case the file became shorter after its size was taken.
    szoveg.resize(std::fread(&szoveg[0], 1, szoveg.size(), f));
    const bool hibas = std::ferror(f) != 0;
    std::fclose(f);
    if (hibas) {
        baj = "cannot be read";
        return allapot::olvashatatlan;
    }
    return allapot::rendben;
}

bool Elvalaszto(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// The folders leading to the file, as needed: ~/.config itself may be missing
// on a new account. A prefix that cannot be made (a drive, a folder there
// already) is no failure here; opening the file tells.
void MappakLetrehoz(const std::string& fajl) {
    // From 1, so the root's own slash makes no folder: \"/a/b/z.conf\" makes \"/a\" and then
    // \"/a/b\", parents first. A doubled slash is passed over once.
    for (std::size_t i = 1; i < fajl.size(); ++i)
        if (Elvalaszto(fajl[i]) && !Elvalaszto(fajl[i - 1])) SysMappa(fajl.substr(0, i).c_str());
}

// A file kept elsewhere through a symbolic link (a folder of dotfiles) is
// replaced where it lies, so that the link stays.
std::string Cel(const std::string& fajl) {
    namespace fs = std::filesystem;
    std::error_code hiba_kod;
    // Our paths are UTF-8 (on Windows a plain one would be taken in the ANSI code page).
    if (!fs::is_symlink(fs::u8path(fajl), hiba_kod)) return fajl;
    fs::path p = fs::u8path(fajl);
    for (int i = 0; i < 16 && fs::is_symlink(p, hiba_kod); ++i) {
        const fs::path c = fs::read_symlink(p, hiba_kod);
        if (hiba_kod) break;
        p = c.is_absolute() ? c : p.parent_path() / c;
    }
    return p.u8string();
}

// A setting's name is one word: letters, digits, '.', '_', '-'.
bool NevSzo(const std::string& nev) {
    for (const char c : nev)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return !nev.empty();
}

// Read as a settings file: every line a setting (a name of one word, known
// or not), a comment or blank. Any other text is someone else's file.
bool BeallitasFajl(const std::string& szoveg) {
    bool jo = true;
    int n = 0;
    Sorok(szoveg, [&](std::size_t eleje, std::size_t vege, std::size_t) {
        ++n;
        const sor s = SorElemez(szoveg.substr(eleje, vege - eleje), n == 1);
        if (s.tipus == sor::rossz || (s.tipus == sor::beallitas && !NevSzo(s.nev))) jo = false;
    });
    return jo;
}

// No one may write it: the player made it read-only.
bool CsakOlvashato(const std::string& fajl) {
    namespace fs = std::filesystem;
    std::error_code hiba_kod;
    const fs::perms p = fs::status(fs::u8path(fajl), hiba_kod).permissions();
    if (hiba_kod) return false;
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

bool Kiir(const std::string& fajl, const std::string& szoveg, bool volt) {
    std::string ideiglenes;
    std::FILE* f = SysUjFajl(fajl.c_str(), ideiglenes);
    if (!f) return false;
    bool jo = std::fwrite(szoveg.data(), 1, szoveg.size(), f) == szoveg.size();
    jo = jo && SysLemezre(f);
    jo = (std::fclose(f) == 0) && jo;
    if (jo && volt) {
        // The player may have made the file private.
        std::error_code hiba_kod;
        const auto jogok = std::filesystem::status(std::filesystem::u8path(fajl), hiba_kod).permissions();
        if (!hiba_kod) std::filesystem::permissions(std::filesystem::u8path(ideiglenes), jogok, hiba_kod);
        // And its owner: rewritten by root, it must stay the player's.
        jo = SysTulajAtvesz(fajl.c_str(), ideiglenes.c_str());
    }
    jo = jo && SysCsere(ideiglenes.c_str(), fajl.c_str());
    std::error_code torles;
    if (!jo) std::filesystem::remove(std::filesystem::u8path(ideiglenes), torles);
    return jo;
}

}  // namespace

bool ertekek::operator==(const ertekek& o) const {
    return billentyuk == o.billentyuk && megjelenes == o.megjelenes &&
           fuggoleges_szinkron == o.fuggoleges_szinkron && effekt_hangero == o.effekt_hangero &&
           zene_hangero == o.zene_hangero && nemitas == o.nemitas;
}

void Alkalmaz(ertekek& e, const valtozas& v) {
    // An empty optional leaves the setting alone, while a key given as 0 takes the binding away.
    // Visszair applies a change to the running settings and Ment to the file's, both through here.
    for (int i = 0; i < MUVELET_DB; ++i)
        if (v.billentyu[i]) e.billentyuk.kulcs[i] = *v.billentyu[i];
    if (v.megjelenes) e.megjelenes = *v.megjelenes;
    if (v.fuggoleges_szinkron) e.fuggoleges_szinkron = *v.fuggoleges_szinkron;
    if (v.effekt_hangero) e.effekt_hangero = *v.effekt_hangero;
    if (v.zene_hangero) e.zene_hangero = *v.zene_hangero;
    if (v.nemitas) e.nemitas = *v.nemitas;
}

elemzes Elemez(const std::string& szoveg) {
    int elso[LEIRO_DB];
    elemzes el = Olvas(szoveg, elso);
    const int i = Keres("display");
    el.megjelenes_adott = i >= 0 && elso[i] != 0;
    for (const hiba& h : el.hibak)
        if (i >= 0 && h.sor == elso[i]) el.megjelenes_adott = false;
    return el;
}

std::string Formaz(const ertekek& e, const std::string& eredeti) {
    if (eredeti.empty()) return Sablon(e);
    int elso[LEIRO_DB];
    // What the old text means, defaults included. Values are compared with this, so a line whose
    // meaning has not changed keeps the player's own spelling.
    const ertekek regi = Olvas(eredeti, elso).e;
    const std::size_t uj_sor = eredeti.find('\n');
    // Added lines end as the file's first line does.
    const bool crlf = uj_sor != std::string::npos && uj_sor > 0 && eredeti[uj_sor - 1] == '\r';
    const char* sorvege = crlf ? "\r\n" : "\n";

    std::string ki;
    ki.reserve(eredeti.size() + 64);
    int n = 0;
    Sorok(eredeti, [&](std::size_t eleje, std::size_t vege, std::size_t kov) {
        ++n;
        for (int i = 0; i < LEIRO_DB; ++i) {
            if (elso[i] != n) continue;
            const std::string ertek = Szoveg(e, leirok[i]);
            // Leaves the search, and the line is copied as it stands below; \"display =
            // FULLSCREEN\" is not respelled.
            if (ertek == Szoveg(regi, leirok[i])) break;
            const std::string s = eredeti.substr(eleje, vege - eleje);
            const sor r = SorElemez(s, n == 1);
            // "name =" with nothing after it gets its space.
            const bool koz =
                r.ertek_eleje == r.ertek_vege && r.ertek_eleje > 0 && s[r.ertek_eleje - 1] == '=';
            // With mute turned on, \"mute = off  # quiet\" keeps its first 7 characters, gets
            // \"on\", and goes on from offset 10 with the blanks and the comment.
            ki += s.substr(0, r.ertek_eleje) + (koz ? " " : "") + ertek + s.substr(r.ertek_vege);
            ki.append(eredeti, vege, kov - vege);
            return;
        }
        ki.append(eredeti, eleje, kov - eleje);
    });
    // Settings without a line are added at the end, and just those that now differ from what the
    // file gives, so untouched defaults are not spelled out.
    for (int i = 0; i < LEIRO_DB; ++i) {
        if (elso[i]) continue;
        const std::string ertek = Szoveg(e, leirok[i]);
        if (ertek == Szoveg(regi, leirok[i])) continue;
        if (!ki.empty() && ki.back() != '\n') ki += sorvege;
        ki += std::string(leirok[i].nev) + " = " + ertek + sorvege;
    }
    return ki;
}

const char* const* Nevek() {
    static const struct tomb {
        // One entry more than the table; n{} nulls them all and the last stays null, which ends
        // the list for the caller. The array is static, so the pointer remains valid.
        const char* n[LEIRO_DB + 1];
        tomb() : n{} {
            for (int i = 0; i < LEIRO_DB; ++i) n[i] = leirok[i].nev;
        }
    } t;
    return t.n;
}

std::string Ertek(const ertekek& e, const std::string& nev) {
    const int i = Keres(nev);
    return i < 0 ? "" : Szoveg(e, leirok[i]);
}

allapot Betolt(const std::string& fajl, ertekek& e, std::vector<std::string>& uzenetek,
               bool* megjelenes_adott) {
    e = ertekek{};
    if (megjelenes_adott) *megjelenes_adott = false;
    std::string szoveg, baj;
    const allapot a = FajlOlvas(fajl, szoveg, baj);
    if (a == allapot::olvashatatlan)
        uzenetek.push_back(fajl + ": " + baj +
                           "; using the defaults, and changes made in the game are not saved");
    if (a != allapot::rendben) return a;
    elemzes el = Elemez(szoveg);
    e = el.e;
    if (megjelenes_adott) *megjelenes_adott = el.megjelenes_adott;
    // A screenful at most, each line cut to a readable width (a file of bad
    // lines must not flood the terminal), then how many more there were.
    for (std::size_t i = 0; i < el.hibak.size() && i < UZENET_SOROK; ++i) {
        std::string u = fajl + ":" + std::to_string(el.hibak[i].sor) + ": " + el.hibak[i].szoveg;
        if (u.size() > UZENET_SZELESSEG) {
            std::size_t v = UZENET_SZELESSEG - 3;
            while (v > 0 && (static_cast<unsigned char>(u[v]) & 0xC0) == 0x80) --v;  // not inside a character
            u = u.substr(0, v) + "...";
        }
        for (char& c : u)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        uzenetek.push_back(u);
    }
    if (el.hibak.size() > UZENET_SOROK)
        uzenetek.push_back(fajl + ": and " + std::to_string(el.hibak.size() - UZENET_SOROK) + " more");
    return allapot::rendben;
}

allapot Ment(const std::string& hova, const valtozas& v) {
    if (hova.empty()) return allapot::irhatatlan;
    const std::string fajl = Cel(hova);
    MappakLetrehoz(fajl);
    bool foglalt = false;
    sys_zar* zar = SysZarol((fajl + ".lock").c_str(), foglalt);
    if (!zar) return foglalt ? allapot::foglalt : allapot::irhatatlan;
    std::string regi, baj;
    const allapot a = FajlOlvas(fajl, regi, baj);
    if (a == allapot::olvashatatlan) {
        SysZarFelold(zar);
        return a;
    }
    ertekek e = Elemez(regi).e;
    Alkalmaz(e, v);
    const std::string uj = Formaz(e, regi);
    if (a == allapot::rendben && uj == regi) {
        SysZarFelold(zar);
        return allapot::rendben;
    }
    // Some other text (a link to another file), or one the player keeps as it is.
    if (a == allapot::rendben && !BeallitasFajl(regi)) {
        SysZarFelold(zar);
        return allapot::idegen;
    }
    if (a == allapot::rendben && CsakOlvashato(fajl)) {
        SysZarFelold(zar);
        return allapot::csak_olvashato;
    }
    const bool jo = Kiir(fajl, uj, a == allapot::rendben);
    SysZarFelold(zar);
    return jo ? allapot::rendben : allapot::irhatatlan;
}

std::string FajlHelye(const std::string& xdg_config_home, const std::string& home) {
    // The root \"/\" becomes empty, and the path then still starts with a single slash.
    auto Mappa = [](std::string m) {
        while (!m.empty() && m.back() == '/') m.pop_back();
        return m;
    };
    if (!xdg_config_home.empty() && xdg_config_home[0] == '/')
        return Mappa(xdg_config_home) + "/zorvanta/zorvanta.conf";
    if (!home.empty() && home[0] == '/') return Mappa(home) + "/.config/zorvanta/zorvanta.conf";
    // Empty when neither folder is absolute; Ment refuses an empty name, and AktBeallit turns
    // writing off for one.
    return "";
}

std::string FajlHelyeWindows(const std::string& appdata) {
    // Only a full path: a drive ("C:\...") or a share ("\\server\...").
    const bool meghajto =
        appdata.size() >= 3 && appdata[1] == ':' && (appdata[2] == '\\' || appdata[2] == '/');
    const bool teljes = meghajto || appdata.compare(0, 2, "\\\\") == 0;
    if (!teljes) return "";
    std::string alap = appdata;
    while (alap.size() > 3 && (alap.back() == '\\' || alap.back() == '/')) alap.pop_back();
    // The loop stops at three characters, so \"C:\\\" still has its separator; it goes here, and
    // the path becomes \"C:\\zorvanta\\zorvanta.conf\" without a doubled one. back() is valid, as
    // a full path has at least two characters.
    if (alap.back() == '\\' || alap.back() == '/') alap.pop_back();
    return alap + "\\zorvanta\\zorvanta.conf";
}

}  // namespace beallitas
