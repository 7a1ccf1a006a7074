// Writes the frame fuzzer's seed corpus into the directory given: streams of
// every kind of frame as the host and a joined machine write them.
#include <cstdio>
#include <string>
#include <vector>

#include "net/halo_uzenet.h"

using bajtok = std::vector<std::uint8_t>;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    std::vector<bajtok> magok(7);
    // The first byte of each is the fuzzer's piece size.
    for (auto& m : magok) m.push_back(static_cast<std::uint8_t>(magok.size() * 7));
    HaladasIr(magok[0], {1, 2, 5});
    KezdetIr(magok[0], 1000000000);
    for (long long p = 1; p <= 3; ++p) MenetIr(magok[0], {p, 0.0117, 1000000000, p == 2, {skript_uzenet::gomb_le, 13, 0, 0}});
    MenetIr(magok[0], {4, 0.0117, 1000000000, true, {skript_uzenet::mozgas, 0, -362, -25}});
    HashIr(magok[0], {1, {1u, 2u, 3u, 4u}});
    VegeIr(magok[0]);
    KoszonesIr(magok[1], halo_szerep::jatekos);
    GombIr(magok[1], true, 'D');
    GombIr(magok[1], false, 'D');
    KoszonesIr(magok[2], halo_szerep::nezo);
    ElutasitIr(magok[3], halo_elutasitas::foglalt);
    // Progress whose levels repeat: each level once, the count of the entries in the start.
    HaladasIr(magok[4], {1, 2});
    KezdetIr(magok[4], 1000000000, 5001);
    // Another game's greeting and the host's refusal in its own words.
    KoszonesIr(magok[5], halo_szerep::nezo, {"0.9", "0123456789ab", true, 0x1234});
    ElutasitIr(magok[5], halo_elutasitas::masik_valtozat, "1.1 (commit ba9876543210)");
    // A newcomer's start from the host's state.
    HaladasIr(magok[6], {3});
    AllapotIr(magok[6], 4000, bajtok(600, 7));
    KezdetIr(magok[6], 1000000000);
    MenetIr(magok[6], {4001, 0.0117, 1000000000, false, {}});
    for (std::size_t i = 0; i < magok.size(); ++i) {
        const std::string nev = std::string(argv[1]) + "/mag" + std::to_string(i);
        std::FILE* f = std::fopen(nev.c_str(), "wb");
        if (!f || std::fwrite(magok[i].data(), 1, magok[i].size(), f) != magok[i].size() || std::fclose(f)) {
            std::fprintf(stderr, "cannot write %s\n", nev.c_str());
            return 1;
        }
    }
    return 0;
}
