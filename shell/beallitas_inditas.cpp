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

kepernyo_tipus Tipus(beallitas::kijelzo k) {
    switch (k) {
    case beallitas::kijelzo::meretezett: return kepernyo_tipus::asztali;
    case beallitas::kijelzo::ablak: return kepernyo_tipus::foablak;
    default: return kepernyo_tipus::teljes;
    }
}

beallitas::kijelzo Kijelzo(kepernyo_tipus t) {
    switch (t) {
    case kepernyo_tipus::asztali: return beallitas::kijelzo::meretezett;
    case kepernyo_tipus::foablak: return beallitas::kijelzo::ablak;
    default: return beallitas::kijelzo::teljes;
    }
}

}  // namespace

indulo_kepernyo BeallitasokBetolt(const inditas& b, const platform_jellemzok& j, bool visszajatszas) {
    const std::string fajl = BeallitasFajlHelye();
    beallitas::ertekek e;
    std::vector<std::string> uzenetek;
    const beallitas::allapot a =
        fajl.empty() ? beallitas::allapot::nincs : beallitas::Betolt(fajl, e, uzenetek);
    for (const std::string& u : uzenetek) std::fprintf(stderr, "zorvanta: %s\n", u.c_str());

    beallitas::valtozas parancssor;
    if (b.foablakban) parancssor.megjelenes = beallitas::kijelzo::ablak;
    if (b.meretezett) parancssor.megjelenes = beallitas::kijelzo::meretezett;
    if (b.teljes) parancssor.megjelenes = beallitas::kijelzo::teljes;
    if (b.vsync_adott) parancssor.fuggoleges_szinkron = b.vsync;
    beallitas::Alkalmaz(e, parancssor);
    if (e.megjelenes == beallitas::kijelzo::meretezett && !j.meretezett) {
        std::fprintf(stderr, "zorvanta: %s: display = scaled is not available here; full screen instead\n",
                     fajl.c_str());
        e.megjelenes = beallitas::kijelzo::teljes;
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
