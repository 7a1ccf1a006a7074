// One game frame without drawing (Iranyit + Adatok) on the busiest one-player
// level, and an empty frame (clear, finish, swap) on the same offscreen context,
// so that the two can be read as a ratio. Also the drawing of two crowds that
// show little: 10,000 meteors piled on the bottom edge, and 10,000 planets
// circling off the screen, with the draws each frame sends.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files.h"
#include "game/alkalmazas.h"
#include "game/jatek.h"
#include "objects/jatekos.h"
#include "objects/kijelzo.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"
#include "shell/posix/posix_rendszer.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

namespace fs = std::filesystem;

fs::path masolat;

// A private copy of the data, so that nothing the game writes reaches the build.
bool AdatKonyvtar() {
    static int kesz = 0;
    if (kesz) return kesz > 0;
    kesz = -1;
    const fs::path forras = ZV_ADAT_DIR;
    if (!fs::is_directory(forras)) return false;
    const fs::path cel = fs::temp_directory_path() / ("zv_bench_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(cel, ec);
    fs::copy(forras, cel, fs::copy_options::recursive, ec);
    masolat = cel;
    if (ec || ::chdir(cel.c_str()) != 0) return false;
    kesz = 1;
    return true;
}

// The round as it stands once Enter has closed its start window.
void Kor(alkalmazas& a, int palya) {
    a.JatekVege();
    a.UjJatek(palya);
    a.AblakBeallit(false, false, false, false);
    a.Jatekos1()->EnergiaKijelzo()->SzazalekCsokkent(100);
}

// The one-player level with the most world objects.
int LegzsufoltabbPalya(alkalmazas& a) {
    int legjobb = 1, legtobb = -1;
    for (int p = 1;; ++p) {
        char nev[64];
        std::snprintf(nev, sizeof nev, "palya/p%d.tga", p);
        if (!fs::exists(nev)) break;
        Kor(a, p);
        const int db = a.Terep_lista()->Darab();
        if (db > legtobb) {
            legtobb = db;
            legjobb = p;
        }
    }
    return legjobb;
}

void JatekLogika(benchmark::State& st) {
    if (!teszt::GlKornyezet() || !AdatKonyvtar()) {
        st.SkipWithError("no OpenGL context or no data directory");
        return;
    }
    teszt::GlAlapallapot();
    BemenetTorol();
    idotartam = 0.0117;
    alkalmazas* a = new alkalmazas;
    alk = a;
    a->MultiplayerBe(false);
    const int palya = LegzsufoltabbPalya(*a);
    Kor(*a, palya);
    const int kezdo_db = a->Terep_lista()->Darab();
    long long ujrakezdes = 0;
    for (auto _ : st) {
        a->Iranyit();
        a->Adatok();
        if (a->VesztesAblak() || a->NyertesAblak()) {
            st.PauseTiming();
            Kor(*a, palya);
            ++ujrakezdes;
            st.ResumeTiming();
        }
    }
    st.counters["level"] = palya;
    st.counters["world_objects_at_start"] = kezdo_db;
    st.counters["restarts"] = static_cast<double>(ujrakezdes);
    a->JatekVege();
    delete a;
    alk = nullptr;
}
BENCHMARK(JatekLogika)->Unit(benchmark::kMicrosecond);

// The game's whole state on the busiest level, the round under way: hashed
// (what the network game's check does after every pass), and restored (what a
// newcomer does once).
void Allapot(benchmark::State& st, bool betolt) {
    if (!teszt::GlKornyezet() || !AdatKonyvtar()) {
        st.SkipWithError("no OpenGL context or no data directory");
        return;
    }
    teszt::GlAlapallapot();
    BemenetTorol();
    idotartam = 0.0117;
    alkalmazas* a = new alkalmazas;
    alk = a;
    a->MultiplayerBe(false);
    Kor(*a, LegzsufoltabbPalya(*a));
    for (int i = 0; i < 300; ++i) {
        a->Iranyit();
        a->Adatok();
    }
    const std::vector<std::uint8_t> b = JatekAllapotMent();
    std::string hiba;
    for (auto _ : st) {
        if (betolt)
            benchmark::DoNotOptimize(JatekAllapotBetolt(b, hiba));
        else
            benchmark::DoNotOptimize(JatekAllapotHash());
    }
    st.counters["bytes"] = static_cast<double>(b.size());
    a->JatekVege();
    delete a;
    alk = nullptr;
}
BENCHMARK_CAPTURE(Allapot, hash, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Allapot, betolt, true)->Unit(benchmark::kMicrosecond);

void UresKepkocka(benchmark::State& st) {
    if (!teszt::GlKornyezet()) {
        st.SkipWithError("no OpenGL context");
        return;
    }
    teszt::GlAlapallapot();
    SDL_Window* ablak = SDL_GL_GetCurrentWindow();
    for (auto _ : st) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        SDL_GL_SwapWindow(ablak);
    }
}
BENCHMARK(UresKepkocka)->Unit(benchmark::kMicrosecond);

// The crowd drawn (and moved) a frame at a time, finished each frame.
void Tomeg(benchmark::State& st, bool bolygok) {
    if (!teszt::GlKornyezet() || !AdatKonyvtar()) {
        st.SkipWithError("no OpenGL context or no data directory");
        return;
    }
    teszt::GlAlapallapot();
    TexturaBetolt();
    idotartam = 0.0117;
    lista<terep> l;
    unsigned v = 1;
    auto kov = [&v](unsigned n) {
        v = v * 1103515245u + 12345u;
        return static_cast<float>((v >> 8) % n);
    };
    for (int i = 0; i < 10000; ++i) {
        if (bolygok) {
            // Circling planets (type 23) whose circles stay right of the screen.
            const float t[7] = {1300 + kov(2000), kov(768), 32, 32, 23, kov(360), 0};
            l.Beszur(new bolygo(t));
        } else {
            // Meteors resting on the bottom edge.
            const float t[6] = {kov(992), 736, 32, 32, 3, 90};
            l.Beszur(new terep(t));
        }
    }
    long long rajz = 0, kepek = 0;
    for (auto _ : st) {
        RajzAllapotFelejt();
        RajzTorol(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        RajzEgyseg();
        if (bolygok) l.ListaMozgat();
        const long long elott = RajzSzamlalo().rajzolas;
        l.ListaRajzol();
        RajzUrit();
        rajz += RajzSzamlalo().rajzolas - elott;
        ++kepek;
        glFinish();
    }
    st.counters["draws_per_frame"] = kepek ? static_cast<double>(rajz) / static_cast<double>(kepek) : 0;
    TexturaFelszabadit();
}

void TizezerMeteorAlul(benchmark::State& st) { Tomeg(st, false); }
BENCHMARK(TizezerMeteorAlul)->Unit(benchmark::kMillisecond);

void TizezerBolygoKint(benchmark::State& st) { Tomeg(st, true); }
BENCHMARK(TizezerBolygoKint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    PosixBeallit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!masolat.empty()) {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(masolat, ec);
    }
    return 0;
}
