/*
 * Turns script text into commands and hands them to the game loop pass by pass. SkriptBeolvas
 * reads a file, SkriptElemez splits it into lines and SorElemez checks each one; a single bad line
 * empties the whole list. skript_forras then plays the commands: PassKezd must come before each
 * pass, Futtat queues messages until a wait stops it, and UzenetKivesz takes them off in order.
 * UzenetSzoveg goes the other way, writing a message in the words SorElemez reads.
 */
#include "services/skript.h"

#include "state/rendszer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

// All four fields count, even those a type does not use. SorElemez zeroes the unused ones, so
// equal script lines give equal messages.
bool operator==(const skript_uzenet& a, const skript_uzenet& b) {
    return a.tipus == b.tipus && a.kod == b.kod && a.dx == b.dx && a.dy == b.dy;
}

namespace {

// The whole word must be the number: "12x" leaves vege on the x and is refused. ki is written only
// on success.
bool Egesz(const std::string& s, long long also, long long felso, long long& ki) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise be
    // taken for this one.
    errno = 0;
    char* vege = nullptr;
    long long v = std::strtoll(s.c_str(), &vege, 10);
    if (errno || *vege || v < also || v > felso) return false;
    ki = v;
    return true;
}

// strtod reads "nan" and "inf" without complaint, hence the test for a finite value.
bool Valos(const std::string& s, double& ki) {
    if (s.empty()) return false;
    errno = 0;
    char* vege = nullptr;
    double v = std::strtod(s.c_str(), &vege);
    // A frame time of a million seconds is already absurd; the bound keeps the
    // clock's sum far from overflowing.
    if (errno || *vege || !std::isfinite(v) || v < 0 || v > 1e6) return false;
    ki = v;
    return true;
}

// One line, comment stripped; empty szavak means nothing to do.
bool SorElemez(const std::vector<std::string>& sz, skript_parancs& p, std::string& mi) {
    // The caller must pass at least one word. After a failure p may be half filled, and
    // SkriptElemez throws it away.
    const std::string& c = sz[0];
    const std::size_t n = sz.size();
    p.egesz = 0;
    p.ertek = 0;
    p.u = skript_uzenet{skript_uzenet::bezar, 0, 0, 0};
    auto uzenet = [&](skript_uzenet::tipus_t t) {
        p.tipus = skript_parancs::uzenet;
        p.u.tipus = t;
    };
    if (c == "clock") {
        p.tipus = skript_parancs::ora;
        if (n != 2 || !Egesz(sz[1], 0, 4000000000000LL, p.egesz)) {
            mi = "clock needs one whole number of seconds from 0 to 4000000000000";
            return false;
        }
    } else if (c == "dt") {
        p.tipus = skript_parancs::dt;
        if (n != 2 || !Valos(sz[1], p.ertek)) {
            mi = "dt needs one number of seconds from 0 to 1000000";
            return false;
        }
    } else if (c == "down" || c == "up") {
        long long k = 0;
        if (n != 2 || !Egesz(sz[1], 0, 255, k)) {
            mi = c + " needs one key code from 0 to 255";
            return false;
        }
        uzenet(c == "down" ? skript_uzenet::gomb_le : skript_uzenet::gomb_fel);
        // Egesz has held k to 0..255, so the narrowing loses nothing.
        p.u.kod = static_cast<int>(k);
    } else if (c == "lbutton" || c == "rbutton") {
        if (n != 2 || (sz[1] != "down" && sz[1] != "up")) {
            mi = c + " needs down or up";
            return false;
        }
        const bool le = sz[1] == "down";
        if (c == "lbutton")
            uzenet(le ? skript_uzenet::bal_le : skript_uzenet::bal_fel);
        else
            uzenet(le ? skript_uzenet::jobb_le : skript_uzenet::jobb_fel);
    } else if (c == "move") {
        long long dx = 0, dy = 0;
        if (n != 3 || !Egesz(sz[1], -30000, 30000, dx) || !Egesz(sz[2], -30000, 30000, dy)) {
            mi = "move needs two whole offsets from -30000 to 30000";
            return false;
        }
        uzenet(skript_uzenet::mozgas);
        p.u.dx = static_cast<int>(dx);
        p.u.dy = static_cast<int>(dy);
    } else if (c == "close") {
        if (n != 1) {
            mi = "close takes nothing after it";
            return false;
        }
        uzenet(skript_uzenet::bezar);
    } else if (c == "focus") {
        if (n != 2 || sz[1] != "lost") {
            mi = "focus needs lost";
            return false;
        }
        uzenet(skript_uzenet::fokusz_el);
    } else if (c == "wait") {
        // A wait of 0 is accepted and uses no pass: Futtat finds hatra still 0 and goes on to the
        // next command.
        p.tipus = skript_parancs::var;
        if (n != 2 || !Egesz(sz[1], 0, 1000000000, p.egesz)) {
            mi = "wait needs one whole number of passes from 0 to 1000000000";
            return false;
        }
    } else {
        mi = "unknown command '" + c + "'";
        return false;
    }
    return true;
}

}  // namespace

bool SkriptElemez(const std::string& szoveg, const char* nev,
                  std::vector<skript_parancs>& ki, std::string& hiba) {
    ki.clear();
    std::istringstream be(szoveg);
    std::string sor;
    int sorszam = 0;
    while (std::getline(be, sor)) {
        // Blank and comment lines are counted too, so that the number in a message is the line's
        // place in the file.
        ++sorszam;
        // A number would end silently at the byte; text has no business holding one.
        if (sor.find('\0') != std::string::npos) {
            hiba = std::string(nev) + ":" + std::to_string(sorszam) + ": a NUL byte in the line";
            ki.clear();
            return false;
        }
        // The comment starts at the first # even inside a word: "down 13#x" is read as "down 13".
        const std::size_t megj = sor.find('#');
        if (megj != std::string::npos) sor.erase(megj);
        std::istringstream szavak_be(sor);
        std::vector<std::string> szavak;
        for (std::string sz; szavak_be >> sz;) szavak.push_back(sz);
        if (szavak.empty()) continue;
        skript_parancs p{};
        std::string mi;
        if (!SorElemez(szavak, p, mi)) {
            hiba = std::string(nev) + ":" + std::to_string(sorszam) + ": " + mi;
            ki.clear();
            return false;
        }
        p.sor = sorszam;
        ki.push_back(p);
    }
    return true;
}

bool SkriptBeolvas(const char* fajl, std::vector<skript_parancs>& ki, std::string& hiba) {
    // A regular file of bounded size, through the one reader of data files: a
    // folder, a FIFO or a device (/dev/zero) is no script.
    std::vector<unsigned char> adat;
    // When the read fails ki keeps what it held; after a bad line SkriptElemez leaves it empty.
    if (SysBeolvas(fajl, ADAT_SKRIPT_HATAR, adat) != sys_olvasas::jo) {
        hiba = std::string(fajl) + ": cannot be read";
        return false;
    }
    const std::string tartalom(adat.begin(), adat.end());
    return SkriptElemez(tartalom, fajl, ki, hiba);
}

std::string UzenetSzoveg(const skript_uzenet& u) {
    switch (u.tipus) {
    case skript_uzenet::gomb_le: return "down " + std::to_string(u.kod);
    case skript_uzenet::gomb_fel: return "up " + std::to_string(u.kod);
    case skript_uzenet::bal_le: return "lbutton down";
    case skript_uzenet::bal_fel: return "lbutton up";
    case skript_uzenet::jobb_le: return "rbutton down";
    case skript_uzenet::jobb_fel: return "rbutton up";
    case skript_uzenet::mozgas: return "move " + std::to_string(u.dx) + " " + std::to_string(u.dy);
    case skript_uzenet::bezar: return "close";
    case skript_uzenet::fokusz_el: return "focus lost";
    }
    return "close";
}

// Whole seconds only. With a frame time of 0.4 the sum is 0.8 after two passes and the clock still
// reads t; after the third it is 1.2 and the clock reads t + 1.
std::time_t skript_ora::Ido() const {
    // The bounds on dt and wait keep the sum well inside a long long.
    return t + static_cast<std::time_t>(std::floor(osszeg));
}

// Of several clock lines at the top the last one holds. poz has moved past them, so Futtat does
// not run them again.
skript_forras::skript_forras(std::vector<skript_parancs> _parancsok)
    : parancsok(std::move(_parancsok)) {
    // Clock lines at the very top also hold for the start-up, which reads the
    // clock before the first pass (the menu seeds the random generator from it).
    while (poz < parancsok.size() && parancsok[poz].tipus == skript_parancs::ora)
        ora.Beallit(static_cast<std::time_t>(parancsok[poz++].egesz));
    pass_ido = ora.Ido();
}

// Runs commands without using up a pass, until a wait sets hatra or the script ends. For "down
// 13", "up 13", "wait 1" both messages are queued before the first pass. That pass uses up the
// wait, and the second runs only because a message is still queued.
void skript_forras::Futtat() {
    while (hatra == 0 && poz < parancsok.size()) {
        const skript_parancs& p = parancsok[poz++];
        switch (p.tipus) {
        case skript_parancs::ora: ora.Beallit(static_cast<std::time_t>(p.egesz)); break;
        case skript_parancs::dt: dt = p.ertek; break;
        case skript_parancs::uzenet: sor.push_back(p.u); break;
        case skript_parancs::var: hatra = p.egesz; break;
        }
    }
}

bool skript_forras::PassKezd() {
    // The pass just finished is added before Futtat runs. The other way round, a clock line would
    // reset the sum first and then be charged with a frame that came before it.
    if (volt_pass) ora.Eltelt(pass_dt);
    Futtat();
    // The pass now starting counts towards the wait. Without a wait, queued messages alone keep
    // the run going.
    if (hatra > 0) {
        --hatra;
    } else if (sor.empty()) {
        return false;  // the script is over and nothing is left to handle
    }
    volt_pass = true;
    pass_dt = dt;
    // Fixed here so that Ido() gives the same second throughout the pass.
    pass_ido = ora.Ido();
    return true;
}

// When the queue is empty u is left as it was.
bool skript_forras::UzenetKivesz(skript_uzenet& u) {
    if (sor.empty()) return false;
    u = sor.front();
    sor.pop_front();
    return true;
}
