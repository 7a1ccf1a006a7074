// The file services every data reader and every output goes through.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/kepernyokep.h"
#include "services/kimeneti_fajl.h"
#include "services/png_iro.h"
#include "state/rendszer.h"
#include "tamogatas/e2e_futtato.h"

namespace {

namespace fs = std::filesystem;

// Temporary files left in the folder by a write.
int Ideiglenesek(const std::string& mappa) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(mappa))
        if (e.path().filename().string().find(".tmp.") != std::string::npos) ++n;
    return n;
}

// f in a child process with files limited to n bytes (a full disk, which also
// binds root) and a minute at most; its result, or 128 + the signal.
int KorlatosGyerekben(rlim_t n, const std::function<int()>& f) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit r = {n, n};
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(f());
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

}  // namespace

// Only a regular file is read, whole, and never one larger than its kind's
// limit; a FIFO, a device without end or a folder is refused at once, without
// being opened (a FIFO would wait for a writer for ever).
TEST(Beolvaso, CsakRendesFajltOlvasKorlatig) {
    const std::string dir = teszt::UjKonyvtar("beolvaso");
    teszt::FajlIr(dir + "/jo", "abc");
    teszt::FajlIr(dir + "/ures", "");
    teszt::FajlIr(dir + "/hatar", std::string(100, 'x'));
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    teszt::FajlIr(dir + "/nagy", "x");
    fs::resize_file(dir + "/nagy", ADAT_SKRIPT_HATAR + 1);  // sparse: nothing written
    const struct {
        std::string ut;
        std::uint64_t hatar;
        sys_olvasas vart;
        std::string tartalom;
    } esetek[] = {
        {dir + "/jo", 100, sys_olvasas::jo, "abc"},
        {dir + "/ures", 100, sys_olvasas::jo, ""},
        {dir + "/hatar", 100, sys_olvasas::jo, std::string(100, 'x')},
        {dir + "/hatar", 99, sys_olvasas::tul_nagy, ""},
        {dir + "/nagy", ADAT_SKRIPT_HATAR, sys_olvasas::tul_nagy, ""},
        {dir + "/nincs", 100, sys_olvasas::nincs, ""},
        {"", 100, sys_olvasas::nincs, ""},
        {dir, 100, sys_olvasas::nem_fajl, ""},
        {dir + "/fifo", 100, sys_olvasas::nem_fajl, ""},
        {"/dev/zero", ADAT_SKRIPT_HATAR, sys_olvasas::nem_fajl, ""},
    };
    for (const auto& e : esetek) {
        std::vector<unsigned char> adat = {'?'};
        EXPECT_EQ(SysBeolvas(e.ut.c_str(), e.hatar, adat), e.vart) << e.ut << " " << e.hatar;
        EXPECT_EQ(std::string(adat.begin(), adat.end()), e.tartalom) << e.ut;
        EXPECT_STRNE(SysOlvasasOka(e.vart), "");
    }
}

// Every output is written beside its target and takes its place only when
// whole: a write that fails (a full disk) leaves what was there and no
// temporary file, for the trace's and recording's writer and both PNG writers.
TEST(Kimenet, SikertelenIrasAzEloztAtHagyja) {
    const std::string dir = teszt::UjKonyvtar("kimenet");
    const std::string regi(64, 'r');
    // Noise, so that no compression brings it under the limit.
    std::vector<unsigned char> kep(200 * 100 * 3);
    std::uint32_t x = 12345;
    for (unsigned char& b : kep) b = static_cast<unsigned char>((x = x * 1103515245u + 12345u) >> 24);
    struct eset {
        const char* nev;
        std::function<bool(const std::string&)> ir;
    } esetek[] = {
        {"text",
         [](const std::string& ut) {
             kimeneti_fajl k;
             std::string hiba;
             if (!k.Megnyit(ut.c_str(), hiba)) return false;
             for (int i = 0; i < 1000; ++i) k.Ir("line %d of the trace\n", i);
             return k.Lezar(hiba);
         }},
        {"own PNG",
         [&](const std::string& ut) {
             std::string hiba;
             return PngIr(ut.c_str(), 200, 100, kep.data(), true, hiba);
         }},
        {"libpng",
         [&](const std::string& ut) {
             std::string hiba;
             return KepPngMent(ut.c_str(), 200, 100, kep.data(), hiba);
         }},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        const std::string ut = dir + "/ki";
        teszt::FajlIr(ut, regi);
        const int kod = KorlatosGyerekben(1000, [&] { return e.ir(ut) ? 1 : 0; });
        EXPECT_EQ(kod, 0) << "the write did not fail, or did not end";
        EXPECT_EQ(teszt::FajlOlvas(ut), regi);
        EXPECT_EQ(Ideiglenesek(dir), 0);
        // Unbounded, the same write replaces it whole.
        ASSERT_TRUE(e.ir(ut));
        EXPECT_GT(fs::file_size(ut), 1000u);
        EXPECT_EQ(Ideiglenesek(dir), 0);
    }
}

// A target that is no regular file is written as it is: a full device keeps
// its node (nothing is renamed over it or removed), /dev/null takes it all.
TEST(Kimenet, EszkozNemCserelodikEsNemTorlodik) {
    const std::vector<unsigned char> kep(20 * 10 * 3, 1);
    struct stat elotte;
    ASSERT_EQ(stat("/dev/full", &elotte), 0);
    std::string hiba;
    EXPECT_FALSE(PngIr("/dev/full", 20, 10, kep.data(), true, hiba));
    EXPECT_FALSE(KepPngMent("/dev/full", 20, 10, kep.data(), hiba));
    {
        kimeneti_fajl k;
        ASSERT_TRUE(k.Megnyit("/dev/full", hiba)) << hiba;
        for (int i = 0; i < 10000; ++i) k.Ir("%d\n", i);
        EXPECT_FALSE(k.Lezar(hiba));
    }
    struct stat utana;
    ASSERT_EQ(stat("/dev/full", &utana), 0);
    EXPECT_TRUE(S_ISCHR(utana.st_mode));
    EXPECT_EQ(utana.st_rdev, elotte.st_rdev);
    EXPECT_TRUE(PngIr("/dev/null", 20, 10, kep.data(), true, hiba)) << hiba;
    EXPECT_TRUE(KepPngMent("/dev/null", 20, 10, kep.data(), hiba)) << hiba;
    struct stat null_st;
    ASSERT_EQ(stat("/dev/null", &null_st), 0);
    EXPECT_TRUE(S_ISCHR(null_st.st_mode));
}
