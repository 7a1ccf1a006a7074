// hang_felulet: the sound device and its buffers. Which sound plays, where,
// how loud, and the music's fades are the shell's (shell/hang_lejatszo.h).
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

#include <string>

class hang_felulet {
public:
    virtual ~hang_felulet() = default;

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
    // The frame of the output it begins at (as HangKeret counts them), taken
    // in the same step as the start; -1 where the system does not say.
    virtual long long HangSzol(int n, float bal, float jobb) = 0;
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
};
