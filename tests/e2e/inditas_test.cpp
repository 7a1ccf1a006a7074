// The built game, started as a player would start it, under the offscreen
// driver: how each start-up ends and with which status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct futas {
    int status = -1;
    std::string kimenet;  // standard output and error together
};

// Runs the game with the given arguments; env entries replace the inherited ones.
futas Futtat(const std::vector<std::string>& argumentumok, const std::vector<std::string>& env) {
    futas f;
    const std::string naplo = testing::TempDir() + "zorvanta_inditas_" + std::to_string(getpid()) + ".txt";
    std::vector<std::string> szavak = {ZV_BUILD_DIR "/zorvanta"};
    szavak.insert(szavak.end(), argumentumok.begin(), argumentumok.end());
    std::vector<std::string> kornyezet;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        bool felulirva = false;
        for (const std::string& uj : env)
            felulirva = felulirva || s.compare(0, uj.find('=') + 1, uj, 0, uj.find('=') + 1) == 0;
        if (!felulirva) kornyezet.push_back(s);
    }
    kornyezet.insert(kornyezet.end(), env.begin(), env.end());
    std::vector<char*> argv, envp;
    for (std::string& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (std::string& s : kornyezet) envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, naplo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    const int hiba = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (hiba != 0) {
        f.kimenet = std::string("posix_spawn: ") + std::strerror(hiba);
        return f;
    }
    int w = 0;
    waitpid(pid, &w, 0);
    f.status = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
    std::ifstream be(naplo);
    std::stringstream ss;
    ss << be.rdbuf();
    f.kimenet = ss.str();
    std::remove(naplo.c_str());
    return f;
}

// The child reports leaks of its own only: what Mesa and SDL keep is suppressed.
const std::vector<std::string> alap_env = {
    "SDL_VIDEODRIVER=offscreen",
    "ASAN_OPTIONS=detect_leaks=1",
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};

TEST(Inditas, AblakbanOtKepkockaUtanRendbenVegzodik) {
    const futas f = Futtat({"--window", "--data", ZV_ADAT_DIR, "--frames", "5"}, alap_env);
    EXPECT_EQ(f.status, 0) << f.kimenet;
    EXPECT_EQ(f.kimenet.find("Error"), std::string::npos) << f.kimenet;
}

TEST(Inditas, MindenInditasiUtVegeEsStatusza) {
    const std::string nincs = testing::TempDir() + "zorvanta_nincs_ilyen_konyvtar";
    const struct {
        const char* nev;
        std::vector<std::string> argumentumok;
        std::vector<std::string> env;
        int status;
        const char* kimenet;
    } esetek[] = {
        // The offscreen display lists no 1024 x 768 mode: the box, then the
        // game ends at the quit message, and says it did not run.
        {"teljesKepernyo", {"--data", ZV_ADAT_DIR, "--frames", "5"}, {},
         1, "Display Error: Your system doesn't support this screen resolution"},
        // No OpenGL driver to load: no window with a drawing surface.
        {"nincsGlMeghajto", {"--window", "--data", ZV_ADAT_DIR, "--frames", "5"},
         {"SDL_VIDEO_EGL_DRIVER=/nincs/ilyen/libEGL.so.1"},
         1, "Device Context Error: Failed to Get the Window Device Context"},
        {"nincsVideo", {"--window", "--frames", "5"}, {"SDL_VIDEODRIVER=nincs_ilyen_meghajto"},
         1, "Window Reg Error: Failed to register the window class"},
        {"vsync", {"--window", "--vsync", "--data", ZV_ADAT_DIR, "--frames", "2"}, {}, 0, ""},
        {"nincsVsync", {"--window", "--no-vsync", "--data", ZV_ADAT_DIR, "--frames", "2"}, {}, 0, ""},
        {"adatkonyvtar", {"--window", "--data", ZV_ADAT_DIR, "--frames", "2"}, {}, 0, ""},
        {"nincsAdatkonyvtar", {"--window", "--data", nincs}, {}, 2, "cannot use the data directory"},
        {"ismeretlenOpcio", {"--full-screen"}, {}, 2, "unknown option '--full-screen'"},
        {"hianyzoArgumentum", {"--frames"}, {}, 2, "--frames needs an argument"},
        {"sugo", {"--help"}, {}, 0, "--frames N"},
        {"rovidSugo", {"-h"}, {}, 0, "--frames N"},
    };
    for (const auto& e : esetek) {
        std::vector<std::string> env = alap_env;
        env.insert(env.end(), e.env.begin(), e.env.end());
        // A later entry for the same name wins: drop the default one.
        for (const std::string& uj : e.env)
            for (std::size_t i = 0; i < alap_env.size(); ++i)
                if (env[i].compare(0, uj.find('=') + 1, uj, 0, uj.find('=') + 1) == 0) env[i] = uj;
        const futas f = Futtat(e.argumentumok, env);
        EXPECT_EQ(f.status, e.status) << e.nev << "\n" << f.kimenet;
        EXPECT_NE(f.kimenet.find(e.kimenet), std::string::npos) << e.nev << "\n" << f.kimenet;
    }
}

// The version of debian/changelog's newest entry and, from a git checkout,
// the commit the build was configured at.
TEST(Inditas, AVerzioANevetAValtozatotEsACommitotMondja) {
    const futas f = Futtat({"--version"}, {});
    ASSERT_EQ(f.status, 0) << f.kimenet;
    std::ifstream naplo(ZV_FORRAS_DIR "/debian/changelog");
    std::string elso;
    std::getline(naplo, elso);
    const std::string valtozat = elso.substr(elso.find('(') + 1, elso.find(')') - elso.find('(') - 1);
    ASSERT_EQ(f.kimenet.rfind("zorvanta " + valtozat + " (commit ", 0), 0u) << f.kimenet;
    const std::string commit = f.kimenet.substr(f.kimenet.find("commit ") + 7, 12);
    EXPECT_EQ(commit.find_first_not_of("0123456789abcdef"), std::string::npos) << f.kimenet;
    const std::string kerdes = "git -C '" ZV_FORRAS_DIR "' rev-parse --short=12 HEAD 2>/dev/null";
    if (FILE* p = popen(kerdes.c_str(), "r")) {
        char sor[64] = {};
        const bool van = std::fgets(sor, sizeof sor, p) != nullptr;
        pclose(p);
        if (van) {
            EXPECT_EQ(commit, std::string(sor).substr(0, 12)) << f.kimenet << "(a commit since the last build? build again)";
        }
    }
}

}  // namespace
