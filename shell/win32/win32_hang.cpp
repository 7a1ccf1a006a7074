#include "shell/win32/win32_hang.h"

#include <windows.h>
#include <objbase.h>
#include <mmdeviceapi.h>
#include <xapo.h>
#include <xaudio2.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hang/wav.h"
#include "shell/win32/win32_hatarolo.h"

namespace {

using xaudio2_letrehoz_fv = HRESULT(WINAPI*)(IXAudio2**, UINT32, XAUDIO2_PROCESSOR);

// The block and byte rates follow from two bytes per sample: stereo at 44100 Hz gives blocks of 4
// bytes and 176400 bytes a second.
WAVEFORMATEX Formatum(int csatornak, int frekvencia) {
    WAVEFORMATEX f = {};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(csatornak);
    f.nSamplesPerSec = static_cast<DWORD>(frekvencia);
    f.wBitsPerSample = 16;
    f.nBlockAlign = static_cast<WORD>(csatornak * 2);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return f;
}

// wsprintfA is not told the size of s. The fixed text takes 20 characters and the terminator one,
// so mi may have at most 75.
std::string Hibakod(const char* mi, HRESULT h) {
    char s[96];
    wsprintfA(s, "%s failed (0x%08lX)", mi, static_cast<unsigned long>(h));
    return s;
}

// Whether the system has an output to play on. Asked first: Wine's XAudio2
// faults in CreateMasteringVoice when there is none, instead of failing.
bool VanKimenet() {
    IMMDeviceEnumerator* felsorolo = nullptr;
    // Needs COM running on this thread, which is why Nyit initialises it before asking.
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                                reinterpret_cast<void**>(&felsorolo))))
        return false;
    IMMDevice* eszkoz = nullptr;
    const bool van = SUCCEEDED(felsorolo->GetDefaultAudioEndpoint(eRender, eConsole, &eszkoz)) && eszkoz;
    if (eszkoz) eszkoz->Release();
    felsorolo->Release();
    return van;
}

}  // namespace

struct win32_hang::belso {
    HMODULE konyvtar = nullptr;
    // COM (for asking after an output) is entered by the thread that opens,
    // which may be one of the shell's beside the window, and left only by it;
    // the voices need no apartment of the thread that plays them.
    bool com = false;
    DWORD com_szal = 0;
    IXAudio2* x = nullptr;
    IXAudio2MasteringVoice* mester = nullptr;
    int frekvencia = 44100;
    // One voice for each effect that may sound at once; kezdet orders them by
    // when they started, for the oldest to give way.
    struct hang_t {
        IXAudio2SourceVoice* v = nullptr;
        unsigned long long kezdet = 0;
    };
    std::vector<hang_t> hangok;
    unsigned long long sorszam = 0;
    IXAudio2SourceVoice* zene = nullptr;
    // Growing the outer vector moves the inner ones without relocating their samples, so loading
    // another sound leaves a buffer in play valid.
    std::vector<std::vector<std::int16_t>> hatas_mintak;
    std::vector<std::vector<std::int16_t>> zene_mintak;
};

win32_hang::win32_hang() : b(new belso) {}
win32_hang::~win32_hang() { Zar(); }

bool win32_hang::Nyit(int frekvencia, int /*puffer*/, int hangok, std::string& hiba) {
    // XAudio2 mixes in quanta of 10 ms (441 frames at 44.1 kHz), within the
    // buffer asked for.
    Zar();
    belso& d = *b;
    d.frekvencia = frekvencia;
    const HRESULT c = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    d.com = SUCCEEDED(c);
    d.com_szal = GetCurrentThreadId();
    if (!VanKimenet()) {
        hiba = "no audio output device";
        Zar();
        return false;
    }
    d.konyvtar = LoadLibraryA("xaudio2_9.dll");
    if (!d.konyvtar) d.konyvtar = LoadLibraryA("xaudio2_8.dll");
    if (!d.konyvtar) {
        hiba = "XAudio2 is not installed";
        Zar();
        return false;
    }
    const auto letrehoz =
        reinterpret_cast<xaudio2_letrehoz_fv>(reinterpret_cast<void*>(GetProcAddress(d.konyvtar, "XAudio2Create")));
    HRESULT h = letrehoz ? letrehoz(&d.x, 0, XAUDIO2_DEFAULT_PROCESSOR) : E_NOINTERFACE;
    if (FAILED(h)) {
        hiba = Hibakod("XAudio2Create", h);
        Zar();
        return false;
    }
    h = d.x->CreateMasteringVoice(&d.mester, 2, static_cast<UINT32>(frekvencia));
    if (FAILED(h)) {
        hiba = Hibakod("the audio device", h);
        Zar();
        return false;
    }
    // The mix's gain and limiter on the whole, as on every system. Without
    // them the mix stays at unity: quieter, never clipped.
    if (IXAPO* l = HataroloXapo()) {
        XAUDIO2_EFFECT_DESCRIPTOR e = {l, TRUE, 2};
        XAUDIO2_EFFECT_CHAIN lanc = {1, &e};
        d.mester->SetEffectChain(&lanc);
        l->Release();  // the voice keeps its own reference
    }
    const WAVEFORMATEX mono = Formatum(1, frekvencia);
    for (int i = 0; i < hangok; ++i) {
        IXAudio2SourceVoice* v = nullptr;
        if (FAILED(d.x->CreateSourceVoice(&v, &mono))) break;
        d.hangok.push_back({v, 0});
    }
    const WAVEFORMATEX sztereo = Formatum(2, frekvencia);
    if (d.hangok.empty() || FAILED(d.x->CreateSourceVoice(&d.zene, &sztereo))) {
        hiba = "XAudio2 gives no voices";
        Zar();
        return false;
    }
    d.zene->SetVolume(0.0f);
    return true;
}

namespace {

// The samples of a file of the given shape, or false.
bool Beolvas(const char* ut, int csatornak, int frekvencia, std::vector<std::int16_t>& mintak) {
    // Nothing is converted: a file with another channel count or rate is refused, as the voices
    // were created with one fixed format.
    wav_hang w;
    std::string hiba;
    if (!WavBetolt(ut, w, hiba) || w.csatornak != csatornak || w.mintaveteles != frekvencia || w.mintak.empty())
        return false;
    mintak = std::move(w.mintak);
    return true;
}

}  // namespace

int win32_hang::HangBetolt(const char* ut) {
    belso& d = *b;
    std::vector<std::int16_t> m;
    if (!d.x || !Beolvas(ut, 1, d.frekvencia, m)) return -1;
    d.hatas_mintak.push_back(std::move(m));
    return static_cast<int>(d.hatas_mintak.size()) - 1;
}

int win32_hang::ZeneBetolt(const char* ut) {
    belso& d = *b;
    std::vector<std::int16_t> m;
    if (!d.x || !Beolvas(ut, 2, d.frekvencia, m)) return -1;
    d.zene_mintak.push_back(std::move(m));
    return static_cast<int>(d.zene_mintak.size()) - 1;
}

void win32_hang::HangSzol(int n, float bal, float jobb) {
    belso& d = *b;
    if (!d.x || n < 0 || n >= static_cast<int>(d.hatas_mintak.size())) return;
    // A voice whose sound is over, else the one that started first.
    belso::hang_t* valasztott = nullptr;
    for (belso::hang_t& h : d.hangok) {
        XAUDIO2_VOICE_STATE s;
        h.v->GetState(&s, XAUDIO2_VOICE_NOSAMPLESPLAYED);
        if (s.BuffersQueued == 0) {
            valasztott = &h;
            break;
        }
        if (!valasztott || h.kezdet < valasztott->kezdet) valasztott = &h;
    }
    IXAudio2SourceVoice* v = valasztott->v;
    XAUDIO2_VOICE_STATE s;
    v->GetState(&s, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    if (s.BuffersQueued > 0) {
        v->Stop(0);
        v->FlushSourceBuffers();
    }
    const std::vector<std::int16_t>& m = d.hatas_mintak[static_cast<std::size_t>(n)];
    XAUDIO2_BUFFER puffer = {};
    puffer.Flags = XAUDIO2_END_OF_STREAM;
    puffer.AudioBytes = static_cast<UINT32>(m.size() * sizeof(std::int16_t));
    puffer.pAudioData = reinterpret_cast<const BYTE*>(m.data());
    const float matrix[2] = {std::clamp(bal, 0.0f, 1.0f), std::clamp(jobb, 0.0f, 1.0f)};
    v->SetOutputMatrix(d.mester, 1, 2, matrix);
    v->SetVolume(1.0f);
    if (FAILED(v->SubmitSourceBuffer(&puffer))) return;
    v->Start(0);
    valasztott->kezdet = ++d.sorszam;
}

void win32_hang::Csend() {
    // XAudio2 glides a voice's volume over its next pass: down to silence
    // there rather than a cut mid-wave.
    for (belso::hang_t& h : b->hangok) {
        h.v->SetVolume(0.0f);
        h.v->Stop(0);
        h.v->FlushSourceBuffers();
    }
}

// An index out of range, such as -1, just stops the music. The volume drops to 0 on each call, so
// ZeneHangero has to follow before the new track is heard.
void win32_hang::ZeneSzol(int n) {
    belso& d = *b;
    if (!d.zene) return;
    d.zene->Stop(0);
    d.zene->FlushSourceBuffers();
    d.zene->SetVolume(0.0f);
    if (n < 0 || n >= static_cast<int>(d.zene_mintak.size())) return;
    const std::vector<std::int16_t>& m = d.zene_mintak[static_cast<std::size_t>(n)];
    XAUDIO2_BUFFER puffer = {};
    puffer.Flags = XAUDIO2_END_OF_STREAM;
    puffer.AudioBytes = static_cast<UINT32>(m.size() * sizeof(std::int16_t));
    puffer.pAudioData = reinterpret_cast<const BYTE*>(m.data());
    // With loop start and length left at 0, the whole buffer repeats.
    puffer.LoopCount = XAUDIO2_LOOP_INFINITE;
    if (SUCCEEDED(d.zene->SubmitSourceBuffer(&puffer))) d.zene->Start(0);
}

void win32_hang::ZeneHangero(float g) {
    if (b->zene) b->zene->SetVolume(std::clamp(g, 0.0f, 1.0f));
}

void win32_hang::Zar() {
    belso& d = *b;
    // Voices first: their buffers are the samples freed after them.
    for (belso::hang_t& h : d.hangok) h.v->DestroyVoice();
    d.hangok.clear();
    if (d.zene) d.zene->DestroyVoice();
    d.zene = nullptr;
    if (d.mester) d.mester->DestroyVoice();
    d.mester = nullptr;
    if (d.x) d.x->Release();
    d.x = nullptr;
    d.hatas_mintak.clear();
    d.zene_mintak.clear();
    if (d.konyvtar) FreeLibrary(d.konyvtar);
    d.konyvtar = nullptr;
    if (d.com && d.com_szal == GetCurrentThreadId()) CoUninitialize();
    d.com = false;
}
