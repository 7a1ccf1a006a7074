// A round: its start and release, the retiring of explosions, and recording a
// completed level in the progress file.
#include "effects/robbanas.h"
#include "files.h"
#include "game/ablak.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"

namespace {

const float JATEKOS1[13] = {20, 400, 20, 20, 2, 100, 0, 3.0f, 0, 0.941f, 0.941f, 0.745f, 30};
const float JATEKOS2[13] = {800, 40, 20, 20, 2, 100, 0, 3.0f, 180, 0.123f, 0.765f, 0.321f, 763};
const float ABLAK[6] = {304, 261, 416, 246, 29, 0};

template <class T>
void Felszabadit(T*& _p) {
    delete _p;
    _p = nullptr;
}

}  // namespace

void alkalmazas::UjJatek(int _palya) {
    jatek_vege = false;
    kezdo_ablak = true;
    nyertes_ablak = false;
    vesztes_ablak = false;
    multi_ablak = false;

    targy_idozito = new idozito;

    k_ablak = new ablak_1(ABLAK);
    v_ablak = new ablak_2(ABLAK);
    ny_ablak = new ablak_3(ABLAK);
    m_ablak = new ablak_4(ABLAK);
    m_ablak->AlkBeallit(this);

    ListaBetolt(_palya);

    j1 = new jatekos(JATEKOS1);
    j1->ListaBeallit(&terep_lista, &fv_targy_lista);
    j1->AlkBeallit(this);
    if (multiplayer) {
        j2 = new jatekos(JATEKOS2);
        j2->ListaBeallit(&terep_lista, &fv_targy_lista);
        j2->AlkBeallit(this);
    }
    // Read before the round's first frame, not in it.
    TexturaKorhoz();
}

void alkalmazas::JatekVege() {
    ListaTorol();
    Felszabadit(j1);
    Felszabadit(j2);
    Felszabadit(targy_idozito);
    Felszabadit(k_ablak);
    Felszabadit(v_ablak);
    Felszabadit(ny_ablak);
    Felszabadit(m_ablak);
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
    int* uj = new int[tp_db + 1];
    for (int i = 0; i < tp_db; ++i) uj[i] = teljesitett_palya[i];
    uj[tp_db] = akt_palya;
    delete[] teljesitett_palya;
    teljesitett_palya = uj;
    ++tp_db;

    if (haladas_memoriaban) return;
    std::vector<int> palyak(teljesitett_palya, teljesitett_palya + tp_db);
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
    delete[] teljesitett_palya;
    teljesitett_palya = nullptr;
    tp_db = static_cast<int>(_palyak.size());
    if (tp_db > 0) {
        teljesitett_palya = new int[_palyak.size()];
        for (int i = 0; i < tp_db; ++i) teljesitett_palya[i] = _palyak[static_cast<std::size_t>(i)];
    }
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
