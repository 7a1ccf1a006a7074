// zorvanta_meres: the game's speed as ratios, in one run. The timedemo of
// bench/demo.zvs (the usual drawing and the plain one), the two floors of any
// picture (clear + swap; clear + one opaque full-screen textured quad + swap),
// the game logic of one frame, the longest frame of a round against the
// median (bench/demo.zvs, and bench/menu_kor.zvs: a round started from the
// menu), and the start-up time to the first swap against an empty SDL OpenGL
// program, without a sound device and with one. Every figure is the median of
// several runs taken in turns, so that a machine busy with other work slows
// all of them alike.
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
#include <utility>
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

// Sets variables of the environment for as long as it lives.
class kornyezet {
public:
    explicit kornyezet(const std::vector<std::pair<std::string, std::string>>& v) {
        for (const auto& [nev, ertek] : v) {
            const char* regi = std::getenv(nev.c_str());
            regiek.push_back({nev, regi ? std::string(regi) : std::string(), regi != nullptr});
            setenv(nev.c_str(), ertek.c_str(), 1);
        }
    }
    ~kornyezet() {
        for (const auto& r : regiek) {
            if (r.volt)
                setenv(r.nev.c_str(), r.ertek.c_str(), 1);
            else
                unsetenv(r.nev.c_str());
        }
    }
    kornyezet(const kornyezet&) = delete;
    kornyezet& operator=(const kornyezet&) = delete;

private:
    struct regi {
        std::string nev, ertek;
        bool volt;
    };
    std::vector<regi> regiek;
};

// The timedemo's "NAME: longest L ms (pass P), median M ms" line: L and M.
bool Leghosszabb(const std::string& s, const std::string& nev, double& hossz, double& median) {
    const std::size_t i = s.find("timedemo: " + nev + ": longest ");
    if (i == std::string::npos) return false;
    hossz = std::atof(s.c_str() + i + 20 + nev.size());
    const std::size_t m = s.find("median ", i);
    if (m == std::string::npos) return false;
    median = std::atof(s.c_str() + m + 7);
    return median > 0;
}

// The longest frames of a script's rounds, gathered over the runs.
struct kepkocka_hossz {
    std::vector<double> hossz, median, kezdo;
    void Hozzaad(const std::string& ki) {
        double h = 0, m = 0;
        if (!Leghosszabb(ki, "round frames", h, m)) return;
        hossz.push_back(h);
        median.push_back(m);
        const std::size_t k = ki.find("timedemo: a round's first frame: longest ");
        if (k != std::string::npos) kezdo.push_back(std::atof(ki.c_str() + k + 41));
    }
};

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
    const std::string menu_kor = ZV_FORRAS_DIR "/bench/menu_kor.zvs";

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
    kepkocka_hossz demo_hossz, menu_hossz;
    const std::string n = std::to_string(kepek);
    for (long k = 0; k < korok; ++k) {
        std::fprintf(stderr, "round %ld of %ld\n", k + 1, korok);
        torles.push_back(Kepkocka(Futtat({ures, "clear", n}).kimenet));
        negyszog.push_back(Kepkocka(Futtat({ures, "quad", n}).kimenet));
        const std::string d = Futtat({jatek, "--window", "--data", adat.string(), "--timedemo", demo}).kimenet;
        demo_fps.push_back(Kepkocka(d));
        demo_hossz.Hozzaad(d);
        menu_hossz.Hozzaad(
            Futtat({jatek, "--window", "--data", adat.string(), "--timedemo", menu_kor}).kimenet);
        sima_fps.push_back(Kepkocka(Futtat({jatek, "--window", "--data", adat.string(),
                                            "--plain-drawing", "--timedemo", demo})
                                        .kimenet));
    }

    // Start-up: the empty program and the game in turns, each to its first
    // swap; without a sound device (ALSA with no card, as on a machine or CI
    // without sound) and with one (SDL's disk driver, writing to nothing).
    struct inditas_eset {
        const char* nev;
        std::vector<std::pair<std::string, std::string>> kornyezet;
        std::vector<double> ures_ms, jatek_ms;
    };
    inditas_eset esetek[] = {
        {"no sound device (ALSA, no card)", {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "zv_nincs_ilyen"}}, {}, {}},
        {"a sound device (SDL's disk driver)", {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/null"}},
         {}, {}}};
    for (long k = 0; k < indulasok; ++k) {
        for (inditas_eset& e : esetek) {
            const kornyezet kv(e.kornyezet);
            const futas u = Futtat({ures, "start"});
            if (u.jo) e.ures_ms.push_back((std::atoll(u.kimenet.c_str()) - u.indulas) / 1e6);
            const futas j = Futtat({indulo, "--window", "--data", adat.string()});
            if (j.jo) e.jatek_ms.push_back((std::atoll(j.kimenet.c_str()) - j.indulas) / 1e6);
        }
    }

    double logika = 0;
    struct tomeg {
        const char* nev;
        const char* mi;
        double ms = 0, rajz = -1;
    } tomegek[] = {{"TizezerMeteorAlul", "10,000 meteors piled on the bottom edge"},
                   {"TizezerBolygoKint", "10,000 planets circling off the screen"}};
    if (fs::exists(ZV_BENCH)) {
        const futas b = Futtat({ZV_BENCH, "--benchmark_filter=JatekLogika|Tizezer",
                                "--benchmark_format=json", "--benchmark_repetitions=3",
                                "--benchmark_report_aggregates_only=true"});
        logika = BenchIdo(b.kimenet, "JatekLogika_median");
        if (logika == 0) logika = BenchIdo(b.kimenet, "JatekLogika");
        for (tomeg& t : tomegek) {
            const std::string nev = std::string(t.nev) + "_median";
            t.ms = BenchIdo(b.kimenet, nev) / 1000;
            const std::size_t i = b.kimenet.find("\"name\": \"" + nev + "\"");
            const std::size_t r = i == std::string::npos ? i : b.kimenet.find("\"draws_per_frame\": ", i);
            if (r != std::string::npos) t.rajz = std::atof(b.kimenet.c_str() + r + 19);
        }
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
    for (const tomeg& t : tomegek)
        if (t.rajz >= 0)
            std::printf("  %-45s %8.2f ms a frame, %.0f draws a frame\n", t.mi, t.ms, t.rajz);
    std::printf("The longest frame of the rounds against their median (medians of %ld runs)\n", korok);
    auto hossz = [&](const char* nev, const kepkocka_hossz& h) {
        const double l = Median(h.hossz), m = Median(h.median);
        std::printf("  %-45s longest %6.2f ms, median %5.2f ms, %5.2f x; a round's first frame %6.2f ms, %5.2f x\n",
                    nev, l, m, arany(l, m), Median(h.kezdo), arany(Median(h.kezdo), m));
    };
    hossz("timedemo bench/demo.zvs", demo_hossz);
    hossz("timedemo bench/menu_kor.zvs (from the menu)", menu_hossz);
    std::printf("Start-up to the first swap (medians of %ld starts)\n", indulasok);
    bool jo = td > 0 && p1 > 0 && p2 > 0;
    for (const inditas_eset& e : esetek) {
        const double um = Median(e.ures_ms), jm = Median(e.jatek_ms);
        std::printf("  %s\n", e.nev);
        std::printf("    empty SDL OpenGL program                    %8.1f ms\n", um);
        std::printf("    zorvanta --window                           %8.1f ms   %.2f x\n", jm, arany(jm, um));
        jo = jo && um > 0 && jm > 0;
    }
    return jo ? 0 : 1;
}
