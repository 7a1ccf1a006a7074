// platform: the narrow interface each system gives the portable shell. The
// loop, the message handling, the start-up order, the message boxes' texts and
// every replay, record, trace and screenshot hook are the shell's own (shell/);
// a platform only makes the window and the context, translates its native
// messages into the shell's message record, counts time, swaps, shows a box, sets and
// gives back the display mode, plays the buffers of sound it is given, and shuts down. shell/sdl and shell/win32 are
// the two systems; tests bring a null one.
#pragma once

#include "shell/ablak_felulet.h"
#include "shell/bemenet_felulet.h"
#include "shell/doboz_felulet.h"
#include "shell/hang_felulet.h"
#include "shell/ido_felulet.h"
#include "shell/kontextus_felulet.h"

class adat_hely_felulet;
class fajl_felulet;
class foglalat_felulet;

// What a system offers beyond the interface's operations.
struct platform_jellemzok {
    // The scaled full screen (--scaled, and a hint for it when the display
    // mode is refused); where it is missing, the line --scaled is refused with.
    bool meretezett;
    const char* meretezett_hiany;
    // A key of this system's own for --help's table, and what it does (null: none).
    const char* sugo_billentyu;
    const char* sugo;
};

// Every concern of a system in one object: each is a small interface of its
// own header, and the start-up binds them all at once (PlatformBeallit). The
// files, the sockets and the data location are reached below the shell too,
// so the platform hands out the system's own (shell/posix, shell/win32)
// rather than being them.
class platform : public ablak_felulet,
                 public kontextus_felulet,
                 public bemenet_felulet,
                 public ido_felulet,
                 public hang_felulet,
                 public doboz_felulet {
public:
    ~platform() override = default;

    virtual const platform_jellemzok& Jellemzok() const = 0;
    // state/fajl_felulet.h, net/foglalat_felulet.h, services/adat_hely_felulet.h.
    virtual fajl_felulet& Fajlok() = 0;
    virtual foglalat_felulet& Foglalatok() = 0;
    virtual adat_hely_felulet& AdatHely() = 0;
};

// The platform in force: set by the start-up (and by tests), null otherwise;
// nothing of the shell that reaches it runs without one. Setting one binds its
// files, sockets and data location too (Fajlok, Foglalatok, AdatHely); null
// puts back those that were in force before it.
platform* AktivPlatform();
void PlatformBeallit(platform* p);
