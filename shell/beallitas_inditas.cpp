#include "shell/beallitas_inditas.h"

#include <cstdio>
#include <string>
#include <vector>

#include "services/beallitasok.h"
#include "services/kiosztas.h"

namespace {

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

beallitas::kepernyo Kijelzo(kepernyo_tipus t) {
    switch (t) {
    case kepernyo_tipus::asztali: return beallitas::kepernyo::meretezett;
    case kepernyo_tipus::foablak: return beallitas::kepernyo::foablak;
    default: return beallitas::kepernyo::teljes;
    }
}

}  // namespace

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
    if (b.foablakban) parancssor.megjelenes = beallitas::kepernyo::foablak;
    if (b.meretezett) parancssor.megjelenes = beallitas::kepernyo::meretezett;
    if (b.teljes) parancssor.megjelenes = beallitas::kepernyo::teljes;
    if (b.vsync_adott) parancssor.fuggoleges_szinkron = b.vsync;
    beallitas::Alkalmaz(e, parancssor);
    if (e.megjelenes == beallitas::kepernyo::meretezett && !j.meretezett) {
        std::fprintf(stderr, "zorvanta: %s: display = scaled is not available here; full screen instead\n",
                     fajl.c_str());
        e.megjelenes = beallitas::kepernyo::teljes;
    }
    beallitas::AktBeallit(e, fajl, !visszajatszas && a != beallitas::allapot::olvashatatlan);

    KiosztasBeallit(visszajatszas ? AlapKiosztas() : e.billentyuk);
    return {Tipus(e.megjelenes), FuggolegesSzinkron(b, e.fuggoleges_szinkron)};
}

void KiosztasBeallit(const kiosztas& k) {
    AktKiosztasBeallit(k);
    Atkodolo() = atkodolo(k);
}

void BillentyuAtkodol(uzenet& u) {
    if (u.message != WM_KEYDOWN && u.message != WM_KEYUP) return;
    const int vk = Atkodolo()(static_cast<int>(u.wParam));
    if (vk)
        u.wParam = static_cast<std::uintptr_t>(vk);
    else
        u = {0, 0, 0};
}

void KijelzoValasztva(kepernyo_tipus t) {
    beallitas::valtozas v;
    v.megjelenes = Kijelzo(t);
    beallitas::Visszair(v);
}
