// ido_felulet: a monotonic counter, and sleeping.
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

#include <cstdint>

class ido_felulet {
public:
    virtual ~ido_felulet() = default;

    // A monotonic tick counter and its ticks per second.
    virtual std::uint64_t Szamlalo() = 0;
    virtual std::uint64_t Frekvencia() = 0;
    // Sleeps about ms milliseconds (a replay heard at its own pace).
    virtual void Alszik(unsigned ms) = 0;
};
