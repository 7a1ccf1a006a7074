// robotpilota: plays a level of the game with no window and searches the
// steering for a winning round, then writes it as an ordinary script that
// --play repeats exactly. It also measures how hard each level is.
//
// The game runs as it does for a player: the real start-up and loop on the
// null platform and the null OpenGL, fed by a script (the logos skipped, the
// level picked in the selector, Enter). From the round's first pass on, the
// steering keys are set between passes exactly as a script's messages would
// set them in the next pass (one change a pass), so that the script written
// afterwards is the same input.
//
// The game's state cannot be copied as a value, so the search branches by
// fork(): every node of the beam is a process waiting between two passes; a
// signal asks it to fork a child that holds one of the three inputs (left,
// none, right) for a few passes and reports the state it reached on a pipe
// shared by all. A Linux developer's tool.
//
//   robotpilota search --data DIR --level N [--two] --out FILE [--beam B] [--step K] [--limit S]
//   robotpilota idle   --data DIR --level N [--two] [--limit S]
//   robotpilota pilot  --data DIR --level N [--two] [--seeds M] [--limit S]
//   robotpilota all    --data DIR --scripts DIR [--table FILE] [--jobs J] [--seeds M]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/alkalmazas.h"
#include "game/jatek.h"
#include "objects/jatekos.h"
#include "shell/posix/posix_rendszer.h"
#include "shell/winmain.h"
#include "state/bemenet.h"
#include "state/billentyu_kod.h"
#include "tamogatas/null_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr double dt = 0.0117;
constexpr double pi_ = 3.14159265358979323846;
constexpr long long alap_ora = 1000000000;

// ---- the script: one entry a pass, a message or none -------------------------

struct pass_uzenet {
    std::string sor;  // a script line, empty: no message
};

void Ir(std::vector<pass_uzenet>& s, const std::string& sor) { s.push_back({sor}); }

// The start a player has: the three logos skipped, "New game", one or two
// players, the level picked with the arrow keys in the selector and started
// with Enter, the start window closed with Enter.
std::vector<pass_uzenet> Elotag(int palya, bool ketten) {
    std::vector<pass_uzenet> s;
    for (int i = 0; i < 3; ++i) {
        Ir(s, "down 13");
        Ir(s, "up 13");
    }
    // From the centre of the screen onto "New game", and into its sub-level.
    Ir(s, "move -362 -25");
    Ir(s, "lbutton down");
    Ir(s, "lbutton up");
    if (ketten) Ir(s, "move 0 30");  // "Two players", one row down
    Ir(s, "lbutton down");
    Ir(s, "lbutton up");
    // The cursor stands on thumbnail 1; each right arrow moves on by one.
    for (int i = 1; i < palya; ++i) {
        Ir(s, "down 39");
        Ir(s, "up 39");
    }
    Ir(s, "down 13");
    Ir(s, "up 13");
    Ir(s, "");
    Ir(s, "");
    Ir(s, "down 13");
    Ir(s, "up 13");
    return s;
}

std::string SkriptSzoveg(const std::vector<pass_uzenet>& s, long long ora, const std::string& fej) {
    std::string k = fej;
    k += "clock " + std::to_string(ora) + "\n";
    std::size_t i = 0;
    while (i < s.size()) {
        if (!s[i].sor.empty()) {
            k += s[i].sor + "\nwait 1\n";
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j].sor.empty()) ++j;
        k += "wait " + std::to_string(j - i) + "\n";
        i = j;
    }
    return k;
}

// ---- steering ------------------------------------------------------------------

enum lepes { semmi = 0, bal = 1, jobb = 2 };

int Gomb(int l) { return l == bal ? BILL_BAL : BILL_JOBB; }

// The key changes from holding one input to holding the next, one a pass.
std::vector<std::string> Valtas(int elozo, int kov) {
    std::vector<std::string> v;
    if (elozo == kov) return v;
    if (elozo != semmi) v.push_back("up " + std::to_string(Gomb(elozo)));
    if (kov != semmi) v.push_back("down " + std::to_string(Gomb(kov)));
    return v;
}

// What a script line does to the keys (the window procedure's part).
void Alkalmaz(const std::string& sor) {
    const bool le = sor.rfind("down ", 0) == 0;
    const int k = std::atoi(sor.c_str() + (le ? 5 : 3));
    if (k > 0 && k < 256) keys[k] = le;
}

// ---- the run -----------------------------------------------------------------

struct allapot {
    int id = 0;
    int pid = 0;
    long long menet = 0;  // passes since the round began
    int ablak = 0;        // 0 none, 1 success, 2 failure, 3 match cleared, 4 match lost
    int vilag = 0;
    double elet = 0, energia = 0, x = 0, y = 0, irany = 0;
    int pont = 0;
};

int AblakKod(const jatek_pillanat& p) {
    const std::string a = p.ablak;
    if (a == "success") return 1;
    if (a == "failure") return 2;
    if (a == "match") return p.vilag == 0 ? 3 : 4;
    return 0;
}

allapot Olvas() {
    allapot a;
    jatek_pillanat p{};
    if (!JatekPillanat(p)) return a;
    a.ablak = AblakKod(p);
    a.vilag = p.vilag;
    a.elet = p.j1.elet;
    a.energia = p.j1.energia;
    a.x = p.j1.x;
    a.y = p.j1.y;
    a.irany = p.j1.irany;
    a.pont = p.j1.pont;
    return a;
}

bool Vege(const allapot& a) { return a.ablak != 0 || a.elet <= 0; }
bool Nyert(const allapot& a) { return a.ablak == 1 || a.ablak == 3; }

// What the pass-end hook does; each mode puts its own.
std::function<void()> kampo;
long long menet_szam = 0;  // passes of the run so far
long long elotag_hossz = 0;

// Runs the game on a script; never returns when the hook ends the process.
int Jatek(const std::string& adat, const std::string& skript) {
    teszt::null_platform p;
    p.csere = [] {
        ++menet_szam;
        if (kampo) kampo();
    };
    std::vector<std::string> a = {"zorvanta", "--window", "--data", adat, "--play", skript};
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    return Indul(p, static_cast<int>(a.size()), argv.data());
}

// A private copy of the data (the game writes its progress there) and a
// private settings folder.
std::string Munkahely(const std::string& adat, const std::string& nev) {
    const fs::path k = fs::temp_directory_path() / ("zv_robot_" + nev + "_" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(k, ec);
    fs::create_directories(k / "cfg", ec);
    fs::copy(adat, k / "data", fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "robotpilota: cannot copy %s: %s\n", adat.c_str(), ec.message().c_str());
        std::exit(1);
    }
    fs::remove(k / "data" / "kod.dat", ec);
    setenv("XDG_CONFIG_HOME", (k / "cfg").c_str(), 1);
    setenv("ZORVANTA_NO_DIALOGS", "1", 1);
    return k.string();
}

void Torol(const std::string& k) {
    std::error_code ec;
    fs::remove_all(k, ec);
}

// The script of the start followed by a long wait: the hook steers from then on.
std::string ElotagFajl(const std::string& hely, int palya, bool ketten, long long ora) {
    std::vector<pass_uzenet> s = Elotag(palya, ketten);
    elotag_hossz = static_cast<long long>(s.size());
    const std::string f = hely + "/elotag.zvs";
    std::ofstream(f) << SkriptSzoveg(s, ora, "") << "wait 1000000000\n";
    return f;
}

// The round has begun as a player's does: checked once, at the end of the start.
bool KorKezdodott(int palya, bool ketten) {
    jatek_pillanat p{};
    if (!JatekPillanat(p)) return false;
    return std::string(p.kepernyo) == "game" && std::string(p.ablak) == "none" && p.palya == palya &&
           p.mod == (ketten ? 2 : 1);
}

// ---- the search ----------------------------------------------------------------

struct kereses_beallitas {
    int palya = 1;
    bool ketten = false;
    int nyalab_db = 24;
    int lepes_hossz = 8;
    double hatar_mp = 180;
    std::string ki;
};

struct csomopont {
    int szulo = -1;
    int lepes = semmi;
    allapot a;
};

// The node's side, inside the hook.
int eredmeny_cso = -1;
int sajat_id = 0;
int sajat_lepes = semmi;
long long hatra = 0;
std::vector<std::string> sorban;  // key changes still to come, one a pass
long long kor_kezdet = 0;

void Jelent() {
    allapot a = Olvas();
    a.id = sajat_id;
    a.pid = getpid();
    a.menet = menet_szam - kor_kezdet;
    if (write(eredmeny_cso, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) _exit(3);
}

// Waits for the order to fork children (a real-time signal: each order is
// queued, none merged); returns in the child.
void Var(int lepes_hossz) {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGRTMIN);
    for (;;) {
        siginfo_t i{};
        // A node nobody has ordered for two minutes has lost its coordinator.
        const timespec ido{120, 0};
        const int r = sigtimedwait(&s, &i, &ido);
        if (r < 0 && errno == EAGAIN) _exit(0);
        if (r != SIGRTMIN) continue;
        const int v = i.si_value.sival_int;
        const pid_t c = fork();
        if (c < 0) _exit(4);
        if (c > 0) continue;
        const int l = v & 3;
        sajat_id = v >> 2;
        sorban = Valtas(sajat_lepes, l);
        sajat_lepes = l;
        hatra = lepes_hossz;
        return;
    }
}

void CsomopontKampo(int lepes_hossz) {
    if (!sorban.empty()) {
        Alkalmaz(sorban.front());
        sorban.erase(sorban.begin());
    }
    if (--hatra > 0 && !Vege(Olvas())) return;
    Jelent();
    Var(lepes_hossz);
    // The child: its first key change is the next pass's message.
    if (!sorban.empty()) {
        Alkalmaz(sorban.front());
        sorban.erase(sorban.begin());
    }
}

double Josag(const allapot& a) {
    // Fewer objects left first; life, then the score and energy break ties.
    return -100.0 * a.vilag + 1.0 * a.elet + 0.5 * a.pont + 0.05 * a.energia;
}

// The cell of the craft's place and heading: one node kept per cell and
// objects left, so that the beam does not fill with near copies.
long long Cella(const allapot& a) {
    const long long cx = static_cast<long long>(a.x / 24), cy = static_cast<long long>(a.y / 24);
    double ir = std::fmod(a.irany, 360.0);
    if (ir < 0) ir += 360;
    const long long ci = static_cast<long long>(ir / 30);
    return ((a.vilag * 64 + cx) * 64 + cy) * 16 + ci;
}

struct kereses_eredmeny {
    bool nyert = false;
    long long menetek = 0;     // passes of the winning round
    long long szimulalt = 0;   // passes played by every candidate together
    long long jeloltek = 0;
    double mp = 0;
    int pont = 0;
    double elet = 0;
};

// The coordinator: runs the beam from the root node.
kereses_eredmeny Koordinal(const kereses_beallitas& b, pid_t gyoker, std::vector<csomopont>& fa,
                           int& gyoztes) {
    kereses_eredmeny e;
    const auto kezdet = std::chrono::steady_clock::now();
    std::vector<int> nyalab = {0};
    std::map<int, int> folyamat = {{0, gyoker}};
    const long long hatar = static_cast<long long>(b.hatar_mp / dt);
    gyoztes = -1;
    auto mind_le = [&] {
        for (auto& f : folyamat) kill(f.second, SIGKILL);
        folyamat.clear();
    };
    while (!nyalab.empty()) {
        std::vector<int> ujak;
        for (int n : nyalab)
            for (int l = 0; l < 3; ++l) {
                csomopont c;
                c.szulo = n;
                c.lepes = l;
                fa.push_back(c);
                const int id = static_cast<int>(fa.size()) - 1;
                sigval v{};
                v.sival_int = (id << 2) | l;
                if (sigqueue(folyamat[n], SIGRTMIN, v) != 0) {
                    std::fprintf(stderr, "robotpilota: a node is gone\n");
                    mind_le();
                    return e;
                }
                ujak.push_back(id);
            }
        for (std::size_t k = 0; k < ujak.size(); ++k) {
            pollfd p{eredmeny_cso, POLLIN, 0};
            if (poll(&p, 1, 60000) <= 0) {
                std::fprintf(stderr, "robotpilota: no report for 60 s\n");
                mind_le();
                return e;
            }
            allapot a;
            if (read(eredmeny_cso, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) {
                mind_le();
                return e;
            }
            fa[static_cast<std::size_t>(a.id)].a = a;
            folyamat[a.id] = a.pid;
            e.szimulalt += a.menet - fa[static_cast<std::size_t>(fa[static_cast<std::size_t>(a.id)].szulo)].a.menet;
            ++e.jeloltek;
        }
        // The old beam has forked all it will.
        for (int n : nyalab) {
            kill(folyamat[n], SIGKILL);
            folyamat.erase(n);
        }
        // A win ends the search: the earliest one among the candidates.
        for (int id : ujak) {
            const allapot& a = fa[static_cast<std::size_t>(id)].a;
            if (Nyert(a) && (gyoztes < 0 || a.menet < fa[static_cast<std::size_t>(gyoztes)].a.menet))
                gyoztes = id;
        }
        std::vector<int> elok;
        for (int id : ujak) {
            const allapot& a = fa[static_cast<std::size_t>(id)].a;
            if (!Vege(a) && a.menet < hatar) elok.push_back(id);
        }
        std::sort(elok.begin(), elok.end(), [&](int x, int y) {
            return Josag(fa[static_cast<std::size_t>(x)].a) > Josag(fa[static_cast<std::size_t>(y)].a);
        });
        std::set<long long> cellak;
        nyalab.clear();
        if (gyoztes < 0)
            for (int id : elok) {
                if (static_cast<int>(nyalab.size()) >= b.nyalab_db) break;
                if (!cellak.insert(Cella(fa[static_cast<std::size_t>(id)].a)).second) continue;
                nyalab.push_back(id);
            }
        for (int id : ujak)
            if (std::find(nyalab.begin(), nyalab.end(), id) == nyalab.end()) {
                kill(folyamat[id], SIGKILL);
                folyamat.erase(id);
            }
        if (gyoztes >= 0) break;
    }
    mind_le();
    e.mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
    if (gyoztes >= 0) {
        const allapot& a = fa[static_cast<std::size_t>(gyoztes)].a;
        e.nyert = true;
        e.menetek = a.menet;
        e.pont = a.pont;
        e.elet = a.elet;
    }
    return e;
}

// The winning round as passes: the start, the inputs, then the success
// window closed with Enter so that the level is recorded.
std::vector<pass_uzenet> NyeroSkript(const kereses_beallitas& b, const std::vector<csomopont>& fa,
                                     int gyoztes) {
    std::vector<int> ut;
    for (int n = gyoztes; n > 0; n = fa[static_cast<std::size_t>(n)].szulo) ut.push_back(n);
    std::reverse(ut.begin(), ut.end());
    std::vector<pass_uzenet> s = Elotag(b.palya, b.ketten);
    int elozo = semmi;
    for (int n : ut) {
        const csomopont& c = fa[static_cast<std::size_t>(n)];
        std::vector<std::string> v = Valtas(elozo, c.lepes);
        elozo = c.lepes;
        const long long db = c.a.menet - fa[static_cast<std::size_t>(c.szulo)].a.menet;
        for (long long i = 0; i < db; ++i) Ir(s, i < static_cast<long long>(v.size()) ? v[static_cast<std::size_t>(i)] : "");
    }
    if (elozo != semmi) Ir(s, "up " + std::to_string(Gomb(elozo)));
    Ir(s, "down 13");
    Ir(s, "up 13");
    Ir(s, "");
    Ir(s, "");
    Ir(s, "");
    return s;
}

int Kereses(const std::string& adat, const kereses_beallitas& b, kereses_eredmeny& ki) {
    const std::string hely = Munkahely(adat, "k" + std::to_string(b.palya) + (b.ketten ? "m" : ""));
    const std::string f = ElotagFajl(hely, b.palya, b.ketten, alap_ora);
    int cso[2];
    if (pipe(cso) != 0) return 1;
    const pid_t fo = fork();
    if (fo < 0) return 1;
    if (fo > 0) {
        // The tool's side: the result comes on the pipe's last line.
        close(cso[1]);
        std::string s;
        char buf[4096];
        ssize_t n;
        while ((n = read(cso[0], buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
        close(cso[0]);
        int st = 0;
        waitpid(fo, &st, 0);
        Torol(hely);
        if (s.size() != sizeof ki) return 1;
        std::memcpy(&ki, s.data(), sizeof ki);
        return ki.nyert ? 0 : 1;
    }
    close(cso[0]);
    const int vissza = cso[1];
    // Every process of the search waits for its orders with the signal blocked.
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGRTMIN);
    sigprocmask(SIG_BLOCK, &s, nullptr);
    // A node outlives its parent: this process takes the orphans and, ignoring
    // SIGCHLD, has the system reap every one at once, so that none is left to
    // the system's first process as a zombie.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    signal(SIGCHLD, SIG_IGN);
    int eredmeny[2];
    if (pipe(eredmeny) != 0) _exit(1);
    eredmeny_cso = eredmeny[1];
    const int lepes_hossz = b.lepes_hossz;
    kampo = [&b, lepes_hossz, vissza, eredmeny] {
        if (menet_szam < elotag_hossz) return;
        if (menet_szam == elotag_hossz) {
            if (!KorKezdodott(b.palya, b.ketten)) {
                std::fprintf(stderr, "robotpilota: level %d did not start as expected\n", b.palya);
                _exit(1);
            }
            kor_kezdet = menet_szam;
            const pid_t gyoker = fork();
            if (gyoker < 0) _exit(1);
            if (gyoker == 0) {
                close(eredmeny[0]);
                close(vissza);
                sajat_id = 0;
                Var(lepes_hossz);
                if (!sorban.empty()) {
                    Alkalmaz(sorban.front());
                    sorban.erase(sorban.begin());
                }
                return;
            }
            close(eredmeny[1]);
            eredmeny_cso = eredmeny[0];
            std::vector<csomopont> fa(1);
            fa[0].a = Olvas();
            int gyoztes = -1;
            kereses_eredmeny e = Koordinal(b, gyoker, fa, gyoztes);
            if (e.nyert) {
                const std::string fej = "# Level " + std::to_string(b.palya) + (b.ketten ? " of two players" : "") +
                                        " won by the autopilot (tools/robotpilota): " +
                                        std::to_string(e.menetek) + " passes, score " +
                                        std::to_string(e.pont) + ", life " + std::to_string(static_cast<int>(e.elet)) +
                                        " left.\n";
                std::ofstream(b.ki) << SkriptSzoveg(NyeroSkript(b, fa, gyoztes), alap_ora, fej);
            }
            // Every node killed is gone before the result goes back.
            while (wait(nullptr) > 0 || errno == EINTR) {
            }
            if (write(vissza, &e, sizeof e) != static_cast<ssize_t>(sizeof e)) _exit(1);
            _exit(0);
        }
        CsomopontKampo(lepes_hossz);
    };
    Jatek(hely + "/data", f);
    _exit(1);
}

// ---- one round under a fixed rule ------------------------------------------------

struct kor_eredmeny {
    bool nyert = false;
    long long menetek = 0;
};

// The reactive pilot: with the shield down (energy under 50) it turns away
// from whatever lies ahead within reach; otherwise it turns towards the
// nearest object, which must be rammed to clear the level. It decides on what
// it saw `kesleltetes` passes ago.
double Szog(double dx, double dy, double ir) {
    double szog = std::atan2(dy, dx) - ir;
    while (szog > pi_) szog -= 2 * pi_;
    while (szog < -pi_) szog += 2 * pi_;
    return szog;
}

int Pilota(int kesleltetes, std::vector<int>& dontesek) {
    int d = semmi;
    const jatekos* j = alk ? alk->Jatekos1() : nullptr;
    if (j && j->EnergiaKijelzo()) {
        const bool pajzs = j->EnergiaKijelzo()->Szazalek() >= 50;
        const double jx = j->X() + j->W() / 2, jy = j->Y() + j->H() / 2;
        const double ir = j->Irany() / 180.0 * pi_;
        double veszely = 1e9, cel = 1e9, cel_szog = 0;
        lista<terep>* l = alk->Terep_lista();
        while (lista_elem<terep>* e = l->KovElem()) {
            const terep* t = e->Adat();
            const double dx = t->X() + t->W() / 2 - jx, dy = t->Y() + t->H() / 2 - jy;
            const double tav = std::sqrt(dx * dx + dy * dy);
            const double szog = Szog(dx, dy, ir);  // positive: clockwise (y grows downwards)
            if (!pajzs && tav < 160 && std::fabs(szog) < 0.6 && tav < veszely) {
                veszely = tav;
                d = szog > 0 ? bal : jobb;
            }
            if (tav < cel) {
                cel = tav;
                cel_szog = szog;
            }
        }
        if (veszely > 1e8 && pajzs && cel < 1e8 && std::fabs(cel_szog) > 0.15) d = cel_szog > 0 ? jobb : bal;
    }
    dontesek.push_back(d);
    const long long i = static_cast<long long>(dontesek.size()) - 1 - kesleltetes;
    return i >= 0 ? dontesek[static_cast<std::size_t>(i)] : semmi;
}

// One round from the start under the pilot (kesleltetes >= 0) or with no
// input at all (kesleltetes < 0), in a process of its own.
kor_eredmeny Kor(const std::string& adat, int palya, bool ketten, long long ora, int kesleltetes,
                 double hatar_mp) {
    kor_eredmeny ki;
    int cso[2];
    if (pipe(cso) != 0) return ki;
    const pid_t c = fork();
    if (c < 0) return ki;
    if (c == 0) {
        close(cso[0]);
        const std::string hely = Munkahely(adat, "r" + std::to_string(palya) + (ketten ? "m" : ""));
        const std::string f = ElotagFajl(hely, palya, ketten, ora);
        const long long hatar = static_cast<long long>(hatar_mp / dt);
        std::vector<int> dontesek;
        int tart = semmi;
        std::vector<std::string> sor;
        kampo = [&] {
            if (menet_szam < elotag_hossz) return;
            if (menet_szam == elotag_hossz) {
                if (!KorKezdodott(palya, ketten)) _exit(1);
                kor_kezdet = menet_szam;
            }
            const allapot a = Olvas();
            const long long m = menet_szam - kor_kezdet;
            if (Vege(a) || m >= hatar) {
                kor_eredmeny e{Nyert(a), m};
                if (write(cso[1], &e, sizeof e) != static_cast<ssize_t>(sizeof e)) _exit(1);
                Torol(hely);
                _exit(0);
            }
            if (kesleltetes < 0) return;
            if (sor.empty()) {
                const int d = Pilota(kesleltetes, dontesek);
                if (d != tart) {
                    sor = Valtas(tart, d);
                    tart = d;
                }
            }
            if (!sor.empty()) {
                Alkalmaz(sor.front());
                sor.erase(sor.begin());
            }
        };
        Jatek(hely + "/data", f);
        _exit(1);
    }
    close(cso[1]);
    if (read(cso[0], &ki, sizeof ki) != static_cast<ssize_t>(sizeof ki)) ki = {};
    close(cso[0]);
    int st = 0;
    waitpid(c, &st, 0);
    return ki;
}

// ---- the command line --------------------------------------------------------------

struct opciok {
    std::string mod, adat, ki, szkriptek, tabla;
    int palya = 1;
    bool ketten = false;
    int nyalab = 24, lepes = 8, jobs = 4, magok = 40;
    double hatar = 0;
};

int PalyaDb(const std::string& adat, bool ketten) {
    int n = 0;
    while (fs::exists(fs::path(adat) / (ketten ? "multi_palya" : "palya") / ("p" + std::to_string(n + 1) + ".tga"))) ++n;
    return n;
}

std::string Nev(int palya, bool ketten) { return (ketten ? "ket_" : "egy_") + std::to_string(palya); }

struct sor_adat {
    int palya;
    bool ketten;
    kereses_eredmeny k;
    double ures_mp = 0;
    bool ures_vege = false;  // the idle round ended before the limit
    int pilota_nyert = 0, pilota_db = 0;
};

// Everything for one level, in this process.
sor_adat Palya(const opciok& o, int palya, bool ketten) {
    sor_adat s{palya, ketten, {}};
    kereses_beallitas b;
    b.palya = palya;
    b.ketten = ketten;
    b.nyalab_db = o.nyalab;
    b.lepes_hossz = o.lepes;
    if (o.hatar > 0) b.hatar_mp = o.hatar;
    b.ki = o.szkriptek + "/" + Nev(palya, ketten) + ".zvs";
    Kereses(o.adat, b, s.k);
    const kor_eredmeny u = Kor(o.adat, palya, ketten, alap_ora, -1, 120);
    s.ures_mp = static_cast<double>(u.menetek) * dt;
    s.ures_vege = u.menetek < static_cast<long long>(120 / dt);
    for (int m = 0; m < o.magok; ++m) {
        const kor_eredmeny r = Kor(o.adat, palya, ketten, alap_ora + 7919LL * m, 4 + m % 12, 60);
        s.pilota_nyert += r.nyert;
        ++s.pilota_db;
    }
    return s;
}

void Tabla(const std::vector<sor_adat>& sorok, const opciok& o, FILE* f) {
    std::fprintf(f,
                 "| level | proven | no input survives | reactive pilot wins | search: passes of the win | "
                 "score, life left | candidates | passes simulated | search time |\n"
                 "|---|---|---|---|---|---|---|---|---|\n");
    for (const sor_adat& s : sorok) {
        char ures[32];
        if (s.ures_vege)
            std::snprintf(ures, sizeof ures, "%.1f s", s.ures_mp);
        else
            std::snprintf(ures, sizeof ures, "> %.0f s", s.ures_mp);
        std::fprintf(f, "| %s%d | %s | %s | %d%% (%d of %d) | ", s.ketten ? "2P " : "", s.palya,
                     s.k.nyert ? "yes" : "NOT FOUND", ures,
                     s.pilota_db ? 100 * s.pilota_nyert / s.pilota_db : 0, s.pilota_nyert, s.pilota_db);
        if (s.k.nyert)
            std::fprintf(f, "%lld (%.1f s) | %d, %.0f | ", s.k.menetek, static_cast<double>(s.k.menetek) * dt, s.k.pont,
                         s.k.elet);
        else
            std::fprintf(f, "- | - | ");
        std::fprintf(f, "%lld | %lld | %.1f s |\n", s.k.jeloltek, s.k.szimulalt, s.k.mp);
    }
    std::fprintf(f,
                 "\nBeam %d, each input held %d passes, frame time %.4f s; the reactive pilot over %d seeds "
                 "(calendar clock and a reaction delay of 4 to 15 passes), 60 s a round.\n",
                 o.nyalab, o.lepes, dt, o.magok);
}

int Mind(const opciok& o) {
    fs::create_directories(o.szkriptek);
    std::vector<std::pair<int, bool>> palyak;
    for (int p = 1, n = PalyaDb(o.adat, false); p <= n; ++p) palyak.push_back({p, false});
    for (int p = 1, n = PalyaDb(o.adat, true); p <= n; ++p) palyak.push_back({p, true});
    std::vector<sor_adat> sorok(palyak.size());
    // One level a process, at most jobs at once; each sends its row back.
    std::map<pid_t, std::pair<std::size_t, int>> futok;
    std::size_t kov = 0;
    bool hiba = false;
    while (kov < palyak.size() || !futok.empty()) {
        while (kov < palyak.size() && static_cast<int>(futok.size()) < o.jobs) {
            int cso[2];
            if (pipe(cso) != 0) return 1;
            const pid_t c = fork();
            if (c == 0) {
                close(cso[0]);
                const sor_adat s = Palya(o, palyak[kov].first, palyak[kov].second);
                _exit(write(cso[1], &s, sizeof s) == static_cast<ssize_t>(sizeof s) ? 0 : 1);
            }
            close(cso[1]);
            futok[c] = {kov, cso[0]};
            ++kov;
        }
        int st = 0;
        const pid_t c = wait(&st);
        if (c < 0) break;
        auto i = futok.find(c);
        if (i == futok.end()) continue;
        sor_adat s{};
        if (read(i->second.second, &s, sizeof s) != static_cast<ssize_t>(sizeof s)) {
            hiba = true;
            s.palya = palyak[i->second.first].first;
            s.ketten = palyak[i->second.first].second;
        }
        close(i->second.second);
        sorok[i->second.first] = s;
        std::fprintf(stderr, "robotpilota: %s %s after %.1f s\n", Nev(s.palya, s.ketten).c_str(),
                     s.k.nyert ? "won" : "NOT won", s.k.mp);
        hiba = hiba || !s.k.nyert;
        futok.erase(i);
    }
    Tabla(sorok, o, stdout);
    if (!o.tabla.empty()) {
        FILE* f = std::fopen(o.tabla.c_str(), "w");
        if (!f) return 1;
        std::fprintf(f,
                     "# How hard each level is\n\n"
                     "Made by `robotpilota all` (tools/robotpilota; the build target `robotpilota_szkriptek`), which\n"
                     "also writes the winning scripts kept in tests/e2e/palyak/. \"Proven\": the search found a\n"
                     "winning round (the two-player levels: cleared, player 1 steering, player 2 idle). \"No input\n"
                     "survives\": the round with no key pressed, until player 1 is lost or 120 s. \"Reactive\n"
                     "pilot\": with the shield down (energy under 50) it turns away from what lies ahead within\n"
                     "160 pixels, otherwise towards the nearest object, on what it saw a reaction delay ago; the\n"
                     "share of rounds won within 60 s. \"Search\": the autopilot's beam search, the passes of the\n"
                     "winning round it found, the candidates it tried, the passes they played together and the\n"
                     "wall time (on a machine shared with other work, so a rough figure).\n\n");
        Tabla(sorok, o, f);
        std::fclose(f);
    }
    return hiba ? 1 : 0;
}

bool Olvas(int argc, char** argv, opciok& o) {
    if (argc < 2) return false;
    o.mod = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto kov = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data") o.adat = kov();
        else if (a == "--level") o.palya = std::atoi(kov());
        else if (a == "--two") o.ketten = true;
        else if (a == "--out") o.ki = kov();
        else if (a == "--scripts") o.szkriptek = kov();
        else if (a == "--table") o.tabla = kov();
        else if (a == "--beam") o.nyalab = std::max(1, std::atoi(kov()));
        else if (a == "--step") o.lepes = std::max(2, std::atoi(kov()));  // room for a change of keys
        else if (a == "--jobs") o.jobs = std::max(1, std::atoi(kov()));
        else if (a == "--seeds") o.magok = std::max(1, std::atoi(kov()));
        else if (a == "--limit") o.hatar = std::atof(kov());
        else return false;
    }
    if (o.adat.empty()) return false;
    o.adat = fs::absolute(o.adat).string();
    return o.palya > 0;
}

}  // namespace

int main(int argc, char** argv) {
    PosixBeallit();
    opciok o;
    if (!Olvas(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: robotpilota search --data DIR --level N [--two] --out FILE [--beam B] [--step K] [--limit S]\n"
                     "       robotpilota idle   --data DIR --level N [--two] [--limit S]\n"
                     "       robotpilota pilot  --data DIR --level N [--two] [--seeds M]\n"
                     "       robotpilota all    --data DIR --scripts DIR [--table FILE] [--jobs J] [--seeds M]\n");
        return 2;
    }
    if (o.mod == "search") {
        if (o.ki.empty()) return 2;
        kereses_beallitas b;
        b.palya = o.palya;
        b.ketten = o.ketten;
        b.nyalab_db = o.nyalab;
        b.lepes_hossz = o.lepes;
        if (o.hatar > 0) b.hatar_mp = o.hatar;
        b.ki = fs::absolute(o.ki).string();
        kereses_eredmeny e;
        const int r = Kereses(o.adat, b, e);
        std::printf("level %d%s: %s, %lld passes (%.1f s), score %d, life %.0f left; %lld candidates, "
                    "%lld passes simulated in %.2f s (%.0f passes/s)\n",
                    o.palya, o.ketten ? " (two players)" : "", e.nyert ? "won" : "no win found", e.menetek,
                    static_cast<double>(e.menetek) * dt, e.pont, e.elet, e.jeloltek, e.szimulalt, e.mp,
                    e.mp > 0 ? static_cast<double>(e.szimulalt) / e.mp : 0.0);
        return r;
    }
    if (o.mod == "idle") {
        const kor_eredmeny k = Kor(o.adat, o.palya, o.ketten, alap_ora, -1, o.hatar > 0 ? o.hatar : 120);
        std::printf("level %d%s with no input: %s after %.1f s\n", o.palya, o.ketten ? " (two players)" : "",
                    k.nyert ? "won" : "ended or limit", static_cast<double>(k.menetek) * dt);
        return 0;
    }
    if (o.mod == "pilot") {
        int nyert = 0;
        for (int m = 0; m < o.magok; ++m)
            nyert += Kor(o.adat, o.palya, o.ketten, alap_ora + 7919LL * m, 4 + m % 12, o.hatar > 0 ? o.hatar : 60).nyert;
        std::printf("level %d%s: the reactive pilot won %d of %d\n", o.palya, o.ketten ? " (two players)" : "", nyert,
                    o.magok);
        return 0;
    }
    if (o.mod == "all") {
        if (o.szkriptek.empty()) return 2;
        o.szkriptek = fs::absolute(o.szkriptek).string();
        return Mind(o);
    }
    return 2;
}
