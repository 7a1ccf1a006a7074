// zorvanta_meres: the game's speed as ratios, in one run. The timedemo of
// bench/demo.zvs (the usual drawing and the plain one), the two floors of any
// picture (clear + swap; clear + one opaque full-screen textured quad + swap),
// the game logic of one frame, and the start-up time to the first swap against
// an empty SDL OpenGL program. Every figure is the median of several runs taken
// in turns, so that a machine busy with other work slows all of them alike.
//   zorvanta_meres [--rounds K] [--frames N] [--starts M]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long Monoton() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct futas {
    bool jo = false;
    std::string kimenet;
    long long indulas = 0;  // the monotonic clock just before the program was started
};

// Runs the program with its standard output read back; standard error passes through.
futas Futtat(const std::vector<std::string>& a, const std::string& mappa = "") {
    futas f;
    int cso[2];
    if (pipe(cso) != 0) return f;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, cso[1], 1);
    posix_spawn_file_actions_addclose(&fa, cso[0]);
    if (!mappa.empty()) posix_spawn_file_actions_addchdir_np(&fa, mappa.c_str());
    std::vector<char*> argv;
    for (const std::string& s : a) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    f.indulas = Monoton();
    const int r = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(cso[1]);
    if (r != 0) {
        close(cso[0]);
        std::fprintf(stderr, "zorvanta_meres: cannot start %s: %s\n", argv[0], std::strerror(r));
        return f;
    }
    char buf[4096];
    ssize_t n;
    while ((n = read(cso[0], buf, sizeof buf)) > 0) f.kimenet.append(buf, static_cast<std::size_t>(n));
    close(cso[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    f.jo = WIFEXITED(st) && WEXITSTATUS(st) == 0;
    if (!f.jo) std::fprintf(stderr, "zorvanta_meres: %s failed\n", argv[0]);
    return f;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t k = v.size() / 2;
    return v.size() % 2 ? v[k] : (v[k - 1] + v[k]) / 2;
}

// "N frames in S s" anywhere in the text: frames per second, or 0.
double Kepkocka(const std::string& s) {
    const std::size_t i = s.find(" frames in ");
    if (i == std::string::npos) return 0;
    std::size_t e = i;
    while (e > 0 && std::isdigit(static_cast<unsigned char>(s[e - 1]))) --e;
    const double db = std::atof(s.c_str() + e);
    const double mp = std::atof(s.c_str() + i + 11);
    return mp > 0 ? db / mp : 0;
}

// The real time of one benchmark in Google Benchmark's JSON output, in microseconds.
double BenchIdo(const std::string& json, const std::string& nev) {
    const std::size_t i = json.find("\"name\": \"" + nev + "\"");
    if (i == std::string::npos) return 0;
    const std::size_t r = json.find("\"real_time\": ", i);
    const std::size_t u = json.find("\"time_unit\": \"", i);
    if (r == std::string::npos || u == std::string::npos) return 0;
    double t = std::atof(json.c_str() + r + 13);
    const std::string egyseg = json.substr(u + 14, 2);
    if (egyseg == "ns") t /= 1000;
    if (egyseg == "ms") t *= 1000;
    return t;
}

long Szam(const char* s, long alap) {
    const long v = s ? std::atol(s) : 0;
    return v > 0 ? v : alap;
}

}  // namespace

int main(int argc, char** argv) {
    long korok = 3, kepek = 1500, indulasok = 11;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds")) korok = Szam(argv[i + 1], korok);
        else if (!std::strcmp(argv[i], "--frames")) kepek = Szam(argv[i + 1], kepek);
        else if (!std::strcmp(argv[i], "--starts")) indulasok = Szam(argv[i + 1], indulasok);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string jatek = ZV_JATEK, ures = ZV_URES, indulo = ZV_INDULO;
    const std::string demo = ZV_FORRAS_DIR "/bench/demo.zvs";

    // A private copy of the data: nothing the game writes reaches the build.
    std::error_code ec;
    const fs::path adat = fs::temp_directory_path() / ("zv_meres_" + std::to_string(getpid()));
    fs::remove_all(adat, ec);
    fs::copy(ZV_ADAT_DIR, adat, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "zorvanta_meres: cannot copy %s: %s\n", ZV_ADAT_DIR, ec.message().c_str());
        return 1;
    }
    // Nor do the player's settings reach the runs measured: a settings folder of its own, left empty.
    const fs::path beallitas = adat / ".config";
    setenv("XDG_CONFIG_HOME", beallitas.c_str(), 1);

    std::vector<double> torles, negyszog, demo_fps, sima_fps;
    const std::string n = std::to_string(kepek);
    for (long k = 0; k < korok; ++k) {
        std::fprintf(stderr, "round %ld of %ld\n", k + 1, korok);
        torles.push_back(Kepkocka(Futtat({ures, "clear", n}).kimenet));
        negyszog.push_back(Kepkocka(Futtat({ures, "quad", n}).kimenet));
        demo_fps.push_back(Kepkocka(
            Futtat({jatek, "--window", "--data", adat.string(), "--timedemo", demo}).kimenet));
        sima_fps.push_back(Kepkocka(Futtat({jatek, "--window", "--data", adat.string(),
                                            "--plain-drawing", "--timedemo", demo})
                                        .kimenet));
    }

    // Start-up: the empty program and the game in turns, each to its first swap.
    std::vector<double> ures_ms, jatek_ms;
    for (long k = 0; k < indulasok; ++k) {
        const futas u = Futtat({ures, "start"});
        if (u.jo) ures_ms.push_back((std::atoll(u.kimenet.c_str()) - u.indulas) / 1e6);
        const futas j = Futtat({indulo, "--window", "--data", adat.string()});
        if (j.jo) jatek_ms.push_back((std::atoll(j.kimenet.c_str()) - j.indulas) / 1e6);
    }

    double logika = 0;
    if (fs::exists(ZV_BENCH)) {
        const futas b = Futtat({ZV_BENCH, "--benchmark_filter=JatekLogika",
                                "--benchmark_format=json", "--benchmark_repetitions=3",
                                "--benchmark_report_aggregates_only=true"});
        logika = BenchIdo(b.kimenet, "JatekLogika_median");
        if (logika == 0) logika = BenchIdo(b.kimenet, "JatekLogika");
    }
    fs::remove_all(adat, ec);

    const double p1 = Median(torles), p2 = Median(negyszog);
    const double td = Median(demo_fps), sd = Median(sima_fps);
    auto arany = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("Zorvanta on this machine, offscreen (medians of %ld rounds of %s frames)\n", korok,
                n.c_str());
    std::printf("  floor 1: clear + swap                         %8.1f fps %7.3f ms\n", p1,
                arany(1000, p1));
    std::printf("  floor 2: clear + full-screen quad + swap      %8.1f fps %7.3f ms\n", p2,
                arany(1000, p2));
    std::printf("  timedemo bench/demo.zvs                       %8.1f fps %7.3f ms"
                "   %.2f x floor 1   %.2f x floor 2\n",
                td, arany(1000, td), arany(td, p1), arany(td, p2));
    std::printf("  timedemo --plain-drawing                      %8.1f fps %7.3f ms"
                "   %.2f x floor 1   %.2f x floor 2\n",
                sd, arany(1000, sd), arany(sd, p1), arany(sd, p2));
    if (logika > 0)
        std::printf("  game logic of one frame (zorvanta_bench)      %8.2f us\n", logika);
    else
        std::printf("  game logic of one frame: zorvanta_bench not built (no Google Benchmark)\n");
    const double um = Median(ures_ms), jm = Median(jatek_ms);
    std::printf("Start-up to the first swap (medians of %ld starts)\n", indulasok);
    std::printf("  empty SDL OpenGL program                      %8.1f ms\n", um);
    std::printf("  zorvanta --window                             %8.1f ms   %.2f x\n", jm,
                arany(jm, um));
    return td > 0 && p1 > 0 && p2 > 0 && um > 0 && jm > 0 ? 0 : 1;
}
