/*
 * Drives a run from a script and records what a run does, through one shared state object used by
 * the option handling, the start-up, the loop hooks and the closing. Start-up opens the files and
 * replaces the clock; after that, a pass goes through its begin, message, frame-time, before-swap
 * and after-swap hooks in that order. The pass number raised by the first hook labels the shots,
 * hashes and trace line of that pass. Closing does its work once, whether reached after the loop
 * or at process exit.
 */
#include "shell/visszajatszas.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "files.h"
#include "game/alkalmazas.h"
#include "render/rajzolo.h"
#include "shell/felvetel.h"
#include "shell/kep_hash.h"
#include "shell/kepernyokep.h"
#include "shell/nyomkovetes.h"

namespace {

using ora_t = std::chrono::steady_clock;

// The scripted source. The shell still takes the system's own input first,
// so that a visible window stays responsive.
class skript_uzenet_forras : public uzenet_forras {
public:
    explicit skript_uzenet_forras(std::vector<skript_parancs> p) : skript(std::move(p)) {}
    bool Kovetkezo(uzenet& u) override {
        VjRendszerBemenet();
        skript_uzenet s;
        if (!skript.UzenetKivesz(s)) return false;
        u = UzenetSkriptbol(s);
        return true;
    }
    // The clock and the pass and frame-time hooks reach into this same object, so messages, time
    // and passes stay in step.
    skript_forras skript;
};

struct vj {
    bool aktiv = false;
    bool idomeres = false;
    // Set by the first closing, so that the exit handler running after WinMain's own call finds
    // nothing left to do.
    bool kesz = false;
    std::unique_ptr<skript_uzenet_forras> forras;
    felvevo felvetel;
    nyomkoveto nyom;
    std::FILE* hash = nullptr;
    std::string hash_nev;
    // Keeps a failed line write in mind until the closing, which then reports the file as
    // incomplete.
    bool hash_hibas = false;
    std::vector<std::pair<long long, std::string>> kepek;
    // Raised when a pass begins, so it counts from 1 inside the hooks; 0 means that no pass has
    // begun.
    long long pass = 0;
    std::time_t ora = 0;  // the clock of this pass while recording from real time
    bool van_uzenet = false;
    skript_uzenet uzenet{};
    // Stays set once an output has failed, and turns the exit status into 1.
    bool hibas = false;
    ora_t::time_point elso{}, utolso{};
    rajz_szamlalo rajz_elso{};
};

// Built on first use. VisszajatszasIndit uses it before registering the exit handler, and exit
// work runs in reverse order, so the handler still finds the object alive.
vj& V() {
    static vj v;
    return v;
}

// Needs a script source, so it is installed as the clock only when there is one.
std::time_t SkriptIdo() { return V().forras->skript.Ido(); }
std::time_t RogzitettIdo() { return V().ora; }

// The process may end inside a frame (the menu's quit entry): the outputs are
// still closed and the timedemo line still printed.
void KilepeskorVege() { VisszajatszasVege(); }

// Accepts a number only if it fills the whole string and is at least also: with a minimum of 1,
// "12" passes, while "12x", "0" and an overflowing number fail. On failure ki is left as it was.
bool Szam(const char* s, long long also, long long& ki) {
    if (!s || !*s) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char* vege = nullptr;
    const long long v = std::strtoll(s, &vege, 10);
    if (errno || *vege || v < also) return false;
    ki = v;
    return true;
}

}  // namespace

// Leaves i on the argument it consumed, not past it. The file names kept are pointers into argv,
// which must outlive the settings.
bool VisszajatszasOpcio(int argc, char** argv, int& i, visszajatszas_beallitas& v, bool& sajat,
                        std::string& hiba) {
    const std::string o = argv[i];
    sajat = o == "--play" || o == "--timedemo" || o == "--record" || o == "--trace" ||
            o == "--hashes" || o == "--shot";
    if (!sajat) return true;
    if (i + 1 >= argc || !*argv[i + 1]) {
        hiba = o + " needs an argument";
        return false;
    }
    const char* arg = argv[++i];
    if (o == "--play" || o == "--timedemo") {
        // Both options fill the same field, so either one excludes a second of either kind. A
        // repeated --record, --trace or --hashes simply replaces the earlier name.
        if (v.jatszas) {
            hiba = "only one --play or --timedemo may be given";
            return false;
        }
        v.jatszas = arg;
        v.idomeres = o == "--timedemo";
    } else if (o == "--record") {
        v.felvetel = arg;
    } else if (o == "--trace") {
        v.nyom = arg;
    } else if (o == "--hashes") {
        v.hash = arg;
    } else {
        const std::string a = arg;
        // Splits at the first colon only, so 3:C:\a.png means pass 3 and the file C:\a.png.
        const auto kettospont = a.find(':');
        long long n = 0;
        if (kettospont == std::string::npos || kettospont + 1 == a.size() ||
            !Szam(a.substr(0, kettospont).c_str(), 1, n)) {
            hiba = "--shot needs N:FILE with N a pass from 1, not '" + a + "'";
            return false;
        }
        v.kepek.emplace_back(n, a.substr(kettospont + 1));
    }
    return true;
}

const char* VisszajatszasSugo() {
    return "  --play FILE      take input, frame times and the clock from the script FILE\n"
           "  --timedemo FILE  as --play, then print the frames per second of the run\n"
           "  --record FILE    write the session to FILE as a script for --play\n"
           "  --trace FILE     write one line of the game's state per frame to FILE\n"
           "  --hashes FILE    write the number and a hash of the picture of every frame to FILE\n"
           "  --shot N:FILE    save frame N (from 1) as a 1024 x 768 PNG; repeatable\n";
}

bool VisszajatszasIndit(const visszajatszas_beallitas& b, std::string& hiba) {
    vj& v = V();
    v.idomeres = b.idomeres;
    v.kepek = b.kepek;
    // Shots are written after the move into the data directory.
    for (auto& k : v.kepek) {
        std::error_code ec;
        const auto teljes = std::filesystem::absolute(k.second, ec);
        if (!ec) k.second = teljes.string();
    }
    if (b.jatszas) {
        std::vector<skript_parancs> p;
        // Read before any output is opened, so a bad script ends the start-up without touching the
        // output files.
        if (!SkriptBeolvas(b.jatszas, p, hiba)) return false;
        v.forras = std::make_unique<skript_uzenet_forras>(std::move(p));
    }
    // Recording from real time reads the clock once per pass, so that the
    // whole frame sees one second, as its replay will.
    v.ora = v.forras ? SkriptIdo() : std::time(nullptr);
    // The recorder starts from the time just taken, which is the script's own when a replay is
    // being recorded.
    if (b.felvetel && !v.felvetel.Megnyit(b.felvetel, v.ora, hiba)) return false;
    if (b.nyom && !v.nyom.Megnyit(b.nyom, hiba)) return false;
    if (b.hash) {
        v.hash = std::fopen(b.hash, "w");
        if (!v.hash) {
            hiba = std::string(b.hash) + ": cannot be written";
            return false;
        }
        v.hash_nev = b.hash;
    }
    // Set only after everything has opened; after an earlier failure the hooks and the closing do
    // nothing.
    v.aktiv = v.forras || b.felvetel || b.nyom || v.hash || !v.kepek.empty();
    if (!v.aktiv) return true;
    // The script's clock wins when --play and --record are given together.
    if (v.forras)
        SysHivasokBeallit({SkriptIdo, nullptr, nullptr});
    else if (b.felvetel)
        SysHivasokBeallit({RogzitettIdo, nullptr, nullptr});
    std::atexit(KilepeskorVege);
    return true;
}

uzenet_forras* VisszajatszasForras() { return V().forras.get(); }

bool VjPassKezd() {
    vj& v = V();
    if (!v.aktiv) return true;
    if (v.forras) {
        // The end of the script is noticed before the pass is counted, so the total holds only
        // passes that really began.
        if (!v.forras->skript.PassKezd()) return false;
    } else {
        v.ora = std::time(nullptr);
    }
    if (v.pass == 0) {
        // Time and draw counters start at the first pass, which keeps the loading before the loop
        // out of the timedemo.
        v.elso = ora_t::now();
        v.rajz_elso = RajzSzamlalo();
    }
    ++v.pass;
    // Without this, a pass that takes no message would record the previous one again.
    v.van_uzenet = false;
    return true;
}

void VjUzenet(const uzenet& u) {
    vj& v = V();
    if (v.aktiv) v.van_uzenet = SkriptUzenetbol(u, v.uzenet);
}

void VjIdotartam() {
    vj& v = V();
    if (!v.aktiv) return;
    // The scripted duration replaces the measured one before the recorder sees it, so recording a
    // replay keeps the script's frame times.
    if (v.forras) idotartam = v.forras->skript.Idotartam();
    v.felvetel.Pass(SysIdo(), idotartam, v.van_uzenet ? &v.uzenet : nullptr);
}

void VjCsereElott() {
    vj& v = V();
    if (!v.aktiv) return;
    // Goes through the whole list, since several shots may name the same pass.
    for (const auto& k : v.kepek) {
        if (k.first != v.pass) continue;
        std::string hiba;
        if (!KepernyokepMent(k.second.c_str(), hiba)) {
            std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
            v.hibas = true;
        }
    }
    if (v.hash && std::fprintf(v.hash, "%lld %016llx\n", v.pass,
                               static_cast<unsigned long long>(KepHash())) < 0)
        v.hash_hibas = true;
    // Every scripted frame is finished: a swap that does no work (the offscreen
    // driver) neither waits for the drawing nor counts it, and the frames queued
    // meanwhile would take gigabytes; the timedemo also times the drawing so.
    if (v.forras) glFinish();
}

void VjCsereUtan() {
    vj& v = V();
    if (!v.aktiv) return;
    // Passes without a game object get no trace line, so the numbers in the trace may have gaps.
    if (alk) v.nyom.Sor(v.pass, *alk);
    // Moved forward on each pass, so the last completed one bounds the timedemo.
    v.utolso = ora_t::now();
}

int VisszajatszasVege() {
    vj& v = V();
    if (!v.aktiv || v.kesz) return v.hibas ? 1 : 0;
    v.kesz = true;
    std::string hiba;
    if (!v.felvetel.Lezar(hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        v.hibas = true;
    }
    if (!v.nyom.Lezar(hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        v.hibas = true;
    }
    if (v.hash) {
        // Flushing brings out errors still hidden in the buffer, such as a full disk. The result
        // is kept in a variable so that fclose below runs whatever it was.
        const bool jo = !v.hash_hibas && std::fflush(v.hash) == 0 && !std::ferror(v.hash);
        if (std::fclose(v.hash) != 0 || !jo) {
            std::fprintf(stderr, "zorvanta: %s: could not be written completely\n", v.hash_nev.c_str());
            v.hibas = true;
        }
        v.hash = nullptr;
    }
    // A shot whose pass was not reached is only reported; the exit status stays as it is.
    for (const auto& k : v.kepek)
        if (k.first > v.pass)
            std::fprintf(stderr, "zorvanta: no shot %s: the run ended after %lld passes\n",
                         k.second.c_str(), v.pass);
    if (v.idomeres) {
        const double s = std::chrono::duration<double>(v.utolso - v.elso).count();
        // For example, 600 passes in 12 s print 50.0 fps; an interval of zero prints 0.0 instead
        // of dividing by it.
        std::printf("timedemo: %lld frames in %.3f s, %.1f fps\n", v.pass, s,
                    s > 0 ? static_cast<double>(v.pass) / s : 0.0);
        // What the frames cost the driver, besides the kept background's one quad.
        const rajz_szamlalo r = RajzSzamlalo();
        const double n = v.pass > 0 ? static_cast<double>(v.pass) : 1.0;
        std::printf("timedemo: per frame %.1f draws, %.1f state calls sent, %.1f left out\n",
                    static_cast<double>(r.rajzolas - v.rajz_elso.rajzolas) / n,
                    static_cast<double>(r.allapot - v.rajz_elso.allapot) / n,
                    static_cast<double>(r.kihagyott - v.rajz_elso.kihagyott) / n);
        std::fflush(stdout);
    }
    return v.hibas ? 1 : 0;
}

// The type is preset to bezar, so WM_CLOSE and Alt+F4 need only return true.
bool SkriptUzenetbol(const uzenet& u, skript_uzenet& s) {
    s = skript_uzenet{skript_uzenet::bezar, 0, 0, 0};
    switch (u.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (u.wParam >= 256) return false;
        s.tipus = u.message == WM_KEYDOWN ? skript_uzenet::gomb_le : skript_uzenet::gomb_fel;
        s.kod = static_cast<int>(u.wParam);
        return true;
    // Button messages lose their position here; UzenetSkriptbol gives them back at 512, 384.
    case WM_LBUTTONDOWN: s.tipus = skript_uzenet::bal_le; return true;
    case WM_LBUTTONUP: s.tipus = skript_uzenet::bal_fel; return true;
    case WM_RBUTTONDOWN: s.tipus = skript_uzenet::jobb_le; return true;
    case WM_RBUTTONUP: s.tipus = skript_uzenet::jobb_fel; return true;
    case WM_MOUSEMOVE:
        s.tipus = skript_uzenet::mozgas;
        // Movement is kept as the distance from 512, 384: x = 520 becomes dx = 8, and
        // UzenetSkriptbol adds the 512 again.
        s.dx = GET_X_LPARAM(u.lParam) - 512;
        s.dy = GET_Y_LPARAM(u.lParam) - 384;
        return true;
    case WM_CLOSE: return true;
    case WM_KILLFOCUS: s.tipus = skript_uzenet::fokusz_el; return true;
    // Bit 29 of lParam tells that Alt is held.
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the window from inside the default handling.
        return u.wParam == VK_F4 && (u.lParam & (1 << 29));
    default: return false;
    }
}

uzenet UzenetSkriptbol(const skript_uzenet& s) {
    switch (s.tipus) {
    case skript_uzenet::gomb_le:
        // The 1 is a repeat count with the previous-state bit clear, so a recorded auto-repeat
        // comes back as a fresh press.
        return {WM_KEYDOWN, static_cast<std::uintptr_t>(s.kod), 1};
    case skript_uzenet::gomb_fel:
        // Repeat count 1 with bits 30 and 31 set, as Windows marks a key that was down and is now
        // released.
        return {WM_KEYUP, static_cast<std::uintptr_t>(s.kod),
                static_cast<std::intptr_t>(0xC0000001u)};
    case skript_uzenet::bal_le: return {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(512, 384)};
    case skript_uzenet::bal_fel: return {WM_LBUTTONUP, 0, MAKELPARAM(512, 384)};
    case skript_uzenet::jobb_le: return {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(512, 384)};
    case skript_uzenet::jobb_fel: return {WM_RBUTTONUP, 0, MAKELPARAM(512, 384)};
    case skript_uzenet::mozgas: return {WM_MOUSEMOVE, 0, MAKELPARAM(512 + s.dx, 384 + s.dy)};
    case skript_uzenet::bezar: return {WM_CLOSE, 0, 0};
    case skript_uzenet::fokusz_el: return {WM_KILLFOCUS, 0, 0};
    }
    // Reached only by a type outside the cases above; it ends the run as a closed window would.
    return {WM_CLOSE, 0, 0};
}
