// halo_utem: the pace at which a joined or watching machine presents the
// host's passes. They come off the network unevenly (the path's jitter, the
// bursts of TCP); shown as they come, the picture judders. Each pass carries
// the host's frame time, so the host's own clock is known pass by pass: a
// pass is presented at the host's time of it plus an offset, the fastest
// arrival of the last couple of seconds plus the spread of the others (the
// jitter) — a buffer of a few passes at most, which grows when the path
// wavers and shrinks when it is calm. The offset moves by at most a tenth of
// a pass per pass presented, so that a change of the buffer is neither a
// freeze nor a jump. What came long after its time (the history a newcomer
// catches up with, a host faster than its frame times) is due at once.
//
// Times are the caller's milliseconds (a steady clock, or a test's own).
#pragma once

#include <cstddef>
#include <deque>

class halo_utem {
public:
    // A pass came at most_ms; idotartam is its frame time on the host (s).
    void Jott(double most_ms, double idotartam);
    // Whether a pass waits, and when the oldest of them is due.
    bool Van() const { return !varo.empty(); }
    double Mikor() const;
    // The oldest was presented at most_ms.
    void Kiadva(double most_ms);

    std::size_t Varo() const { return varo.size(); }
    // The buffer's delay now: the offset beyond the fastest arrival (ms).
    double Puffer() const { return eltolas - alap; }

    // The arrivals the jitter is judged over, and the buffer's bounds in
    // passes of the host's frame time.
    static constexpr std::size_t ablak = 120;
    static constexpr double max_passok = 6;
    static constexpr double tartalek_ms = 2;
    static constexpr double lepes = 0.1;  // of a pass, per pass presented
    static constexpr double max_elteres_passok = 2;  // waiting beyond the buffer

private:
    void Igazit();

    std::deque<double> varo;     // the host's times of the passes waiting (ms)
    std::deque<double> eltolasok;  // arrival less host time, of the last arrivals
    double gazda_ido = 0;        // the host's time of the last pass that came (ms)
    double dt_atlag = 1000.0 / 60;
    double alap = 0;             // the fastest arrival's offset in the window
    double cel = 0;              // where the offset should be: alap plus the jitter
    double eltolas = 0;          // the offset in force
    bool elso = true;
};
