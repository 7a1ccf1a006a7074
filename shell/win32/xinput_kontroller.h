// The Win32 platform's pads: XInput's first two controllers, read by polling
// (XInput has no events), through whichever XInput library the system has.
#pragma once

#include <cstdint>

#include "shell/platform.h"

class xinput_kontrollerek {
public:
    // Pad i now; van false without a controller in XInput's place i, or without
    // XInput at all.
    void Allapot(int i, kontroller_allapot& a);

private:
    void* olvaso = nullptr;  // XInputGetState of the library found
    bool betoltve = false;
    // A place without a controller is asked again only now and then: asking
    // an empty place costs the system far more than reading a full one.
    std::uint64_t kovetkezo_proba[KONTROLLER_DB] = {};
    bool csatlakozva[KONTROLLER_DB] = {};
};
