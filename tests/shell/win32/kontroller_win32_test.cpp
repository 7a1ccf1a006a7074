// The Win32 platform's pads on the system's XInput (run under Wine, which has
// the library and no controller): both places empty, asked again and again
// without cost, and no key message from them in the loop.
#include <gtest/gtest.h>

#include <memory>

#include "shell/win32/win32_platform.h"

#include "shell/kontroller.h"

namespace {

TEST(Win32Kontroller, PadNelkulNincsBillentyu) {
    std::unique_ptr<platform> p = Win32Platform(GetModuleHandleA(nullptr));
    PlatformBeallit(p.get());
    Kontrollerek().Torol();
    for (int kor = 0; kor < 1000; ++kor) {
        for (int i = 0; i < KONTROLLER_DB; ++i) {
            kontroller_allapot a;
            a.van = a.a = true;
            p->Kontroller(i, a);
            EXPECT_FALSE(a.van) << i;
            EXPECT_FALSE(a.a) << i;
            EXPECT_EQ(a.kar_x, 0) << i;
        }
        uzenet u;
        EXPECT_FALSE(KontrollerUzenet(u));
    }
    // The places were asked of the system's XInput, not of nothing.
    EXPECT_TRUE(GetModuleHandleA("xinput1_4.dll") || GetModuleHandleA("xinput1_3.dll") ||
                GetModuleHandleA("xinput9_1_0.dll"));
    kontroller_allapot a;
    p->Kontroller(KONTROLLER_DB, a);  // no such place
    EXPECT_FALSE(a.van);
    PlatformBeallit(nullptr);
}

}  // namespace
