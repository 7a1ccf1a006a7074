#include "shell/winmain.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/jatek.h"
#include "render/megjelenites.h"
#include "render/rajzolo.h"
#include "services/adat_helye.h"
#include "services/gl_nezet.h"
#include "services/meretezes.h"
#include "services/parancssor.h"
#include "shell/beallitas_inditas.h"
#include "shell/kontroller.h"
#include "shell/naplo.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "state/bemenet.h"
#include "state/rendszer.h"

bool quit = false;
pont pt = {0, 0};

namespace {

bool fuggoleges_szinkron = false;
// The picture is scaled into the largest 4:3 area of the drawable: --scaled,
// or a platform's switch from a window into the desktop's full screen.
bool meretezve = false;
// Set while the window is being closed: destroying the focused window takes
// its focus, which is no player's doing.
bool bezarul = false;

platform& P() { return *AktivPlatform(); }

// Called by the creation handler: the pixel format, each failure with its box
// (the window is not yet known as the boxes' owner).
void SetGLFormat() {
    const int hiba = P().PixelFormatum();
    if (hiba & PIXEL_NINCS) {
        SysUzenetDoboz("Failed to find pixel format", "Pixel Format Error", false);
        inditasi_hiba = true;
        SysShutdown();
    }
    if (hiba & PIXEL_NEM_ALLITOTT) {
        SysUzenetDoboz("Failed to Set Pixel Format", "Pixel Format Error", false);
        inditasi_hiba = true;
        SysShutdown();
    }
}

// The creation handler: drawing surface, pixel format, context, projection,
// textures, the game, then the window is shown. No surface or no context ends
// the handler; a context that cannot be made current lets it go on (the quit
// message is already waiting).
void Letrehozas() {
    platform& p = P();
    if (!p.Felulet()) {
        SysUzenetDoboz("Failed to Get the Window Device Context", "Device Context Error", true);
        inditasi_hiba = true;
        SysShutdown();
        return;
    }
    SetGLFormat();
    if (!p.KontextusLetrehoz()) {
        SysUzenetDoboz("Failed to Create the OpenGL Rendering Context",
                       "OpenGL Rendering Context Error", true);
        inditasi_hiba = true;
        SysShutdown();
        return;
    }
    if (!p.KontextusAktival()) {
        SysUzenetDoboz("Failed to Make OpenGL Rendering Context Current",
                       "OpenGL Rendering Context Error", true);
        inditasi_hiba = true;
        SysShutdown();
    }
    p.Szinkron(fuggoleges_szinkron);
    Resize(1024, 768);
    InitOpenGL();
    if (!p.Megmutat()) KepernyoHiba();
}

bool Bemenet(unsigned m) {
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP ||
           m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP ||
           m == WM_RBUTTONDOWN || m == WM_RBUTTONUP || m == WM_KILLFOCUS;
}

// While a script is the input: the system's waiting messages are taken; its
// input is dropped (or, for a joined player, goes to the host), a request to
// close the window ends the replay as a closed window would (on the next
// pass), its own window business is handled.
void RendszerUzenetek() {
    naplo& n = Naplo();
    const bool sajat = n.SajatBemenet();
    // A translated pointer move is put back to the centre, which may bring
    // the next move: a joined player's input is taken a bounded handful a pass.
    int hatra = sajat ? 16 : -1;
    uzenet u;
    // The joined player's pads too (their keys are the game's already).
    for (int i = 0; sajat && i < 16 && KontrollerUzenet(u); ++i) n.SajatUzenet(u);
    while (hatra-- != 0 && P().KovetkezoUzenet(u, sajat)) {
        if (u.message == WM_CLOSE || u.message == WM_QUIT) {
            PostaUzenet(u.message, u.wParam, u.lParam);
        } else if (u.message && Bemenet(u.message)) {
            BillentyuAtkodol(u);
            if (u.message) n.SajatUzenet(u);
            // Alt+F4 still closes this player's own window.
            if (u.message == WM_SYSKEYDOWN) P().AlapKezeles(u);
        } else if (u.message) {
            WinProc(u);
        }
    }
}

// The pass's message: a posted one first (a pending quit must not wait behind
// a stream of pointer moves), then one of the journal's consumers (player 2's
// keys from the network), then the pads', then the system's, or in a replay
// the script's.
bool UzenetVesz(uzenet& u) {
    if (PostaKivesz(u)) return true;
    naplo& n = Naplo();
    if (n.FigyeloUzenet(u)) return true;
    if (!n.Visszajatszas()) {
        // The pads' keys are the game's already: the layout is for keyboards.
        if (KontrollerUzenet(u)) return true;
        if (!P().KovetkezoUzenet(u, true)) return false;
        BillentyuAtkodol(u);
        return true;
    }
    RendszerUzenetek();
    return n.ForrasUzenet(u);
}

}  // namespace

void WinProc(const uzenet& u) {
    switch (u.message) {
    case WM_CREATE:
        Letrehozas();
        break;
    case WM_DESTROY:
        bezarul = true;
        SysShutdown();
        break;
    case WM_CLOSE:
        bezarul = true;
        break;
    case WM_KILLFOCUS:
        if (!bezarul) JatekFokuszElveszett();
        break;
    case WM_SIZE:
        Resize(LOWORD(u.lParam), HIWORD(u.lParam));
        screenw = LOWORD(u.lParam);
        screenh = HIWORD(u.lParam);
        break;
    case WM_KEYDOWN:
        if (u.wParam < 256) keys[u.wParam] = true;
        break;
    case WM_KEYUP:
        if (u.wParam < 256) keys[u.wParam] = false;
        break;
    case WM_MOUSEMOVE:
        // The platform has read the pointer and put it back: the position
        // is relative to the centre (512, 384) already.
        pt.x = GET_X_LPARAM(u.lParam);
        pt.y = GET_Y_LPARAM(u.lParam);
        JatekKurzorMozgat(static_cast<float>(pt.x), static_cast<float>(pt.y));
        break;
    case WM_LBUTTONDOWN:
        bal_eger = true;
        break;
    case WM_LBUTTONUP:
        bal_eger = false;
        break;
    case WM_RBUTTONDOWN:
        jobb_eger = true;
        break;
    case WM_RBUTTONUP:
        jobb_eger = false;
        break;
    default:
        break;
    }
    P().AlapKezeles(u);
}

void UzenetKuld(const uzenet& u) {
    naplo& n = Naplo();
    uzenet m = u;
    if (n.Visszajatszas()) {
        if (m.message == WM_CLOSE) {
            PostaUzenet(WM_CLOSE, 0, 0);
            return;
        }
        if (Bemenet(m.message)) return;
    } else {
        BillentyuAtkodol(m);
        if (!m.message) return;
        n.Uzenet(m);
    }
    WinProc(m);
}

void CreateWnd(int width, int height, int /*depth*/, kepernyo_tipus type) {
    screenmode = 0;
    bezarul = false;
    if (type == kepernyo_tipus::teljes) {
        screenmode = 1;
        SysSetDisplayMode(screenw, screenh, 32);
    } else if (type == kepernyo_tipus::asztali) {
        // The desktop keeps its mode: nothing to restore, the picture is scaled.
        meretezve = true;
    }
    // No window and no creation handler: nothing would ever end the loop.
    if (!P().FoablakLetrehoz(type, width, height) && !JatekVan()) {
        inditasi_hiba = true;
        SysShutdown();
    }
}

void Resize(int width, int height) {
    if (height <= 0) height = 1;
    if (meretezve) {
        MeretezettNezet(width, height);
        // Pointer motion comes in window pixels, the area is in drawable ones.
        int ww = 0, wh = 0;
        P().FoablakMeret(ww, wh);
        eger_terkep.Beallit(KepTerulet(width, height), ww > 0 ? static_cast<double>(width) / ww : 1.0);
        return;
    }
    eger_terkep.Ki();
    PixelVetites(0, 0, width, height, width, height);
}

bool Meretezett() { return meretezve; }
void MeretezettBeallit(bool be) { meretezve = be; }

void InitOpenGL() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    TexturaElokeszit();
    JatekLetrehoz();
}

void RenderFrame() {
    if (!JatekVan()) return;
    if (meretezve) {
        // The bars around the picture: the screens clear only what they draw on.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    JatekKepkocka();
}

int UzenetHurok(long kepkockak) {
    quit = false;
    bezarul = false;
    platform& p = P();
    naplo& n = Naplo();
    const double time_factor = 1.0 / static_cast<double>(p.Frekvencia());
    std::uint64_t last_time = p.Szamlalo();
    long menet = 0;
    int kod = 0;
    while (!quit) {
        if (!n.PassKezd()) break;  // the replayed script is over
        uzenet u;
        if (UzenetVesz(u) && u.message) {
            n.Uzenet(u);
            if (u.message == WM_QUIT) {
                quit = true;
                kod = static_cast<int>(u.wParam);
            }
            WinProc(u);
        }
        const std::uint64_t cur_time = p.Szamlalo();
        idotartam = static_cast<double>(static_cast<std::int64_t>(cur_time - last_time)) * time_factor;
        last_time = cur_time;
        n.Idotartam(idotartam);
        RenderFrame();
        n.Kepkocka();
        p.Csere();
        n.MenetVege();
        // Ends the way a closed window does: the quit message follows.
        if (kepkockak > 0 && ++menet == kepkockak) WinProc({WM_CLOSE, 0, 0});
    }
    return kod;
}

int Indul(platform& p, int argc, char** argv) {
    PlatformBeallit(&p);
    const platform_jellemzok& j = p.Jellemzok();
    inditas b;
    std::string hiba;
    if (!ParancssorOlvas(argc, argv, b, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    if (b.sugo) {
        std::fputs(ParancssorSugo(), stdout);
        std::fputs(VisszajatszasSugo(), stdout);
        std::fputs(j.sugo, stdout);
        return 0;
    }
    // Refused rather than quietly played at another mode.
    if (b.meretezett && !j.meretezett) {
        std::fprintf(stderr, "zorvanta: %s\n", j.meretezett_hiany);
        return 2;
    }
    // Before the data directory: the script and output paths are the caller's.
    if (!Naplo().Indit(b.vj, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    adat_kereses k;
    if (b.adat) k.parancssor = b.adat;
    if (const char* e = std::getenv("ZORVANTA_DATA")) k.kornyezet = e;
    k.program_mappa = ProgramMappa();
    k.telepitett = TelepitettAdat();
    const adat_talalat adat = AdatKeres(k, AdatMappaE);
    if (adat.forras == adat_forras::nincs) {
        std::fprintf(stderr, "zorvanta: %s\n", AdatHiba(adat).c_str());
        return 2;
    }
    if (!MappabaLep(adat.mappa, hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        return 2;
    }
    SysHaladasFajlBeallit(HaladasFajlHelye(adat).c_str());
    if (const char* h = Naplo().HaladasFajl()) SysHaladasFajlBeallit(h);
    // A joined player's own keys go through this machine's layout.
    const indulo_kepernyo kepernyo =
        BeallitasokBetolt(b, j, Naplo().Visszajatszas() && !Naplo().SajatBemenet());
    fuggoleges_szinkron = kepernyo.szinkron;
    RajzSimaBeallit(b.sima_rajz);
    meretezve = false;
    UzenetSorTorol();
    Kontrollerek().Torol();
    inditasi_hiba = false;

    if (!p.Indit()) {
        SysUzenet("Failed to register the window class", "Window Reg Error");
        p.Leallit();
        PlatformBeallit(nullptr);
        return 1;
    }
    CreateWnd(screenw, screenh, 32, kepernyo.tipus);
    p.MutatoElrejt();
    const int kod = UzenetHurok(b.kepkockak);
    const int vj_kod = Naplo().Lezar();

    JatekTorol();
    TexturaFelszabadit();
    // Whatever the quit message left: a context made after an early shutdown,
    // the window, the display mode, the system's side.
    SysVegsoLeallit();
    PlatformBeallit(nullptr);
    // The message was shown; a caller still learns the game never ran.
    if (inditasi_hiba) return 1;
    return kod ? kod : vj_kod;
}
