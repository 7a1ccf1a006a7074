// The calendar clock the whole-second timers (and the game's random seeds)
// read: core's one need from outside. Whoever drives time puts its own in
// place (the shell's journal: the clock of the pass; tests: a clock by hand);
// without one it is the system's.
#pragma once

#include <ctime>

using naptar_fv = std::time_t (*)();

inline std::time_t NaptarRendszer() { return std::time(nullptr); }
inline naptar_fv naptar_ora = NaptarRendszer;

// A paused round stops the game's clock: the seconds it stood still are left
// out of every reading after it, so no timer runs on through a pause.
inline bool naptar_megallt = false;
inline std::time_t naptar_allt = 0;   // the reading it stopped at
inline std::time_t naptar_keses = 0;  // seconds left out so far

// A null clock puts the system's back; a new clock starts running.
inline void NaptarBeallit(naptar_fv _ora) {
    naptar_ora = _ora ? _ora : NaptarRendszer;
    naptar_megallt = false;
    naptar_keses = 0;
}
inline std::time_t NaptarIdo() { return naptar_megallt ? naptar_allt : naptar_ora() - naptar_keses; }
inline void NaptarMegallit() {
    if (naptar_megallt) return;
    naptar_allt = naptar_ora() - naptar_keses;
    naptar_megallt = true;
}
inline void NaptarIndit() {
    if (!naptar_megallt) return;
    naptar_keses = naptar_ora() - naptar_allt;
    naptar_megallt = false;
}
