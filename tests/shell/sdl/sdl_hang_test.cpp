// The SDL platform's sound on SDL's disk audio driver, which writes the mixed
// output to a file: an effect begins in the output at the frame its start
// names, on the side asked, and the oldest effect gives way when every
// channel is busy. Also measures how long an effect waits from the call to
// the mixed buffer that carries it (printed, not asserted).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "hang/hatarolo.h"
#include "hang/wav.h"
#include "shell/sdl/sdl_platform.h"
#include "tamogatas/e2e_futtato.h"

namespace {

constexpr long long PUFFER = 512;

// A mono effect of n frames at a constant level.
std::string Allando(const std::string& dir, const char* nev, int n, std::int16_t szint) {
    wav_hang w;
    w.mintak.assign(static_cast<std::size_t>(n), szint);
    const std::string ut = dir + "/" + nev + ".wav";
    EXPECT_TRUE(WavIr(ut, w));
    return ut;
}

std::vector<std::int16_t> Kimenet(const std::string& ut) {
    const std::string nyers = teszt::FajlOlvas(ut);
    std::vector<std::int16_t> v(nyers.size() / 2);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(nyers[2 * i]) |
                                         static_cast<std::uint8_t>(nyers[2 * i + 1]) << 8);
    return v;
}

class SdlHang : public testing::Test {
protected:
    void SetUp() override {
        dir = teszt::UjKonyvtar("sdl_hang");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir + "/ki.raw").c_str(), 1);
    }
    void TearDown() override {
        p.HangZar();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::string dir;
    sdl_platform p;
};

TEST_F(SdlHang, AHatasAKovetkezoPufferbenIndulAKertOldalon) {
#ifdef ZV_SZANITIZALT
    GTEST_SKIP() << "times the real-time audio device: not in the sanitized build, which cannot keep its pace";
#endif
    std::string hiba;
    ASSERT_TRUE(p.HangNyit(44100, static_cast<int>(PUFFER), 16, hiba)) << hiba;
    const int katt = p.HangBetolt(Allando(dir, "katt", 64, 10000).c_str());
    ASSERT_GE(katt, 0);
    EXPECT_EQ(p.HangBetolt((dir + "/nincs.wav").c_str()), -1);

    std::srand(7);
    std::vector<long long> keretek, elotte, utana;
    std::vector<double> kesesek;
    const double f = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; i < 40; ++i) {
        SDL_Delay(static_cast<Uint32>(3 + std::rand() % 20));
        const Uint64 t0 = SDL_GetPerformanceCounter();
        elotte.push_back(p.HangKeret());
        keretek.push_back(p.HangSzol(katt, i % 2 ? 0.0f : 1.0f, i % 2 ? 1.0f : 0.0f));
        utana.push_back(p.HangKeret());
        while (p.HangKeret() <= utana.back()) SDL_Delay(0);
        kesesek.push_back(static_cast<double>(SDL_GetPerformanceCounter() - t0) / f * 1000.0);
    }
    SDL_Delay(60);
    p.HangZar();
    const std::vector<std::int16_t> ki = Kimenet(dir + "/ki.raw");
    const long long hossz = static_cast<long long>(ki.size() / 2);
    // The first sample of the click on side cs at or after frame t.
    auto Eleje = [&](long long t, int cs) {
        while (t < hossz && !ki[static_cast<std::size_t>(2 * t + cs)]) ++t;
        return t;
    };
    // The limiter hands each frame on this much later.
    constexpr long long KESES = hatarolo::ELORELATAS - 1;
    // The file may begin with whole buffers of silence the device wrote while
    // it was still paused at the open, which nobody mixed: measured on the
    // first click, the same for every later one.
    ASSERT_GE(keretek[0], 0);
    const long long keses = Eleje(0, 0) - keretek[0] - KESES;
    EXPECT_GE(keses, 0);
    EXPECT_EQ(keses % PUFFER, 0) << keses;
    for (std::size_t i = 0; i < keretek.size(); ++i) {
        SCOPED_TRACE(i);
        const int cs = i % 2 ? 1 : 0;
        // The frame named is where the output stood around the call.
        EXPECT_GE(keretek[i], elotte[i]);
        EXPECT_LE(keretek[i], utana[i]);
        // After the last click on this side, the first sample is exactly there.
        long long t = i >= 2 ? keretek[i - 2] + keses + KESES + 64 : 0;
        t = Eleje(std::min(t, keretek[i] + keses), cs);
        EXPECT_EQ(t, keretek[i] + keses + KESES);
        // Unless the click before or after, on the other side, sounds with it.
        if (i >= 1 && t < keretek[i - 1] + keses + KESES + 64) continue;
        if (i + 1 < keretek.size() && keretek[i + 1] + keses + KESES < t + 64) continue;
        for (long long j = t; j < std::min(hossz, t + 64); ++j)
            EXPECT_EQ(ki[static_cast<std::size_t>(2 * j + 1 - cs)], 0) << "the other side, frame " << j;
    }
    std::sort(kesesek.begin(), kesesek.end());
    double osszeg = 0;
    for (double k : kesesek) osszeg += k;
    std::printf("from the call to its buffer mixed: mean %.2f ms, median %.2f ms, max %.2f ms (buffer %.2f ms)\n",
                osszeg / static_cast<double>(kesesek.size()), kesesek[kesesek.size() / 2], kesesek.back(),
                static_cast<double>(PUFFER) * 1000.0 / 44100);
}

// Two channels, three effects: the first to start gives way to the third.
TEST_F(SdlHang, ALegregebbiEngedAHelyet) {
    std::string hiba;
    ASSERT_TRUE(p.HangNyit(44100, static_cast<int>(PUFFER), 2, hiba)) << hiba;
    const int a = p.HangBetolt(Allando(dir, "a", 44100, 1000).c_str());
    const int b = p.HangBetolt(Allando(dir, "b", 44100, 2000).c_str());
    const int c = p.HangBetolt(Allando(dir, "c", 44100, 3000).c_str());
    p.HangSzol(a, 1, 0);
    SDL_Delay(30);
    p.HangSzol(b, 0, 1);
    SDL_Delay(30);
    const long long k = p.HangKeret();
    p.HangSzol(c, 1, 0);
    // A frame mixed after the third began, before anything was stopped.
    while (p.HangKeret() < k + 3 * PUFFER) SDL_Delay(1);
    const long long t = p.HangKeret() - 1;
    p.HangZar();
    const std::vector<std::int16_t> ki = Kimenet(dir + "/ki.raw");
    ASSERT_GT(static_cast<long long>(ki.size()), 2 * t + 1);
    const std::int16_t bal = ki[static_cast<std::size_t>(2 * t)], jobb = ki[static_cast<std::size_t>(2 * t + 1)];
    // Through the mix's gain (the limiter stays out of it at these levels).
    const double g = std::pow(10.0, hatarolo::EROSITES_DB / 20.0);
    EXPECT_NEAR(bal, 3000 * g, 1.0) << "the third in place of the first";
    EXPECT_NEAR(jobb, 2000 * g, 1.0) << "the second plays on";
}

TEST_F(SdlHang, NemLetezoEszkozHibatAd) {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    std::string hiba;
    EXPECT_FALSE(p.HangNyit(44100, static_cast<int>(PUFFER), 16, hiba));
    EXPECT_FALSE(hiba.empty());
    EXPECT_EQ(p.HangBetolt("x.wav"), -1);
    EXPECT_EQ(p.HangKeret(), -1);
    EXPECT_EQ(p.HangSzol(0, 1, 1), -1);
    p.ZeneSzol(0);
}

}  // namespace
