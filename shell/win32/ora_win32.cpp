/*
 * Reads the performance counter and its ticks per second directly; a difference of counts divided
 * by the frequency gives seconds.
 */
#include "shell/ora.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

std::uint64_t OraRendszerSzamlalo() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<std::uint64_t>(t.QuadPart);
}

std::uint64_t OraRendszerFrekvencia() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<std::uint64_t>(f.QuadPart);
}
