// zv_adatkeszito: writes the game's data directory (textures, level maps,
// thumbnails, menu, sound effects and music, the window's icon ikon.tga) from
// the sources in data/. The same sources give the same bytes on every run.
//
//   zv_adatkeszito SOURCE_DIR OUTPUT_DIR [--betu MONO.ttf] [--sans SANS.ttf]
//                  [--kontakt SHEET.png [--nagy] [--kod]] [--ikon ICON_DIR]
//                  [--hanglap SOUNDS.wav]
//
// --hanglap also writes every effect one after another, then each music bed
// twice round, into one file to listen to.
// --kontakt also writes a contact sheet of every picture over black space
// (--kod: over nebulae; --nagy: 512 pixels a picture). --ikon writes the
// desktop icon as ICON_DIR/NxN/apps/zorvanta.png for every size a desktop asks
// for, and ICON_DIR/scalable/apps/zorvanta.svg, in the layout of the hicolor
// icon theme.

#include "tools/adatkeszito/hangok.h"
#include "tools/adatkeszito/ikon.h"
#include "tools/adatkeszito/kontakt.h"
#include "tools/adatkeszito/palyak.h"
#include "tools/adatkeszito/texturak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* ALAP_BETU = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const char* ALAP_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string Nev(const char* minta, int n) {
    char b[100];
    std::snprintf(b, sizeof b, minta, n);
    return b;
}

bool Ir(const fs::path& ut, const std::vector<std::uint8_t>& bajtok) {
    if (adat::FajlIr(ut.string(), bajtok)) return true;
    std::fprintf(stderr, "zv_adatkeszito: cannot write %s\n", ut.string().c_str());
    return false;
}

// Numbered files past the last one written would still be counted by the game.
void RegiekTorlese(const fs::path& ki, const char* minta, int elso) {
    for (int n = elso;; ++n) {
        const fs::path ut = ki / Nev(minta, n);
        std::error_code hiba;
        if (!fs::remove(ut, hiba)) break;
    }
}

// The menu file is copied as it is once its lines are known to suit the reader.
bool MenuMasol(const fs::path& forras, const fs::path& ki) {
    std::ifstream f(forras, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "zv_adatkeszito: cannot read %s\n", forras.string().c_str());
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    if (t.empty() || t.back() != '\n') {
        std::fprintf(stderr, "zv_adatkeszito: %s must end with a line feed\n", forras.string().c_str());
        return false;
    }
    std::istringstream be(t);
    std::string sor;
    int n = 0;
    while (std::getline(be, sor)) {
        ++n;
        if (sor.size() + 1 > 99 || sor.find('\r') != std::string::npos) {
            std::fprintf(stderr, "zv_adatkeszito: %s line %d: too long or has a carriage return\n",
                         forras.string().c_str(), n);
            return false;
        }
        if (n == 1 && std::atoi(sor.c_str()) != 0) {
            std::fprintf(stderr, "zv_adatkeszito: %s must start with an item line\n", forras.string().c_str());
            return false;
        }
    }
    return Ir(ki, std::vector<std::uint8_t>(t.begin(), t.end()));
}

// Every level source of a set, read and checked before anything is drawn.
bool PalyakOlvas(const fs::path& forras, bool multi, std::vector<adat::palya>& ki) {
    const char* mappa = multi ? "multi_palya" : "palya";
    for (int n = 1;; ++n) {
        const fs::path ut = forras / mappa / Nev("p%d.txt", n);
        if (!fs::exists(ut)) break;
        adat::palya p;
        p.sorszam = n;
        p.multi = multi;
        std::string hiba;
        if (!adat::PalyaOlvas(ut.string(), p, hiba)) {
            std::fprintf(stderr, "zv_adatkeszito: %s: %s\n", ut.string().c_str(), hiba.c_str());
            return false;
        }
        ki.push_back(p);
    }
    if (ki.empty()) {
        std::fprintf(stderr, "zv_adatkeszito: no levels in %s\n", (forras / mappa).string().c_str());
        return false;
    }
    return true;
}

bool PalyakIr(const std::vector<adat::palya>& palyak, const fs::path& ki, bool multi, adat::betuk& b,
              std::vector<adat::kep>* kepek) {
    const char* mappa = multi ? "multi_palya" : "palya";
    const char* kep_mappa = multi ? "multi_palya_kep" : "palya_kep";
    for (const adat::palya& p : palyak) {
        const int n = p.sorszam;
        const std::vector<std::uint8_t> terkep = adat::PalyaTerkep(p);
        if (!Ir(ki / mappa / Nev("p%d.tga", n),
                adat::Tga(adat::PALYA_OSZLOP, adat::PALYA_SOR + 1, terkep, p.rle, p.felulrol)))
            return false;
        adat::kep k = adat::PalyaKep(p, b);
        const std::vector<std::uint8_t> rgba = k.Rgba(adat::keveres::inverz, adat::KEP_W, adat::KEP_H);
        if (!Ir(ki / kep_mappa / Nev("p%d.tga", n), adat::Tga(k.W(), k.H(), rgba, n % 2 == 0, true))) return false;
        if (kepek) kepek->push_back(std::move(k));
    }
    const int kov = static_cast<int>(palyak.size()) + 1;
    RegiekTorlese(ki / mappa, "p%d.tga", kov);
    RegiekTorlese(ki / kep_mappa, "p%d.tga", kov);
    return true;
}

// The icon at m x m pixels, straight alpha: the desktop composites it like any picture.
std::vector<std::uint8_t> IkonRgba(int m) {
    const adat::kep k = adat::Ikon(m);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(m) * m * 4);
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < m; ++x) {
            const adat::szin c = k.Szine(x, y);
            for (const float v : {c.r, c.g, c.b, k.Fedes(x, y)})
                rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
        }
    return rgba;
}

// The size the game puts on its window (the system scales it for the title bar).
constexpr int ABLAK_IKON = 64;

bool IkonIr(const fs::path& mappa) {
    for (const int m : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const fs::path ut = mappa / (std::to_string(m) + "x" + std::to_string(m)) / "apps";
        std::error_code hiba;
        fs::create_directories(ut, hiba);
        const std::vector<std::uint8_t> rgba = IkonRgba(m);
        if (hiba || !adat::PngIrRgba((ut / "zorvanta.png").string(), m, m, rgba)) {
            std::fprintf(stderr, "zv_adatkeszito: cannot write %s\n", (ut / "zorvanta.png").string().c_str());
            return false;
        }
    }
    const fs::path svg = mappa / "scalable" / "apps";
    std::error_code hiba;
    fs::create_directories(svg, hiba);
    const std::string szoveg = adat::IkonSvg();
    return Ir(svg / "zorvanta.svg", std::vector<std::uint8_t>(szoveg.begin(), szoveg.end()));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> helyek;
    std::string betu = ALAP_BETU, sans = ALAP_SANS, kontakt, ikon, hanglap;
    bool nagy = false;  // the contact sheet at 512 pixels a picture
    bool kodon = false;  // the contact sheet over nebulae
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--nagy") {
            nagy = true;
        } else if (a == "--kod") {
            kodon = true;
        } else if ((a == "--betu" || a == "--sans" || a == "--kontakt" || a == "--ikon" || a == "--hanglap") &&
                   i + 1 < argc) {
            (a == "--betu" ? betu : a == "--sans" ? sans : a == "--kontakt" ? kontakt : a == "--ikon" ? ikon : hanglap) =
                argv[++i];
        } else {
            helyek.push_back(a);
        }
    }
    if (helyek.size() != 2) {
        std::fprintf(stderr,
                     "usage: zv_adatkeszito SOURCE_DIR OUTPUT_DIR [--betu MONO.ttf] [--sans SANS.ttf] "
                     "[--kontakt SHEET.png [--nagy] [--kod]] [--ikon ICON_DIR] [--hanglap SOUNDS.wav]\n");
        return 2;
    }
    const fs::path forras = helyek[0], ki = helyek[1];
    std::vector<adat::palya> egy, ketto;
    if (!PalyakOlvas(forras, false, egy) || !PalyakOlvas(forras, true, ketto)) return 1;
    adat::betuk b;
    if (!b.mono.Megnyit(betu) || !b.sans.Megnyit(sans)) {
        std::fprintf(stderr, "zv_adatkeszito: cannot open the fonts %s and %s (package fonts-dejavu-core)\n",
                     betu.c_str(), sans.c_str());
        return 1;
    }
    for (const std::vector<adat::palya>* lista : {&egy, &ketto})
        for (const adat::palya& p : *lista) {
            std::string hiba;
            if (!adat::NevFer(p, b, hiba)) {
                std::fprintf(stderr, "zv_adatkeszito: %s/p%d.txt: %s\n",
                             (forras / (p.multi ? "multi_palya" : "palya")).string().c_str(), p.sorszam, hiba.c_str());
                return 1;
            }
        }
    // Every sound is made before anything is written: a broken source leaves
    // the data folder as it was.
    adat::hangkeszlet hangok;
    std::string hang_hiba;
    if (!adat::HangokKeszit(forras, hangok, hang_hiba)) {
        std::fprintf(stderr, "zv_adatkeszito: %s\n", hang_hiba.c_str());
        return 1;
    }
    std::error_code hiba;
    for (const char* m : {"textura", "palya", "multi_palya", "palya_kep", "multi_palya_kep"}) {
        fs::create_directories(ki / m, hiba);
        if (hiba) {
            std::fprintf(stderr, "zv_adatkeszito: cannot create %s\n", (ki / m).string().c_str());
            return 1;
        }
    }
    const std::vector<adat::textura> t = adat::Texturak(b);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const adat::kep& k = t[i].k;
        const std::vector<std::uint8_t> rgba = adat::Rgba(t[i]);
        // Both storage types and both row orders occur, as the reader accepts them all.
        const bool rle = i % 2 == 1, felulrol = i % 3 != 2;
        if (!Ir(ki / "textura" / Nev("t%d.tga", static_cast<int>(i) + 1), adat::Tga(k.W(), k.H(), rgba, rle, felulrol)))
            return 1;
    }
    RegiekTorlese(ki / "textura", "t%d.tga", static_cast<int>(t.size()) + 1);
    std::vector<adat::kep> kepek, mkepek;
    const bool lap = !kontakt.empty();
    if (!PalyakIr(egy, ki, false, b, lap ? &kepek : nullptr)) return 1;
    if (!PalyakIr(ketto, ki, true, b, lap ? &mkepek : nullptr)) return 1;
    if (!MenuMasol(forras / "menu.txt", ki / "menu.txt")) return 1;
    if (!adat::HangokIr(hangok, ki, hang_hiba) || (!hanglap.empty() && !adat::HanglapIr(hangok, hanglap, hang_hiba))) {
        std::fprintf(stderr, "zv_adatkeszito: %s\n", hang_hiba.c_str());
        return 1;
    }
    if (!Ir(ki / "ikon.tga", adat::Tga(ABLAK_IKON, ABLAK_IKON, IkonRgba(ABLAK_IKON), false, true))) return 1;
    if (!ikon.empty() && !IkonIr(ikon)) return 1;
    if (lap && !adat::KontaktLap(kontakt, t, kepek, mkepek, b, nagy ? 512 : 160, kodon)) {
        std::fprintf(stderr, "zv_adatkeszito: cannot write %s\n", kontakt.c_str());
        return 1;
    }
    return 0;
}
