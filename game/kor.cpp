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

    if (!haladas::Ir(SysHaladasFajl(), tp_db, teljesitett_palya)) {
        char uzenet[1200];
        std::snprintf(uzenet, sizeof uzenet,
                      "The progress file %s could not be written. Your earlier progress is kept.",
                      SysHaladasFajl());
        SysUzenet(uzenet, "Progress Error");
        SysKilep(1);
    }
}
