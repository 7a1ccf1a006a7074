// Level loading: a level map (one pixel per 32 x 32 cell) becomes the round's
// meteors, planets and flyers; a background tinted by the map and the items
// are scattered at random.
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/veletlen.h"
#include "files.h"
#include "game/alkalmazas.h"
#include "effects/robbanas.h"
#include "objects/fajta.h"
#include "objects/vilag.h"
#include "render/hatter_kep.h"
#include "render/tga.h"
#include "state/rendszer.h"

namespace {

constexpr int CELLA = 32;
constexpr int TINTA_SOR = 24;
// The tint of a map that has none (fewer than 25 rows): grey, so the nebulae
// take their colours evenly around the middle.
constexpr int ALAP_TINTA = 127;

void Ujravet() { VeletlenVet(static_cast<unsigned>(NaptarIdo())); }

// A map that cannot be played ends the game as a missing one does; the
// caller loads nothing more.
void PalyaHiba(const char* nev, const char* miert) {
    char uzenet[300];
    std::snprintf(uzenet, sizeof uzenet, "The level map %s %s", nev, miert);
    SysUzenet(uzenet, "Level Error");
    SysKilep(1);
}

}  // namespace

void alkalmazas::ListaBetolt(int _palya) {
    // A new background: the kept picture of the last one is drawn again.
    HatterKepElavult();
    char nev[100];
    std::snprintf(nev, sizeof nev, multiplayer ? "multi_palya/p%d.tga" : "palya/p%d.tga", _palya);

    // Through the one reader of data files: a FIFO or a device is refused, not waited on.
    std::vector<unsigned char> fajl;
    const sys_olvasas o = SysBeolvas(nev, ADAT_PALYA_HATAR, fajl);
    if (o == sys_olvasas::nincs) return PalyaHiba(nev, "cannot be opened.");
    if (o != sys_olvasas::jo) {
        char miert[120];
        std::snprintf(miert, sizeof miert, "cannot be read: it %s.", SysOlvasasOka(o));
        return PalyaHiba(nev, miert);
    }
    // The size is judged from the header, before anything is allocated for the
    // map; a header of no size at all is no picture, and said so below.
    int szel = 0, mag = 0;
    if (TGAImg::FejlecMeret(fajl.data(), fajl.size(), szel, mag) && szel > 0 && mag > 0 &&
        static_cast<long long>(szel) * mag > PALYA_CELLAK) {
        char miert[120];
        std::snprintf(miert, sizeof miert, "is %d x %d cells; a level map may have at most %d cells.", szel,
                      mag, PALYA_CELLAK);
        return PalyaHiba(nev, miert);
    }

    const auto terkep = std::make_unique<TGAImg>();
    const bool olvasva = terkep->Dekodol(fajl.data(), fajl.size(), false) == TGAImg::OK;
    fajl = {};
    szel = terkep->GetWidth();
    mag = terkep->GetHeight();
    const unsigned char* kep = terkep->GetImg();
    // Only a 32-bit map with all its pixels decoded has cells. Anything else
    // would be a level without objects, won at the first Enter and recorded.
    const bool hasznalhato = olvasva && kep && terkep->GetBPP() == 32 && szel > 0 && mag > 0 &&
                             terkep->ImageSize() >= static_cast<std::uint32_t>(szel) * mag * 4u;
    if (!hasznalhato) {
        return PalyaHiba(nev, "cannot be read: it is not a whole 32-bit TGA picture.");
    }
    akt_palya = _palya;

    int r_hatter = ALAP_TINTA, g_hatter = ALAP_TINTA, b_hatter = ALAP_TINTA;
    for (int sor = 0; sor < mag; ++sor) {
        for (int oszlop = 0; oszlop < szel; ++oszlop) {
            const unsigned char* p = kep + (static_cast<std::size_t>(sor) * szel + oszlop) * 4;
            const int r = p[0], g = p[1], b = p[2];
            const float cx = static_cast<float>(CELLA * oszlop);
            const float cy = static_cast<float>(CELLA * sor);
            if (const palya_cella* c = PalyaCella(r, g, b)) {
                const fajta_leiras& f = FajtaLeiras(c->kod);
                switch (f.mozgas) {
                case mozgas_mod::leng:
                case mozgas_mod::kering: {
                    const float t[7] = {cx, cy, f.w, f.h, static_cast<float>(Kod(f.kod)), c->irany, c->leng};
                    terep_lista.Beszur(new bolygo(t));
                    break;
                }
                case mozgas_mod::repul: {
                    const float t[6] = {cx, cy, f.w, f.h, static_cast<float>(Kod(f.kod)),
                                        static_cast<float>(Veletlen() % 360)};
                    repulo* rep = new repulo(t);
                    rep->AlkalmazasBeallit(this);
                    terep_lista.Beszur(rep);
                    break;
                }
                default: {
                    const float t[6] = {cx, cy, f.w, f.h, static_cast<float>(Kod(f.kod)), c->irany};
                    terep_lista.Beszur(new terep(t));
                    break;
                }
                }
            }
            if (sor == TINTA_SOR && oszlop == 0) {
                r_hatter = r;
                g_hatter = g;
                b_hatter = b;
            }
        }
    }

    for (int n = 0; n < 820; ++n) {
        const int x = Veletlen() % 1024;
        const int y = Veletlen() % 768;
        const int s = Veletlen() % (n < 800 ? 6 : 20);
        const float t[9] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(s),
                            static_cast<float>(s), Kod(fajta::csillag), 1, 1, 1, 1};
        hatter_lista.Beszur(new hatter(t));
    }

    Ujravet();
    for (int n = 0; n < 10; ++n) {
        const int x = Veletlen() % 1024;
        const int y = Veletlen() % 768;
        const int s = 100 + Veletlen() % 412;
        const float r = static_cast<float>(Veletlen() % 1000) / 1000 + r_hatter / 255.0f - 0.5f;
        const float g = static_cast<float>(Veletlen() % 1000) / 1000 + g_hatter / 255.0f - 0.5f;
        const float b = static_cast<float>(Veletlen() % 1000) / 1000 + b_hatter / 255.0f - 0.5f;
        const float t[9] = {static_cast<float>(x - 200), static_cast<float>(y - 200),
                            static_cast<float>(s), static_cast<float>(s), Kod(fajta::kod), r, g, b, 1};
        hatter_lista.Beszur(new hatter(t));
    }

    Ujravet();
    for (int n = 0; n < 30; ++n) fv_targy_lista.Beszur(VeletlenTargy(fajta::energia));

    Ujravet();
    for (int n = 0; n < 7; ++n) fv_targy_lista.Beszur(VeletlenTargy(fajta::nagy_energia));
    fv_targy_lista.Beszur(VeletlenKulonleges());
}

void alkalmazas::ListaTorol() {
    HatterKepElavult();
    terep_lista.Torol(nullptr, true);
    fv_targy_lista.Torol(nullptr, true);
    hatter_lista.Torol(nullptr, true);
    robbanas_lista.Torol(nullptr, true);
}
