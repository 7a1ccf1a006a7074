// A round: its start and release, the retiring of explosions, and recording a
// completed level in the progress file.
#include "effects/robbanas.h"
#include "files.h"
#include "game/ablak.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"

namespace {

const float JATEKOS1[13] = {20, 400, 20, 20, 2, 100, 0, 3.0f, 0, 0.941f, 0.941f, 0.745f, 30};
const float JATEKOS2[13] = {800, 40, 20, 20, 2, 100, 0, 3.0f, 180, 0.123f, 0.765f, 0.321f, 763};
const float ABLAK[6] = {304, 261, 416, 246, 29, 0};

}  // namespace

void alkalmazas::UjJatek(int _palya) {
    jatek_vege = false;
    kezdo_ablak = true;
    nyertes_ablak = false;
    vesztes_ablak = false;
    multi_ablak = false;

    targy_idozito = std::make_unique<idozito>();

    k_ablak = std::make_unique<ablak_1>(ABLAK);
    v_ablak = std::make_unique<ablak_2>(ABLAK);
    ny_ablak = std::make_unique<ablak_3>(ABLAK);
    m_ablak = std::make_unique<ablak_4>(ABLAK);
    m_ablak->AlkBeallit(this);

    ListaBetolt(_palya);

    j1 = std::make_unique<jatekos>(JATEKOS1);
    j1->ListaBeallit(&terep_lista, &fv_targy_lista);
    j1->AlkBeallit(this);
    if (multiplayer) {
        j2 = std::make_unique<jatekos>(JATEKOS2);
        j2->ListaBeallit(&terep_lista, &fv_targy_lista);
        j2->AlkBeallit(this);
    }
}

void alkalmazas::JatekVege() {
    ListaTorol();
    j1.reset();
    j2.reset();
    targy_idozito.reset();
    k_ablak.reset();
    v_ablak.reset();
    ny_ablak.reset();
    m_ablak.reset();
}

void alkalmazas::RobbanasIndit(float _x, float _y, bool _pajzs) {
    if (_pajzs)
        robbanas_lista.Beszur(new robbanas_meteor(_x, _y));
    else
        robbanas_lista.Beszur(new robbanas(_x, _y));
}

void alkalmazas::Robbanas() {
    lista_elem<robbanas>* e;
    while ((e = robbanas_lista.KovElem()) != nullptr)
        if (e->Adat()->Szamol()) e->Torolhet();
    robbanas_lista.Torol(nullptr, false);
}

void alkalmazas::PalyaNovel() {
    teljesitett_palya.push_back(akt_palya);

    if (haladas_memoriaban) return;
    std::vector<int> palyak = teljesitett_palya;
    switch (haladas::Ment(SysHaladasFajl(), palyak)) {
    case haladas::allapot::rendben:
        // Levels another copy of the game recorded meanwhile are ours now too.
        HaladasAtvesz(palyak);
        break;
    case haladas::allapot::olvashatatlan:
        HaladasOlvashatatlan();
        break;
    default: {
        char uzenet[1200];
        std::snprintf(uzenet, sizeof uzenet,
                      "The progress file %s could not be written. Your earlier progress is kept.",
                      SysHaladasFajl());
        SysUzenet(uzenet, "Progress Error");
        SysKilep(1);
    }
    }
}

void alkalmazas::HaladasAtvesz(const std::vector<int>& _palyak) {
    teljesitett_palya = _palyak;
}

void alkalmazas::HaladasOlvashatatlan() {
    if (haladas_memoriaban) return;
    haladas_memoriaban = true;
    char uzenet[1200];
    std::snprintf(uzenet, sizeof uzenet,
                  "The progress file %s cannot be read, so it is left as it is: the levels you "
                  "complete now count until the game ends but are not saved.",
                  SysHaladasFajl());
    SysUzenet(uzenet, "Progress Error");
}
