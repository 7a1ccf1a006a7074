#include "shell/naplo.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/naptar.h"
#include "game/jatek.h"
#include "render/rajzolo.h"
#include "services/felvetel.h"
#include "services/kep_hash.h"
#include "services/kepernyokep.h"
#include "services/kimeneti_fajl.h"
#include "services/nyomkovetes.h"
#include "shell/halo_naplo.h"
#include "state/billentyu_kod.h"

namespace {

using ora_t = std::chrono::steady_clock;

class skript_naplo_forras : public naplo_forras {
public:
    explicit skript_naplo_forras(std::vector<skript_parancs> p) : skript(std::move(p)) {}
    std::time_t KezdoOra() override { return skript.Ido(); }
    pass_kezdes PassKezd() override { return skript.PassKezd() ? pass_kezdes::van : pass_kezdes::vege; }
    bool Uzenet(skript_uzenet& u) override { return skript.UzenetKivesz(u); }
    double Idotartam() override { return skript.Idotartam(); }
    std::time_t Ora() override { return skript.Ido(); }

private:
    skript_forras skript;
};

// --record: every pass as script lines, once its inputs are complete.
class felvevo_figyelo : public naplo_figyelo {
public:
    bool Megnyit(const char* fajl, std::time_t ora, std::string& hiba) {
        return f.Megnyit(fajl, ora, hiba);
    }
    // Writes here and not in Kezdet, since message and duration are known only now; a pass without
    // a message passes null.
    void Bemenet(const menet& m) override { f.Pass(m.ora, m.idotartam, m.van_uzenet ? &m.u : nullptr); }
    bool Lezar(const menet&, std::string& hiba) override { return f.Lezar(hiba); }

private:
    felvevo f;
};

// --trace: the game's state after every pass.
class nyom_figyelo : public naplo_figyelo {
public:
    bool Megnyit(const char* fajl, std::string& hiba) { return n.Megnyit(fajl, hiba); }
    void Vege(const menet& m) override {
        jatek_pillanat p;
        // Passes for which no snapshot can be had leave no line, so the pass numbers in the trace
        // may have gaps.
        if (JatekPillanat(p)) n.Sor(m.sorszam, p);
    }
    bool Lezar(const menet&, std::string& hiba) override { return n.Lezar(hiba); }

private:
    nyomkoveto n;
};

// --hashes: the number and a hash of every frame's picture, before it is shown.
class hash_figyelo : public naplo_figyelo {
public:
    bool Megnyit(const char* fajl, std::string& hiba) { return f.Megnyit(fajl, hiba); }
    void Kepkocka(const menet& m) override {
        // The pass number in decimal, then the hash as 16 hex digits with leading zeros, so that
        // lines of two runs compare as text.
        f.Ir("%lld %016llx\n", m.sorszam, static_cast<unsigned long long>(KepHash()));
    }
    bool Lezar(const menet&, std::string& hiba) override { return f.Lezar(hiba); }

private:
    kimeneti_fajl f;
};

// --shot N:FILE: the frame of pass N, before it is shown.
class kep_figyelo : public naplo_figyelo {
public:
    explicit kep_figyelo(std::vector<std::pair<long long, std::string>> k) : kepek(std::move(k)) {
        // Shots are written after the move into the data directory.
        for (auto& kep : kepek) {
            std::error_code ec;
            // Resolved against the working directory in force at construction; when that fails the
            // path stays as given.
            const auto teljes = std::filesystem::absolute(kep.second, ec);
            if (!ec) kep.second = teljes.string();
        }
    }
    void Kepkocka(const menet& m) override {
        // The list is searched to its end, so several files may ask for the same pass.
        for (const auto& k : kepek) {
            if (k.first != m.sorszam) continue;
            std::string hiba;
            if (!KepernyokepMent(k.second.c_str(), hiba)) {
                std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
                // The reason is already printed, so Lezar returns false with an empty text and
                // only the exit status still shows the failure.
                hibas = true;
            }
        }
    }
    bool Lezar(const menet& utolso, std::string&) override {
        // A shot beyond the end, such as pass 500 in a run of 300, is reported but does not make
        // the run fail.
        for (const auto& k : kepek)
            if (k.first > utolso.sorszam)
                std::fprintf(stderr, "zorvanta: no shot %s: the run ended after %lld passes\n",
                             k.second.c_str(), utolso.sorszam);
        return !hibas;
    }

private:
    std::vector<std::pair<long long, std::string>> kepek;
    bool hibas = false;
};

// A replayed frame is finished before the swap: a swap that does no work (the
// offscreen driver) neither waits for the drawing nor counts it, and the
// frames queued meanwhile would take gigabytes; the timedemo times it so.
class befejezo_figyelo : public naplo_figyelo {
public:
    void Kepkocka(const menet&) override { glFinish(); }
    bool Lezar(const menet&, std::string&) override { return true; }
};

// --timedemo: the frames per second from the first pass to the last, what
// the frames cost the driver, and the longest frame against the median, of
// the whole replay and of its rounds' frames (a hitch shows there).
class idomero_figyelo : public naplo_figyelo {
public:
    void Kezdet(const menet& m) override {
        menet_kezdet = ora_t::now();
        // The screen the pass runs, as it stands before the pass.
        jatek_pillanat p;
        elozo_kor = kor;
        kor = JatekPillanat(p) && std::strcmp(p.kepernyo, "game") == 0;
        if (m.sorszam != 1) return;
        elso = menet_kezdet;
        rajz_elso = RajzSzamlalo();
    }
    void Vege(const menet& m) override {
        utolso = ora_t::now();
        const double ms = std::chrono::duration<double, std::milli>(utolso - menet_kezdet).count();
        (kor ? korok : tobbi).push_back({ms, m.sorszam});
        if (kor && !elozo_kor) kezdok.push_back({ms, m.sorszam});
    }
    bool Lezar(const menet& m, std::string&) override {
        const double s = std::chrono::duration<double>(utolso - elso).count();
        std::printf("timedemo: %lld frames in %.3f s, %.1f fps\n", m.sorszam, s,
                    s > 0 ? static_cast<double>(m.sorszam) / s : 0.0);
        // Besides the kept background's one quad.
        const rajz_szamlalo r = RajzSzamlalo();
        const double n = m.sorszam > 0 ? static_cast<double>(m.sorszam) : 1.0;
        std::printf("timedemo: per frame %.1f draws, %.1f state calls sent, %.1f left out, %.1f quads left out\n",
                    static_cast<double>(r.rajzolas - rajz_elso.rajzolas) / n,
                    static_cast<double>(r.allapot - rajz_elso.allapot) / n,
                    static_cast<double>(r.kihagyott - rajz_elso.kihagyott) / n,
                    static_cast<double>(r.elhagyott - rajz_elso.elhagyott) / n);
        std::vector<kepkocka> mind = tobbi;
        mind.insert(mind.end(), korok.begin(), korok.end());
        Leghosszabb("all frames", mind);
        const double median = Leghosszabb("round frames", korok);
        if (!kezdok.empty()) {
            const kepkocka k = *std::max_element(kezdok.begin(), kezdok.end(), Rovidebb);
            std::printf("timedemo: a round's first frame: longest %.2f ms (pass %lld), %.2f x the round frames' median\n",
                        k.ms, k.sorszam, median > 0 ? k.ms / median : 0.0);
        }
        std::fflush(stdout);
        return true;
    }

private:
    struct kepkocka {
        double ms;
        long long sorszam;
    };
    static bool Rovidebb(const kepkocka& a, const kepkocka& b) { return a.ms < b.ms; }
    // Prints the longest and the median; returns the median.
    static double Leghosszabb(const char* mi, std::vector<kepkocka> v) {
        if (v.empty()) return 0;
        const auto hosszu = *std::max_element(v.begin(), v.end(), Rovidebb);
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end(), Rovidebb);
        const double median = v[v.size() / 2].ms;
        std::printf("timedemo: %s: longest %.2f ms (pass %lld), median %.2f ms, %.2f x the median\n", mi,
                    hosszu.ms, hosszu.sorszam, median, median > 0 ? hosszu.ms / median : 0.0);
        return median;
    }

    ora_t::time_point elso{}, utolso{}, menet_kezdet{};
    rajz_szamlalo rajz_elso{};
    std::vector<kepkocka> korok, tobbi, kezdok;
    bool kor = false, elozo_kor = false;
};

// For the tests (ZORVANTA_STATE_ROUNDTRIP=N): after every N-th pass the game's
// state is saved, the game is made anew and the state restored into it, as a
// machine that joins a network game does; the run goes on from the restored
// game. A state that does not save again to the same bytes ends the run.
class visszatolto_figyelo : public naplo_figyelo {
public:
    explicit visszatolto_figyelo(long long _n) : n(_n) {}
    void Vege(const menet& m) override {
        if (hibas || m.sorszam % n != 0 || !JatekVan()) return;
        const std::vector<std::uint8_t> elotte = JatekAllapotMent();
        JatekTorol();
        JatekLetrehoz();
        std::string hiba;
        if (!JatekAllapotBetolt(elotte, hiba)) {
            std::fprintf(stderr, "zorvanta: pass %lld: the state did not restore: %s\n", m.sorszam, hiba.c_str());
            hibas = true;
        } else if (JatekAllapotMent() != elotte) {
            std::fprintf(stderr, "zorvanta: pass %lld: the restored state saves otherwise\n", m.sorszam);
            hibas = true;
        }
    }
    bool Lezar(const menet&, std::string&) override { return !hibas; }

private:
    long long n;
    bool hibas = false;
};

std::time_t NaploOra() { return Naplo().Ora(); }

}  // namespace

naplo& Naplo() {
    static naplo n;
    return n;
}

bool naplo::Indit(const visszajatszas_beallitas& b, std::string& hiba) {
    forras.reset();
    figyelok.clear();
    akt = menet{};
    lezarva = false;
    hibas = false;
    std::vector<skript_parancs> p;
    if (b.jatszas && !SkriptBeolvas(b.jatszas, p, hiba)) return false;
    if (b.halo == halo_mod::jatekos || b.halo == halo_mod::nezo) {
        // The host's passes; a script is this player's own keys.
        forras = VendegForras(b.cim, b.halo == halo_mod::jatekos, b.jatszas ? &p : nullptr,
                              b.halo_csend_ms, HaloAzonossag(b), hiba);
        if (!forras) return false;
    } else if (b.jatszas) {
        forras = std::make_unique<skript_naplo_forras>(std::move(p));
    }
    // The clock the start-up reads (it seeds the random generator); a live run reads the
    // system's once per pass, so that a whole frame sees one second, as its
    // replay will.
    akt.ora = forras ? forras->KezdoOra() : std::time(nullptr);
    if (b.halo == halo_mod::gazda) {
        auto g = GazdaFigyelo(b.cim, akt.ora, HaloAzonossag(b), hiba);
        if (!g) return false;
        figyelok.push_back(std::move(g));
    }
    if (b.felvetel) {
        auto f = std::make_unique<felvevo_figyelo>();
        if (!f->Megnyit(b.felvetel, akt.ora, hiba)) return false;
        figyelok.push_back(std::move(f));
    }
    if (b.nyom) {
        auto n = std::make_unique<nyom_figyelo>();
        if (!n->Megnyit(b.nyom, hiba)) return false;
        figyelok.push_back(std::move(n));
    }
    // Before the shots: a hash file's failure is said before a missing shot.
    if (b.hash) {
        auto h = std::make_unique<hash_figyelo>();
        if (!h->Megnyit(b.hash, hiba)) return false;
        figyelok.push_back(std::move(h));
    }
    if (!b.kepek.empty()) figyelok.push_back(std::make_unique<kep_figyelo>(b.kepek));
    if (forras) figyelok.push_back(std::make_unique<befejezo_figyelo>());
    if (b.idomeres) figyelok.push_back(std::make_unique<idomero_figyelo>());
    if (const char* v = std::getenv("ZORVANTA_TEST_TURNING")) {
        const double f = std::atof(v);
        if (f > 0.5 && f < 2) JatekFordulasProba(static_cast<float>(f));
    }
    if (const char* v = std::getenv("ZORVANTA_STATE_ROUNDTRIP")) {
        const long long n = std::atoll(v);
        if (n > 0) figyelok.push_back(std::make_unique<visszatolto_figyelo>(n));
    }
    NaptarBeallit(NaploOra);
    return true;
}

pass_kezdes naplo::PassKezd() {
    if (forras) {
        const pass_kezdes k = forras->PassKezd();
        if (k != pass_kezdes::van) return k;
    }
    const long long s = forras ? forras->Sorszam() : 0;
    akt.sorszam = s > 0 ? s : akt.sorszam + 1;
    akt.van_uzenet = false;
    akt.ora = forras ? forras->Ora() : std::time(nullptr);
    for (auto& f : figyelok) f->Kezdet(akt);
    return pass_kezdes::van;
}

void naplo::Uzenet(const uzenet& u) {
    skript_uzenet s;
    // A message without a script form is not recorded, and the pass counts as having none.
    if (!SkriptUzenetbol(u, s)) return;
    akt.van_uzenet = true;
    akt.u = s;
}

// Only fetches the message; it enters the pass's record when it is given to Uzenet.
bool naplo::ForrasUzenet(uzenet& u) {
    skript_uzenet s;
    if (!forras || !forras->Uzenet(s)) return false;
    u = UzenetSkriptbol(s);
    return true;
}

bool naplo::FigyeloUzenet(uzenet& u) {
    skript_uzenet s;
    // The first observer with something to say wins; the others are not asked in this call and
    // keep their turn for a later one.
    for (auto& f : figyelok) {
        if (!f->Uzenet(s)) continue;
        u = UzenetSkriptbol(s);
        return true;
    }
    return false;
}

void naplo::SajatUzenet(const uzenet& u) {
    skript_uzenet s;
    // Without a source there is nobody to send the key to, and it is dropped.
    if (forras && SkriptUzenetbol(u, s)) forras->SajatUzenet(s);
}

// Completes the pass's inputs, so it must come after Uzenet: observers receive message, clock and
// duration together here. The caller's measured time is overwritten by the source's, which makes
// the game advance by the same step as the run it follows.
void naplo::Idotartam(double& mert) {
    if (forras) mert = forras->Idotartam();
    akt.idotartam = mert;
    for (auto& f : figyelok) f->Bemenet(akt);
}

void naplo::Kepkocka() {
    for (auto& f : figyelok) f->Kepkocka(akt);
}

void naplo::MenetVege() {
    for (auto& f : figyelok) f->Vege(akt);
    // The source comes last, after the observers have seen the finished pass.
    if (forras) forras->Vege(akt);
}

int naplo::Lezar() {
    // A second call, such as the exit handler's after a normal end, closes nothing again and gives
    // the same status.
    if (lezarva) return hibas ? 1 : 0;
    lezarva = true;
    if (forras && !forras->Lezar()) hibas = true;
    // A failure does not stop the loop, since the remaining outputs still have to be closed.
    for (auto& f : figyelok) {
        std::string hiba;
        if (f->Lezar(akt, hiba)) continue;
        // An empty text means that the observer has already reported its own failure.
        if (!hiba.empty()) std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        hibas = true;
    }
    return hibas ? 1 : 0;
}

bool SkriptUzenetbol(const uzenet& u, skript_uzenet& s) {
    // Starts as a close request, which WM_CLOSE and Alt+F4 return unchanged. After a false result
    // s still says so, and callers must not use it.
    s = skript_uzenet{skript_uzenet::bezar, 0, 0, 0};
    switch (u.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (u.wParam >= 256) return false;
        s.tipus = u.message == WM_KEYDOWN ? skript_uzenet::gomb_le : skript_uzenet::gomb_fel;
        s.kod = static_cast<int>(u.wParam);
        return true;
    case WM_LBUTTONDOWN: s.tipus = skript_uzenet::bal_le; return true;
    case WM_LBUTTONUP: s.tipus = skript_uzenet::bal_fel; return true;
    case WM_RBUTTONDOWN: s.tipus = skript_uzenet::jobb_le; return true;
    case WM_RBUTTONUP: s.tipus = skript_uzenet::jobb_fel; return true;
    case WM_MOUSEMOVE:
        s.tipus = skript_uzenet::mozgas;
        // Stored as the distance from the middle of the 1024 x 768 picture: x 600 becomes 88, and
        // UzenetSkriptbol adds the 512 back.
        s.dx = GET_X_LPARAM(u.lParam) - 512;
        s.dy = GET_Y_LPARAM(u.lParam) - 384;
        return true;
    case WM_CLOSE: return true;
    case WM_KILLFOCUS: s.tipus = skript_uzenet::fokusz_el; return true;
    // Becomes a close in the script, so its replay sends WM_CLOSE and not the key; other system
    // keys are not recorded.
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the window from inside the default handling.
        return u.wParam == BILL_F4 && AltLenyomva(u.lParam);
    default: return false;
    }
}

uzenet UzenetSkriptbol(const skript_uzenet& s) {
    switch (s.tipus) {
    case skript_uzenet::gomb_le:
        return {WM_KEYDOWN, static_cast<std::uintptr_t>(s.kod), 1};
    case skript_uzenet::gomb_fel:
        // The top two bits mark a key that was down and is going up, the low one a single press,
        // the same value the pads' releases carry.
        return {WM_KEYUP, static_cast<std::uintptr_t>(s.kod),
                static_cast<std::intptr_t>(0xC0000001u)};
    // The script form keeps no position for buttons, so all four button messages are placed in the
    // middle of the picture.
    case skript_uzenet::bal_le: return {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(512, 384)};
    case skript_uzenet::bal_fel: return {WM_LBUTTONUP, 0, MAKELPARAM(512, 384)};
    case skript_uzenet::jobb_le: return {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(512, 384)};
    case skript_uzenet::jobb_fel: return {WM_RBUTTONUP, 0, MAKELPARAM(512, 384)};
    case skript_uzenet::mozgas: return {WM_MOUSEMOVE, 0, MAKELPARAM(512 + s.dx, 384 + s.dy)};
    case skript_uzenet::bezar: return {WM_CLOSE, 0, 0};
    case skript_uzenet::fokusz_el: return {WM_KILLFOCUS, 0, 0};
    }
    // Reached only by a value outside the listed kinds, which ends the run as a close request.
    return {WM_CLOSE, 0, 0};
}
