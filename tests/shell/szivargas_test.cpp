// The leak checker of the sanitizer build: it stays on, and its scan at exit
// survives a loaded module's thread-local block that starts 16 bytes into a
// page (the runtime once took the bytes before such a block for a header and
// scanned what they said; Mesa's libLLVM lands there now and then).
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_ASAN 1
#endif

namespace {

#if defined(ZV_ASAN) && defined(ZV_TLS_MODUL)

using blokk_t = void* (*)();
blokk_t blokk = nullptr;
void* permet[1 << 16];  // the filler blocks, kept so that they are no leak
int permet_db = 0;
volatile int oldal_kozepen = 0;

// Fills the 16-byte class of this thread's heap cache until its next block
// would start 16 bytes into a page, then lets the module's block be made
// there. The thread stays, so that its block is scanned at exit.
void* Szal(void*) {
    while (permet_db < (1 << 16)) {
        void* p = std::malloc(16);
        permet[permet_db++] = p;
        if (((reinterpret_cast<std::uintptr_t>(p) + 32) & 0xfff) == 0x10) break;
    }
    if ((reinterpret_cast<std::uintptr_t>(blokk()) & 0xfff) == 0x10) oldal_kozepen = 1;
    for (;;) pause();
}

[[noreturn]] void OldalKozepiBlokkalKilep() {
    void* modul = dlopen(ZV_TLS_MODUL, RTLD_NOW);
    if (!modul) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(3);
    }
    blokk = reinterpret_cast<blokk_t>(dlsym(modul, "TlsBlokk"));
    for (int i = 0; i < 32 && !oldal_kozepen; ++i) {
        pthread_t t;
        pthread_create(&t, nullptr, Szal, nullptr);
        for (int v = 0; v < 200 && !oldal_kozepen; ++v) usleep(1000);
    }
    std::fprintf(stderr, oldal_kozepen ? "block 16 bytes into a page\n" : "no block placed\n");
    std::exit(0);
}

void* volatile szivargo = nullptr;

[[noreturn]] void Szivarog() {
    szivargo = std::malloc(77);
    szivargo = nullptr;
    std::exit(0);
}

#endif

TEST(Szivargas, AzOldalKozepiTlsBlokkotIsAtvizsgalja) {
#if defined(ZV_ASAN) && defined(ZV_TLS_MODUL)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OldalKozepiBlokkalKilep(), testing::ExitedWithCode(0), "block 16 bytes into a page");
#else
    GTEST_SKIP() << "no leak checker in this build";
#endif
}

TEST(Szivargas, AValodiSzivargasKiderul) {
#if defined(ZV_ASAN) && defined(ZV_TLS_MODUL)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Szivarog(), testing::ExitedWithCode(1), "Direct leak of 77 byte");
#else
    GTEST_SKIP() << "no leak checker in this build";
#endif
}

}  // namespace
