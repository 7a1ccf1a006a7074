// The SDL platform's pads, on SDL's virtual joysticks: what a game controller
// reports through SDL's mapping, the places pads take as they are plugged in
// and out, and a whole live session played with a pad through the SDL
// platform's own source, into a round, unplugged and plugged in while it runs.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/jatek.h"
#include "render/megjelenites.h"
#include "services/visszajatszas.h"
#include "shell/kontroller.h"
#include "shell/naplo.h"
#include "shell/sdl/sdl_platform.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/winmain.h"
#include "state/bemenet.h"
#include "state/rendszer.h"
#include "tamogatas/e2e_futtato.h"
#include "tamogatas/gl_kornyezet.h"

namespace {

// A virtual pad with the game controller's buttons and axes, as SDL maps them.
class virtualis_pad {
public:
    virtualis_pad() {
        const int i = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
        if (i >= 0) {
            j = SDL_JoystickOpen(i);
            id = SDL_JoystickInstanceID(j);
        }
    }
    ~virtualis_pad() { Kihuz(); }
    bool Van() const { return j != nullptr; }
    void Gomb(SDL_GameControllerButton g, bool le) {
        if (j) SDL_JoystickSetVirtualButton(j, g, le ? 1 : 0);
    }
    void Kar(int x) {
        if (j) SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    }
    // Pulled out: the device goes, whoever still holds it.
    void Kihuz() {
        if (!j) return;
        SDL_JoystickClose(j);
        j = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* j = nullptr;
    SDL_JoystickID id = -1;
};

// SDL keeps a pad's state from its events only while the window has the
// focus, unless told otherwise; the offscreen window may never have it. The
// platform lets go of its pads when it goes; SDL itself stays for the other
// tests of the process.
class SdlKontroller : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_TRUE(p.Indit()) << SDL_GetError();
    }
    kontroller_allapot Olvas(int i) {
        SDL_PumpEvents();  // as every poll of the event queue does
        kontroller_allapot a;
        p.Kontroller(i, a);
        return a;
    }
    sdl_platform p;
};

TEST_F(SdlKontroller, AGombokEsAKarAJatekvezerloLekepezesen) {
    EXPECT_FALSE(Olvas(0).van);
    virtualis_pad pad;
    ASSERT_TRUE(pad.Van()) << SDL_GetError();
    kontroller_allapot a = Olvas(0);
    EXPECT_TRUE(a.van);
    EXPECT_FALSE(a.a || a.b || a.y || a.start || a.vissza || a.bal || a.jobb || a.fel || a.le);
    EXPECT_EQ(a.kar_x, 0);
    EXPECT_FALSE(Olvas(1).van);
    struct eset {
        SDL_GameControllerButton gomb;
        bool kontroller_allapot::*resz;
    } esetek[] = {
        {SDL_CONTROLLER_BUTTON_A, &kontroller_allapot::a},
        {SDL_CONTROLLER_BUTTON_B, &kontroller_allapot::b},
        {SDL_CONTROLLER_BUTTON_Y, &kontroller_allapot::y},
        {SDL_CONTROLLER_BUTTON_START, &kontroller_allapot::start},
        {SDL_CONTROLLER_BUTTON_BACK, &kontroller_allapot::vissza},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &kontroller_allapot::bal},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &kontroller_allapot::jobb},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, &kontroller_allapot::fel},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &kontroller_allapot::le},
    };
    for (const eset& e : esetek) {
        pad.Gomb(e.gomb, true);
        a = Olvas(0);
        EXPECT_TRUE(a.*e.resz) << e.gomb;
        pad.Gomb(e.gomb, false);
        a = Olvas(0);
        EXPECT_FALSE(a.*e.resz) << e.gomb;
    }
    // X, the shoulders and the right stick stand for nothing.
    pad.Gomb(SDL_CONTROLLER_BUTTON_X, true);
    pad.Gomb(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    a = Olvas(0);
    bool tartott[256] = {};
    KontrollerBillentyuk(0, a, tartott);
    for (bool t : tartott) EXPECT_FALSE(t);
    pad.Kar(-20000);
    EXPECT_EQ(Olvas(0).kar_x, -20000);
    pad.Kar(32767);
    EXPECT_EQ(Olvas(0).kar_x, 32767);
}

// The first pad plugged in is player 1's and the second player 2's; pulling
// out the first leaves the second where it is, and the next pad plugged in
// takes the free place.
TEST_F(SdlKontroller, CsatlakoztatasEsKihuzasAHelyeket) {
    virtualis_pad elso, masodik;
    ASSERT_TRUE(elso.Van() && masodik.Van()) << SDL_GetError();
    masodik.Gomb(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(Olvas(0).van);
    EXPECT_FALSE(Olvas(0).b);
    EXPECT_TRUE(Olvas(1).b);
    elso.Kihuz();
    EXPECT_FALSE(Olvas(0).van);
    EXPECT_TRUE(Olvas(1).b);
    virtualis_pad harmadik;
    harmadik.Gomb(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(Olvas(0).y);
    EXPECT_TRUE(Olvas(1).b);
    masodik.Kihuz();
    harmadik.Kihuz();
    EXPECT_FALSE(Olvas(0).van);
    EXPECT_FALSE(Olvas(1).van);
}

// The SDL platform with a hook at every swap, where the test works the pad.
struct kampos_platform : sdl_platform {
    std::function<void()> csere;
    void Csere() override {
        sdl_platform::Csere();
        if (csere) csere();
    }
};

// A live session on the SDL platform in a window (offscreen): a pad's A taps
// through the logos, the menu and the selector into level 1 and closes its
// start window; the d-pad turns the craft; the pad is pulled out while it
// turns and another plugged in, and the round runs on; the recording holds
// all of it as keys.
TEST(SdlKontrollerJatek, PaddalAKorbeKihuzvaIsFolytatodik) {
    GL_KORNYEZET_KELL();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const std::string elozo = std::filesystem::current_path().string();
    std::filesystem::current_path(ZV_ADAT_DIR);
    const std::string k = teszt::UjKonyvtar("sdl_kontroller_jatek");
    const std::string nyom = k + "/t.txt", felvetel = k + "/r.zvs";
    SysHaladasFajlBeallit((k + "/kod.dat").c_str());
    visszajatszas_beallitas vb;
    vb.nyom = nyom.c_str();
    vb.felvetel = felvetel.c_str();
    std::string hiba;
    ASSERT_TRUE(Naplo().Indit(vb, hiba)) << hiba;
    UzenetSorTorol();
    Kontrollerek().Torol();
    kampos_platform p;
    PlatformBeallit(&p);
    ASSERT_TRUE(p.Indit());
    inditasi_hiba = false;
    CreateWnd(1024, 768, 32, kepernyo_tipus::foablak);
    ASSERT_TRUE(JatekVan());

    auto pad = std::make_unique<virtualis_pad>();
    ASSERT_TRUE(pad->Van()) << SDL_GetError();
    int menet = 0;
    p.csere = [&] {
        ++menet;
        if (menet <= 60) {
            pad->Gomb(SDL_CONTROLLER_BUTTON_A, menet % 6 < 3);  // held three passes of six
        } else if (menet == 61) {
            pad->Gomb(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        } else if (menet == 75) {
            pad->Kihuz();  // while turning
        } else if (menet == 80) {
            pad = std::make_unique<virtualis_pad>();
        } else if (menet == 81) {
            pad->Kar(-30000);
        }
    };
    UzenetHurok(100);
    EXPECT_EQ(Naplo().Lezar(), 0);
    pad.reset();

    const std::vector<teszt::nyom_sor> t = teszt::NyomOlvas(nyom);
    ASSERT_EQ(t.size(), 101u);  // and the pass of the quit message
    int jatek = -1;  // the first pass of the round with no window
    for (int i = 0; i < 61 && jatek < 0; ++i)
        if (t[i].at("screen") == "game" && t[i].at("window") == "none") jatek = i;
    ASSERT_GE(jatek, 0) << "the pad's A never reached a round:\n" << teszt::FajlOlvas(felvetel);
    EXPECT_EQ(t[jatek].at("level"), "1");
    auto Irany = [](const teszt::nyom_sor& s) {
        const std::string p1 = s.at("p1");
        const std::size_t a = p1.find(',') + 1, b = p1.find(',', a) + 1;
        return std::stod(p1.substr(b, p1.find(',', b) - b));
    };
    // Steered by the d-pad, then not at all without a pad, then by the stick.
    EXPECT_NE(Irany(t[72]), Irany(t[64]));
    EXPECT_EQ(Irany(t[80]), Irany(t[78]));
    EXPECT_NE(Irany(t[98]), Irany(t[84]));
    for (std::size_t i = static_cast<std::size_t>(jatek); i < t.size(); ++i)
        EXPECT_EQ(t[i].at("screen"), "game") << i;

    const std::string r = teszt::FajlOlvas(felvetel);
    std::size_t le = 0;
    for (std::size_t i = r.find("down 13\n"); i != std::string::npos; i = r.find("down 13\n", i + 1)) ++le;
    EXPECT_EQ(le, 11u);  // pressed at passes 1, 6, 12, ... 60
    const std::size_t bal = r.find("down 37\n"), fel = r.find("up 37\n", bal);
    EXPECT_NE(bal, std::string::npos) << r;
    EXPECT_NE(fel, std::string::npos) << r;
    EXPECT_NE(r.find("down 37\n", fel), std::string::npos) << r;

    JatekTorol();
    TexturaFelszabadit();
    PlatformBeallit(nullptr);
    Kontrollerek().Torol();
    BemenetTorol();
    NaptarBeallit(nullptr);
    SysHaladasFajlBeallit(nullptr);
    std::filesystem::current_path(elozo);
}

}  // namespace
