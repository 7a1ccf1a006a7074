// zv_hangkevero: listen to a run without a sound device. Plays the game on a
// script as --play does, with a sink that records every sound the game
// announces, then mixes them with the data folder's effects and beds into a
// stereo WAV file, and says how loud the mix got.
//
//   zv_hangkevero --wav OUT.wav [--naplo LOG.txt] [--csatornak N] GAME OPTIONS...
//   zv_hangkevero --wav OUT.wav --bol LOG.txt --data DIR [--csatornak N]
//
// GAME OPTIONS are the game's own and must include --data DIR and --play FILE
// (with --window where the display mode cannot be switched, and --trace to
// compare the run with the game's). --naplo writes the recorded sounds; --bol
// mixes such a log instead of running the game.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/hang_felvevo.h"
#include "hang/kevero.h"
#include "shell/sdl/sdl_platform.h"
#include "shell/winmain.h"

namespace fs = std::filesystem;

namespace {

// The tail after the last frame, so that the last effect rings out.
constexpr double FAROK = 2.5;

int Hasznalat() {
    std::fprintf(stderr,
                 "usage: zv_hangkevero --wav OUT.wav [--naplo LOG.txt] [--csatornak N] GAME OPTIONS...\n"
                 "       zv_hangkevero --wav OUT.wav --bol LOG.txt --data DIR [--csatornak N]\n");
    return 2;
}

std::string Abszolut(const std::string& ut) { return ut.empty() ? ut : fs::absolute(ut).string(); }

// What a run needs after the game: static, since a script that quits from the
// menu ends the process inside the game, and the mix is made on the way out.
struct munka_t {
    std::string wav, naplo, adat;
    kevero_beallitas b;
    hang_felvevo felvevo;
    bool jatekban = false;
} munka;

// Writes the log when asked, then mixes. The status to end with.
int Befejez(const std::vector<hang_naplo_sor>& sorok, double hossz) {
    if (!munka.naplo.empty()) {
        std::ofstream f(munka.naplo, std::ios::binary);
        f << munka.felvevo.Naplo();
        if (!f) {
            std::fprintf(stderr, "zv_hangkevero: cannot write %s\n", munka.naplo.c_str());
            return 1;
        }
    }
    hang_bank bank;
    std::string hiba;
    if (!bank.Betolt(munka.adat, hiba)) {
        std::fprintf(stderr, "zv_hangkevero: %s\n", hiba.c_str());
        return 1;
    }
    const keveres k = Kever(sorok, bank, hossz + FAROK, munka.b);
    if (!WavIr(munka.wav, k.hang)) {
        std::fprintf(stderr, "zv_hangkevero: cannot write %s\n", munka.wav.c_str());
        return 1;
    }
    std::printf("%d voices (%d cut short, %d left silent), %.2f s: peak %.2f dBFS, RMS %.2f dBFS, %ld samples "
                "clipped; the sum peaked at %.2f dBFS, the limiter took up to %.2f dB\n",
                k.hangok, k.elvett, k.kimaradt, hossz + FAROK, Decibel(k.csucs), Decibel(k.rms), k.vagott,
                Decibel(k.osszeg_csucs), -k.hatarolo_db);
    std::fflush(stdout);
    return 0;
}

// The game ended the process itself (the menu's quit).
void KilepesKozben() {
    if (!munka.jatekban) return;
    munka.jatekban = false;
    HangKimenetBeallit(nullptr);
    Befejez(munka.felvevo.Sorok(), munka.felvevo.Ido());
}

}  // namespace

int main(int argc, char** argv) {
    PosixBeallit();
    std::string bol;
    std::vector<std::string> jatek = {argv[0]};
    bool jatszik = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool van = i + 1 < argc;
        if (a == "--wav" && van) {
            munka.wav = argv[++i];
        } else if (a == "--naplo" && van) {
            munka.naplo = argv[++i];
        } else if (a == "--bol" && van) {
            bol = argv[++i];
        } else if (a == "--csatornak" && van) {
            munka.b.csatornak = std::atoi(argv[++i]);
            if (munka.b.csatornak < 1 || munka.b.csatornak > 256) return Hasznalat();
        } else {
            if (a == "--data" && van) munka.adat = argv[i + 1];
            if (a == "--play") jatszik = true;
            jatek.push_back(a);
        }
    }
    if (munka.wav.empty() || munka.adat.empty() || (bol.empty() && !jatszik)) return Hasznalat();
    // The game runs inside its data folder.
    munka.wav = Abszolut(munka.wav);
    munka.naplo = Abszolut(munka.naplo);
    munka.adat = Abszolut(munka.adat);

    if (!bol.empty()) {
        std::ifstream f(bol, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        std::vector<hang_naplo_sor> sorok;
        std::string hiba;
        if (!f || !hang_felvevo::NaploOlvas(s.str(), sorok, hiba)) {
            std::fprintf(stderr, "zv_hangkevero: %s: %s\n", bol.c_str(), f ? hiba.c_str() : "cannot be read");
            return 2;
        }
        double hossz = 0;
        for (const hang_naplo_sor& r : sorok) hossz = std::max(hossz, r.ido);
        munka.naplo.clear();
        return Befejez(sorok, hossz);
    }

    HangKimenetBeallit(&munka.felvevo);
    std::atexit(KilepesKozben);
    munka.jatekban = true;
    std::vector<char*> av;
    for (std::string& s : jatek) av.push_back(s.data());
    av.push_back(nullptr);
    int status;
    {
        sdl_platform p;
        status = Indul(p, static_cast<int>(jatek.size()), av.data());
    }
    munka.jatekban = false;
    HangKimenetBeallit(nullptr);
    if (status != 0) return status;
    return Befejez(munka.felvevo.Sorok(), munka.felvevo.Ido());
}
