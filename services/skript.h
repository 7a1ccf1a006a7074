// Input scripts: a text file that supplies everything a run of the game sees
// from outside (messages, frame times, the calendar clock), so that a session
// can be played again exactly. skript_forras hands the script out pass by pass.
#pragma once

#include <cstddef>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

// A message as the loop takes it from a source.
struct skript_uzenet {
    enum tipus_t { gomb_le, gomb_fel, bal_le, bal_fel, jobb_le, jobb_fel, mozgas, bezar, fokusz_el };
    tipus_t tipus;
    int kod;  // virtual-key code for gomb_le / gomb_fel
    int dx;   // pointer offset from the screen centre for mozgas
    int dy;
};

bool operator==(const skript_uzenet& a, const skript_uzenet& b);

struct skript_parancs {
    enum tipus_t { ora, dt, uzenet, var };
    tipus_t tipus;
    long long egesz;  // ora: the clock reading; var: number of passes
    double ertek;     // dt: seconds
    skript_uzenet u;  // uzenet
    int sor;          // line in the file, for messages
};

// The clock and frame time a script starts with.
constexpr std::time_t skript_alap_ora = 1000000000;
constexpr double skript_alap_dt = 0.0117;

// Parses script text. On the first malformed line returns false and sets hiba
// to "NAME:LINE: what is wrong"; nev is only used in that message.
bool SkriptElemez(const std::string& szoveg, const char* nev,
                  std::vector<skript_parancs>& ki, std::string& hiba);
// The same from a file; a file that cannot be read is an error too.
bool SkriptBeolvas(const char* fajl, std::vector<skript_parancs>& ki, std::string& hiba);

// The script's line for a message, without a newline ("down 13", "move -3 4").
std::string UzenetSzoveg(const skript_uzenet& u);

// The scripted calendar clock: T from a clock line, plus the whole seconds of
// the frame times of the passes run since that line. The recorder keeps one
// too, to know when a replay would read a different second.
class skript_ora {
public:
    void Beallit(std::time_t _t) {
        t = _t;
        osszeg = 0;
    }
    void Eltelt(double _dt) { osszeg += _dt; }
    std::time_t Ido() const;

private:
    std::time_t t = skript_alap_ora;
    double osszeg = 0;
};

// The scripted message source. Before every pass the loop calls PassKezd; while
// it returns true the pass runs with Idotartam() and Ido(), and takes at most
// one message with UzenetKivesz. Clock lines at the top of the script are run
// at construction, so they already hold for the start-up.
class skript_forras {
public:
    explicit skript_forras(std::vector<skript_parancs> _parancsok);

    // Runs the script up to the next pass. False when the script is over and
    // every queued message has been taken: the run ends.
    bool PassKezd();
    // The next queued message, if any; one per pass.
    bool UzenetKivesz(skript_uzenet& u);

    double Idotartam() const { return dt; }
    // The clock of the current pass (or of the start-up before the first).
    std::time_t Ido() const { return pass_ido; }
    std::size_t Varakozo() const { return sor.size(); }

private:
    void Futtat();

    std::vector<skript_parancs> parancsok;
    std::size_t poz = 0;
    long long hatra = 0;  // passes left of the current wait
    std::deque<skript_uzenet> sor;
    skript_ora ora;
    double dt = skript_alap_dt;
    double pass_dt = 0;  // frame time of the pass last begun
    bool volt_pass = false;
    std::time_t pass_ido = skript_alap_ora;
};
