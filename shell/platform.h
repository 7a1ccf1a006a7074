// platform: the narrow interface each system gives the portable shell. The
// loop, the message handling, the start-up order, the message boxes' texts and
// every replay, record, trace and screenshot hook are the shell's own (shell/);
// a platform only makes the window and the context, translates its native
// messages into the shell's message record, counts time, swaps, shows a box, sets and
// gives back the display mode, plays the buffers of sound it is given, and shuts down. shell/sdl and shell/win32 are
// the two systems; tests bring a null one.
#pragma once

#include <cstdint>
#include <string>

#include "services/meretezes.h"
#include "shell/uzenet.h"

// How the window is to be shown.
enum class kepernyo_tipus {
    teljes,   // full screen at the display mode of the refresh search
    asztali,  // full screen at the desktop's own mode, the picture scaled
    foablak,  // a window centred on the desktop, the display left alone
};

// What PixelFormatum found: both failures may come from one request.
enum pixel_hiba : int {
    PIXEL_RENDBEN = 0,
    PIXEL_NINCS = 1,       // no format matches (setting one is still tried)
    PIXEL_NEM_ALLITOTT = 2,  // the format could not be set
};

// One pad as the platform reads it: what is held now. Which key each part
// stands for is the shell's business (shell/kontroller.h), the same on every
// system.
struct kontroller_allapot {
    bool van = false;  // a pad is plugged in at this place
    bool bal = false, jobb = false, fel = false, le = false;  // the d-pad
    bool a = false, b = false, y = false, start = false, vissza = false;  // vissza: Back
    int kar_x = 0;  // the left stick sideways: -32768 (left) to 32767 (right)
};
// Pad 0 is player 1's, pad 1 player 2's.
constexpr int KONTROLLER_DB = 2;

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

class platform {
public:
    virtual ~platform() = default;

    virtual const platform_jellemzok& Jellemzok() const = 0;

    // ---- start-up, in the order the shell calls them
    // The system's side before any window: the window class, the video
    // system. False: "Failed to register the window class".
    virtual bool Indit() = 0;
    // One request of the refresh search: the display at w x h x bpp and hz
    // (taken now, or chosen for when the window is shown). True when accepted.
    virtual bool ModKer(int w, int h, int bpp, int hz) = 0;
    // The desktop the window goes on (shell: ElsoFoablak). False when the
    // system cannot say; the shell then takes the game's own size.
    virtual bool Asztal(asztal& a) = 0;
    // Makes the window: its client area at hely (a window; the position is
    // the client area's first pixel on the screen) or, full screen, of hely's
    // size. Its creation notification (WM_CREATE) reaches the shell through
    // UzenetKuld before this returns; the creation handler then calls the
    // five below and Megmutat. False when no notification came (no window
    // could be made at all).
    virtual bool FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) = 0;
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
    // Shows the window and paints it once; its client size reaches the shell
    // as WM_SIZE. False when the display refused the chosen mode only now
    // (a system that switches when a full-screen window is shown).
    virtual bool Megmutat() = 0;
    // Hides the system pointer for the whole run and holds it in place.
    virtual void MutatoElrejt() = 0;
    // The game's icon on the window: w x h pixels of straight RGBA, top row first.
    virtual void Ikon(int w, int h, const unsigned char* rgba) = 0;

    // ---- every pass
    // Takes the next waiting native message without waiting: false when none
    // waits. Otherwise u is its translation into the message record, or a
    // record with message 0 for one of the system's own that the platform
    // has handled itself (it was still the pass's one message). Without
    // bemenettel (a replay: the script is the input) the system's input is
    // dropped as it comes, untranslated (message 0); a close request still
    // comes through.
    virtual bool KovetkezoUzenet(uzenet& u, bool bemenettel) = 0;
    // The default window procedure, after the shell's own handling of u.
    virtual void AlapKezeles(const uzenet& u) = 0;
    // Pad i's state as of the messages taken so far (0 to KONTROLLER_DB - 1):
    // a pad plugged in takes the first free place and keeps it until it is
    // pulled out; neither stops anything. Never waits.
    virtual void Kontroller(int i, kontroller_allapot& a) = 0;
    // A monotonic tick counter and its ticks per second.
    virtual std::uint64_t Szamlalo() = 0;
    virtual std::uint64_t Frekvencia() = 0;
    // Shows the frame just drawn.
    virtual void Csere() = 0;

    // ---- anywhere
    // The modal box with one OK button, owned by the window being made when
    // foablakhoz (by nobody otherwise). The shell has written the stderr line.
    virtual void Doboz(const char* szoveg, const char* cim, bool foablakhoz) = 0;
    // The window's size in window pixels (0 x 0 without one): pointer motion
    // comes in these, the drawable may have more.
    virtual void FoablakMeret(int& w, int& h) = 0;
    // Gives the desktop its own mode back.
    virtual void ModVisszaallit() = 0;
    // Lets the pointer go, shown and at (x, y) of the window's pixels, or
    // hides and holds it again. While it is free its motion comes as
    // WM_MOUSEMOVE with the position in the window, not an offset from (512, 384).
    virtual void MutatoSzabadit(bool szabad, int x, int y) = 0;

    // ---- shut down
    // Makes no context current and deletes the context; harmless when none.
    virtual void KontextusElenged() = 0;
    // The end of the run, or a fatal exit: whatever is left of the window and
    // of the system's side (the shell has released the context and the
    // display mode before).
    virtual void Leallit() = 0;

    // ---- sound: the device and its buffers. Which sound plays, where, how
    // loud, and the music's fades are the shell's (shell/hang_lejatszo.h).
    // Opens the audio device: frekvencia Hz, 16-bit stereo, at most puffer
    // frames a buffer, room for hangok effects at once. False with the
    // reason (no device, a failing one): the run goes on silently.
    virtual bool HangNyit(int frekvencia, int puffer, int hangok, std::string& hiba) = 0;
    // Reads a mono effect (HangBetolt) or a stereo bed (ZeneBetolt) from the
    // WAV file at ut. Its number for the calls below, or -1.
    virtual int HangBetolt(const char* ut) = 0;
    virtual int ZeneBetolt(const char* ut) = 0;
    // Plays effect n once from its start at the gains of the left and right
    // side (0..1). When every place is taken the oldest effect gives way.
    virtual void HangSzol(int n, float bal, float jobb) = 0;
    // Stops every effect playing.
    virtual void HangCsend() = 0;
    // Loops bed n from its start, silent until ZeneHangero, in place of the
    // one playing (-1: none).
    virtual void ZeneSzol(int n) = 0;
    // The bed's gain, 0..1, from now on.
    virtual void ZeneHangero(float g) = 0;
    // The frames the device has mixed since it opened, where an effect given
    // now begins in the output; -1 where the system does not say.
    virtual long long HangKeret() = 0;
    // Closes the device and frees every buffer; harmless when never opened.
    virtual void HangZar() = 0;
    // Sleeps about ms milliseconds (a replay heard at its own pace).
    virtual void Alszik(unsigned ms) = 0;
};

// The platform in force: set by the start-up (and by tests), null otherwise;
// nothing of the shell that reaches it runs without one.
platform* AktivPlatform();
void PlatformBeallit(platform* p);
