// The SDL platform (Linux): the window, the OpenGL context and the display
// modes through SDL, its events translated into the shell's messages, SDL's
// performance counter, Alt+Enter between full screen and a window, and the
// pads through its game controllers.
#pragma once

// SDL_mixer's own declarations of its chunk and music: the struct behind
// Mix_Music is named differently in 2.6 and 2.8.
#include <SDL2/SDL_mixer.h>

#include <vector>

#include "shell/platform.h"
#include "shell/posix/posix_rendszer.h"
#include "shell/sdl/sdl_kontroller.h"

struct SDL_Window;
typedef void* SDL_GLContext;

// One mode a display lists. frissites 0: the display does not say, any rate will do.
struct kepernyo_mod {
    int w;
    int h;
    int bpp;
    int frissites;
};

// One request of the refresh search on a list of modes: the first listed mode
// of that size and depth whose refresh equals hz or is 0. Its index, or -1.
int ModValaszt(const std::vector<kepernyo_mod>& modok, int width, int height, int depth, int hz);

class sdl_platform : public platform {
public:
    const platform_jellemzok& Jellemzok() const override;
    // The system's own: SDL runs on POSIX here.
    fajl_felulet& Fajlok() override { return PosixFajlok(); }
    foglalat_felulet& Foglalatok() override { return PosixFoglalatok(); }
    adat_hely_felulet& AdatHely() override { return PosixAdatHely(); }
    bool Indit() override;
    bool ModKer(int w, int h, int bpp, int hz) override;
    bool Asztal(asztal& a) override;
    bool FoablakLetrehoz(kepernyo_tipus tipus, const terulet& hely) override;
    bool Felulet() override { return foablak != nullptr; }
    int PixelFormatum() override { return pixel_hiba_; }
    bool KontextusLetrehoz() override;
    bool KontextusAktival() override;
    int Szinkron(bool szinkron) override;
    bool Megmutat() override;
    void MutatoElrejt() override;
    void Ikon(int w, int h, const unsigned char* rgba) override;
    bool KovetkezoUzenet(uzenet& u, bool bemenettel) override;
    void AlapKezeles(const uzenet& u) override;
    void Kontroller(int i, kontroller_allapot& a) override { kontrollerek.Allapot(i, a); }
    std::uint64_t Szamlalo() override;
    std::uint64_t Frekvencia() override;
    void Csere() override;
    void Doboz(const char* szoveg, const char* cim, bool foablakhoz) override;
    void FoablakMeret(int& w, int& h) override;
    kepernyo_tipus KijelzoBeallit(kepernyo_tipus tipus) override;
    void ModVisszaallit() override;
    void MutatoSzabadit(bool szabad, int x, int y) override;
    void KontextusElenged() override;
    void Leallit() override;
    // Sound through SDL_mixer (sdl_hang.cpp): its channels for the effects,
    // its music stream for the beds.
    bool HangNyit(int frekvencia, int puffer, int hangok, std::string& hiba) override;
    int HangBetolt(const char* ut) override;
    int ZeneBetolt(const char* ut) override;
    long long HangSzol(int n, float bal, float jobb) override;
    void HangCsend() override;
    void ZeneSzol(int n) override;
    void ZeneHangero(float g) override;
    long long HangKeret() override;
    void HangZar() override;
    void Alszik(unsigned ms) override;

    SDL_Window* Foablak() const { return foablak; }
    // The index ModKer chose in display 0's list, -1 when none.
    int ValasztottMod() const { return valasztott; }

private:
    // Called by the default handling of WM_CLOSE: WM_DESTROY to the shell
    // while the window still exists, then the window goes.
    void FoablakBezar();
    void TeljesKepernyoValt();
    // Under a window manager the frame of a window is known only once it shows
    // (_NET_FRAME_EXTENTS): the first time it is, a first window whose frame
    // does not fit the usable area is made the largest 4:3 size that does.
    // Asked for a few seconds of passes at most, then never again.
    void KeretIgazit();

    SDL_Window* foablak = nullptr;
    SDL_GLContext kontextus = nullptr;
    int pixel_hiba_ = 0;
    int valasztott = -1;
    std::vector<kepernyo_mod> modok;
    bool modok_olvasva = false;
    bool mutato_szabad = false;
    int keret_probak = 0;  // passes left to wait for the first window's frame
    bool hang_nyitva = false;
    SDL_AudioDeviceID eszkoz = 0;  // SDL_mixer's device, 0 when not found
    std::vector<Mix_Chunk*> hatasok;
    std::vector<Mix_Music*> zenek;
    std::vector<std::vector<unsigned char>> zene_adatok;  // the beds' bytes, streamed from
    sdl_kontrollerek kontrollerek;
};
