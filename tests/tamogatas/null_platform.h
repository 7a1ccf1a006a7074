// A platform with no window and no context, for the shell's tests: it hands
// out the messages it is given one per pass, counts time as told, remembers
// every box, mode request and restore, and fails the steps it is told to fail.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/platform.h"
#include "shell/posix/posix_rendszer.h"

namespace teszt {

class null_platform : public platform {
public:
    null_platform();
    ~null_platform() override;

    // What KovetkezoUzenet hands out, one a call; a record with message 0
    // stands for a pass in which nothing waits.
    std::deque<uzenet> uzenetek;
    // The counter's readings, one a call (the last one repeats); empty: 0.
    std::vector<std::uint64_t> szamlalo;
    std::uint64_t frekvencia = 1000;
    // Called at every swap (the frame is drawn, the pass nearly over).
    std::function<void()> csere;

    // The display takes every rate up to this (0: none).
    int legnagyobb_rata = 0;
    std::vector<int> kert_ratak;
    int visszaallitasok = 0;
    // Steps of start-up that fail.
    bool indit_jo = true;
    bool felulet = true;
    int pixel_hiba = PIXEL_RENDBEN;
    bool kontextus_jo = true;
    bool aktival_jo = true;
    bool megmutat_jo = true;
    // What happened.
    bool ablak = false;      // a window exists: the default handling of WM_CLOSE destroys it
    bool kontextus = false;  // a context exists
    int letrehozasok = 0;
    int leallitasok = 0;
    int szinkron = -2;       // the interval last asked for (1: wait, 0: none)
    std::vector<std::string> dobozok;  // "caption|text", "+" after it when owned by the window
    std::vector<unsigned> alap;        // every message the default handling saw
    // Sound: whether the device opens, which files cannot be read, and every
    // play, stop and gain as it came.
    bool hang_jo = true;
    std::vector<std::string> hianyzo_fajlok;
    bool hang_nyitva = false;
    std::vector<std::string> betoltott;  // the files, in the order of their numbers
    struct hang_hivas {
        char mi;  // 'h' effect, 'c' all effects stopped, 'z' bed, 'g' bed gain
        int n;
        float bal, jobb;
    };
    std::vector<hang_hivas> hang_hivasok;
    unsigned alvas_ms = 0;
    long long keret = -1;
    // The desktop Asztal reports (van false: the system cannot say), and the
    // client area the window was made with.
    bool van_asztal = true;
    asztal asztal_ = {1920, 1080, {0, 0, 1920, 1080}, 0, 0, 0, 0};
    terulet hely = {0, 0, 0, 0};
    // The icon given (its size; 0 x 0 without one), and each letting go of the
    // pointer: (x, y) of the window when let go, (-1, -1) when held again.
    int ikon_w = 0, ikon_h = 0;
    std::vector<std::pair<int, int>> szabaditasok;

    const platform_jellemzok& Jellemzok() const override { return jellemzok; }
    platform_jellemzok jellemzok = {true, "scaled missing", nullptr, nullptr};

    // The system's files, sockets and data location unless a test gives its
    // own; bound when the platform is set (its making, the start-up's Indul).
    fajl_felulet* fajlok = &PosixFajlok();
    foglalat_felulet* foglalatok = &PosixFoglalatok();
    adat_hely_felulet* adat_hely = &PosixAdatHely();
    fajl_felulet& Fajlok() override { return *fajlok; }
    foglalat_felulet& Foglalatok() override { return *foglalatok; }
    adat_hely_felulet& AdatHely() override { return *adat_hely; }

    bool Indit() override { return indit_jo; }
    bool ModKer(int w, int h, int bpp, int hz) override;
    bool Asztal(asztal& a) override {
        a = asztal_;
        return van_asztal;
    }
    bool FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) override;
    bool Felulet() override { return felulet; }
    int PixelFormatum() override { return pixel_hiba; }
    bool KontextusLetrehoz() override;
    bool KontextusAktival() override { return aktival_jo; }
    int Szinkron(bool be) override { return szinkron = be ? 1 : 0; }
    bool Megmutat() override { return megmutat_jo; }
    void MutatoElrejt() override {}
    void Ikon(int w, int h, const unsigned char*) override {
        ikon_w = w;
        ikon_h = h;
    }
    bool KovetkezoUzenet(uzenet& u, bool bemenettel) override;
    void AlapKezeles(const uzenet& u) override;
    // The pads as the test has them, read at every call.
    kontroller_allapot kontrollerek[KONTROLLER_DB];
    int kontroller_olvasasok = 0;
    void Kontroller(int i, kontroller_allapot& a) override {
        ++kontroller_olvasasok;
        a = kontrollerek[i];
    }
    std::uint64_t Szamlalo() override;
    std::uint64_t Frekvencia() override { return frekvencia; }
    void Csere() override {
        if (csere) csere();
    }
    void Doboz(const char* szoveg, const char* cim, bool foablakhoz) override;
    // The window's size in window pixels (the drawable's comes with WM_SIZE).
    int ablak_w = 1024, ablak_h = 768;
    // The switches asked for, in order; each is reached as asked.
    std::vector<kepernyo_tipus> kijelzo_valtasok;
    kepernyo_tipus KijelzoBeallit(kepernyo_tipus tipus) override {
        kijelzo_valtasok.push_back(tipus);
        return tipus;
    }
    void FoablakMeret(int& w, int& h) override {
        w = ablak ? ablak_w : 0;
        h = ablak ? ablak_h : 0;
    }
    void ModVisszaallit() override { ++visszaallitasok; }
    void MutatoSzabadit(bool szabad, int x, int y) override {
        szabaditasok.push_back(szabad ? std::make_pair(x, y) : std::make_pair(-1, -1));
    }
    void KontextusElenged() override { kontextus = false; }
    void Leallit() override { ++leallitasok; }
    bool HangNyit(int frekvencia, int puffer, int hangok, std::string& hiba) override;
    int HangBetolt(const char* ut) override { return Betolt(ut); }
    int ZeneBetolt(const char* ut) override { return Betolt(ut); }
    long long HangSzol(int n, float bal, float jobb) override {
        hang_hivasok.push_back({'h', n, bal, jobb});
        return keret;
    }
    void HangCsend() override { hang_hivasok.push_back({'c', -1, 0, 0}); }
    void ZeneSzol(int n) override { hang_hivasok.push_back({'z', n, 0, 0}); }
    void ZeneHangero(float g) override { hang_hivasok.push_back({'g', -1, g, g}); }
    long long HangKeret() override { return keret; }
    void HangZar() override { hang_nyitva = false; }
    void Alszik(unsigned ms) override { alvas_ms += ms; }
    // The number the file was given, -1 when none.
    int Szam(const std::string& ut) const;

private:
    int Betolt(const char* ut);
    std::size_t szamlalo_kov = 0;
};

// The quit messages the shell has posted (taking everything posted, and the
// game's end with them), each with its code.
std::vector<int> KilepoUzenetek();
// Runs f with standard error caught in hiba; the quit messages f posted.
std::vector<int> KilepoUzenetekAlatt(const std::function<void()>& f, std::string& hiba);

// A fresh shell for a test: no key or button held, nothing posted, a live
// journal that records nothing, the system's clock, the default key layout,
// default settings that are written nowhere, no pad key held.
void ShellAlapra();

}  // namespace teszt
