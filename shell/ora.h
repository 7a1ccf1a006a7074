// The frame clock of the message loop: a monotonic tick counter and its ticks
// per second. The platform's performance counter unless something (a replay)
// has put its own clock in place.
#pragma once

#include <cstdint>

using ora_fv = std::uint64_t (*)();

// Called by the message loop: once before the loop, then once per pass.
std::uint64_t OraSzamlalo();
// Called by the message loop once, before it starts.
std::uint64_t OraFrekvencia();

// Called before the loop starts by whoever drives time (replay, tests); a null
// member keeps the current function. OraAlap puts the platform's clock back.
void OraBeallit(ora_fv szamlalo, ora_fv frekvencia);
void OraAlap();

// The platform's own counter (SDL's, or QueryPerformanceCounter on Windows).
std::uint64_t OraRendszerSzamlalo();
std::uint64_t OraRendszerFrekvencia();
