// Where the data folder is found and where the progress file goes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/haladas.h"
#include "services/adat_helye.h"
#include "shell/posix/posix_rendszer.h"
#include "tamogatas/e2e_futtato.h"

namespace {

namespace fs = std::filesystem;

// The folders that count as present for Van. The set outlives a single test, so a test that
// searches with Van assigns or clears it first.
std::set<std::string>& Letezo() {
    static std::set<std::string> s;
    return s;
}
// Takes the place of the disk check in AdatKeres. It compares plain text, so a path must be
// spelled just as the search builds it, with its ".." unresolved.
bool Van(const std::string& mappa) { return Letezo().count(mappa) > 0; }

// The order is command line, environment, data beside the program, then the installed folder. A
// folder named by the first two ends the search even when it is missing. Only the two places
// derived from the program's folder are tried one after the other, and an empty program folder
// leaves nothing to try.
TEST(AdatHelye, AzElsoTalalatNyerEsANevezettMappaNemEngedTovabb) {
    const std::string prog = "/opt/zv/games", mellett = prog + "/data",
                      telepitett = prog + "/../share/games/zorvanta";
    struct eset {
        const char* nev;
        std::string parancssor, kornyezet, program;
        std::set<std::string> letezo;
        adat_forras forras;
        std::string mappa;
        // How many folders the search looked at. With only the installed copy present, the one
        // beside the program is tried first and missed, which gives 2; a named folder gives 1,
        // found or not.
        std::size_t nezett;
    } esetek[] = {
        {"parancssor", "/a", "/b", prog, {"/a", "/b", mellett, telepitett}, adat_forras::parancssor, "/a", 1},
        {"rosszParancssorNemEsikTovabb", "/a", "/b", prog, {"/b", mellett, telepitett}, adat_forras::nincs, "", 1},
        {"kornyezet", "", "/b", prog, {"/b", mellett, telepitett}, adat_forras::kornyezet, "/b", 1},
        {"rosszKornyezetNemEsikTovabb", "", "/b", prog, {mellett, telepitett}, adat_forras::nincs, "", 1},
        {"programMellett", "", "", prog, {mellett, telepitett}, adat_forras::program_mellett, mellett, 1},
        {"telepitett", "", "", prog, {telepitett}, adat_forras::telepitett, telepitett, 2},
        {"sehol", "", "", prog, {}, adat_forras::nincs, "", 2},
        {"ismeretlenProgram", "", "", "", {mellett, telepitett}, adat_forras::nincs, "", 0},
    };
    for (const eset& e : esetek) {
        Letezo() = e.letezo;
        adat_kereses k;
        k.parancssor = e.parancssor;
        k.kornyezet = e.kornyezet;
        k.program_mappa = e.program;
        // Relative to the program's folder; the search joins the two without tidying the result.
        k.telepitett = "../share/games/zorvanta";
        const adat_talalat t = AdatKeres(k, Van);
        EXPECT_EQ(t.forras, e.forras) << e.nev;
        EXPECT_EQ(t.mappa, e.mappa) << e.nev;
        EXPECT_EQ(t.nezett.size(), e.nezett) << e.nev;
    }
}

// With no installed path given, joining it anyway would yield "/p/", which is listed as present
// here. The search must skip that step and report "/p/data" as the one place it tried.
TEST(AdatHelye, TelepitettMappaNelkulCsakAProgramMellettiJon) {
    Letezo() = {"/p/../share/games/zorvanta", "/p/"};
    adat_kereses k;
    k.program_mappa = "/p";
    const adat_talalat t = AdatKeres(k, Van);
    EXPECT_EQ(t.forras, adat_forras::nincs);
    EXPECT_EQ(t.nezett, std::vector<std::string>{"/p/data"});
}

TEST(AdatHelye, AHibaMegnevezMindenNezettHelyet) {
    Letezo().clear();
    adat_kereses k;
    k.program_mappa = "/opt/zv/games";
    k.telepitett = "../share/games/zorvanta";
    const std::string h = AdatHiba(AdatKeres(k, Van));
    EXPECT_NE(h.find("textura/t1.tga"), std::string::npos) << h;
    EXPECT_NE(h.find("/opt/zv/games/data"), std::string::npos) << h;
    EXPECT_NE(h.find("/opt/zv/games/../share/games/zorvanta"), std::string::npos) << h;
    EXPECT_NE(h.find("--data"), std::string::npos) << h;

    // The same search with a folder now named on the command line. The places around the program
    // are no longer looked at, so the message must not mention them.
    k.parancssor = "/sehol";
    const std::string p = AdatHiba(AdatKeres(k, Van));
    EXPECT_NE(p.find("cannot use the data directory"), std::string::npos) << p;
    EXPECT_NE(p.find("/sehol"), std::string::npos) << p;
    EXPECT_EQ(p.find("/opt/zv"), std::string::npos) << p;
}

// A named data folder that is not there, or is a file, is said to be so; one
// that is there but lacks the textures is said to lack them.
TEST(AdatHelye, ANemLetezoMappaNemLetezikAHibaban) {
    // Van finds nothing, so each search below fails; the reason in the message has to come from
    // the real folders made here.
    Letezo().clear();
    const std::string ures = teszt::UjKonyvtar("ures_adat");
    teszt::FajlIr(ures + "/fajl", "x");
    const struct {
        std::string mappa;
        // The end of the path together with the reason, so the match also shows that the reason
        // stands next to the right folder.
        const char* miert;
    } esetek[] = {
        {ures + "/nincs_ilyen", "/nincs_ilyen: it does not exist"},
        {ures + "/fajl", "/fajl: it is not a folder"},
        {ures, ": it holds no textura/t1.tga"},
    };
    for (const auto& e : esetek) {
        adat_kereses k;
        k.parancssor = e.mappa;
        const std::string h = AdatHiba(AdatKeres(k, Van));
        EXPECT_NE(h.find(e.miert), std::string::npos) << h;
        // The command line outranks the environment, so it has to be emptied before the
        // environment's folder is tried.
        k.parancssor.clear();
        k.kornyezet = e.mappa;
        const std::string z = AdatHiba(AdatKeres(k, Van));
        EXPECT_NE(z.find("ZORVANTA_DATA=" + e.mappa), std::string::npos) << z;
        EXPECT_NE(z.find(e.miert), std::string::npos) << z;
    }
}

// Uses the real disk check instead of Van. The test is for textura/t1.tga as a file, so neither
// the folder alone nor a folder bearing the file's name is enough.
TEST(AdatHelye, AMappaAkkorAdatmappaHaAzElsoTexturaFajlkentVanBenne) {
    const std::string jo = teszt::UjKonyvtar("jo"), rossz = teszt::UjKonyvtar("rossz");
    fs::create_directories(jo + "/textura");
    teszt::FajlIr(jo + "/textura/t1.tga", "x");
    fs::create_directories(rossz + "/textura/t1.tga");  // a folder of that name does not count
    EXPECT_TRUE(AdatMappaE(jo));
    EXPECT_FALSE(AdatMappaE(rossz));
    EXPECT_FALSE(AdatMappaE(jo + "/nincs"));
    EXPECT_FALSE(AdatMappaE(""));
}

// A relative "kod.dat" is the answer for a writable folder that was named or lies beside the
// program. Otherwise progress goes below xdg if that is an absolute path, else below .local/share
// in home, and back to "kod.dat" when both are empty. Slashes at the end are dropped: "/x//" gives
// "/x/zorvanta/kod.dat".
TEST(AdatHelye, HaladasHelyeAMappaFajtajaEsAKornyezetSzerint) {
    struct eset {
        const char* nev;
        adat_forras forras;
        // What the caller found out about the data folder; it makes no difference for the
        // installed one.
        bool irhato;
        const char* xdg;
        const char* home;
        const char* ut;
    } esetek[] = {
        {"hordozhatoIrhato", adat_forras::program_mellett, true, "/x", "/h", "kod.dat"},
        {"parancssorIrhato", adat_forras::parancssor, true, "/x", "/h", "kod.dat"},
        {"parancssorNemIrhato", adat_forras::parancssor, false, "/x", "/h", "/x/zorvanta/kod.dat"},
        {"kornyezetNemIrhato", adat_forras::kornyezet, false, "", "/h", "/h/.local/share/zorvanta/kod.dat"},
        // Even a writable installed copy (root) keeps progress out of it.
        {"telepitettIrhato", adat_forras::telepitett, true, "/x", "/h", "/x/zorvanta/kod.dat"},
        {"telepitettAlapertelmezett", adat_forras::telepitett, true, "", "/h", "/h/.local/share/zorvanta/kod.dat"},
        {"relativXdgNemSzamit", adat_forras::telepitett, true, "rel", "/h", "/h/.local/share/zorvanta/kod.dat"},
        {"perjelAVegen", adat_forras::telepitett, true, "/x//", "/h", "/x/zorvanta/kod.dat"},
        {"nincsOtthon", adat_forras::telepitett, true, "", "", "kod.dat"},
    };
    for (const eset& e : esetek)
        EXPECT_EQ(HaladasHelye(e.forras, e.irhato, e.xdg, e.home), e.ut) << e.nev;
}

// MappaIrhato finds out by creating a file, so it must also remove it: the folder has to be empty
// again afterwards.
TEST(AdatHelye, AzIrhatosagotValodiProbaDontiEl) {
    const std::string d = teszt::UjKonyvtar("irhato");
    EXPECT_TRUE(MappaIrhato(d));
    EXPECT_TRUE(fs::is_empty(d)) << "the probe file stayed";
    EXPECT_FALSE(MappaIrhato(d + "/nincs"));
    // Nobody, not even root, creates files here.
    EXPECT_FALSE(MappaIrhato("/proc"));
}

TEST(AdatHelye, AProgramMappajaAFutoPrograme) {
    // Both sides are resolved first, since the same folder may be spelled differently through
    // links or dots.
    EXPECT_EQ(fs::canonical(ProgramMappa()), fs::canonical(ZV_BUILD_DIR));
}

TEST(AdatHelye, AzElsoTeljesitesLetrehozzaAHaladasMappajat) {
    const std::string d = teszt::UjKonyvtar("xdg");
    // Neither a nor zorvanta exists yet, so the save has to make two levels of folders.
    const std::string fajl = d + "/a/zorvanta/kod.dat";
    std::vector<int> palyak = {4};
    ASSERT_EQ(haladas::Ment(fajl.c_str(), palyak), haladas::allapot::rendben);
    // The length is given because the expected bytes contain zeros, at the first of which a plain
    // C string would end.
    EXPECT_EQ(teszt::FajlOlvas(fajl), std::string("\x01\0\0\0\x04\0\0\0", 8));
    struct stat st;
    ASSERT_EQ(stat((d + "/a/zorvanta").c_str(), &st), 0);
    // The new folder is open to its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A file where a folder should be: refused, nothing left behind.
    teszt::FajlIr(d + "/fajl", "x");
    // A folder cannot be made below a plain file, so the save fails before there is anywhere to
    // write, and the file in the way keeps its content.
    const std::string rossz = d + "/fajl/zorvanta/kod.dat";
    EXPECT_EQ(haladas::Ment(rossz.c_str(), palyak), haladas::allapot::irhatatlan);
    EXPECT_EQ(teszt::FajlOlvas(d + "/fajl"), "x");
}

}  // namespace
