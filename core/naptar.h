// The calendar clock the whole-second timers (and the game's random seeds)
// read: core's one need from outside. Whoever drives time puts its own in
// place (the shell's journal: the clock of the pass; tests: a clock by hand);
// without one it is the system's.
#pragma once

#include <ctime>

using naptar_fv = std::time_t (*)();

inline std::time_t NaptarRendszer() { return std::time(nullptr); }
inline naptar_fv naptar_ora = NaptarRendszer;

// A null clock puts the system's back.
inline void NaptarBeallit(naptar_fv _ora) { naptar_ora = _ora ? _ora : NaptarRendszer; }
inline std::time_t NaptarIdo() { return naptar_ora(); }
