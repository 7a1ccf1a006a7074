// The data's fingerprint a network game compares: what the logic reads (the
// menu, every level map, how many levels the selector offers) changes it;
// what is only drawn or heard does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "services/adat_hash.h"
#include "tamogatas/e2e_futtato.h"

namespace {

namespace fs = std::filesystem;

// Builds a small data folder under the given name and returns its path. Each map set has as many
// thumbnails as maps, two and one, so removing a file from either side breaks that match.
std::string Mappa(const std::string& nev) {
    const std::string d = teszt::UjKonyvtar(nev);
    for (const char* m : {"palya", "multi_palya", "palya_kep", "multi_palya_kep", "textura"})
        fs::create_directories(d + "/" + m);
    teszt::FajlIr(d + "/menu.txt", "Play\nQuit\n");
    teszt::FajlIr(d + "/palya/p1.tga", "map one");
    teszt::FajlIr(d + "/palya/p2.tga", "map two");
    teszt::FajlIr(d + "/multi_palya/p1.tga", "two-player map");
    teszt::FajlIr(d + "/palya_kep/p1.tga", "thumb");
    teszt::FajlIr(d + "/palya_kep/p2.tga", "thumb");
    teszt::FajlIr(d + "/multi_palya_kep/p1.tga", "thumb");
    teszt::FajlIr(d + "/textura/t1.tga", "texture");
    return d;
}

}  // namespace

// Takes the fingerprint of an untouched folder, then makes one edit per case in a fresh copy and
// compares. Maps are followed by number from p1: with p1 and p2 present, adding p3 counts, while
// adding p4 leaves p3 missing and must change nothing.
TEST(AdatHash, ALogikaAdataSzamit) {
    const std::uint64_t alap = AdatHash(Mappa("ah_alap"));
    // The two folders differ only in name, so the path must stay out of the fingerprint.
    EXPECT_EQ(AdatHash(Mappa("ah_masolat")), alap) << "two copies of the same data differ";
    struct eset {
        const char* nev;
        std::function<void(const std::string&)> valtoztat;
        // True when the edit must change the fingerprint, false when it must leave it equal.
        bool szamit;
    } esetek[] = {
        {"a map's byte", [](const std::string& d) { teszt::FajlIr(d + "/palya/p2.tga", "map twO"); }, true},
        {"a two-player map", [](const std::string& d) { teszt::FajlIr(d + "/multi_palya/p1.tga", "x"); }, true},
        {"one more map", [](const std::string& d) { teszt::FajlIr(d + "/palya/p3.tga", "map three"); }, true},
        {"a map gone", [](const std::string& d) { fs::remove(d + "/palya/p2.tga"); }, true},
        {"the menu", [](const std::string& d) { teszt::FajlIr(d + "/menu.txt", "Play\nQuit \n"); }, true},
        {"a thumbnail gone", [](const std::string& d) { fs::remove(d + "/palya_kep/p2.tga"); }, true},
        {"a map past a gap", [](const std::string& d) { teszt::FajlIr(d + "/palya/p4.tga", "far"); }, false},
        {"a texture", [](const std::string& d) { teszt::FajlIr(d + "/textura/t1.tga", "other"); }, false},
        {"a thumbnail's picture", [](const std::string& d) { teszt::FajlIr(d + "/palya_kep/p1.tga", "x"); },
         false},
    };
    int i = 0;
    for (const auto& e : esetek) {
        // A new folder for each case keeps one edit from adding to the next.
        const std::string d = Mappa("ah_" + std::to_string(i++));
        e.valtoztat(d);
        EXPECT_EQ(AdatHash(d) != alap, e.szamit) << e.nev;
    }
}
