#include "menu/beallitas_kepernyo.h"

#include <cstdio>
#include <cstring>

#include "core/allapot_folyam.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "hang/hang.h"
#include "objects/objektum.h"
#include "objects/rajz_seged.h"
#include "render/megjelenites.h"

namespace {

// The panel behind the rows: the message windows' picture.
const float PANEL_T[6] = {25, 135, 974, 470, 29, 0};

const char* const kijelzo_nevek[KIJELZO_MOD_DB] = {"Full screen", "Scaled", "Window"};

// Enter and Escape's things must keep a key: without them a round can be
// neither started nor left.
bool Kotelezo(int m) {
    return m == static_cast<int>(muvelet::belep) || m == static_cast<int>(muvelet::vissza);
}

// One line of text at (x, y) in the menu's letters; the primitive leaves out
// the last character, which is why every string carries a space.
void Ir(const std::string& s, double x, double y) { szoveg_kiir((s + " ").c_str(), x, y, 12, 21, 21); }
void IrKicsi(const std::string& s, double x, double y) { szoveg_kiir((s + " ").c_str(), x, y, 10, 18, 18); }

int SorTeteje(int s) { return beallitas_kepernyo::SOR_Y + beallitas_kepernyo::SOR_MAGASSAG * s; }

bool NyilSora(int s) { return s <= beallitas_kepernyo::S_NEMA; }

}  // namespace

beallitas_kepernyo::beallitas_kepernyo(alkalmazas* _alk) : alk_p(_alk) {
    panel = std::make_unique<terep>(PANEL_T);
}

beallitas_kepernyo::~beallitas_kepernyo() = default;

const char* beallitas_kepernyo::Cimke(int _sor) {
    static const char* const kulcsok[MUVELET_DB] = {
        "Player 1 turns left", "Player 1 turns right", "Player 2 turns left",
        "Player 2 turns right", "Confirm",            "Back",
        "Again",               "Up",                  "Down"};
    switch (_sor) {
    case S_KIJELZO: return "Display";
    case S_VSYNC: return "Vsync";
    case S_EFFEKT: return "Effects volume";
    case S_ZENE: return "Music volume";
    case S_NEMA: return "Mute";
    case S_ALAP: return "Defaults";
    case S_VISSZA: return "Back to the menu";
    default:
        if (_sor >= S_KULCS_ELSO && _sor < S_ALAP) return kulcsok[_sor - S_KULCS_ELSO];
        return "";
    }
}

const char* beallitas_kepernyo::KulcsNev(int _vk) const {
    beallitas_kapu* k = BeallitasKapu();
    if (k) return k->KulcsNev(_vk);
    // Without a door: letters, digits and the game's own keys by their codes.
    static char nev[256][4];
    if (_vk <= 0 || _vk >= 256 || _vk == BILL_M) return nullptr;
    std::snprintf(nev[_vk], sizeof nev[_vk], "%d", _vk);
    return nev[_vk];
}

std::string beallitas_kepernyo::ErtekSzoveg(int _sor) const {
    switch (_sor) {
    case S_KIJELZO: return kijelzo_nevek[static_cast<int>(e.kijelzo)];
    case S_VSYNC: return e.vsync ? "On" : "Off";
    case S_EFFEKT: return std::to_string(e.effekt);
    case S_ZENE: return std::to_string(e.zene);
    case S_NEMA: return e.nema ? "On" : "Off";
    case S_ALAP:
    case S_VISSZA: return "";
    default: {
        const int m = _sor - S_KULCS_ELSO;
        if (elkapas == _sor) return "press a key";
        const char* n = e.kulcs[m] ? KulcsNev(e.kulcs[m]) : nullptr;
        return n ? n : "none";
    }
    }
}

int beallitas_kepernyo::SorAlatt(double _x, double _y, int& _nyil) {
    _nyil = 0;
    if (!(SOR_BAL < _x && _x < SOR_JOBB)) return -1;
    for (int s = 0; s < SOR_DB; ++s) {
        const double y = SorTeteje(s);
        if (!(y - 3 < _y && _y < y + SOR_MAGASSAG - 3)) continue;
        if (NyilSora(s) && BAL_NYIL_X < _x && _x < BAL_NYIL_X + NYIL_SZELES) _nyil = -1;
        if (NyilSora(s) && JOBB_NYIL_X < _x && _x < JOBB_NYIL_X + NYIL_SZELES) _nyil = 1;
        return s;
    }
    return -1;
}

void beallitas_kepernyo::Megnyit() {
    nyitva = true;
    kijelolt = 0;
    elkapas = -1;
    uzenet.clear();
    beallitas_kapu* k = BeallitasKapu();
    e = k ? k->Akt() : e;
    AllapotUzenet();
    const terep* kurzor = alk_p ? alk_p->Kurzor() : nullptr;
    kurzor_x = kurzor ? kurzor->X() : -1;
    kurzor_y = kurzor ? kurzor->Y() : -1;
}

void beallitas_kepernyo::AllapotUzenet() {
    beallitas_kapu* k = BeallitasKapu();
    switch (k ? k->Allapot() : beallitas_sors::mentve) {
    case beallitas_sors::visszajatszas: allapot_uzenet = "A replay: changes are shown, not applied"; break;
    case beallitas_sors::nincs_hely: allapot_uzenet = "No place for a settings file: changes hold for this run"; break;
    case beallitas_sors::olvashatatlan:
        allapot_uzenet = "The settings file could not be read: changes hold for this run only";
        break;
    default: allapot_uzenet.clear(); break;
    }
}

void beallitas_kepernyo::Allapot(allapot_folyam& f) {
    f(nyitva);
    if (!f.Ment()) {
        allapot_uzenet.clear();
        uzenet.clear();
        elkapas = -1;
    }
    // Closed, nothing else counts: the screen opens anew from the settings.
    if (nyitva) {
        f(kijelolt);
        f(elkapas);
        f(kurzor_x);
        f(kurzor_y);
        if (!f.Ment() && (kijelolt < 0 || kijelolt >= SOR_DB ||
                          (elkapas != -1 && (elkapas < S_KULCS_ELSO || elkapas >= S_ALAP)))) {
            f.Hibas();
            kijelolt = 0;
            elkapas = -1;
        }
        if (!f.CsakHash()) {
            int m = static_cast<int>(e.kijelzo);
            f.Darab(m, KIJELZO_MOD_DB - 1);
            e.kijelzo = static_cast<kijelzo_mod>(m);
            f(e.vsync);
            f(e.effekt);
            f(e.zene);
            f(e.nema);
            for (int& vk : e.kulcs) f.Darab(vk, 255);
            int n = static_cast<int>(uzenet.size());
            f.Darab(n, 1024);
            if (!f.Ment()) uzenet.assign(static_cast<std::size_t>(n), '\0');
            if (n > 0) f.Bajtok(&uzenet[0], static_cast<std::size_t>(n));
        }
        if (!f.Ment()) AllapotUzenet();
    }
    // The door passes live keys by as themselves while a key is awaited.
    if (!f.Ment() && BeallitasKapu()) BeallitasKapu()->Elkapas(elkapas >= 0);
}

void beallitas_kepernyo::Alkalmaz(const jatek_beallitas& _uj) {
    if (_uj == e) return;
    e = _uj;
    beallitas_kapu* k = BeallitasKapu();
    if (!k) return;
    switch (k->Valtoztat(_uj)) {
    case beallitas_sors::irhatatlan:
        uzenet = "The settings file could not be written: the change holds for this run";
        break;
    case beallitas_sors::foglalt:
        uzenet = "Another copy of the game holds the settings file: it is written later";
        break;
    case beallitas_sors::csak_olvashato:
        uzenet = "The settings file is read-only: the change holds for this run";
        break;
    case beallitas_sors::idegen:
        uzenet = "That is not a settings file, so nothing is written into it";
        break;
    default: break;
    }
}

void beallitas_kepernyo::Lep(int _irany) {
    kijelolt = ((kijelolt + _irany) % SOR_DB + SOR_DB) % SOR_DB;
    Hang(hatas::menu_kijeloles, 150);
}

void beallitas_kepernyo::Valt(int _sor, int _irany) {
    jatek_beallitas uj = e;
    switch (_sor) {
    case S_KIJELZO: {
        beallitas_kapu* k = BeallitasKapu();
        int m = static_cast<int>(uj.kijelzo);
        // Round the three, past the scaled full screen where the system has none.
        do {
            m = ((m + _irany) % KIJELZO_MOD_DB + KIJELZO_MOD_DB) % KIJELZO_MOD_DB;
        } while (m == static_cast<int>(kijelzo_mod::meretezett) && k && !k->Meretezett());
        uj.kijelzo = static_cast<kijelzo_mod>(m);
        break;
    }
    case S_VSYNC: uj.vsync = !uj.vsync; break;
    case S_NEMA: uj.nema = !uj.nema; break;
    case S_EFFEKT:
    case S_ZENE: {
        int& v = _sor == S_EFFEKT ? uj.effekt : uj.zene;
        // To the next step of ten, whatever the file held.
        const int n = _irany > 0 ? (v / 10 + 1) * 10 : ((v + 9) / 10 - 1) * 10;
        v = n < 0 ? 0 : n > 100 ? 100 : n;
        break;
    }
    default: return;
    }
    if (uj == e) {
        Hang(hatas::menu_vissza, 150);
        return;
    }
    Alkalmaz(uj);
    // Heard at once, at the new level.
    Hang(hatas::menu_klikk, 512);
}

void beallitas_kepernyo::Aktival(int _sor) {
    if (_sor == S_VISSZA) {
        Hang(hatas::menu_vissza, 150);
        nyitva = false;
    } else if (_sor == S_ALAP) {
        Alkalmaz(jatek_beallitas{});
        Hang(hatas::menu_klikk, 150);
    } else if (_sor >= S_KULCS_ELSO) {
        elkapas = _sor;
        uzenet = std::string("Press the new key for ") + Cimke(_sor) + " (Escape cancels)";
        if (BeallitasKapu()) BeallitasKapu()->Elkapas(true);
        Hang(hatas::menu_klikk, 150);
    } else {
        // Enter (or a click on the row) steps a value on, as Right does.
        Valt(_sor, 1);
    }
}

void beallitas_kepernyo::ElkapasVege() {
    elkapas = -1;
    if (BeallitasKapu()) BeallitasKapu()->Elkapas(false);
    // Keys went down as the keys they are and come up through the layout:
    // none is left held.
    std::memset(keys, 0, sizeof keys);
    std::memset(keys_be, 0, sizeof keys_be);
}

void beallitas_kepernyo::KulcsElkap() {
    const bool klikk = (bal_eger && !bal_eger_be) || (jobb_eger && !jobb_eger_be);
    int vk = 0;
    for (int k = 1; k < 256 && !vk; ++k)
        if (keys[k] && !keys_be[k]) vk = k;
    if (klikk || vk == BILL_ESCAPE) {
        uzenet.clear();
        ElkapasVege();
        Hang(hatas::menu_vissza, 150);
        return;
    }
    if (!vk) return;
    const char* nev = vk == BILL_M ? nullptr : KulcsNev(vk);
    if (!nev) {
        uzenet = vk == BILL_M ? "M is the mute key; press another (Escape cancels)"
                              : "That key cannot be bound; press another (Escape cancels)";
        Hang(hatas::menu_vissza, 150);
        return;
    }
    const int m = elkapas - S_KULCS_ELSO;
    jatek_beallitas uj = e;
    // A key another thing has swaps with it: that thing takes this one's key.
    for (int b = 0; b < MUVELET_DB; ++b)
        if (b != m && uj.kulcs[b] == vk) {
            if (!uj.kulcs[m] && Kotelezo(b)) {
                uzenet = std::string(nev) + " is " + Cimke(S_KULCS_ELSO + b) +
                         "'s, which must keep a key; press another (Escape cancels)";
                Hang(hatas::menu_vissza, 150);
                return;
            }
            uj.kulcs[b] = uj.kulcs[m];
        }
    uj.kulcs[m] = vk;
    uzenet.clear();
    ElkapasVege();
    Alkalmaz(uj);
    Hang(hatas::menu_klikk, 150);
}

void beallitas_kepernyo::Iranyit() {
    if (!nyitva) return;
    // What is in force: M, or a display the system refused, may have changed
    // it. A replay keeps the screen's own copy (nothing is applied there).
    beallitas_kapu* k = BeallitasKapu();
    if (k && k->Allapot() != beallitas_sors::visszajatszas) e = k->Akt();
    if (elkapas >= 0) return KulcsElkap();

    const terep* kurzor = alk_p ? alk_p->Kurzor() : nullptr;
    const double cx = kurzor ? kurzor->X() : -1, cy = kurzor ? kurzor->Y() : -1;
    int nyil = 0;
    const int alatta = kurzor ? SorAlatt(cx, cy, nyil) : -1;
    // The pointer chooses the row it moves onto, as in the menu.
    const bool mozdult = cx != kurzor_x || cy != kurzor_y;
    kurzor_x = static_cast<float>(cx);
    kurzor_y = static_cast<float>(cy);
    if (mozdult && alatta >= 0 && alatta != kijelolt) {
        kijelolt = alatta;
        Hang(hatas::menu_kijeloles, static_cast<float>(cx));
    }

    if (bal_eger && !bal_eger_be && alatta >= 0) {
        kijelolt = alatta;
        if (nyil)
            Valt(alatta, nyil);
        else
            Aktival(alatta);
    } else if (UjLenyomas(muvelet::fel)) {
        Lep(-1);
    } else if (UjLenyomas(muvelet::le)) {
        Lep(1);
    } else if (UjLenyomas(muvelet::j1_bal)) {
        Valt(kijelolt, -1);
    } else if (UjLenyomas(muvelet::j1_jobb)) {
        Valt(kijelolt, 1);
    } else if (UjLenyomas(muvelet::belep)) {
        Aktival(kijelolt);
    }
    // Escape, the right button and the pad's B leave for the menu.
    if (nyitva && elkapas < 0 && (UjLenyomas(muvelet::vissza) || (jobb_eger && !jobb_eger_be))) {
        Hang(hatas::menu_vissza, 150);
        nyitva = false;
    }
}

void beallitas_kepernyo::Rajzol() {
    panel->Rajzol();
    Keret(panel->X(), panel->Y(), panel->W(), panel->H(), 0.184f);

    RajzEgyseg();
    RajzBe(GL_TEXTURE_2D);
    TexturaKot(TX_BETU);
    RajzSzin(1, 1, 1);
    Ir("Options", 40, 112);
    for (int s = 0; s < SOR_DB; ++s) {
        const int y = SorTeteje(s);
        if (s == kijelolt)
            RajzSzin(0.85f, 0.52f, 0.52f);  // the menu's highlight, bright enough for the panel
        else
            RajzSzin(1, 1, 1);
        Ir(Cimke(s), 60, y);
        // Yellow that stays yellow over the panel's blue (the letters add to it).
        if (s == elkapas) RajzSzin(1, 0.8f, 0);
        Ir(ErtekSzoveg(s), ERTEK_X, y);
        if (NyilSora(s)) {
            Ir("<", BAL_NYIL_X + 5, y);
            Ir(">", JOBB_NYIL_X + 5, y);
        }
    }
    // The pads' buttons are the game's own keys: shown, not changed here.
    RajzSzin(0.559f, 1, 0.5f);
    IrKicsi("Pads: d-pad or left stick turns (pad 1 player 1, pad 2 player 2), d-pad up and down move,", 40, 618);
    IrKicsi("A or Start confirms (Start also pauses), B or Back goes back, Y plays again.", 40, 642);
    const std::string& u = Uzenet();
    if (!u.empty()) {
        RajzSzin(0.941f, 0.941f, 0.745f);
        IrKicsi(u, 40, 690);
    }
    RajzSzin(1, 1, 1);
    IrKicsi("Up and Down choose, Left and Right change, Enter sets a key, Escape goes back.", 40, 730);
}
