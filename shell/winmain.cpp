#include "shell/winmain.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "game/jatek.h"
#include "render/megjelenites.h"
#include "render/rajzolo.h"
#include "render/tga.h"
#include "services/adat_hash.h"
#include "services/adat_helye.h"
#include "services/beallitasok.h"
#include "services/gl_nezet.h"
#include "services/kimeneti_fajl.h"
#include "services/kep_olvasas.h"
#include "services/meretezes.h"
#include "services/parancssor.h"
#include "services/valtozat.h"
#include "shell/beallitas_inditas.h"
#include "shell/hang_lejatszo.h"
#include "shell/kontroller.h"
#include "shell/naplo.h"
#include "shell/system.h"
#include "shell/uzenet_sor.h"
#include "shell/varakozas.h"
#include "state/bemenet.h"
#include "state/beallitas_kapu.h"
#include "state/billentyu_kod.h"
#include "state/rendszer.h"

bool quit = false;
pont pt = {0, 0};
void (*inditasi_doboz)(const char* szoveg) = nullptr;

namespace {

bool fuggoleges_szinkron = false;
// A replay heard runs at the pace of its frame times, not as fast as it can.
bool sajat_tempo = false;
// The picture is scaled into the largest 4:3 area of the drawable: in a
// window and in the desktop's full screen (not at the display mode's own size).
bool meretezve = false;
// The game runs in a window, where the pointer is let go in the menus.
bool ablakban = false;
// The picture's area in the drawable, and drawable pixels per window pixel.
terulet kep_terulet = {0, 0, 1024, 768};
double suruseg = 1.0;
// The pointer is let go (shown, its motion absolute in the window).
bool mutato_szabad = false;
// Set while the window is being closed: destroying the focused window takes
// its focus, which is no player's doing.
bool bezarul = false;
// M held on this machine's own keyboard in a replay (its repeats are one press).
bool helyi_m = false;
// How long the producer's pass may be late before the window says it waits.
constexpr double varakozas_jelzes = 1.0;

platform& P() { return *AktivPlatform(); }

// A start-up failure before any window: its line on standard error, and the
// system's box where it has one for these. The status to end with.
int Kudarc(const std::string& hiba, int kod) {
    std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
    if (inditasi_doboz) inditasi_doboz(hiba.c_str());
    return kod;
}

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

// The data maker's icon on the window; without one the system's own stays.
void IkonBeallit() {
    TGAImg kep;
    if (kep.PalyaBetolt("ikon.tga") == TGAImg::OK && kep.GetBPP() == 32)
        P().Ikon(kep.GetWidth(), kep.GetHeight(), kep.GetImg());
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
    IkonBeallit();
    if (!p.Megmutat()) KepernyoHiba();
}

bool Bemenet(unsigned m) {
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP ||
           m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP ||
           m == WM_RBUTTONDOWN || m == WM_RBUTTONUP || m == WM_KILLFOCUS;
}

void NemaValt();

// M on this machine's own keyboard during a replay: mute and the sound are
// this machine's, whatever game it shows.
void HelyiNema(const uzenet& u) {
    // A key held when the focus left never comes up here.
    if (u.message == WM_KILLFOCUS) helyi_m = false;
    if (u.wParam != BILL_M) return;
    if (u.message == WM_KEYDOWN && !helyi_m) NemaValt();
    if (u.message == WM_KEYDOWN || u.message == WM_KEYUP) helyi_m = u.message == WM_KEYDOWN;
}

// While a script is the input: the system's waiting messages are taken; its
// input is dropped (or, for a joined player, goes to the host) but for M, a
// request to close the window ends the replay as a closed window would (on
// the next pass), its own window business is handled.
void RendszerUzenetek() {
    naplo& n = Naplo();
    const bool sajat = n.SajatBemenet();
    // A translated pointer move is put back to the centre, which may bring
    // the next move: input is taken a bounded handful a pass.
    int bemenet = 16;
    uzenet u;
    // The joined player's pads too (their keys are the game's already).
    for (int i = 0; sajat && i < 16 && KontrollerUzenet(u); ++i) n.SajatUzenet(u);
    while (bemenet > 0 && P().KovetkezoUzenet(u, true)) {
        if (u.message == WM_CLOSE || u.message == WM_QUIT) {
            PostaUzenet(u.message, u.wParam, u.lParam);
        } else if (u.message && Bemenet(u.message)) {
            --bemenet;
            BillentyuAtkodol(u);
            HelyiNema(u);
            if (u.message && sajat) n.SajatUzenet(u);
            // Alt+F4 still closes this machine's own window.
            if (u.message == WM_SYSKEYDOWN) P().AlapKezeles(u);
        } else if (u.message) {
            WinProc(u);
        }
    }
}

int Hatar(double d) {
    constexpr double hatar = 30000;  // a message's 16 signed bits, with room
    return static_cast<int>(d < -hatar ? -hatar : d > hatar ? hatar : d);
}

// The system's pointer motion as the game takes it, before the journal notes
// it: held, an offset in window pixels scaled into the picture's units; let
// go, a position in the window, turned into the offset that brings the cursor
// under it.
void MutatoMozgas(uzenet& u) {
    int dx = GET_X_LPARAM(u.lParam), dy = GET_Y_LPARAM(u.lParam);
    jatek_pillanat j;
    if (mutato_szabad && JatekPillanat(j) && j.van_kurzor) {
        double x = 0, y = 0;
        JatekPont(kep_terulet, dx * suruseg, dy * suruseg, x, y);
        dx = Hatar(std::lround(x - j.kx));
        dy = Hatar(std::lround(y - j.ky));
    } else {
        eger_terkep.Lekepez(dx - 512, dy - 384, dx, dy);
    }
    u.lParam = MAKELPARAM(512 + Hatar(dx), 384 + Hatar(dy));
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
        if (u.message == WM_MOUSEMOVE) MutatoMozgas(u);
        return true;
    }
    RendszerUzenetek();
    return n.ForrasUzenet(u);
}

// Waits until the wall clock has caught up with the frame times played so far,
// in short slices that keep taking the system's messages: a close request
// (the close box, SIGTERM) ends the wait, and the run, at once.
void Tempo(platform& p, std::uint64_t kezdet, double jatek_ido, double time_factor) {
    constexpr double szelet = 0.05;
    for (;;) {
        if (PostaVar()) return;
        const double hatra = jatek_ido - static_cast<double>(p.Szamlalo() - kezdet) * time_factor;
        if (hatra <= 0.0005) return;
        p.Alszik(static_cast<unsigned>(std::min(hatra, szelet) * 1000.0));
        RendszerUzenetek();
    }
}

// The sound of the run from the options, started beside the window: opening
// the device and decoding every effect and bed take as long as making the
// window and its context, and neither needs the other. Kesz takes the result
// before the first frame, the first that can play a sound: the device opened
// and the sink installed, or silence with one line saying why.
class hang_inditas {
public:
    hang_inditas() = default;
    hang_inditas(const hang_inditas&) = delete;
    hang_inditas& operator=(const hang_inditas&) = delete;
    ~hang_inditas() { Var(); }

    void Indit(hang_lejatszo& l, const inditas& b) {
        // The settings file's, the command line's over them for this run.
        const beallitas::ertekek& e = beallitas::Akt();
        hang_beallitas h;
        h.hatas_hangero = static_cast<float>(b.hatas_hangero >= 0 ? b.hatas_hangero : e.effekt_hangero) / 100.0f;
        h.zene_hangero = static_cast<float>(b.zene_hangero >= 0 ? b.zene_hangero : e.zene_hangero) / 100.0f;
        h.nema = b.nema || e.nemitas;
        indult = true;
        try {
            szal = std::thread([this, &l, h] { nyitva = l.Indit(h, hiba); });
        } catch (const std::system_error&) {
            nyitva = l.Indit(h, hiba);  // no thread to be had: here, then
        }
    }

    // kell: the game exists and its start has not failed; otherwise the
    // device is closed again unheard.
    void Kesz(hang_lejatszo& l, bool kell, kimeneti_fajl& naplo) {
        if (!indult) return;
        Var();
        indult = false;
        if (!kell) {
            l.Leallit();
            return;
        }
        if (!nyitva) {
            std::fprintf(stderr, "zorvanta: no sound (%s); playing silently\n", hiba.c_str());
            return;
        }
        if (!hiba.empty()) std::fprintf(stderr, "zorvanta: sound: %s\n", hiba.c_str());
        if (naplo.Nyitva()) l.NaploBeallit(&naplo);
        HangLejatszoBeallit(&l);
        HangKimenetBeallit(&l);
        HangNemaJel() = l.Nema();
    }

private:
    void Var() {
        if (szal.joinable()) szal.join();
    }

    std::thread szal;
    bool indult = false;
    bool nyitva = false;
    std::string hiba;
};

void HangLeallit(hang_lejatszo& l) {
    if (HangLejatszo() != &l) return;
    HangKimenetBeallit(nullptr);
    HangLejatszoBeallit(nullptr);
    HangNemaJel() = false;
    l.Leallit();
}

// M: the sound muted or back, whatever the screen; the player's setting
// from now on (a replay writes nothing back). Only this machine's keyboard
// says so: the M of a script or of the host's journal is nobody's here.
void NemaValt() {
    hang_lejatszo* l = HangLejatszo();
    if (!l) return;
    l->NemaBeallit(!l->Nema());
    HangNemaJel() = l->Nema();
    beallitas::valtozas v;
    v.nemitas = l->Nema();
    beallitas::Visszair(v);
}

// In a window the pointer is the player's own while a menu shows (the menu,
// the options, the level selector), put where the game's cursor is; a round holds it.
void MutatoIgazit() {
    jatek_pillanat j;
    if (!ablakban || Naplo().Visszajatszas() || !JatekPillanat(j)) return;
    const bool szabad = !std::strcmp(j.kepernyo, "menu") || !std::strcmp(j.kepernyo, "selector") ||
                        !std::strcmp(j.kepernyo, "options");
    if (szabad == mutato_szabad) return;
    mutato_szabad = szabad;
    const double x = kep_terulet.x + j.kx * kep_terulet.w / 1024.0;
    const double y = kep_terulet.y + j.ky * kep_terulet.h / 768.0;
    P().MutatoSzabadit(szabad, static_cast<int>(std::lround(x / suruseg)),
                       static_cast<int>(std::lround(y / suruseg)));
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
        // Once a press: a held key repeats its WM_KEYDOWN.
        if (u.wParam == BILL_M && !keys[BILL_M] && !Naplo().Visszajatszas()) NemaValt();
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
    terulet hely = {0, 0, width, height};
    if (type == kepernyo_tipus::teljes) {
        screenmode = 1;
        SysSetDisplayMode(screenw, screenh, 32);
    } else {
        // A window as large as the game's own size where the desktop has room,
        // smaller otherwise; the desktop's full screen as large as the screen
        // from the start, even where no window manager makes it so.
        asztal a;
        if (P().Asztal(a))
            hely = type == kepernyo_tipus::foablak ? ElsoFoablak(a, width, height) : terulet{0, 0, a.w, a.h};
    }
    // Other than at the display mode's own size the desktop keeps its mode:
    // nothing to restore, the picture is scaled.
    KepernyoTipusValtozott(type);
    // No window and no creation handler: nothing would ever end the loop.
    if (!P().FoablakLetrehoz(type, hely) && !JatekVan()) {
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
        kep_terulet = KepTerulet(width, height);
        suruseg = ww > 0 ? static_cast<double>(width) / ww : 1.0;
        eger_terkep.Beallit(kep_terulet, suruseg);
        OlvasasiTerulet(true, kep_terulet, height);
        return;
    }
    eger_terkep.Ki();
    kep_terulet = {0, 0, width, height};
    suruseg = 1.0;
    OlvasasiTerulet(false, kep_terulet, height);
    PixelVetites(0, 0, width, height, width, height);
}

bool Meretezett() { return meretezve; }
void KepernyoTipusValtozott(kepernyo_tipus tipus) {
    meretezve = tipus != kepernyo_tipus::teljes;
    ablakban = tipus == kepernyo_tipus::foablak;
    // Full screen holds the pointer; in a window the next pass decides.
    if (mutato_szabad && !ablakban && AktivPlatform()) AktivPlatform()->MutatoSzabadit(false, 0, 0);
    mutato_szabad = false;
}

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

namespace {

// The producer's pass has not come (a joined or watching machine's host is
// late): the system's messages are taken still, a close ends the run at once,
// and once the wait is long enough to see, the window says that it waits (and
// one line says so too). The game runs no frame meanwhile. kezdet: the
// counter when the wait began.
void Varakozas(platform& p, std::uint64_t kezdet, double time_factor, int& kod, bool& jelzett) {
    RendszerUzenetek();
    uzenet u;
    while (!quit && PostaKivesz(u)) {
        if (u.message == WM_QUIT) {
            quit = true;
            kod = static_cast<int>(u.wParam);
        }
        WinProc(u);
    }
    if (quit) return;
    const double eltelt = static_cast<double>(static_cast<std::int64_t>(p.Szamlalo() - kezdet)) * time_factor;
    if (eltelt < varakozas_jelzes) return;
    if (!jelzett)
        std::fprintf(stderr, "zorvanta: waiting for the host (nothing has come for %.0f s)\n", varakozas_jelzes);
    jelzett = true;
    if (JatekVan()) VarakozasRajzol(static_cast<int>(eltelt));
    p.Csere();
}

}  // namespace

int UzenetHurok(long kepkockak) {
    quit = false;
    bezarul = false;
    helyi_m = false;
    platform& p = P();
    naplo& n = Naplo();
    const double time_factor = 1.0 / static_cast<double>(p.Frekvencia());
    std::uint64_t last_time = p.Szamlalo();
    const std::uint64_t kezdet = last_time;
    double jatek_ido = 0;
    long menet = 0;
    int kod = 0;
    bool var = false, jelzett = false;
    std::uint64_t var_kezdet = 0;
    while (!quit) {
        // The game ended itself (at start-up, or in the pass before): no pass more.
        if (JatekVegeKert(kod)) break;
        const pass_kezdes k = n.PassKezd();
        if (k == pass_kezdes::vege) break;  // the replayed script is over
        if (k == pass_kezdes::var) {
            if (!var) var_kezdet = p.Szamlalo();
            var = true;
            Varakozas(p, var_kezdet, time_factor, kod, jelzett);
            continue;
        }
        var = jelzett = false;
        uzenet u;
        if (UzenetVesz(u) && u.message) {
            n.Uzenet(u);
            if (u.message == WM_QUIT) {
                quit = true;
                kod = static_cast<int>(u.wParam);
            }
            WinProc(u);
            // The game ended itself on this message: the pass ends here.
            if (JatekVegeKert(kod)) break;
        }
        const std::uint64_t cur_time = p.Szamlalo();
        idotartam = static_cast<double>(static_cast<std::int64_t>(cur_time - last_time)) * time_factor;
        last_time = cur_time;
        n.Idotartam(idotartam);
        RenderFrame();
        // The game ended itself in its frame: neither shown nor traced.
        if (JatekVegeKert(kod)) break;
        n.Kepkocka();
        p.Csere();
        n.MenetVege();
        MutatoIgazit();
        if (sajat_tempo) {
            // A script's frame time is heard for at most a second a pass.
            jatek_ido += std::min(idotartam, 1.0);
            Tempo(p, kezdet, jatek_ido, time_factor);
        }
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
    if (!ParancssorOlvas(argc, argv, b, hiba)) return Kudarc(hiba, 2);
    if (b.sugo) {
        std::fputs(ParancssorSugo(j.sugo_billentyu, j.sugo).c_str(), stdout);
        return 0;
    }
    if (b.valtozat) {
        std::fputs(Valtozat().c_str(), stdout);
        return 0;
    }
    // Refused rather than quietly played at another mode.
    if (b.meretezett && !j.meretezett) return Kudarc(j.meretezett_hiany, 2);
    adat_kereses k;
    if (b.adat) k.parancssor = b.adat;
    if (const char* e = std::getenv("ZORVANTA_DATA")) k.kornyezet = e;
    k.program_mappa = ProgramMappa();
    k.telepitett = TelepitettAdat();
    const adat_talalat adat = AdatKeres(k, AdatMappaE);
    // A network game's greeting says which data this machine plays (the
    // network tests make one that does not, to reach the per-pass check).
    if (b.vj.halo != halo_mod::nincs && adat.forras != adat_forras::nincs &&
        !std::getenv("ZORVANTA_TEST_UNNAMED_DATA")) {
        b.vj.van_halo_adat = true;
        b.vj.halo_adat = AdatHash(adat.mappa);
    }
    // Before the data directory: the script and output paths are the caller's.
    if (!Naplo().Indit(b.vj, hiba)) return Kudarc(hiba, 2);
    kimeneti_fajl hang_naplo;
    if (b.hang_naplo && !hang_naplo.Megnyit(b.hang_naplo, hiba)) {
        const int kod = Kudarc(hiba, 2);
        Naplo().Lezar();
        return kod;
    }
    if (adat.forras == adat_forras::nincs) return Kudarc(AdatHiba(adat), 2);
    if (!MappabaLep(adat.mappa, hiba)) return Kudarc(hiba, 2);
    SysHaladasFajlBeallit(HaladasFajlHelye(adat).c_str());
    if (const char* h = Naplo().HaladasFajl()) SysHaladasFajlBeallit(h);
    // A joined player's own keys go through this machine's layout.
    const indulo_kepernyo kepernyo =
        BeallitasokBetolt(b, j, Naplo().Visszajatszas() && !Naplo().SajatBemenet());
    fuggoleges_szinkron = kepernyo.szinkron;
    BeallitasKapu() = ShellBeallitasKapu();
    RajzSimaBeallit(b.sima_rajz);
    meretezve = ablakban = mutato_szabad = false;
    UzenetSorTorol();
    Kontrollerek().Torol();
    inditasi_hiba = false;

    if (!p.Indit()) {
        SysUzenet("Failed to register the window class", "Window Reg Error");
        p.Leallit();
        PlatformBeallit(nullptr);
        return 1;
    }
    // Beside the window and the game's creation; nothing is played before
    // the first frame, and a start that has failed plays nothing.
    hang_lejatszo hangok(p);
    hang_inditas hang_indul;
    if (HangosFutas(b)) hang_indul.Indit(hangok, b);
    CreateWnd(screenw, screenh, 32, kepernyo.tipus);
    p.MutatoElrejt();
    int vege_kod = 0;
    hang_indul.Kesz(hangok, JatekVan() && !inditasi_hiba && !JatekVegeKert(vege_kod), hang_naplo);
    sajat_tempo = b.vj.jatszas && !b.vj.idomeres && HangLejatszo();
    const int kod = UzenetHurok(b.kepkockak);
    sajat_tempo = false;
    const int vj_kod = Naplo().Lezar();
    HangLeallit(hangok);
    int naplo_kod = 0;
    if (hang_naplo.Nyitva() && !hang_naplo.Lezar(hiba)) {
        std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
        naplo_kod = 1;
    }

    // What another copy's lock kept back is written before the run ends.
    JatekFuggoMent();
    beallitas::FuggoVisszair();
    JatekTorol();
    BeallitasKapu() = nullptr;
    TexturaFelszabadit();
    // Whatever the quit message left: a context made after an early shutdown,
    // the window, the display mode, the system's side.
    SysVegsoLeallit();
    PlatformBeallit(nullptr);
    // The message was shown; a caller still learns the game never ran.
    if (inditasi_hiba) return 1;
    return kod ? kod : vj_kod ? vj_kod : naplo_kod;
}
