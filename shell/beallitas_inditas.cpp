/*
 * Carries the settings between the file, the command line, the options screen and the running
 * game. BeallitasokBetolt merges file and options, makes the result current, records in indulo how
 * the file stood, and returns how to show the window. Later the options screen works through
 * shell_kapu, whose Valtoztat applies each difference at once and then passes it to
 * beallitas::Visszair. Key messages go through BillentyuAtkodol, whose table KiosztasBeallit
 * replaces.
 */
#include "shell/beallitas_inditas.h"

#include <cstdio>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "services/beallitasok.h"
#include "services/billentyu_nevek.h"
#include "services/kiosztas.h"
#include "shell/hang_lejatszo.h"
#include "shell/naplo.h"
#include "state/beallitas_kapu.h"

namespace {

// Made from the default keys on first use, so a key can be translated even before any settings are
// loaded. It is returned by reference because KiosztasBeallit assigns over it.
atkodolo& Atkodolo() {
    static atkodolo a(AlapKiosztas());
    return a;
}

kepernyo_tipus Tipus(beallitas::kepernyo k) {
    switch (k) {
    case beallitas::kepernyo::meretezett: return kepernyo_tipus::asztali;
    case beallitas::kepernyo::foablak: return kepernyo_tipus::foablak;
    default: return kepernyo_tipus::teljes;
    }
}

// The reverse of Tipus; the two must be changed together, or a display kind would come back from
// the window as another setting.
beallitas::kepernyo Kijelzo(kepernyo_tipus t) {
    switch (t) {
    case kepernyo_tipus::asztali: return beallitas::kepernyo::meretezett;
    case kepernyo_tipus::foablak: return beallitas::kepernyo::foablak;
    default: return beallitas::kepernyo::teljes;
    }
}

// How the file stood at the start, for the options screen.
struct indulas {
    bool hely = false;           // there is a place for the file
    bool olvashatatlan = false;  // something is there that cannot be read
} indulo;

// Live keys reach the game as they are: the options screen waits for a key.
bool elkapas = false;

// Converts by number, as does Kepernyo below, so both enums must keep their kinds in the same
// order.
kijelzo_mod Mod(beallitas::kepernyo k) { return static_cast<kijelzo_mod>(static_cast<int>(k)); }
beallitas::kepernyo Kepernyo(kijelzo_mod m) { return static_cast<beallitas::kepernyo>(static_cast<int>(m)); }

// A replay (a script, a joined or watching machine) shows the screen as any
// other, from the defaults, and changes nothing of this machine's.
bool Visszajatszas() { return Naplo().Visszajatszas(); }

// Holds no state of its own: the values come from beallitas::Akt(), the file's condition from
// indulo, and the key capture flag is shared with BillentyuAtkodol.
class shell_kapu : public beallitas_kapu {
public:
    jatek_beallitas Akt() override {
        jatek_beallitas j;
        // In a replay the caller gets an untouched jatek_beallitas, none of this machine's values.
        if (Visszajatszas()) return j;
        const beallitas::ertekek& e = beallitas::Akt();
        j.kijelzo = Mod(e.megjelenes);
        j.vsync = e.fuggoleges_szinkron;
        j.effekt = e.effekt_hangero;
        j.zene = e.zene_hangero;
        j.nema = e.nemitas;
        for (int i = 0; i < MUVELET_DB; ++i) j.kulcs[i] = e.billentyuk.kulcs[i];
        return j;
    }

    // Tells how things stood at the start. The outcome of a later write is known only from what
    // Valtoztat returns.
    beallitas_sors Allapot() override {
        if (Visszajatszas()) return beallitas_sors::visszajatszas;
        if (indulo.olvashatatlan) return beallitas_sors::olvashatatlan;
        if (!indulo.hely) return beallitas_sors::nincs_hely;
        return beallitas_sors::mentve;
    }

    bool Meretezett() override {
        // The same screen in every replay, whatever system shows it.
        if (Visszajatszas() || !AktivPlatform()) return true;
        return AktivPlatform()->Jellemzok().meretezett;
    }

    // Only fields that differ from the current settings are put into v. The write comes last
    // because the display kind to store is known only once the window has switched: if full screen
    // is refused and the platform falls back to asztali, meretezett is stored.
    beallitas_sors Valtoztat(const jatek_beallitas& uj) override {
        if (Visszajatszas()) return beallitas_sors::visszajatszas;
        const jatek_beallitas regi = Akt();
        platform* p = AktivPlatform();
        beallitas::valtozas v;
        if (uj.kijelzo != regi.kijelzo) {
            // As Alt+Enter's: the kind the window reached is the setting.
            const kepernyo_tipus t = p ? p->KijelzoBeallit(Tipus(Kepernyo(uj.kijelzo))) : Tipus(Kepernyo(uj.kijelzo));
            v.megjelenes = Kijelzo(t);
        }
        if (uj.vsync != regi.vsync) {
            v.fuggoleges_szinkron = uj.vsync;
            if (p) p->Szinkron(uj.vsync);
        }
        hang_lejatszo* l = HangLejatszo();
        if (uj.effekt != regi.effekt) v.effekt_hangero = uj.effekt;
        if (uj.zene != regi.zene) v.zene_hangero = uj.zene;
        // The player takes both volumes in one call, so the unchanged one is sent along. The
        // 0..100 scale becomes 0..1: 50 is sent as 0.5.
        if (l && (v.effekt_hangero || v.zene_hangero))
            l->HangeroBeallit(static_cast<float>(uj.effekt) / 100.0f, static_cast<float>(uj.zene) / 100.0f);
        if (uj.nema != regi.nema) {
            v.nemitas = uj.nema;
            if (l) {
                l->NemaBeallit(uj.nema);
                // Read back from the player, so the flag follows the state it reports and not the
                // one asked for.
                HangNemaJel() = l->Nema();
            }
        }
        bool kulcs = false;
        for (int i = 0; i < MUVELET_DB; ++i)
            if (uj.kulcs[i] != regi.kulcs[i]) {
                v.billentyu[i] = uj.kulcs[i];
                kulcs = true;
            }
        // KiosztasBeallit needs a complete map, so one changed key still means copying them all; v
        // carries only the changed ones.
        if (kulcs) {
            kiosztas k;
            for (int i = 0; i < MUVELET_DB; ++i) k.kulcs[i] = uj.kulcs[i];
            KiosztasBeallit(k);
        }
        const beallitas::allapot a = beallitas::Visszair(v);
        // What was found at the start outranks the answer of the write.
        if (indulo.olvashatatlan) return beallitas_sors::olvashatatlan;
        if (!indulo.hely) return beallitas_sors::nincs_hely;
        switch (a) {
        case beallitas::allapot::rendben:
        case beallitas::allapot::nincs: return beallitas_sors::mentve;
        case beallitas::allapot::foglalt: return beallitas_sors::foglalt;
        case beallitas::allapot::csak_olvashato: return beallitas_sors::csak_olvashato;
        case beallitas::allapot::idegen: return beallitas_sors::idegen;
        case beallitas::allapot::olvashatatlan: return beallitas_sors::olvashatatlan;
        case beallitas::allapot::irhatatlan: return beallitas_sors::irhatatlan;
        }
        // An answer the switch does not list is reported as unwritable.
        return beallitas_sors::irhatatlan;
    }

    const char* KulcsNev(int vk) override {
        // The file's rule: Alt and F10 are the system's, M mutes.
        if (vk == 18 || vk == 121 || vk == 'M') return nullptr;
        return BillentyuNev(vk);
    }

    // While this is on, keys reach the game untranslated, so the caller must turn it off again
    // once it has its key.
    void Elkapas(bool be) override { elkapas = be; }
};

}  // namespace

// The one object lives until the program ends; callers must not delete it.
beallitas_kapu* ShellBeallitasKapu() {
    static shell_kapu k;
    return &k;
}

// Later sources win: built-in defaults, then the file, then the command line. With no place for a
// file nothing is read and e keeps its defaults.
indulo_kepernyo BeallitasokBetolt(const inditas& b, const platform_jellemzok& j, bool visszajatszas) {
    const std::string fajl = BeallitasFajlHelye();
    beallitas::ertekek e;
    std::vector<std::string> uzenetek;
    bool adott = false;
    const beallitas::allapot a =
        fajl.empty() ? beallitas::allapot::nincs : beallitas::Betolt(fajl, e, uzenetek, &adott);
    for (const std::string& u : uzenetek) std::fprintf(stderr, "zorvanta: %s\n", u.c_str());

    beallitas::valtozas parancssor;
    // Only the default: the settings file's own choice, and this run's options, stand.
    if (b.meretezett_alap && !adott && j.meretezett) parancssor.megjelenes = beallitas::kepernyo::meretezett;
    // If several of these are set the last one stands: foablakban together with teljes gives full
    // screen.
    if (b.foablakban) parancssor.megjelenes = beallitas::kepernyo::foablak;
    if (b.meretezett) parancssor.megjelenes = beallitas::kepernyo::meretezett;
    if (b.teljes) parancssor.megjelenes = beallitas::kepernyo::teljes;
    if (b.vsync_adott) parancssor.fuggoleges_szinkron = b.vsync;
    beallitas::Alkalmaz(e, parancssor);
    // Checked after the merge, so that it catches a scaled display from the file as well as from
    // an option.
    if (e.megjelenes == beallitas::kepernyo::meretezett && !j.meretezett) {
        std::fprintf(stderr, "zorvanta: %s: display = scaled is not available here; full screen instead\n",
                     fajl.c_str());
        e.megjelenes = beallitas::kepernyo::teljes;
    }
    beallitas::AktBeallit(e, fajl, !visszajatszas && a != beallitas::allapot::olvashatatlan);
    indulo.hely = !fajl.empty();
    indulo.olvashatatlan = a == beallitas::allapot::olvashatatlan;
    elkapas = false;

    // A replay uses the default keys, so this machine's own bindings cannot change what it does.
    KiosztasBeallit(visszajatszas ? AlapKiosztas() : e.billentyuk);
    return {Tipus(e.megjelenes), FuggolegesSzinkron(b, e.fuggoleges_szinkron)};
}

// The current map and the translation table must change together, or keys would still be
// translated by the old map.
void KiosztasBeallit(const kiosztas& k) {
    AktKiosztasBeallit(k);
    Atkodolo() = atkodolo(k);
}

// Rewrites a key message in place and leaves other messages alone. A key for which the table gives
// 0 has its message blanked, so neither its press nor its release gets through.
void BillentyuAtkodol(uzenet& u) {
    if (u.message != WM_KEYDOWN && u.message != WM_KEYUP) return;
    if (elkapas) return;
    const int vk = Atkodolo()(static_cast<int>(u.wParam));
    if (vk)
        u.wParam = static_cast<std::uintptr_t>(vk);
    else
        u = {0, 0, 0};
}

// Stores the display kind alone; the window is not touched here.
void KijelzoValasztva(kepernyo_tipus t) {
    beallitas::valtozas v;
    v.megjelenes = Kijelzo(t);
    beallitas::Visszair(v);
}
