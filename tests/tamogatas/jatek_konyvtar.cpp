/*
 * Builds the data tree one test runs on; every writer makes its path from ut_. Palyak goes through
 * Kep and Haladas through Fajl, so a failed write shows up as a gtest failure inside those two.
 * With several objects alive, destroy them in reverse order, since each goes back to the directory
 * it found.
 */
#include "tamogatas/jatek_konyvtar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace teszt {

namespace fs = std::filesystem;

jatek_konyvtar::jatek_konyvtar() {
    static int sorszam = 0;
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string nev = "zv_";
    if (t) nev += std::string(t->test_suite_name()) + "_" + t->name();
    // A parameterized test has slashes in its names, which would otherwise make nested
    // directories.
    for (char& c : nev)
        if (c == '/') c = '_';
    // The process id keeps parallel test processes apart, the counter two objects of one test.
    nev += "_" + std::to_string(getpid()) + "_" + std::to_string(++sorszam);
    ut_ = (fs::path(testing::TempDir()) / nev).string();
    fs::remove_all(ut_);
    fs::create_directories(ut_);
    elozo_ = fs::current_path().string();
    fs::current_path(ut_);
}

jatek_konyvtar::~jatek_konyvtar() {
    // The error_code overloads keep a failed cleanup from throwing out of the destructor.
    std::error_code hiba;
    fs::current_path(elozo_, hiba);
    fs::remove_all(ut_, hiba);
}

void jatek_konyvtar::Fajl(const std::string& nev, const std::string& tartalom) {
    const fs::path p = fs::path(ut_) / nev;
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << tartalom;
    ASSERT_TRUE(f.good()) << p;
}

void jatek_konyvtar::Kep(const std::string& nev, const tga_kep& k) {
    const fs::path p = fs::path(ut_) / nev;
    fs::create_directories(p.parent_path());
    ASSERT_TRUE(FajlIr(p.string(), TgaBajtok(k))) << p;
}

void jatek_konyvtar::Palyak(int db, bool multi) {
    const tga_kep ures = Egyszinu(2, 2, 0, 0, 0, 255);
    for (int i = 1; i <= db; ++i)
        Kep(std::string(multi ? "multi_palya" : "palya") + "/p" + std::to_string(i) + ".tga", ures);
}

void jatek_konyvtar::Haladas(const std::vector<int>& palyak) {
    std::string b;
    auto Int32 = [&b](std::uint32_t v) {
        // Low byte first: 258 is written as 02 01 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    Int32(static_cast<std::uint32_t>(palyak.size()));
    for (int p : palyak) Int32(static_cast<std::uint32_t>(p));
    Fajl("kod.dat", b);
}

}  // namespace teszt
