// The mix's limiter as XAudio2's effect: it takes only stereo floats, works
// in place, and brings the mix up and under the ceiling as on every system.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <mmreg.h>
#include <xapo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "hang/hatarolo.h"
#include "shell/win32/win32_hatarolo.h"

namespace {

// For two channels nBlockAlign is 8 and nAvgBytesPerSec 352800; cbSize stays 0 from the
// initialiser.
WAVEFORMATEX Lebego(int csatornak) {
    WAVEFORMATEX f = {};
    f.wFormatTag = WAVE_FORMAT_IEEE_FLOAT;
    f.nChannels = static_cast<WORD>(csatornak);
    f.nSamplesPerSec = 44100;
    f.wBitsPerSample = 32;
    f.nBlockAlign = static_cast<WORD>(4 * csatornak);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return f;
}

TEST(HataroloXapo, SztereoLebegotVeszEsAPlafonAlattTart) {
    IXAPO* x = HataroloXapo();
    ASSERT_NE(x, nullptr);
    XAPO_REGISTRATION_PROPERTIES* p = nullptr;
    ASSERT_EQ(x->GetRegistrationProperties(&p), S_OK);
    EXPECT_TRUE(p->Flags & XAPO_FLAG_INPLACE_REQUIRED);
    // The effect allocates the properties with the COM task allocator, and the caller frees them.
    CoTaskMemFree(p);

    const WAVEFORMATEX sztereo = Lebego(2), mono = Lebego(1);
    WAVEFORMATEX* javasolt = nullptr;
    EXPECT_EQ(x->IsInputFormatSupported(&sztereo, &sztereo, &javasolt), S_OK);
    EXPECT_NE(x->IsInputFormatSupported(&mono, &mono, &javasolt), S_OK);
    // 512 is the most frames a later Process call may pass; the blocks below hold 441.
    const XAPO_LOCKFORPROCESS_BUFFER_PARAMETERS rossz = {&mono, 512}, jo = {&sztereo, 512};
    EXPECT_NE(x->LockForProcess(1, &rossz, 1, &rossz), S_OK);
    ASSERT_EQ(x->LockForProcess(1, &jo, 1, &jo), S_OK);

    // Quiet: only the gain (after the look-ahead); loud: under the ceiling.
    const double g = std::pow(10.0, hatarolo::EROSITES_DB / 20.0);
    std::vector<float> m(2 * 441);
    double csucs = 0;
    for (int darab = 0; darab < 40; ++darab) {
        const double szint = darab < 20 ? 0.05 : 0.9;
        // Refilled for each block, since Process overwrites it in place; the sine starts again at
        // phase 0 every time.
        for (std::size_t i = 0; i < 441; ++i) m[2 * i] = m[2 * i + 1] = static_cast<float>(szint * std::sin(0.05 * i));
        XAPO_PROCESS_BUFFER_PARAMETERS b = {m.data(), XAPO_BUFFER_VALID, 441};
        x->Process(1, &b, 1, &b, TRUE);
        EXPECT_EQ(b.ValidFrameCount, 441u);
        if (darab == 10) {
            // Output frame 100 carries input frame 100 - D. As the sine restarts with each block,
            // the formula holds only while D is at most 100. Index 2 * 100 is that frame's left
            // sample.
            const std::size_t D = hatarolo::ELORELATAS - 1;
            EXPECT_NEAR(m[2 * 100], 0.05 * g * std::sin(0.05 * (100.0 - D)), 1e-4);
        }
        for (const float v : m) csucs = std::max(csucs, static_cast<double>(std::fabs(v)));
    }
    EXPECT_LE(csucs, hatarolo::PLAFON + 1e-6);
    // The lower bound catches a limiter that stays under the ceiling merely by turning the loud
    // blocks down too far.
    EXPECT_GT(csucs, hatarolo::PLAFON * 0.9);
    x->UnlockForProcess();
    // A count of 0 shows that the reference from HataroloXapo was the last one.
    EXPECT_EQ(x->Release(), 0u);
}

}  // namespace
