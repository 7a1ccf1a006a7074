// Filling an object list, and loading a level map of 400 x 400 cells that are
// all meteors: both grow with the number of objects, not with its square.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/generikuslista.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "tamogatas/tga_iro.h"

namespace {

namespace fs = std::filesystem;

struct elem {
    void Mozgat() {}
    void Rajzol() {}
};

void ListaFeltoltes(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    for (auto _ : st) {
        lista<elem> l;
        for (int i = 0; i < n; ++i) l.Beszur(new elem);
        benchmark::DoNotOptimize(l.Ures());
    }
    st.SetComplexityN(n);
}
BENCHMARK(ListaFeltoltes)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

// The level is loaded in a folder of its own, beside nothing but a menu.
void NagyPalyaBetoltese(benchmark::State& st) {
    const int oldal = static_cast<int>(st.range(0));
    const fs::path hely = fs::temp_directory_path() / ("zv_palya_bench_" + std::to_string(::getpid()));
    const fs::path regi = fs::current_path();
    fs::create_directories(hely / "palya");
    fs::current_path(hely);
    std::ofstream("menu.txt") << "Play\n4\n";
    if (!teszt::FajlIr("palya/p1.tga", teszt::TgaBajtok(teszt::Egyszinu(oldal, oldal, 255, 0, 0)))) {
        st.SkipWithError("cannot write the map");
        return;
    }
    alkalmazas* a = new alkalmazas;
    for (auto _ : st) {
        a->ListaBetolt(1);
        st.PauseTiming();
        st.counters["world_objects"] = a->Terep_lista()->Darab();
        a->ListaTorol();
        st.ResumeTiming();
    }
    delete a;
    fs::current_path(regi);
    fs::remove_all(hely);
}
BENCHMARK(NagyPalyaBetoltese)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
