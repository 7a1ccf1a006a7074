// The keys and pointer as the SDL platform hands them to the shell: the key
// table, the translation of SDL's events, the merged pointer motions.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/sdl/billentyu_tabla.h"
#include "shell/sdl/sdl_uzenet.h"

namespace {

TEST(BillentyuTabla, AzSdlKodokAWindowsKodjaira) {
    struct eset {
        SDL_Keycode sdl;
        int vk;
    };
    const eset esetek[] = {
        {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
        {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
        {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_0, 48}, {SDLK_5, 53}, {SDLK_9, 57},
        {SDLK_a, 65}, {SDLK_d, 68}, {SDLK_r, 82}, {SDLK_z, 90}, {SDLK_F1, 112},
        {SDLK_F10, 121}, {SDLK_F12, 123}, {SDLK_KP_0, 96}, {SDLK_KP_9, 105},
        // Keys the game has no code for are dropped.
        {SDLK_UNKNOWN, 0}, {SDLK_LGUI, 0}, {SDLK_F13, 0}, {SDLK_VOLUMEUP, 0}};
    for (const eset& e : esetek)
        EXPECT_EQ(VirtualisKod(e.sdl), e.vk) << SDL_GetKeyName(e.sdl);
}

SDL_Event Billentyu(Uint32 tipus, SDL_Keycode k, Uint16 mod = KMOD_NONE, Uint8 ismetles = 0) {
    SDL_Event e{};
    e.type = tipus;
    e.key.type = tipus;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = ismetles;
    return e;
}

SDL_Event Mozgas(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event Gomb(Uint32 tipus, Uint8 gomb) {
    SDL_Event e{};
    e.type = tipus;
    e.button.button = gomb;
    return e;
}

SDL_Event AblakEsemeny(Uint8 mi, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = mi;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

TEST(SdlUzenet, AzEsemenyekAblakUzenetekke) {
    struct eset {
        const char* nev;
        SDL_Event e;
        bool van;
        unsigned message;
        std::uintptr_t wParam;
    };
    const eset esetek[] = {
        {"balNyil", Billentyu(SDL_KEYDOWN, SDLK_LEFT), true, WM_KEYDOWN, 37},
        {"ismetlesIsLenyomas", Billentyu(SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE, 1), true, WM_KEYDOWN, 37},
        {"balNyilFel", Billentyu(SDL_KEYUP, SDLK_LEFT), true, WM_KEYUP, 37},
        {"shiftTelAIsBillentyu", Billentyu(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT), true, WM_KEYDOWN, 65},
        // Windows' system keys: Alt combinations, Alt itself and F10.
        {"altBalNyil", Billentyu(SDL_KEYDOWN, SDLK_LEFT, KMOD_LALT), true, WM_SYSKEYDOWN, 37},
        {"jobbAltEnter", Billentyu(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true, WM_SYSKEYDOWN, 13},
        {"alt", Billentyu(SDL_KEYDOWN, SDLK_LALT), true, WM_SYSKEYDOWN, 18},
        {"f10", Billentyu(SDL_KEYDOWN, SDLK_F10), true, WM_SYSKEYDOWN, 121},
        {"f10Fel", Billentyu(SDL_KEYUP, SDLK_F10), true, WM_SYSKEYUP, 121},
        // A key released while Alt is down is released all the same.
        {"felengedesAlttal", Billentyu(SDL_KEYUP, SDLK_LEFT, KMOD_LALT), true, WM_KEYUP, 37},
        {"ismeretlenKod", Billentyu(SDL_KEYDOWN, SDLK_LGUI), false, 0, 0},
        {"balGomb", Gomb(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), true, WM_LBUTTONDOWN, MK_LBUTTON},
        {"balGombFel", Gomb(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), true, WM_LBUTTONUP, 0},
        {"jobbGomb", Gomb(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), true, WM_RBUTTONDOWN, MK_RBUTTON},
        {"jobbGombFel", Gomb(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), true, WM_RBUTTONUP, 0},
        {"kozepsoGomb", Gomb(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), false, 0, 0},
        {"bezaras", AblakEsemeny(SDL_WINDOWEVENT_CLOSE), true, WM_CLOSE, 0},
        {"kilepesKeres", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), true, WM_CLOSE, 0},
        {"mozgatas", AblakEsemeny(SDL_WINDOWEVENT_MOVED, 5, 5), false, 0, 0},
    };
    for (const eset& e : esetek) {
        uzenet u{0xBEEF, 0, 0};
        ASSERT_EQ(SdlUzenet(e.e, u), e.van) << e.nev;
        if (!e.van) continue;
        EXPECT_EQ(u.message, e.message) << e.nev;
        EXPECT_EQ(u.wParam, e.wParam) << e.nev;
    }
}

TEST(SdlUzenet, AltJelzoEsFelengedesBitekAMasodikParameterben) {
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(Billentyu(SDL_KEYDOWN, SDLK_F4, KMOD_LALT), u));
    EXPECT_EQ(u.message, WM_SYSKEYDOWN);
    EXPECT_TRUE(u.lParam & (1 << 29));
    ASSERT_TRUE(SdlUzenet(Billentyu(SDL_KEYDOWN, SDLK_F4), u));
    EXPECT_FALSE(u.lParam & (1 << 29));
    ASSERT_TRUE(SdlUzenet(Billentyu(SDL_KEYUP, SDLK_F4), u));
    EXPECT_EQ((static_cast<std::uint32_t>(u.lParam) >> 30) & 3u, 3u);
}

TEST(SdlUzenet, MozgasAKozepretolMertHelyzetkent) {
    const struct {
        int dx, dy, x, y;
    } esetek[] = {{0, 0, 512, 384}, {10, -5, 522, 379}, {-600, 500, -88, 884}, {1, 1, 513, 385}};
    for (const auto& e : esetek) {
        uzenet u{};
        ASSERT_TRUE(SdlUzenet(Mozgas(e.dx, e.dy), u));
        EXPECT_EQ(u.message, WM_MOUSEMOVE);
        EXPECT_EQ(GET_X_LPARAM(u.lParam), e.x);
        EXPECT_EQ(GET_Y_LPARAM(u.lParam), e.y);
    }
}

TEST(SdlUzenet, MeretvaltozasAKliensMerettel) {
    uzenet u{};
    ASSERT_TRUE(SdlUzenet(AblakEsemeny(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), u));
    EXPECT_EQ(u.message, WM_SIZE);
    EXPECT_EQ(LOWORD(u.lParam), 800);
    EXPECT_EQ(HIWORD(u.lParam), 600);
}

// The real source on SDL's real queue: events pushed as the system would
// queue them, taken as the loop takes them, one message per call.
class SdlForrasTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static void Tesz(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Every message the source gives until it has none, as "move DX DY",
    // "down VK", "up VK", "lbutton down" or "lbutton up".
    static std::vector<std::string> Uzenetek() {
        std::vector<std::string> ki;
        uzenet u{};
        while (SdlKovetkezo(u, false)) {
            if (u.message == WM_MOUSEMOVE)
                ki.push_back("move " + std::to_string(GET_X_LPARAM(u.lParam) - 512) + " " +
                             std::to_string(GET_Y_LPARAM(u.lParam) - 384));
            else if (u.message == WM_KEYDOWN || u.message == WM_KEYUP)
                ki.push_back((u.message == WM_KEYDOWN ? "down " : "up ") + std::to_string(u.wParam));
            else if (u.message == WM_LBUTTONDOWN || u.message == WM_LBUTTONUP)
                ki.push_back(u.message == WM_LBUTTONDOWN ? "lbutton down" : "lbutton up");
            else
                ki.push_back("message " + std::to_string(u.message));
        }
        return ki;
    }
};

// A 1000 Hz mouse queues a report per millisecond: a second of them, then
// Enter, are one move and the key, not a thousand passes of moves first.
TEST_F(SdlForrasTest, VarakozoMozgasokEgyUzenetbenAzOsszeguk) {
    for (int i = 0; i < 1000; ++i) Tesz(Mozgas(1, i % 2 ? -1 : 0));
    Tesz(Billentyu(SDL_KEYDOWN, SDLK_RETURN));
    Tesz(Billentyu(SDL_KEYUP, SDLK_RETURN));
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"move 1000 -500", "down 13", "up 13"}));
}

TEST_F(SdlForrasTest, BillentyuEsGombAMozgasokKozottAHelyenMarad) {
    Tesz(Mozgas(3, 0));
    Tesz(Mozgas(4, -2));
    Tesz(Gomb(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Tesz(Mozgas(5, 0));
    // An event with no message of its own neither splits a move nor is one.
    SDL_Event kerek{};
    kerek.type = SDL_MOUSEWHEEL;
    Tesz(kerek);
    Tesz(Mozgas(-1, 1));
    Tesz(Gomb(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    Tesz(Billentyu(SDL_KEYDOWN, SDLK_LEFT));
    Tesz(Mozgas(2, 2));
    Tesz(Mozgas(2, 2));
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"move 7 -2", "lbutton down", "move 4 1",
                                                    "lbutton up", "down 37", "move 4 4"}));
}

// What a message cannot carry is more than the screen is wide.
TEST_F(SdlForrasTest, OriasiMozgasAKepernyonTulraVisz) {
    for (int i = 0; i < 400; ++i) Tesz(Mozgas(-100, 100));
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"move -30000 30000"}));
}

}  // namespace
