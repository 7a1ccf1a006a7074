// The game's state as a value: saved into bytes, restored, hashed.
#include <typeinfo>

#include "core/allapot_folyam.h"
#include "core/naptar.h"
#include "core/veletlen.h"
#include "effects/robbanas.h"
#include "game/ablak.h"
#include "game/alkalmazas.h"
#include "game/jatek.h"
#include "menu/menu.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/hatter_kep.h"
#include "selector/palyavalaszto.h"
#include "state/bemenet.h"

namespace {

// The first word of a saved state: its layout's mark. Another layout is
// refused rather than read wrong.
constexpr std::uint32_t JEL = 0x5a564131;  // "ZVA1"
// No list of a round holds more (a level map's cells at most, and what it
// makes of them).
constexpr int LISTA_MAX = 1 << 22;

// The kinds of object a round's world list holds, by their exact class.
int TerepFajta(terep* t) {
    const std::type_info& i = typeid(*t);
    if (i == typeid(terep)) return 0;
    if (i == typeid(bolygo)) return 1;
    if (i == typeid(repulo)) return 2;
    if (i == typeid(lovedek)) return 3;
    if (i == typeid(feketelyuk)) return 4;
    return -1;
}

terep* UjTerep(int k, alkalmazas* a) {
    const float t[7] = {};
    switch (k) {
    case 0: return new terep(t);
    case 1: return new bolygo(t);
    case 2: {
        repulo* r = new repulo(t);
        r->AlkalmazasBeallit(a);
        return r;
    }
    case 3: return new lovedek(t);
    case 4: return new feketelyuk(t);
    default: return nullptr;
    }
}

// A player that is there or not.
void JatekosAllapot(allapot_folyam& f, std::unique_ptr<jatekos>& j, alkalmazas* a) {
    bool van = j != nullptr;
    f(van);
    if (!f.Ment()) {
        j.reset();
        if (van) {
            const float t[13] = {};
            j = std::make_unique<jatekos>(t);
            j->ListaBeallit(a->Terep_lista(), a->FvTargy_lista());
            j->AlkBeallit(a);
        }
    }
    if (j) j->Allapot(f);
}

template <class T>
void AblakAllapot(allapot_folyam& f, std::unique_ptr<ablak>& w, alkalmazas* a, bool kor) {
    if (!f.Ment()) {
        w.reset();
        if (kor) {
            const float t[6] = {};
            w = std::make_unique<T>(t);
            w->AlkBeallit(a);
        }
    }
    if (w) w->Allapot(f);
}

}  // namespace

void alkalmazas::Allapot(allapot_folyam& f) {
    for (bool* b : {&start, &menu_be, &palya_valaszto_be, &jatek_vege, &ujra_proba, &multiplayer,
                    &kezdo_ablak, &nyertes_ablak, &vesztes_ablak, &multi_ablak, &szunet})
        f(*b);
    f(akt_logo);
    f(akt_palya);
    f(logo_hang);
    logo_idozito->Allapot(f);

    int n = static_cast<int>(teljesitett_palya.size());
    f.Darab(n, LISTA_MAX);
    teljesitett_palya.resize(static_cast<std::size_t>(n));
    for (int& p : teljesitett_palya) f(p);
    n = static_cast<int>(legjobb_pontok.size());
    f.Darab(n, LISTA_MAX);
    if (f.Ment()) {
        for (auto& [palya, pont] : legjobb_pontok) {
            int p = palya;
            f(p);
            f(pont);
        }
    } else {
        legjobb_pontok.clear();
        for (int i = 0; i < n && f.Rendben(); ++i) {
            int palya = 0, pont = 0;
            f(palya);
            f(pont);
            legjobb_pontok[palya] = pont;
        }
    }

    // A round is under way from its start to its end: its timer and windows
    // exist with it.
    bool kor = targy_idozito != nullptr;
    f(kor);
    if (!f.Ment()) {
        // The round's objects are made anew below; the kept background shows another.
        HatterKepElavult();
        targy_idozito = kor ? std::make_unique<idozito>() : nullptr;
    }
    if (targy_idozito) targy_idozito->Allapot(f);
    AblakAllapot<ablak_1>(f, k_ablak, this, kor);
    AblakAllapot<ablak_2>(f, v_ablak, this, kor);
    AblakAllapot<ablak_3>(f, ny_ablak, this, kor);
    AblakAllapot<ablak_4>(f, m_ablak, this, kor);

    ListaAllapot(f, terep_lista, LISTA_MAX, TerepFajta, [this](int k) { return UjTerep(k, this); });
    ListaAllapot(
        f, hatter_lista, LISTA_MAX, [](hatter*) { return 0; },
        [](int k) -> hatter* {
            const float t[9] = {};
            return k == 0 ? new hatter(t) : nullptr;
        });
    ListaAllapot(
        f, fv_targy_lista, LISTA_MAX, [](fv_targy*) { return 0; },
        [](int k) -> fv_targy* {
            const float t[5] = {};
            return k == 0 ? new fv_targy(t) : nullptr;
        });
    ListaAllapot(
        f, robbanas_lista, LISTA_MAX,
        [](robbanas* r) { return typeid(*r) == typeid(robbanas_meteor) ? 1 : 0; },
        [](int k) -> robbanas* {
            if (k == 0) return new robbanas(0, 0);
            if (k == 1) return new robbanas_meteor(0, 0);
            return nullptr;
        });
    JatekosAllapot(f, j1, this);
    JatekosAllapot(f, j2, this);

    bool van_kurzor = kurzor != nullptr;
    f(van_kurzor);
    if (van_kurzor != (kurzor != nullptr)) f.Hibas();
    if (kurzor) kurzor->Allapot(f);
    m->Allapot(f);
    p_valaszto->Allapot(f);
}

namespace {

// The state beside the application: the input, the frame time, the clock, the generator.
void KornyezetAllapot(allapot_folyam& f) {
    for (bool& k : keys) f(k);
    for (bool& k : keys_be) f(k);
    for (bool* b : {&bal_eger, &jobb_eger, &bal_eger_be, &jobb_eger_be}) f(*b);
    f(idotartam);
    f(naptar_megallt);
    f.Ido(naptar_allt);
    f.Ido(naptar_keses);
    veletlen_allapot& v = VeletlenAllapot();
    for (std::uint32_t& r : v.r) f(r);
    f(v.i);
    if (v.i < 0 || v.i >= 34) {
        f.Hibas();
        v.i = 0;
    }
}

}  // namespace

std::vector<std::uint8_t> JatekAllapotMent() {
    if (!alk) return {};
    allapot_folyam f;
    std::uint32_t jel = JEL;
    f(jel);
    alk->Allapot(f);
    KornyezetAllapot(f);
    return f.Bajtok();
}

bool JatekAllapotBetolt(const std::vector<std::uint8_t>& b, std::string& hiba) {
    if (!alk) {
        hiba = "there is no game to restore into";
        return false;
    }
    allapot_folyam f(b.data(), b.size());
    std::uint32_t jel = 0;
    f(jel);
    if (jel != JEL) {
        hiba = "the state is not one this game saves";
        return false;
    }
    alk->Allapot(f);
    KornyezetAllapot(f);
    if (!f.Vegig()) {
        hiba = f.Rendben() ? "the state has bytes beyond its end" : "the state is cut short or broken";
        return false;
    }
    return true;
}

std::uint64_t JatekAllapotHash() {
    if (!alk) return 0;
    // The bytes JatekAllapotMent gives, hashed as they come, with no buffer.
    allapot_folyam f{allapot_folyam::csak_hash{}};
    std::uint32_t jel = JEL;
    f(jel);
    alk->Allapot(f);
    KornyezetAllapot(f);
    return f.Hash();
}

std::vector<int> JatekHaladas() {
    if (!alk || !alk->TeljesitettPalya()) return {};
    return std::vector<int>(alk->TeljesitettPalya(), alk->TeljesitettPalya() + alk->TpDb());
}

void JatekFordulasProba(float _szorzo) { jatekos_fordulas_proba = _szorzo; }
