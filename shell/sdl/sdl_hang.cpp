// The SDL platform's sound: SDL_mixer's channels play the effects (one group,
// the oldest giving way when all are busy), its music stream loops the beds,
// and its post-mix hook puts the whole through the mix's gain and limiter.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "hang/hatarolo.h"
#include "shell/sdl/sdl_platform.h"
#include "state/rendszer.h"

namespace {

// Every channel plays effects; the beds have the music stream.
constexpr int HATAS_CSOPORT = 1;

// How quickly effects stop (a round's end, mute): fast, but no click.
constexpr int ELHALKITAS_MS = 30;

// Counted on the audio thread after each buffer is mixed.
std::atomic<long long> kevert{0};
std::atomic<int> keret_bajt{4};
// The audio thread's own; set up before the hook is installed.
hatarolo* limiter = nullptr;
std::vector<float> munka;

// SDL_mixer has added the channels at unity in 16 bits (the files leave room
// for that); here the mix gets its gain and limiter, as on every system.
void Kevert(void*, Uint8* puffer, int len) {
    const int keretek = len / keret_bajt;
    kevert += keretek;
    if (!limiter || keret_bajt != 4) return;
    Sint16* m = reinterpret_cast<Sint16*>(puffer);
    const std::size_t n = static_cast<std::size_t>(keretek) * 2;
    if (munka.size() < n) munka.resize(n);
    for (std::size_t i = 0; i < n; ++i) munka[i] = static_cast<float>(m[i]) / 32768.0f;
    limiter->Feldolgoz(munka.data(), static_cast<std::size_t>(keretek));
    for (std::size_t i = 0; i < n; ++i)
        m[i] = static_cast<Sint16>(std::clamp(std::lround(munka[i] * 32768.0f), -32768L, 32767L));
}

// ALSA writes every step of a failed open to stderr itself, eight lines where
// the game says it once (SDL's reason included); it is kept quiet while the
// device is opened, and its own reporting is given back after. SDL loads ALSA
// at run time, so it is reached the same way; without it nothing is done.
using alsa_kezelo = void (*)(const char*, int, const char*, int, const char*, ...);
void AlsaCsend(const char*, int, const char*, int, const char*, ...) {}

// The handler is the process's: it stays set while any opening or closing
// is under way (the closing may run on a thread of its own).
class alsa_csend {
public:
    alsa_csend() {
        std::lock_guard<std::mutex> z(zar);
        if (db++ > 0) return;
        if (!beallit) {
            if (void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
                beallit = reinterpret_cast<int (*)(alsa_kezelo)>(dlsym(lib, "snd_lib_error_set_handler"));
        }
        if (beallit) beallit(AlsaCsend);
    }
    ~alsa_csend() {
        std::lock_guard<std::mutex> z(zar);
        if (--db == 0 && beallit) beallit(nullptr);
    }
    alsa_csend(const alsa_csend&) = delete;
    alsa_csend& operator=(const alsa_csend&) = delete;

private:
    static inline std::mutex zar;
    static inline int db = 0;
    static inline int (*beallit)(alsa_kezelo) = nullptr;
};

// Closing SDL's audio after a failed open joins SDL's ALSA hot-plug thread,
// which sleeps in steps of 100 ms: a start without a sound device would wait
// for it. It is closed on a thread of its own instead, which whoever opens or
// closes the audio next (and the platform's shutdown, through HangZar) joins.
class zaro_szal {
public:
    ~zaro_szal() { Var(); }
    void Indit() {
        Var();
        szal = std::thread([] {
            const alsa_csend csend;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
    }
    void Var() {
        if (szal.joinable()) szal.join();
    }

private:
    std::thread szal;
};

zaro_szal zaro;

// SDL_mixer keeps the device it opened to itself. It is the only one this
// process opens, so it is the one SDL does not call stopped (SDL hands out
// small numbers); where that is not one device, none is taken.
SDL_AudioDeviceID MixerEszkoze() {
    SDL_AudioDeviceID talalt = 0;
    for (SDL_AudioDeviceID id = 1; id <= 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) continue;
        if (talalt) return 0;
        talalt = id;
    }
    SDL_ClearError();
    return talalt;
}

Uint8 Szint(float g) { return static_cast<Uint8>(std::clamp(g, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

bool sdl_platform::HangNyit(int frekvencia, int puffer, int hangok, std::string& hiba) {
    HangZar();
    const alsa_csend csend;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        hiba = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(frekvencia, AUDIO_S16SYS, 2, puffer) != 0) {
        hiba = Mix_GetError();
        zaro.Indit();
        return false;
    }
    int f = 0, cs = 0;
    Uint16 formatum = 0;
    Mix_QuerySpec(&f, &formatum, &cs);
    keret_bajt = std::max(1, cs * static_cast<int>(SDL_AUDIO_BITSIZE(formatum) / 8));
    kevert = 0;
    delete limiter;
    limiter = nullptr;
    // 16-bit stereo is what was asked for; anything else goes unlimited.
    if (formatum == AUDIO_S16SYS && cs == 2) {
        limiter = new hatarolo(f);
        munka.assign(static_cast<std::size_t>(puffer) * 4, 0.0f);
    }
    Mix_SetPostMix(Kevert, nullptr);
    Mix_AllocateChannels(hangok);
    Mix_GroupChannels(0, hangok - 1, HATAS_CSOPORT);
    Mix_VolumeMusic(0);
    eszkoz = MixerEszkoze();
    hang_nyitva = true;
    return true;
}

int sdl_platform::HangBetolt(const char* ut) {
    if (!hang_nyitva) return -1;
    // Our reader takes the file (a FIFO or a device never reaches SDL_mixer),
    // and the mixer decodes it from memory.
    std::vector<unsigned char> adat;
    if (SysBeolvas(ut, ADAT_HANG_HATAR, adat) != sys_olvasas::jo || adat.empty()) return -1;
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(adat.data(), static_cast<int>(adat.size())), 1);
    if (!c) return -1;
    hatasok.push_back(c);
    return static_cast<int>(hatasok.size()) - 1;
}

int sdl_platform::ZeneBetolt(const char* ut) {
    if (!hang_nyitva) return -1;
    // A bed streams from its bytes while it plays: they are kept until it is freed.
    std::vector<unsigned char> adat;
    if (SysBeolvas(ut, ADAT_HANG_HATAR, adat) != sys_olvasas::jo || adat.empty()) return -1;
    Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromConstMem(adat.data(), static_cast<int>(adat.size())), 1);
    if (!m) return -1;
    zenek.push_back(m);
    zene_adatok.push_back(std::move(adat));
    return static_cast<int>(zenek.size()) - 1;
}

long long sdl_platform::HangSzol(int n, float bal, float jobb) {
    if (!hang_nyitva || n < 0 || n >= static_cast<int>(hatasok.size())) return -1;
    // The buffers are mixed (and counted) under the device's lock: held here,
    // the frame read and the start are one step, and the effect begins in
    // the next buffer, at the frame read. SDL_mixer takes the lock again
    // inside; SDL allows that.
    if (eszkoz) SDL_LockAudioDevice(eszkoz);
    long long keret = -1;
    int cs = Mix_GroupAvailable(HATAS_CSOPORT);
    if (cs < 0) {
        cs = Mix_GroupOldest(HATAS_CSOPORT);
        if (cs >= 0) Mix_HaltChannel(cs);
    }
    if (cs >= 0) {
        // The whole gain in the panning (at 8 bits a side), the channel at full volume.
        Mix_Volume(cs, MIX_MAX_VOLUME);
        Mix_SetPanning(cs, Szint(bal), Szint(jobb));
        if (Mix_PlayChannel(cs, hatasok[static_cast<std::size_t>(n)], 0) >= 0) keret = kevert.load();
    }
    if (eszkoz) SDL_UnlockAudioDevice(eszkoz);
    return keret;
}

void sdl_platform::HangCsend() {
    if (hang_nyitva) Mix_FadeOutGroup(HATAS_CSOPORT, ELHALKITAS_MS);
}

void sdl_platform::ZeneSzol(int n) {
    if (!hang_nyitva) return;
    Mix_HaltMusic();
    Mix_VolumeMusic(0);
    if (n >= 0 && n < static_cast<int>(zenek.size())) Mix_PlayMusic(zenek[static_cast<std::size_t>(n)], -1);
}

void sdl_platform::ZeneHangero(float g) {
    if (hang_nyitva) Mix_VolumeMusic(static_cast<int>(std::clamp(g, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

long long sdl_platform::HangKeret() { return hang_nyitva ? kevert.load() : -1; }

void sdl_platform::HangZar() {
    zaro.Var();
    if (!hang_nyitva) return;
    hang_nyitva = false;
    eszkoz = 0;
    Mix_SetPostMix(nullptr, nullptr);
    delete limiter;
    limiter = nullptr;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* c : hatasok) Mix_FreeChunk(c);
    for (Mix_Music* m : zenek) Mix_FreeMusic(m);
    hatasok.clear();
    zenek.clear();
    zene_adatok.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void sdl_platform::Alszik(unsigned ms) { SDL_Delay(ms); }
