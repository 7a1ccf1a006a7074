// The settings file: what each line gives and reports, the keys' clashes,
// writing a change back into the player's text, and the whole-file replace.
#include <gtest/gtest.h>

#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "services/beallitasok.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/kor_tamogatas.h"

namespace {

namespace fs = std::filesystem;
using beallitas::allapot;

// Turns the reports into "line: text" strings, so that a single comparison covers their number,
// order, line numbers and wording.
std::vector<std::string> Jelentes(const beallitas::elemzes& el) {
    std::vector<std::string> v;
    for (const auto& h : el.hibak) v.push_back(std::to_string(h.sor) + ": " + h.szoveg);
    return v;
}

// Reads in binary, so that carriage returns and a missing last line end show up in comparisons.
std::string Olvas(const std::string& ut) {
    std::ifstream f(ut, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Temporary files left beside the settings file by a write.
int Ideiglenesek(const std::string& mappa) {
    int n = 0;
    // The folder must exist, as the iterator throws otherwise.
    for (const auto& e : fs::directory_iterator(mappa))
        if (e.path().filename().string().find(".tmp.") != std::string::npos) ++n;
    return n;
}

// A whole settings text and what reading it must give. The values listed are only those worth
// checking in that case, but the reports must match completely, so an empty list means that none
// may appear.
struct sor_eset {
    const char* szoveg;
    std::map<std::string, std::string> vart;  // setting -> value
    std::vector<std::string> jelentes;
};

// A bad value costs only its own setting, which falls back to its default, and the first line for
// a setting holds even when its value is bad. Key clashes are settled after that. For
// "player1.left = A" and "player2.left = A" the earlier line keeps A; the second setting would
// fall back to its default, but that is A too, so it ends up with no key. With J on both lines the
// default A is still free and is used.
TEST(BeallitasSorok, ErtekekEsJelentesek) {
    const sor_eset esetek[] = {
        {"# only a comment\n\n   \t\n", {{"vsync", "on"}, {"player1.left", "Left"}}, {}},
        {"vsync = off\n", {{"vsync", "off"}}, {}},
        {"VSync=OFF", {{"vsync", "off"}}, {}},
        {"  mute = yes   # quiet at night\r\n", {{"mute", "on"}}, {}},
        {"\xEF\xBB\xBFmute = true\n", {{"mute", "on"}}, {}},
        {"vsync = 0\nmute = 1\n", {{"vsync", "off"}, {"mute", "on"}}, {}},
        {"vsync = maybe\n", {{"vsync", "on"}}, {"1: vsync: 'maybe' is not on or off; using the default, on"}},
        {"vsync =   # later\n", {{"vsync", "on"}}, {"1: vsync: no value; using the default, on"}},
        {"volume.effects = 0\nvolume.music = 100\n", {{"volume.effects", "0"}, {"volume.music", "100"}}, {}},
        {"volume.music = 150\n", {{"volume.music", "100"}},
         {"1: volume.music: '150' is not a whole number from 0 to 100; using the default, 100"}},
        {"volume.effects = -5\n", {{"volume.effects", "100"}},
         {"1: volume.effects: '-5' is not a whole number from 0 to 100; using the default, 100"}},
        {"volume.effects = 50%\n", {{"volume.effects", "100"}},
         {"1: volume.effects: '50%' is not a whole number from 0 to 100; using the default, 100"}},
        {"display = Scaled\n", {{"display", "scaled"}}, {}},
        {"display = window\n", {{"display", "window"}}, {}},
        {"display = big\n", {{"display", "fullscreen"}},
         {"1: display: 'big' is not fullscreen, scaled or window; using the default, fullscreen"}},
        {"colour = red\n", {}, {"1: unknown setting 'colour'; line ignored"}},
        {"\njust words\n", {}, {"2: not a setting (name = value); line ignored"}},
        {"= on\n", {}, {"1: not a setting (name = value); line ignored"}},
        {"vsync = o\x01" "ff\n", {{"vsync", "on"}}, {"1: not a setting (name = value); line ignored"}},
        {"vsync = off\nvsync = on\n", {{"vsync", "off"}},
         {"2: vsync is set already on line 1; line ignored"}},
        {"vsync = maybe\nvsync = off\n", {{"vsync", "on"}},
         {"1: vsync: 'maybe' is not on or off; using the default, on",
          "2: vsync is set already on line 1; line ignored"}},
        // Keys.
        {"player1.left = J\nplayer1.right = l # the other hand\n",
         {{"player1.left", "J"}, {"player1.right", "L"}}, {}},
        {"key.back = esc\nkey.confirm = RETURN\nkey.up = pgup\n",
         {{"key.back", "Escape"}, {"key.confirm", "Enter"}, {"key.up", "PageUp"}}, {}},
        {"player1.left = Lft\n", {{"player1.left", "Left"}},
         {"1: player1.left: no key is named 'Lft'; using the default, Left"}},
        {"player1.left = m\n", {{"player1.left", "Left"}},
         {"1: player1.left: M is the mute key; using the default, Left"}},
        {"player2.right = Alt\n", {{"player2.right", "D"}},
         {"1: player2.right: Alt is kept by the system; using the default, D"}},
        {"key.again = F10\n", {{"key.again", "R"}},
         {"1: key.again: F10 is kept by the system; using the default, R"}},
        {"key.again = none\nkey.up = None\n", {{"key.again", "none"}, {"key.up", "none"}}, {}},
        {"key.confirm = none\n", {{"key.confirm", "Enter"}},
         {"1: key.confirm: cannot be none; using the default, Enter"}},
        // The arrows and the letters change hands, as do the two players.
        {"player1.left = Right\nplayer1.right = Left\n",
         {{"player1.left", "Right"}, {"player1.right", "Left"}},
         {}},
        {"player2.left = Left\nplayer2.right = Right\nplayer1.left = A\nplayer1.right = D\n",
         {{"player1.left", "A"}, {"player1.right", "D"},
          {"player2.left", "Left"}, {"player2.right", "Right"}},
         {}},
        // A default taken by another setting leaves its own setting without a key.
        {"player1.left = A\n", {{"player1.left", "A"}, {"player2.left", "none"}},
         {"1: player2.left: its key A is bound to player1.left here; player2.left has no key"}},
        {"player1.left = A\nplayer2.left = none\n", {{"player1.left", "A"}, {"player2.left", "none"}}, {}},
        // Two settings on one key: the later line's setting gets its default...
        {"player1.left = J\nplayer2.left = j\n", {{"player1.left", "J"}, {"player2.left", "A"}},
         {"2: player2.left: J is already player1.left's key (line 1); using the default, A"}},
        // ...or no key, when the earlier line holds that default too.
        {"player1.left = A\nplayer2.left = A\n", {{"player1.left", "A"}, {"player2.left", "none"}},
         {"2: player2.left: A is already player1.left's key (line 1); player2.left has no key"}},
        {"key.up = Space\nkey.again = Space\n", {{"key.up", "Space"}, {"key.again", "R"}},
         {"2: key.again: Space is already key.up's key (line 1); using the default, R"}},
        // Enter and Escape always keep a key.
        {"player1.left = Enter\n", {{"player1.left", "Left"}, {"key.confirm", "Enter"}},
         {"1: player1.left: Enter is key.confirm's, which must have a key; using the default, Left"}},
        {"player1.left = Enter\nkey.confirm = Space\n", {{"player1.left", "Enter"}, {"key.confirm", "Space"}},
         {}},
        {"key.back = Enter\nplayer1.left = Escape\n",
         {{"key.back", "Escape"}, {"player1.left", "Left"}, {"key.confirm", "Enter"}},
         {"1: key.back: Enter is key.confirm's, which must have a key; using the default, Escape",
          "2: player1.left: Escape is key.back's, which must have a key; using the default, Left"}},
        {"key.confirm = Escape\nkey.back = Enter\n", {{"key.confirm", "Escape"}, {"key.back", "Enter"}}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const beallitas::elemzes el = beallitas::Elemez(e.szoveg);
        EXPECT_EQ(Jelentes(el), e.jelentes);
        for (const auto& v : e.vart) EXPECT_EQ(beallitas::Ertek(el.e, v.first), v.second) << v.first;
        // Whatever the file says, no key does two things.
        std::map<int, int> hanyszor;
        // Zero means no key, and several settings may be without one, so zeros are left out of the
        // count.
        for (int k : el.e.billentyuk.kulcs)
            if (k) {
                EXPECT_EQ(++hanyszor[k], 1) << k;
            }
        // Confirm and back must have a key after any of these texts, including those that ask for
        // none or give the key to another setting.
        EXPECT_NE(el.e.billentyuk[muvelet::belep], 0);
        EXPECT_NE(el.e.billentyuk[muvelet::vissza], 0);
    }
}

// Settings moved away from their defaults, so that a field lost in writing, or not reset by a
// load, shows up in a comparison. The keys given must differ from each other, as reading the text
// back would otherwise settle the clash and change them.
beallitas::ertekek MindMas() {
    beallitas::ertekek e;
    e.billentyuk[muvelet::j1_bal] = 'J';
    e.billentyuk[muvelet::j1_jobb] = 'L';
    e.billentyuk[muvelet::j2_bal] = 'Q';
    e.billentyuk[muvelet::j2_jobb] = 'E';
    e.billentyuk[muvelet::belep] = 32;
    e.billentyuk[muvelet::vissza] = 8;
    // No key at all, which this setting may have but confirm and back may not.
    e.billentyuk[muvelet::ujra] = 0;
    e.billentyuk[muvelet::fel] = 104;
    e.billentyuk[muvelet::le] = 98;
    e.megjelenes = beallitas::kepernyo::foablak;
    e.fuggoleges_szinkron = false;
    e.effekt_hangero = 0;
    e.zene_hangero = 35;
    e.nemitas = true;
    return e;
}

// The new file explains itself and reads back as written; a text read and
// formatted again with the same settings is the same text.
TEST(BeallitasFormaz, UjFajlEsVisszaolvasas) {
    // Once with the defaults and once with changed values; an empty old text asks for a complete
    // new file.
    for (const beallitas::ertekek& e : {beallitas::ertekek{}, MindMas()}) {
        const std::string uj = beallitas::Formaz(e, "");
        const beallitas::elemzes el = beallitas::Elemez(uj);
        EXPECT_TRUE(el.e == e) << uj;
        EXPECT_TRUE(el.hibak.empty()) << uj;
        // Nevek ends with a null pointer. Searching for the name after a line break finds it only
        // at the start of a line, so a mention inside a comment does not count.
        for (const char* const* n = beallitas::Nevek(); *n; ++n)
            EXPECT_NE(uj.find(std::string("\n") + *n + " = "), std::string::npos) << *n;
        EXPECT_EQ(beallitas::Formaz(el.e, uj), uj);
    }
    // Texts that invite tidying: bad values, clashing keys, a repeated setting, an unknown name, a
    // byte order mark, carriage returns and no final line end. Formatting with the values just
    // read from them must give back every byte.
    const char* const szovegek[] = {
        "vsync = maybe\r\nplayer1.left = A\r\nplayer2.left = A\r\n# mine\r\n",
        "\xEF\xBB\xBF# bom\ncolour = red\nmute = on",
        "key.back = Enter\nplayer1.left = Escape\nvsync = off\nvsync = on\n",
    };
    for (const char* t : szovegek) EXPECT_EQ(beallitas::Formaz(beallitas::Elemez(t).e, t), t) << t;
}

// A change goes into the line that holds the setting, and nowhere else.
TEST(BeallitasFormaz, ValtozasAJatekosSzovegebe) {
    // The last line has no line end, so a setting added after it needs one first, and the other
    // lines show that it has to be a carriage return and a line feed.
    const std::string eredeti =
        "# My settings\r\n"
        "display = fullscreen   # the big screen\r\n"
        "colour = red\r\n"
        "mute = perhaps\r\n"
        "vsync =# undecided\r\n"
        "player1.left = J\r\n"
        "player2.left = j\r\n"
        "# end";
    // Starting from the values as read matters: player2.left clashes over J and reads as A. That
    // is no change to the setting, so its line must keep the j.
    beallitas::ertekek e = beallitas::Elemez(eredeti).e;
    e.megjelenes = beallitas::kepernyo::foablak;
    e.nemitas = true;
    e.fuggoleges_szinkron = false;
    e.zene_hangero = 40;
    // Only the value is exchanged, so spacing and comments stay: "vsync =# undecided" becomes
    // "vsync = off# undecided". The music volume has no line yet and is added at the end.
    EXPECT_EQ(beallitas::Formaz(e, eredeti),
              "# My settings\r\n"
              "display = window   # the big screen\r\n"
              "colour = red\r\n"
              "mute = on\r\n"
              "vsync = off# undecided\r\n"
              "player1.left = J\r\n"
              "player2.left = j\r\n"
              "# end\r\n"
              "volume.music = 40\r\n");
    // Unchanged settings stay as written, even a bad line.
    beallitas::ertekek f = beallitas::Elemez(eredeti).e;
    // "perhaps" already reads as the default, off, so setting it to false changes nothing and the
    // bad line stays.
    f.nemitas = false;
    EXPECT_EQ(beallitas::Formaz(f, eredeti), eredeti);
    // The other settings have no line and already read as their defaults, so none is added.
    EXPECT_EQ(beallitas::Formaz(beallitas::ertekek{}, "mute = on\n"), "mute = off\n");
}

// An absolute xdg folder comes first, then .config in an absolute home. With neither, the result
// is empty, meaning there is no place for the file. Slashes at the end are dropped, and the root
// folder alone must not lead to a double slash.
TEST(BeallitasHelye, XdgOtthonEsWindows) {
    struct eset {
        const char* xdg;
        const char* home;
        const char* vart;
    } esetek[] = {
        {"/x/cfg", "/home/u", "/x/cfg/zorvanta/zorvanta.conf"},
        {"/x/cfg//", "/home/u", "/x/cfg/zorvanta/zorvanta.conf"},
        {"", "/home/u", "/home/u/.config/zorvanta/zorvanta.conf"},
        {"relative", "/home/u/", "/home/u/.config/zorvanta/zorvanta.conf"},
        {"", "", ""},
        {"", "relative", ""},
        {"/", "/home/u", "/zorvanta/zorvanta.conf"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(beallitas::FajlHelye(e.xdg, e.home), e.vart) << e.xdg << " " << e.home;
    // On Windows a drive path or a network share counts as absolute. A backslash at the end is not
    // doubled, and an empty or relative folder gives no path.
    EXPECT_EQ(beallitas::FajlHelyeWindows("C:\\Users\\u\\AppData\\Roaming"),
              "C:\\Users\\u\\AppData\\Roaming\\zorvanta\\zorvanta.conf");
    EXPECT_EQ(beallitas::FajlHelyeWindows("C:\\Data\\"), "C:\\Data\\zorvanta\\zorvanta.conf");
    EXPECT_EQ(beallitas::FajlHelyeWindows("\\\\srv\\home"), "\\\\srv\\home\\zorvanta\\zorvanta.conf");
    EXPECT_EQ(beallitas::FajlHelyeWindows(""), "");
    EXPECT_EQ(beallitas::FajlHelyeWindows("Roaming"), "");
}

// The paths are relative, so they hold only while the current directory stays the same; a forked
// child inherits it. Messages are expected to begin with the path exactly as written here.
class BeallitasFajl : public testing::Test {
protected:
    teszt::munka_konyvtar mk{"beallitas"};
    const std::string mappa = "cfg/zorvanta";
    const std::string fajl = "cfg/zorvanta/zorvanta.conf";
    // Replaces the whole file, making its folder first if needed.
    void Ir(const std::string& szoveg) {
        fs::create_directories(mappa);
        teszt::FajlIr(fajl, szoveg);
    }
};

TEST_F(BeallitasFajl, BetoltesJelentesekkelEsHianyzoFajl) {
    // Starts from changed values, so the check below shows that a missing file puts the defaults
    // back and does not just leave the argument alone.
    beallitas::ertekek e = MindMas();
    std::vector<std::string> u;
    EXPECT_EQ(beallitas::Betolt(fajl, e, u), allapot::nincs);
    EXPECT_TRUE(e == beallitas::ertekek{});
    EXPECT_TRUE(u.empty());
    EXPECT_FALSE(fs::exists("cfg")) << "reading made the folder";

    // One good line among two bad ones: the good one must take effect, and the reports carry the
    // path and the line number in the file, 2 and 3.
    Ir("vsync = off\nbad line\nmute = loud\n");
    EXPECT_EQ(beallitas::Betolt(fajl, e, u), allapot::rendben);
    EXPECT_FALSE(e.fuggoleges_szinkron);
    EXPECT_EQ(u, (std::vector<std::string>{
                     fajl + ":2: not a setting (name = value); line ignored",
                     fajl + ":3: mute: 'loud' is not on or off; using the default, off"}));
}

// Something there that is no readable settings file: the defaults, one line
// saying so, and it is never written over.
TEST_F(BeallitasFajl, OlvashatatlanFajlotNemIrFelul) {
    struct eset {
        const char* nev;
        // Puts the obstacle at the given path. The lambdas return nothing, which ASSERT_EQ inside
        // one of them requires. The FIFO is the case that could hang: opening one for reading
        // normally waits until somebody opens it for writing.
        void (*keszit)(const std::string&);
        const char* uzenet;
    } esetek[] = {
        {"folder", [](const std::string& f) { fs::create_directories(f + "/benne"); }, "cannot be read"},
        {"huge", [](const std::string& f) { teszt::FajlIr(f, std::string(70000, '#')); },
         "is larger than 65536 bytes"},
        {"FIFO", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "cannot be read"},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.nev);
        // The cases share one path, so whatever the last one put there has to go, a folder with
        // content included.
        fs::remove_all("cfg");
        fs::create_directories(mappa);
        c.keszit(fajl);
        // Asks about the entry itself without opening it, so the FIFO cannot block the test here.
        const auto tipus = fs::symlink_status(fajl).type();
        // A size is taken only for the regular file; zero marks the other two and skips the size
        // check below.
        const auto meret = fs::is_regular_file(fajl) ? fs::file_size(fajl) : 0;
        beallitas::ertekek e = MindMas();
        std::vector<std::string> u;
        EXPECT_EQ(beallitas::Betolt(fajl, e, u), allapot::olvashatatlan);
        EXPECT_TRUE(e == beallitas::ertekek{});
        ASSERT_EQ(u.size(), 1u);
        // A search with rfind from position 0 can match only at the start, so this compares the
        // beginning of the message and leaves its ending free.
        EXPECT_EQ(u[0].rfind(fajl + ": " + c.uzenet, 0), 0u) << u[0];
        beallitas::valtozas v;
        v.nemitas = true;
        // Saving has to refuse as well: what cannot be read cannot be merged with the change, and
        // writing would lose it.
        EXPECT_EQ(beallitas::Ment(fajl, v), allapot::olvashatatlan);
        EXPECT_EQ(fs::symlink_status(fajl).type(), tipus);
        if (meret) {
            EXPECT_EQ(fs::file_size(fajl), meret);
        }
        EXPECT_EQ(Ideiglenesek(mappa), 0);
    }
}

// The first change makes the folders and a whole new file; later changes go
// into the text as it is on the disk then, an edit made meanwhile included.
TEST_F(BeallitasFajl, MentesUjFajlEsKesobbiValtozas) {
    // A change carries only the fields that are set; Ment leaves the other settings as the file
    // has them.
    beallitas::valtozas v;
    v.nemitas = true;
    ASSERT_EQ(beallitas::Ment(fajl, v), allapot::rendben);
    beallitas::ertekek vart;
    vart.nemitas = true;
    // With no file to begin with, the result is the full text that Formaz gives for an empty one.
    EXPECT_EQ(Olvas(fajl), beallitas::Formaz(vart, ""));

    const std::string sajat = "# mine\nmute = on  # M toggles this\nvsync = off\n";
    // Plays the part of a player who edits the file between two saves. The next change holds only
    // the display, so the mute and vsync lines can come only from the disk.
    Ir(sajat);
    beallitas::valtozas d;
    d.megjelenes = beallitas::kepernyo::foablak;
    ASSERT_EQ(beallitas::Ment(fajl, d), allapot::rendben);
    EXPECT_EQ(Olvas(fajl), sajat + "display = window\n");
    EXPECT_EQ(Ideiglenesek(mappa), 0);

    // Nothing to change: the file is not even replaced.
    struct stat elotte, utana;
    // A file renamed into place has another inode, so an equal number before and after shows that
    // the second save of the same change did not replace it.
    ASSERT_EQ(stat(fajl.c_str(), &elotte), 0);
    ASSERT_EQ(beallitas::Ment(fajl, d), allapot::rendben);
    ASSERT_EQ(stat(fajl.c_str(), &utana), 0);
    EXPECT_EQ(elotte.st_ino, utana.st_ino);
}

// Replaced where it lies: a link stays a link, a private file stays private.
TEST_F(BeallitasFajl, HivatkozasEsJogokMaradnak) {
    fs::create_directories(mappa);
    fs::create_directories("dotfiles");
    teszt::FajlIr("dotfiles/zorvanta.conf", "mute = off\n");
    // A replacement made with ordinary permissions would open this file to others, so the mode has
    // to be carried over.
    ASSERT_EQ(chmod("dotfiles/zorvanta.conf", 0600), 0);
    // A relative link is resolved from the folder it lies in, here cfg/zorvanta, so two steps up
    // lead to dotfiles.
    fs::create_symlink("../../dotfiles/zorvanta.conf", fajl);
    beallitas::valtozas v;
    v.nemitas = true;
    ASSERT_EQ(beallitas::Ment(fajl, v), allapot::rendben);
    EXPECT_TRUE(fs::is_symlink(fajl));
    EXPECT_EQ(Olvas("dotfiles/zorvanta.conf"), "mute = on\n");
    EXPECT_EQ(fs::status("dotfiles/zorvanta.conf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Looks beside the real file, not beside the link.
    EXPECT_EQ(Ideiglenesek("dotfiles"), 0);
}

// A write that fails, as on a full disk, leaves the old file as it was and no
// temporary file behind.
TEST_F(BeallitasFajl, SikertelenIrasARegiFajltEpenHagyja) {
    const std::string regi = "# mine\nmute = off\n";
    Ir(regi);
    // Output still waiting in the buffers would be copied into the child and could be printed
    // twice.
    std::fflush(nullptr);
    // The size limit applies to the whole process and cannot easily be raised again, so the
    // failing write is made in a child and only its exit code comes back.
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        // Going over the limit raises this signal, which ends the process by default. Ignored, it
        // lets the write return an error that Ment can handle.
        signal(SIGXFSZ, SIG_IGN);
        // The new text, "# mine" and "mute = on" with their line ends, takes 17 bytes, so it
        // cannot be written whole within 8.
        const struct rlimit r = {8, 8};  // also binds root
        setrlimit(RLIMIT_FSIZE, &r);
        beallitas::valtozas v;
        v.nemitas = true;
        // Leaves at once, so that the child does not go on to run the fixture's clean-up or the
        // remaining tests, which belong to the parent.
        _exit(beallitas::Ment(fajl, v) == allapot::irhatatlan ? 0 : 1);
    }
    int st = 0;
    // A signal may interrupt the wait, in which case it is simply repeated.
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    // A child ended by its alarm has not exited normally, so a hang fails here too.
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    EXPECT_EQ(Olvas(fajl), regi);
    EXPECT_EQ(Ideiglenesek(mappa), 0);
}

// A file the player made read-only, and one that is no settings file (a link
// to some other text), are not rewritten; the change is refused with a reason.
TEST_F(BeallitasFajl, CsakOlvashatoEsIdegenFajlMarad) {
    fs::create_directories("dotfiles");
    const struct {
        const char* nev;
        std::string szoveg;
        // True when the text lies elsewhere and the settings path is only a link to it.
        bool link;
        allapot vart;
    } esetek[] = {
        {"read-only", "mute = off\n", false, allapot::csak_olvashato},
        {"notes", "Buy milk\nCall home\n", true, allapot::idegen},
        {"shell", "export PATH=/usr/bin\n", true, allapot::idegen},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        fs::remove_all("cfg");
        fs::create_directories(mappa);
        // Where the text really lies: behind the link, or at the settings path itself.
        const std::string cel = e.link ? "dotfiles/" + std::string(e.nev) : fajl;
        teszt::FajlIr(cel, e.szoveg);
        if (e.link) {
            fs::create_symlink("../../" + cel, fajl);
        } else {
            // Read-only mode does not stop a rename over the file, which needs write permission on
            // the folder alone, so Ment has to respect the mode by itself.
            ASSERT_EQ(chmod(fajl.c_str(), 0444), 0);
        }
        beallitas::valtozas v;
        v.nemitas = true;
        // Having an equals sign is not enough to be a settings file: the export line has one and
        // is still foreign.
        EXPECT_EQ(beallitas::Ment(fajl, v), e.vart);
        EXPECT_EQ(Olvas(cel), e.szoveg);
        EXPECT_EQ(Ideiglenesek(e.link ? "dotfiles" : mappa), 0);
        if (!e.link) {
            EXPECT_EQ(fs::status(fajl).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
    // A settings file with a setting this version does not know is still one.
    fs::remove_all("cfg");
    // An unknown name in proper form is enough for the file to be accepted. The change is added
    // after it and the unknown line is kept.
    Ir("future.thing = 3\n");
    beallitas::valtozas v;
    v.nemitas = true;
    EXPECT_EQ(beallitas::Ment(fajl, v), allapot::rendben);
    EXPECT_EQ(Olvas(fajl), "future.thing = 3\nmute = on\n");
}

// Rewritten by root, a file of the player's stays the player's.
TEST_F(BeallitasFajl, TulajdonosEsCsoportMarad) {
    // Only root may give a file to another user, so the case cannot be set up otherwise.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another owner";
    Ir("mute = off\n");
    // Plain numbers, so no such accounts need to exist. A new file made by root would belong to
    // root, which is why the owner and group have to be restored on the replacement.
    ASSERT_EQ(chown(fajl.c_str(), 4321, 4322), 0);
    beallitas::valtozas v;
    v.nemitas = true;
    ASSERT_EQ(beallitas::Ment(fajl, v), allapot::rendben);
    EXPECT_EQ(Olvas(fajl), "mute = on\n");
    struct stat st;
    ASSERT_EQ(stat(fajl.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// Another copy holds the lock: each change gives up after about a second
// (the frame loop must go on), the first says so once, and what was kept is
// written at the end once the lock is free.
TEST_F(BeallitasFajl, FoglaltZarnalAValtozasMegmaradEsAVegenIrodik) {
    Ir("mute = off\n");
    // The lock is taken on a separate file beside the settings, so replacing the settings file
    // does not disturb it.
    const int zar = open((fajl + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(zar, 0);
    ASSERT_EQ(flock(zar, LOCK_EX), 0);
    // Two pipes keep the processes in step: on kesz the child says that both changes were refused,
    // on mehet the parent says that the lock is free.
    int kesz[2], mehet[2];
    ASSERT_EQ(pipe(kesz), 0);
    ASSERT_EQ(pipe(mehet), 0);
    const std::string hibak = "stderr.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);  // the bound on the whole: a lock that is waited on for ever fails here
        // The child inherits this descriptor, and a flock lasts until every copy of it is closed.
        // Kept open here, it would hold the lock even after the parent lets go.
        close(zar);
        const int e = open(hibak.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Sends the child's error output to a file, so the parent can count the messages.
        dup2(e, 2);
        // Visszair and FuggoVisszair take no path, so the file has to be set before they are
        // called.
        beallitas::AktBeallit(beallitas::ertekek{}, fajl, true);
        // Two separate changes to different settings: the second refusal must not push out the
        // first, as both are expected in the file at the end.
        beallitas::valtozas m, d;
        m.nemitas = true;
        d.megjelenes = beallitas::kepernyo::foablak;
        const auto elotte = std::chrono::steady_clock::now();
        // The second change is tried only if the first was refused as busy, so any other answer
        // ends in exit code 1.
        const bool foglalt = beallitas::Visszair(m) == allapot::foglalt && beallitas::Visszair(d) == allapot::foglalt;
        const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - elotte).count();
        char c = 1;
        // Reports to the parent, then waits for its answer, so the lock is surely held until both
        // refusals are over.
        if (write(kesz[1], &c, 1) != 1 || read(mehet[0], &c, 1) != 1) _exit(4);
        beallitas::FuggoVisszair();
        // Code 1 means a change was not refused as busy, 2 that the refusals took too long. Two
        // waits of about a second stay well below the 10 seconds allowed, even on a slow machine.
        _exit(!foglalt ? 1 : mp > 10 ? 2 : 0);
    }
    char c = 0;
    // Waits for the child's refusals, so the file is checked while the lock is still held.
    EXPECT_EQ(read(kesz[0], &c, 1), 1);
    EXPECT_EQ(Olvas(fajl), "mute = off\n") << "written while the lock was held";
    // Closing the last copy releases the lock. It has to happen before the child is told to go on,
    // or its final write could find the lock still taken.
    close(zar);
    EXPECT_EQ(write(mehet[1], &c, 1), 1);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    for (int f : {kesz[0], kesz[1], mehet[0], mehet[1]}) close(f);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    // Both kept changes arrive together: mute is changed on its own line and display, which had
    // none, is added.
    EXPECT_EQ(Olvas(fajl), "mute = on\ndisplay = window\n");
    const std::string h = Olvas(hibak);
    // One line end means one message, although two changes were refused, and the final write adds
    // none.
    EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1) << h;
    EXPECT_NE(h.find("another copy of the game holds it"), std::string::npos) << h;
}

// A file of bad lines: a screenful of reports at most, each cut to a
// readable width, then how many more there were.
TEST_F(BeallitasFajl, RosszSorokbolEgyKepernyonyi) {
    std::string szoveg;
    // These 100 lines and the long one before them make 101 reports. Together they take 61191
    // bytes, under the limit of 65536, so the file is still read and not refused for its size.
    for (int i = 0; i < 100; ++i) szoveg += "bad line " + std::to_string(i) + "\n";
    szoveg = std::string(60000, 'x') + "\n" + szoveg;
    Ir(szoveg);
    beallitas::ertekek e;
    std::vector<std::string> u;
    ASSERT_EQ(beallitas::Betolt(fajl, e, u), allapot::rendben);
    // The extra line is the closing one that counts the rest.
    ASSERT_EQ(u.size(), beallitas::UZENET_SOROK + 1);
    // The width covers the whole message, with the path and line number in front.
    for (const std::string& s : u) EXPECT_LE(s.size(), beallitas::UZENET_SZELESSEG) << s.substr(0, 80);
    EXPECT_EQ(u[0].rfind(fajl + ":1: ", 0), 0u) << u[0].substr(0, 80);
    // The reports shown and the number named here must add up to 101.
    EXPECT_EQ(u.back(), fajl + ": and " + std::to_string(101 - beallitas::UZENET_SOROK) + " more");
}

}  // namespace
