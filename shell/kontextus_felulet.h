// kontextus_felulet: the OpenGL context on the window: its surface, pixel format,
// the context itself, the swap interval, the swap and the release.
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

// What PixelFormatum found: both failures may come from one request.
enum pixel_hiba : int {
    PIXEL_RENDBEN = 0,
    PIXEL_NINCS = 1,       // no format matches (setting one is still tried)
    PIXEL_NEM_ALLITOTT = 2,  // the format could not be set
};

class kontextus_felulet {
public:
    virtual ~kontextus_felulet() = default;

    // The window's drawing surface (its device context).
    virtual bool Felulet() = 0;
    // Chooses and sets the pixel format: double-buffered RGBA, 32 colour bits,
    // at least 16 depth bits. A pixel_hiba mask.
    virtual int PixelFormatum() = 0;
    virtual bool KontextusLetrehoz() = 0;
    virtual bool KontextusAktival() = 0;
    // With szinkron every swap waits for the refresh (adaptively where the
    // driver can: -1, else 1), without it none does (0). The interval in force.
    virtual int Szinkron(bool szinkron) = 0;
    // Shows the frame just drawn.
    virtual void Csere() = 0;
    // Makes no context current and deletes the context; harmless when none.
    virtual void KontextusElenged() = 0;
};
