/*
 * Starts a program as a child process with a chosen environment and its output going to files,
 * waits for it with or without a time limit, and gathers its status, peak memory and text. Elindit
 * returns a futo, which one of the waiting functions then takes; Lezar marks it as ended by
 * setting pid to -1. The folders come from UjKonyvtar, which lists them for removal at exit. The
 * remaining functions prepare input (data copies, small TGA maps) and split trace text into lines
 * and key=value pairs.
 */
#include "tamogatas/e2e_futtato.h"

#include "tamogatas/tga_iro.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace teszt {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& Keszitettek() {
    static std::vector<fs::path> k;
    return k;
}

// Everything a test made goes when its process ends.
void Takarit() {
    // The error_code form does not throw on a folder that cannot be removed; an exception leaving
    // an exit handler would end the process through std::terminate.
    std::error_code ec;
    for (const auto& p : Keszitettek()) fs::remove_all(p, ec);
}

}  // namespace

std::string UjKonyvtar(const std::string& nev) {
    static int sorszam = 0;
    if (sorszam == 0) {
        Keszitettek();  // built before the handler is registered, so it outlives it
        std::atexit(Takarit);
    }
    // The process id keeps test programs running side by side apart, the counter the calls within
    // one: the second call in process 4711, for "futas", gives zv_e2e_4711_2_futas.
    const fs::path p = fs::path(testing::TempDir()) /
                       ("zv_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam) +
                        "_" + nev);
    std::error_code ec;
    // Process ids come round again, so a folder of this name may be left from a run that was cut
    // short.
    fs::remove_all(p, ec);
    fs::create_directories(p);
    Keszitettek().push_back(p);
    return p.string();
}

std::string AdatMasolat(const std::string& nev) {
    const fs::path forras = ZV_ADAT_DIR;
    if (!fs::is_directory(forras)) return "";
    const std::string cel = UjKonyvtar(nev);
    // File by file: a game running on the build's own data folder at the same
    // time (another test) makes and removes its writability probe and its
    // progress there, and a file gone between the listing and its copy is
    // not part of the data.
    for (fs::recursive_directory_iterator i(forras), vege; i != vege; ++i) {
        // The path below forras is kept, so forras/a/b goes to cel/a/b. The iterator gives a
        // folder before its contents, so the target folder exists when its files are copied.
        const fs::path hova = cel / fs::relative(i->path(), forras);
        std::error_code h;
        if (i->is_directory(h)) {
            fs::create_directories(hova);
        } else if (!fs::copy_file(i->path(), hova, fs::copy_options::overwrite_existing, h) && h) {
            // A source that still exists means a real failure, such as a full disk, and a partial
            // copy must not pass for the data.
            if (fs::exists(i->path())) throw fs::filesystem_error("cannot copy", i->path(), hova, h);
        }
    }
    return cel;
}

// A file that cannot be opened gives "", the same as an empty one.
std::string FajlOlvas(const std::string& utvonal) {
    std::ifstream be(utvonal, std::ios::binary);
    std::ostringstream ss;
    ss << be.rdbuf();
    return ss.str();
}

void FajlIr(const std::string& utvonal, const std::string& tartalom) {
    std::ofstream ki(utvonal, std::ios::binary | std::ios::trunc);
    ki << tartalom;
}

futas_eredmeny Zorvanta(const std::vector<std::string>& argumentumok) {
    return Futtat(futas_mod{}, argumentumok);
}

futas_eredmeny Futtat(const futas_mod& m, const std::vector<std::string>& argumentumok) {
    futo f = Elindit(m, argumentumok);
    return Megvar(f);
}

futo Elindit(const futas_mod& m, const std::vector<std::string>& argumentumok) {
    futo f;
    const std::string dir = UjKonyvtar("futas");
    f.ki = dir + "/stdout";
    f.hiba = dir + "/stderr";
    const std::string& ki = f.ki;
    const std::string& hiba = f.hiba;
    std::vector<std::string> szavak = m.elotag;
    szavak.push_back(m.program);
    szavak.insert(szavak.end(), argumentumok.begin(), argumentumok.end());
    std::vector<char*> argv;
    // argv points into the strings of szavak, which must stay unchanged until the process is
    // started.
    for (auto& a : szavak) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Cuts an entry to its name with the '=': "A=1" gives "A=". Without a '=', npos + 1 wraps to 0
    // and the result is empty.
    auto nev = [](const std::string& s) { return s.substr(0, s.find('=') + 1); };
    // No display, and a sound device that takes everything and plays nothing,
    // unless the test asks for another.
    std::vector<std::string> kornyezet;
    for (const std::string alap : {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}) {
        bool sajat = false;
        for (const auto& k : m.kornyezet) sajat = sajat || nev(k) == nev(alap);
        if (!sajat) kornyezet.push_back(alap);
    }
    // Every run its own settings folder, unless the test names one.
    bool sajat_beallitas = false;
    for (const auto& k : m.kornyezet) sajat_beallitas = sajat_beallitas || nev(k) == "XDG_CONFIG_HOME=";
    if (!sajat_beallitas) kornyezet.push_back("XDG_CONFIG_HOME=" + dir + "/config");
    kornyezet.insert(kornyezet.end(), m.kornyezet.begin(), m.kornyezet.end());
    std::vector<std::string> env;
    // An inherited variable is dropped when kornyezet names it too, so the old value cannot stand
    // beside the new one.
    for (char** e = environ; *e; ++e) {
        bool marad = true;
        for (const auto& k : kornyezet) marad = marad && nev(k) != nev(*e);
        if (marad) env.push_back(*e);
    }
    // "NAME=" is no longer than its name and is not added; with the inherited entry dropped above,
    // the child does not have the variable at all.
    for (const auto& k : kornyezet)
        if (k.size() > nev(k).size()) env.push_back(k);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, hiba.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order added: the output files are opened before the folder changes,
    // so a relative path to them still holds.
    if (!m.munkakonyvtar.empty()) posix_spawn_file_actions_addchdir_np(&fa, m.munkakonyvtar.c_str());
    pid_t pid = 0;
    // Returns the error number itself. A first word without a slash, such as setpriv, is looked up
    // in PATH.
    const int r = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) {
        // pid stays -1, which tells the waiting functions to report this text instead of waiting.
        // With an elotag only its first word is judged here.
        f.indit_hiba = "cannot start " + szavak[0];
        return f;
    }
    f.pid = pid;
    return f;
}

namespace {

// What an ended run left: its status, peak memory and output.
void Lezar(futo& f, int st, const struct rusage& hasznalat, futas_eredmeny& e) {
    // The process has been reaped and its id may be given to another, so a later wait or kill must
    // not use it.
    f.pid = -1;
    // Exit status 3 stays 3; death by SIGKILL (9) gives 137.
    e.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    e.csucs_kb = hasznalat.ru_maxrss;
    e.kimenet = FajlOlvas(f.ki);
    e.hiba = FajlOlvas(f.hiba);
}

}  // namespace

futas_eredmeny Megvar(futo& f) {
    futas_eredmeny e{-1, "", ""};
    if (f.pid < 0) {
        e.hiba = f.indit_hiba;
        return e;
    }
    int st = 0;
    struct rusage hasznalat {};
    // A signal caught here can interrupt the wait, which is then taken up again. wait4 gives the
    // usage of this child alone, so csucs_kb is not mixed with that of other runs.
    while (wait4(f.pid, &st, 0, &hasznalat) < 0 && errno == EINTR) {
    }
    Lezar(f, st, hasznalat, e);
    return e;
}

bool MegvarLegfeljebb(futo& f, int ms, futas_eredmeny& e) {
    e = {-1, "", ""};
    if (f.pid < 0) {
        e.hiba = f.indit_hiba;
        // Nothing is left running, so a failed start counts as ended; status -1 tells it apart.
        return true;
    }
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int st = 0;
    struct rusage hasznalat {};
    bool vege = false;
    for (;;) {
        // Gives 0 while the child runs. Polling comes before the time check, so even ms = 0
        // notices a run that has already ended.
        const pid_t r = wait4(f.pid, &st, WNOHANG, &hasznalat);
        if (r == f.pid) {
            vege = true;
            break;
        }
        if (r < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= hatar) {
            kill(f.pid, SIGKILL);
            // A killed child must still be reaped, or it stays a zombie and st has no status. If
            // it ended by itself just before the kill, st holds its own exit status, yet the
            // result is false.
            while (wait4(f.pid, &st, 0, &hasznalat) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Lezar(f, st, hasznalat, e);
    return vege;
}

futas_eredmeny Megvar(futo& f, double hatar_mp) {
    futas_eredmeny e;
    if (MegvarLegfeljebb(f, static_cast<int>(hatar_mp * 1000), e)) return e;
    // Replaces the 137 of the kill, so a timeout differs from a run killed by something else.
    e.status = -2;
    e.hiba = "the run did not end within " + std::to_string(hatar_mp) + " s\n" + e.hiba;
    return e;
}

namespace {

bool CellaTerkep(const std::string& ut, const std::vector<std::pair<int, int>>& cellak,
                 std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    tga_kep k = Egyszinu(32, 25, 0, 0, 0);
    auto pixel = [&](int c, int r, std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) {
        // Four bytes a pixel, row after row: cell (5, 2) starts at (2 * 32 + 5) * 4 = 276. The
        // column must be 0 to 31 and the row 0 to 24.
        std::uint8_t* p = &k.pixel[(r * 32 + c) * 4];
        p[0] = pr;
        p[1] = pg;
        p[2] = pb;
    };
    for (const auto& m : cellak) pixel(m.first, m.second, R, G, B);
    // Painted last, so it wins over a listed cell at (0, 24).
    pixel(0, 24, 90, 90, 90);
    return FajlIr(ut, TgaBajtok(k));
}

}  // namespace

bool MeteorTerkep(const std::string& ut, const std::vector<std::pair<int, int>>& meteorok) {
    return CellaTerkep(ut, meteorok, 255, 0, 0);
}

bool RepuloTerkep(const std::string& ut, const std::vector<std::pair<int, int>>& repulok) {
    return CellaTerkep(ut, repulok, 0, 255, 255);
}

std::vector<std::string> Sorok(const std::string& utvonal) {
    std::vector<std::string> s;
    std::istringstream be(FajlOlvas(utvonal));
    for (std::string sor; std::getline(be, sor);) s.push_back(sor);
    return s;
}

std::vector<nyom_sor> NyomOlvas(const std::string& utvonal) {
    std::vector<nyom_sor> ki;
    for (const auto& sor : Sorok(utvonal)) {
        nyom_sor n;
        std::istringstream be(sor);
        for (std::string t; be >> t;) {
            const auto eq = t.find('=');
            // Split at the first '=': "a=b=c" gives a -> "b=c". A repeated key keeps its last
            // value, and a word without '=' is passed over.
            if (eq != std::string::npos) n[t.substr(0, eq)] = t.substr(eq + 1);
        }
        // Added even when no pair was found, so entry i belongs to line i of the file.
        ki.push_back(n);
    }
    return ki;
}

}  // namespace teszt
