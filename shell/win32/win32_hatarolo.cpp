/*
 * Wraps the shared limiter in a COM object that XAudio2 can run on a stereo stream of 32-bit
 * floats, changing the samples in place. Both format queries end in one check, which accepts that
 * layout alone. Locking checks the formats again and builds a limiter for the stream's rate; until
 * then processing returns without touching the buffer. The object counts its own references and
 * deletes itself when the last one goes.
 */
#include "shell/win32/win32_hatarolo.h"

#include <windows.h>
#include <objbase.h>
#include <mmreg.h>
#include <xapo.h>

#include <cstring>
#include <new>

#include "hang/hatarolo.h"

namespace {

// Ours alone; no one creates it by this id.
const CLSID HATAROLO_CLSID = {0x6a1f3c52, 0x0d4e, 0x4b7a, {0x9c, 0x21, 0x5e, 0x83, 0x47, 0x1d, 0xa2, 0x90}};

bool Lebego(const WAVEFORMATEX* f) {
    if (!f || f->nChannels != 2 || f->wBitsPerSample != 32) return false;
    if (f->wFormatTag == WAVE_FORMAT_IEEE_FLOAT) return true;
    // The extensible form adds 22 bytes to the basic header (40 - 18), so a smaller cbSize means
    // there is no SubFormat to read after the cast.
    if (f->wFormatTag != WAVE_FORMAT_EXTENSIBLE || f->cbSize < 22) return false;
    const WAVEFORMATEXTENSIBLE* e = reinterpret_cast<const WAVEFORMATEXTENSIBLE*>(f);
    static const GUID FLOAT_GUID = {0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    return IsEqualGUID(e->SubFormat, FLOAT_GUID);
}

// Must live on the heap, since the last Release calls delete on it.
class xapo final : public IXAPO {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** ki) override {
        if (!ki) return E_POINTER;
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IXAPO))) {
            *ki = static_cast<IXAPO*>(this);
            AddRef();
            return S_OK;
        }
        *ki = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&ref)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG r = InterlockedDecrement(&ref);
        if (r == 0) delete this;
        // The count comes from the local, as the object may already be gone here.
        return static_cast<ULONG>(r);
    }

    HRESULT STDMETHODCALLTYPE GetRegistrationProperties(XAPO_REGISTRATION_PROPERTIES** props) override {
        if (!props) return E_POINTER;
        // COM's task allocator, because the caller frees the record with CoTaskMemFree.
        auto* p = static_cast<XAPO_REGISTRATION_PROPERTIES*>(CoTaskMemAlloc(sizeof(XAPO_REGISTRATION_PROPERTIES)));
        if (!p) return E_OUTOFMEMORY;
        std::memset(p, 0, sizeof *p);
        p->clsid = HATAROLO_CLSID;
        const wchar_t nev[] = L"Zorvanta limiter";
        // The size includes the terminator: 17 wide characters, 34 bytes.
        std::memcpy(p->FriendlyName, nev, sizeof nev);
        p->MajorVersion = 1;
        // In place is required, not just supported: Process writes its result into the input
        // buffer and never copies to another.
        p->Flags = XAPO_FLAG_CHANNELS_MUST_MATCH | XAPO_FLAG_FRAMERATE_MUST_MATCH |
                   XAPO_FLAG_BITSPERSAMPLE_MUST_MATCH | XAPO_FLAG_BUFFERCOUNT_MUST_MATCH |
                   XAPO_FLAG_INPLACE_SUPPORTED | XAPO_FLAG_INPLACE_REQUIRED;
        p->MinInputBufferCount = p->MaxInputBufferCount = 1;
        p->MinOutputBufferCount = p->MaxOutputBufferCount = 1;
        *props = p;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsInputFormatSupported(const WAVEFORMATEX* ki, const WAVEFORMATEX* be,
                                                     WAVEFORMATEX** javasolt) override {
        // The requested format comes second in this call and in its twin below, so the two are
        // swapped to put it first.
        return Tamogatott(be, ki, javasolt);
    }
    HRESULT STDMETHODCALLTYPE IsOutputFormatSupported(const WAVEFORMATEX* be, const WAVEFORMATEX* ki,
                                                      WAVEFORMATEX** javasolt) override {
        return Tamogatott(ki, be, javasolt);
    }
    HRESULT STDMETHODCALLTYPE Initialize(const void*, UINT32) override { return S_OK; }
    void STDMETHODCALLTYPE Reset() override { h.Torol(); }
    HRESULT STDMETHODCALLTYPE LockForProcess(UINT32 n_be, const XAPO_LOCKFORPROCESS_BUFFER_PARAMETERS* be,
                                             UINT32 n_ki, const XAPO_LOCKFORPROCESS_BUFFER_PARAMETERS* ki) override {
        if (n_be != 1 || n_ki != 1 || !be || !ki || !Lebego(be->pFormat) || !Lebego(ki->pFormat))
            return E_INVALIDARG;
        // A fresh limiter for each lock, so nothing held from an earlier stream carries over.
        h = hatarolo(static_cast<int>(be->pFormat->nSamplesPerSec));
        zarva = true;
        return S_OK;
    }
    void STDMETHODCALLTYPE UnlockForProcess() override { zarva = false; }
    void STDMETHODCALLTYPE Process(UINT32 n_be, const XAPO_PROCESS_BUFFER_PARAMETERS* be, UINT32 n_ki,
                                   XAPO_PROCESS_BUFFER_PARAMETERS* ki, WINBOOL be_van) override {
        if (!zarva || n_be != 1 || !be || !be->pBuffer) return;
        float* m = static_cast<float*>(be->pBuffer);
        // Frames, not samples: 441 frames are 882 floats, or 3528 bytes to clear when the input is
        // silent.
        const UINT32 n = be->ValidFrameCount;
        // Silence in still goes through: the line holds the last of the sound.
        if (be->BufferFlags == XAPO_BUFFER_SILENT) std::memset(m, 0, static_cast<std::size_t>(n) * 2 * sizeof(float));
        // When the effect is switched off the samples stay as they came, and the limiter does not
        // advance.
        if (be_van) h.Feldolgoz(m, n);
        if (n_ki == 1 && ki) {
            // Marked valid even after silent input, because the limiter may still be letting out
            // held sound.
            ki->BufferFlags = XAPO_BUFFER_VALID;
            ki->ValidFrameCount = n;
        }
    }
    UINT32 STDMETHODCALLTYPE CalcInputFrames(UINT32 n) override { return n; }
    UINT32 STDMETHODCALLTYPE CalcOutputFrames(UINT32 n) override { return n; }

private:
    // Only the requested side is tested for float stereo; the other, which may be null, must agree
    // in channels and rate. 44100 asked against 48000 is refused, and no alternative is suggested.
    HRESULT Tamogatott(const WAVEFORMATEX* kert, const WAVEFORMATEX* masik, WAVEFORMATEX** javasolt) {
        if (javasolt) *javasolt = nullptr;
        if (Lebego(kert) && (!masik || (masik->nChannels == kert->nChannels &&
                                        masik->nSamplesPerSec == kert->nSamplesPerSec)))
            return S_OK;
        return static_cast<HRESULT>(0x88970001L);  // XAPO_E_FORMAT_UNSUPPORTED
    }

    // Starts at one: the reference HataroloXapo hands to its caller.
    LONG ref = 1;
    hatarolo h;
    bool zarva = false;
};

}  // namespace

// The nothrow form turns a failed allocation into null instead of an exception.
IXAPO* HataroloXapo() { return new (std::nothrow) xapo; }
