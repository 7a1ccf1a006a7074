// The mix's gain and limiter (hang/hatarolo.h) as an XAudio2 effect on the
// mastering voice: XAudio2 mixes in floats, and this brings the sum up and
// holds it under the ceiling, as SDL_mixer's post-mix hook does on Linux.
#pragma once

struct IXAPO;

// A new effect (one reference, the caller's), null when it cannot be made.
IXAPO* HataroloXapo();
