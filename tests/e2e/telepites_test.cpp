// The installed game: what cmake --install puts where (the icons at every size
// and as a vector file), that the installed copy runs from anywhere and keeps
// its progress in the user's data directory, that a portable copy keeps it
// beside its data, and that the desktop's files pass their validators.
#include <gtest/gtest.h>
#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tamogatas/e2e_futtato.h"

namespace {

namespace fs = std::filesystem;

const std::string skriptek = ZV_FORRAS_DIR "/tests/e2e/";
const std::string progress = std::string("\x01\0\0\0\x01\0\0\0", 8);

// cmake --install of the build tree into a fresh prefix.
std::string Telepit(const std::string& nev) {
    const std::string elotag = teszt::UjKonyvtar(nev);
    teszt::futas_mod m;
    m.program = "cmake";
    const auto e = teszt::Futtat(m, {"--install", ZV_BUILD_DIR, "--prefix", elotag});
    EXPECT_EQ(e.status, 0) << e.kimenet << e.hiba;
    return e.status == 0 ? elotag : "";
}

// Write permission off (or back on) for everyone, the whole tree.
void Irhato(const fs::path& p, bool be) {
    const auto mod = be ? fs::perm_options::add : fs::perm_options::remove;
    const auto jog = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(p, jog, mod);
    for (const auto& f : fs::recursive_directory_iterator(p)) fs::permissions(f.path(), jog, mod);
}

// Width and height from a PNG's header; 0 x 0 when it is not one.
std::pair<int, int> PngMeret(const std::string& ut) {
    const std::string b = teszt::FajlOlvas(ut);
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be32 = [&](std::size_t i) {
        return (static_cast<unsigned char>(b[i]) << 24) | (static_cast<unsigned char>(b[i + 1]) << 16) |
               (static_cast<unsigned char>(b[i + 2]) << 8) | static_cast<unsigned char>(b[i + 3]);
    };
    return {be32(16), be32(20)};
}

// The winning session of the end-to-end tests, on a level 1 of one meteor just
// ahead of the craft (the built level 1 takes longer to clear).
void EgyMeteor(const std::string& adat) {
    ASSERT_TRUE(teszt::MeteorTerkep(adat + "/palya/p1.tga", {{2, 12}}));
}

TEST(Telepites, MindenAHelyereKerulTesztekEsAdatkeszitoNelkul) {
    const std::string p = Telepit("elrendezes");
    ASSERT_FALSE(p.empty());
    for (const char* f :
         {"games/zorvanta", "share/games/zorvanta/textura/t1.tga", "share/games/zorvanta/menu.txt",
          "share/games/zorvanta/palya/p1.tga", "share/applications/io.github.zorvanta.zorvanta.desktop",
          "share/metainfo/io.github.zorvanta.zorvanta.metainfo.xml", "share/man/man6/zorvanta.6.gz",
          "share/doc/zorvanta/copyright", "share/doc/zorvanta/changelog.gz", "share/doc/zorvanta/README.md"})
        EXPECT_TRUE(fs::is_regular_file(p + "/" + f)) << f;
    // The game is the one program; no progress file came along from the build.
    std::vector<std::string> programok;
    for (const auto& f : fs::recursive_directory_iterator(p)) {
        if (!f.is_regular_file()) continue;
        if ((f.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            programok.push_back(fs::relative(f.path(), p).string());
        EXPECT_NE(f.path().filename().string().rfind("kod.dat", 0), 0u) << f.path();
    }
    EXPECT_EQ(programok, std::vector<std::string>{"games/zorvanta"});
}

// 8-bit RGBA pixels of a PNG file, rows from the top; empty when it cannot be read.
std::vector<std::uint8_t> PngRgba(const std::string& ut, int& w, int& h) {
    png_image k{};
    k.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> p;
    if (!png_image_begin_read_from_file(&k, ut.c_str())) return p;
    k.format = PNG_FORMAT_RGBA;
    p.resize(PNG_IMAGE_SIZE(k));
    if (!png_image_finish_read(&k, nullptr, p.data(), 0, nullptr)) p.clear();
    w = static_cast<int>(k.width);
    h = static_cast<int>(k.height);
    return p;
}

// Every size a desktop asks for, drawn by the data maker, and the scalable
// one: a vector file that shows the same picture as the painted icons.
TEST(Telepites, AzIkonMindenMeretbenEsVektorosanIs) {
    const std::string p = Telepit("ikonok");
    ASSERT_FALSE(p.empty());
    const std::string hicolor = p + "/share/icons/hicolor/";
    for (const int m : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string ikon = hicolor + std::to_string(m) + "x" + std::to_string(m) + "/apps/zorvanta.png";
        EXPECT_EQ(PngMeret(ikon), std::make_pair(m, m)) << ikon;
    }
    const std::string svg = hicolor + "scalable/apps/zorvanta.svg";
    ASSERT_TRUE(fs::is_regular_file(svg));
    const std::string kep = teszt::UjKonyvtar("svg") + "/64.png";
    teszt::futas_mod m;
    m.program = "rsvg-convert";
    const auto f = teszt::Futtat(m, {"-w", "64", "-h", "64", "-o", kep, svg});
    ASSERT_NE(f.status, -1) << "rsvg-convert is missing (package librsvg2-bin)";
    ASSERT_EQ(f.status, 0) << f.hiba;
    int w = 0, h = 0, fw = 0, fh = 0;
    const std::vector<std::uint8_t> vektor = PngRgba(kep, w, h);
    const std::vector<std::uint8_t> festett = PngRgba(hicolor + "64x64/apps/zorvanta.png", fw, fh);
    ASSERT_EQ(std::make_pair(w, h), std::make_pair(64, 64));
    ASSERT_EQ(std::make_pair(fw, fh), std::make_pair(64, 64));
    // Both over a mid grey: alike on the whole and nowhere far apart in a region
    // of 8 x 8 pixels (edges are anti-aliased differently, the shapes are the same).
    auto szin = [](const std::vector<std::uint8_t>& k, int i, int c) {
        const float a = k[i * 4 + 3] / 255.0f;
        return k[i * 4 + c] * a + 128 * (1 - a);
    };
    double osszes = 0, legtobb = 0;
    for (int by = 0; by < 64; by += 8)
        for (int bx = 0; bx < 64; bx += 8) {
            double d = 0;
            for (int y = by; y < by + 8; ++y)
                for (int x = bx; x < bx + 8; ++x)
                    for (int c = 0; c < 3; ++c) d += std::abs(szin(vektor, y * 64 + x, c) - szin(festett, y * 64 + x, c));
            d /= 8 * 8 * 3;
            osszes += d / 64;
            legtobb = std::max(legtobb, d);
        }
    EXPECT_LT(osszes, 5.0);
    EXPECT_LT(legtobb, 16.0);
}

TEST(Telepites, AKezikonyvOldalMindenOpciotFelsorol) {
    const std::string p = Telepit("kezikonyv");
    ASSERT_FALSE(p.empty());
    teszt::futas_mod m;
    m.program = p + "/games/zorvanta";
    const auto sugo = teszt::Futtat(m, {"--help"});
    ASSERT_EQ(sugo.status, 0);
    m.program = "gzip";
    const auto oldal = teszt::Futtat(m, {"-dc", p + "/share/man/man6/zorvanta.6.gz"});
    ASSERT_EQ(oldal.status, 0) << oldal.hiba;
    // roff writes a minus in an option as \-.
    const std::string szoveg = std::regex_replace(oldal.kimenet, std::regex(R"(\\-)"), "-");
    std::set<std::string> opciok;
    const std::regex minta(R"((^|\s)(--?[a-z]+))");
    for (auto it = std::sregex_iterator(sugo.kimenet.begin(), sugo.kimenet.end(), minta);
         it != std::sregex_iterator(); ++it)
        opciok.insert((*it)[2]);
    EXPECT_GE(opciok.size(), 11u);
    for (const auto& o : opciok) EXPECT_NE(szoveg.find(o), std::string::npos) << o;
}

TEST(Telepites, ATelepitettJatekBarhonnanFutEsAFelhasznaloMappajabaMent) {
    const std::string p = Telepit("futas");
    ASSERT_FALSE(p.empty());
    const std::string adat = p + "/share/games/zorvanta";
    EgyMeteor(adat);
    // For anyone but root the folder is now read-only; root is kept out by the rule
    // that the installed copy never holds progress.
    Irhato(p + "/share/games", false);
    struct eset {
        const char* nev;
        bool xdg;  // XDG_DATA_HOME set, or only HOME
    } esetek[] = {{"xdg", true}, {"home", false}};
    for (const eset& e : esetek) {
        const std::string sajat = teszt::UjKonyvtar(std::string("felhasznalo_") + e.nev);
        const std::string fajl = e.xdg ? sajat + "/zorvanta/kod.dat"
                                       : sajat + "/.local/share/zorvanta/kod.dat";
        teszt::futas_mod m;
        m.program = p + "/games/zorvanta";
        m.munkakonyvtar = teszt::UjKonyvtar("mashol");
        m.kornyezet = {"ZORVANTA_DATA=", e.xdg ? "XDG_DATA_HOME=" + sajat : "XDG_DATA_HOME=",
                       "HOME=" + sajat};
        const std::string nyom = teszt::UjKonyvtar("nyom") + "/nyom.txt";
        const auto f = teszt::Futtat(m, {"--window", "--play", skriptek + "gyozelem.zvs", "--trace", nyom});
        ASSERT_EQ(f.status, 0) << e.nev << "\n" << f.hiba;
        EXPECT_EQ(teszt::NyomOlvas(nyom).back().at("completed"), "1") << e.nev;
        EXPECT_EQ(teszt::FajlOlvas(fajl), progress) << e.nev;
        struct stat st;
        ASSERT_EQ(stat(fs::path(fajl).parent_path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << e.nev;
        EXPECT_FALSE(fs::exists(adat + "/kod.dat")) << e.nev;
        EXPECT_TRUE(fs::is_empty(m.munkakonyvtar)) << e.nev;

        // The next start reads the same file.
        const auto ujra = teszt::Futtat(m, {"--window", "--play", skriptek + "logok.zvs", "--trace", nyom});
        ASSERT_EQ(ujra.status, 0) << ujra.hiba;
        EXPECT_EQ(teszt::NyomOlvas(nyom).front().at("completed"), "1") << e.nev;
    }
    Irhato(p + "/share/games", true);
}

// The executable and its data folder beside it, as a build tree or an unpacked copy has them.
std::string HordozhatoMasolat(const std::string& nev) {
    const std::string d = teszt::UjKonyvtar(nev);
    fs::copy_file(ZV_BUILD_DIR "/zorvanta", d + "/zorvanta");
    fs::copy(ZV_ADAT_DIR, d + "/data", fs::copy_options::recursive);
    std::error_code ec;
    for (const char* f : {"/data/kod.dat", "/data/kod.dat.tmp"}) fs::remove(d + f, ec);
    return d;
}

TEST(Telepites, AHordozhatoMasolatAzAdatokMelleMent) {
    if (!fs::is_directory(ZV_ADAT_DIR)) GTEST_SKIP() << "no built data directory";
    const std::string d = HordozhatoMasolat("hordozhato");
    EgyMeteor(d + "/data");
    const std::string xdg = teszt::UjKonyvtar("xdg");
    teszt::futas_mod m;
    m.program = d + "/zorvanta";
    m.munkakonyvtar = teszt::UjKonyvtar("mashol");
    m.kornyezet = {"ZORVANTA_DATA=", "XDG_DATA_HOME=" + xdg};
    const auto f = teszt::Futtat(m, {"--window", "--play", skriptek + "gyozelem.zvs"});
    ASSERT_EQ(f.status, 0) << f.hiba;
    EXPECT_EQ(teszt::FajlOlvas(d + "/data/kod.dat"), progress);
    EXPECT_TRUE(fs::is_empty(xdg));
    EXPECT_TRUE(fs::is_empty(m.munkakonyvtar));
}

TEST(Telepites, AMasolatNemIrhatoAdatmappavalAFelhasznaloMappajabaMent) {
    if (!fs::is_directory(ZV_ADAT_DIR)) GTEST_SKIP() << "no built data directory";
    const std::string d = HordozhatoMasolat("csak_olvashato");
    EgyMeteor(d + "/data");
    const std::string xdg = teszt::UjKonyvtar("xdg");
    const std::string skript = d + "/gyozelem.zvs";
    fs::copy_file(skriptek + "gyozelem.zvs", skript);
    Irhato(d + "/data", false);
    teszt::futas_mod m;
    m.program = d + "/zorvanta";
    m.munkakonyvtar = xdg;
    m.kornyezet = {"ZORVANTA_DATA=", "XDG_DATA_HOME=" + xdg};
    if (geteuid() == 0) {
        // Permission bits do not stop root: the game runs as nobody, who may
        // write only the user's data directory.
        if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to drop root";
        ASSERT_EQ(chown(xdg.c_str(), 65534, 65534), 0);
        m.elotag = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    }
    const auto f = teszt::Futtat(m, {"--window", "--play", skript});
    Irhato(d + "/data", true);
    ASSERT_EQ(f.status, 0) << f.hiba;
    EXPECT_EQ(teszt::FajlOlvas(xdg + "/zorvanta/kod.dat"), progress);
    EXPECT_FALSE(fs::exists(d + "/data/kod.dat"));
}

TEST(Telepites, AzAsztaliFajlokAtmennekAzEllenorzokon) {
    const std::string p = Telepit("ellenorzes");
    ASSERT_FALSE(p.empty());
    // Clean means not even a hint or a pedantic note: what each prints for one.
    struct eset {
        const char* program;
        std::vector<std::string> argumentumok;
        const char* megjegyzes;
    } esetek[] = {
        {"desktop-file-validate", {p + "/share/applications/io.github.zorvanta.zorvanta.desktop"},
         ": (error|warning|hint): "},
        {"appstreamcli", {"validate", "--no-net", "--pedantic",
                          p + "/share/metainfo/io.github.zorvanta.zorvanta.metainfo.xml"},
         "(^|\n)[IWEP]: "},
    };
    for (const eset& e : esetek) {
        teszt::futas_mod m;
        m.program = e.program;
        const auto f = teszt::Futtat(m, e.argumentumok);
        if (f.status == -1) {
            ADD_FAILURE() << e.program << " is missing (packages desktop-file-utils, appstream)";
            continue;
        }
        EXPECT_EQ(f.status, 0) << e.program << "\n" << f.kimenet << f.hiba;
        // AppStream before 1.0 (Debian 12's) does not know the developer tag
        // that 1.0 (Debian 13's) asks for in place of developer_name.
        const std::string szoveg = std::regex_replace(
            f.kimenet + f.hiba, std::regex("(^|\n)I: [^\n]*: unknown-tag developer(\n|$)"), "$1");
        EXPECT_FALSE(std::regex_search(szoveg, std::regex(e.megjegyzes))) << f.kimenet << f.hiba;
    }
    // The desktop file names what was installed: the command, which starts on
    // any screen, a window as its action, and the icon.
    const std::string asztali = teszt::FajlOlvas(p + "/share/applications/io.github.zorvanta.zorvanta.desktop");
    EXPECT_NE(asztali.find("\nExec=zorvanta --prefer-scaled\n"), std::string::npos);
    EXPECT_NE(asztali.find("\nActions=window;\n"), std::string::npos);
    EXPECT_NE(asztali.find("\n[Desktop Action window]\nName=Play in a window\nExec=zorvanta --window\n"),
              std::string::npos);
    EXPECT_NE(asztali.find("\nIcon=zorvanta\n"), std::string::npos);
    EXPECT_NE(asztali.find("\nCategories=Game;ArcadeGame;\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(p + "/share/icons/hicolor/scalable/apps/zorvanta.svg"));
    // The metainfo's launchable is this desktop file, its id the same name.
    const std::string meta = teszt::FajlOlvas(p + "/share/metainfo/io.github.zorvanta.zorvanta.metainfo.xml");
    EXPECT_NE(meta.find("<id>io.github.zorvanta.zorvanta</id>"), std::string::npos);
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">io.github.zorvanta.zorvanta.desktop</launchable>"),
              std::string::npos);
    // The game is played with keys, the mouse and pads.
    for (const char* c : {"keyboard", "pointing", "gamepad"})
        EXPECT_NE(meta.find(std::string("<control>") + c + "</control>"), std::string::npos) << c;
}

}  // namespace
