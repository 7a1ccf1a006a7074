#include "tamogatas/e2e_futtato.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
    const fs::path p = fs::path(testing::TempDir()) /
                       ("zv_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(++sorszam) +
                        "_" + nev);
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    Keszitettek().push_back(p);
    return p.string();
}

std::string AdatMasolat(const std::string& nev) {
    const fs::path forras = ZV_ADAT_DIR;
    if (!fs::is_directory(forras)) return "";
    const std::string cel = UjKonyvtar(nev);
    fs::copy(forras, cel, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return cel;
}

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
    const std::string dir = UjKonyvtar("futas");
    const std::string ki = dir + "/stdout", hiba = dir + "/stderr";
    const std::string program = ZV_BUILD_DIR "/zorvanta";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, hiba.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    futas_eredmeny e{-1, "", ""};
    const int r = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) {
        e.hiba = "cannot start " + program;
        return e;
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    e.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    e.kimenet = FajlOlvas(ki);
    e.hiba = FajlOlvas(hiba);
    return e;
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
            if (eq != std::string::npos) n[t.substr(0, eq)] = t.substr(eq + 1);
        }
        ki.push_back(n);
    }
    return ki;
}

}  // namespace teszt
