// A round: its start and release, the retiring of explosions, and recording a
// completed level in the progress file.
#include "effects/robbanas.h"
#include "files.h"
#include "game/ablak.h"
#include "game/alkalmazas.h"
#include "game/haladas.h"
#include "game/legjobb.h"
#include "objects/jatekos.h"
#include "objects/vilag.h"
#include "render/megjelenites.h"

namespace {

const float JATEKOS1[13] = {20, 400, 20, 20, 2, 100, 0, 3.0f, 0, 0.941f, 0.941f, 0.745f, 30};
const float JATEKOS2[13] = {800, 40, 20, 20, 2, 100, 0, 3.0f, 180, 0.123f, 0.765f, 0.321f, 763};
const float ABLAK[6] = {304, 261, 416, 246, 29, 0};

}  // namespace

// Builds a round that waits behind its start window. JatekVege must have released the last round:
// the lists are only added to here, and a one-player round does not clear an old j2.
void alkalmazas::UjJatek(int _palya) {
    SzunetBe(false);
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
    k_ablak->AlkBeallit(this);
    v_ablak->AlkBeallit(this);
    ny_ablak->AlkBeallit(this);

    // Also sets akt_palya, the level PalyaNovel and LegjobbFeljegyez record under. It reports no
    // result, so the lines below run even when the map was refused.
    ListaBetolt(_palya);

    j1 = std::make_unique<jatekos>(JATEKOS1);
    // The craft receives the addresses of the application's own lists, so it sees whatever is
    // added to or removed from them during the round.
    j1->ListaBeallit(&terep_lista, &fv_targy_lista);
    j1->AlkBeallit(this);
    if (multiplayer) {
        j2 = std::make_unique<jatekos>(JATEKOS2);
        j2->ListaBeallit(&terep_lista, &fv_targy_lista);
        j2->AlkBeallit(this);
    }
    // Read before the round's first frame, not in it.
    TexturaKorhoz();
}

// Frees what UjJatek made. Resetting an empty pointer does nothing, so j2 needs no test in
// one-player mode. The completed levels and best scores stay, as they outlive the round.
void alkalmazas::JatekVege() {
    SzunetBe(false);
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

// Marks the finished explosions during the walk and removes them after it, so the walk does not
// stand on an element that is gone. The false asks for the marked ones only, where ListaTorol
// passes true to empty the list.
void alkalmazas::Robbanas() {
    lista_elem<robbanas>* e;
    while ((e = robbanas_lista.KovElem()) != nullptr)
        if (e->Adat()->Szamol()) e->Torolhet();
    robbanas_lista.Torol(nullptr, false);
}

void alkalmazas::PalyaNovel() {
    // Added before any file access, so the win counts in this session whatever the write brings. A
    // level won again gets another entry.
    teljesitett_palya.push_back(akt_palya);

    if (haladas_memoriaban) return;
    // Ment turns this copy into the union with the file. With 1, 2 here and 1, 1 in the file it
    // becomes 1, 1, 2: the file's entries first, then the one it lacks.
    std::vector<int> palyak = teljesitett_palya;
    switch (haladas::Ment(SysHaladasFajl(), palyak)) {
    case haladas::allapot::rendben:
        // Levels another copy of the game recorded meanwhile are ours now too.
        haladas_fuggo = false;
        HaladasAtvesz(palyak);
        break;
    case haladas::allapot::foglalt:
        // Kept here, and written with the next win or at the end of the run.
        haladas_fuggo = true;
        if (!haladas_foglalt_mondva)
            std::fprintf(stderr,
                         "zorvanta: another copy of the game holds the progress file %s; this win is kept "
                         "and written with the next one or at the end\n",
                         SysHaladasFajl());
        haladas_foglalt_mondva = true;
        break;
    case haladas::allapot::olvashatatlan:
        HaladasOlvashatatlan();
        break;
    // Chiefly irhatatlan: unlike a held lock or an unreadable file, a failed write ends the game.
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

void alkalmazas::HaladasFuggoMent() {
    if (!haladas_fuggo || haladas_memoriaban) return;
    // Cleared before the attempt, so a second call does not try again. On success the union is
    // dropped with the local copy, and teljesitett_palya stays as it was.
    haladas_fuggo = false;
    std::vector<int> palyak = teljesitett_palya;
    const haladas::allapot a = haladas::Ment(SysHaladasFajl(), palyak);
    if (a == haladas::allapot::rendben) return;
    std::fprintf(stderr, "zorvanta: the progress file %s %s; the wins kept since are not saved\n",
                 SysHaladasFajl(),
                 a == haladas::allapot::foglalt ? "is still held by another copy of the game" : "could not be written");
}

void alkalmazas::HaladasAtvesz(const std::vector<int>& _palyak) {
    // Replaces rather than merges, so the caller must pass a list that already contains this
    // session's wins.
    teljesitett_palya = _palyak;
}

void alkalmazas::HaladasOlvashatatlan() {
    if (haladas_memoriaban) return;
    // From here on PalyaNovel and HaladasFuggoMent skip the file, and the message appears only
    // once.
    haladas_memoriaban = true;
    char uzenet[1200];
    std::snprintf(uzenet, sizeof uzenet,
                  "The progress file %s cannot be read, so it is left as it is: the levels you "
                  "complete now count until the game ends but are not saved.",
                  SysHaladasFajl());
    SysUzenet(uzenet, "Progress Error");
}

int alkalmazas::Legjobb(int _palya) const {
    const auto it = legjobb_pontok.find(_palya);
    // -1 lies below a score of 0, so a first round that ends with 0 points is still recorded.
    return it == legjobb_pontok.end() ? -1 : it->second;
}

void alkalmazas::LegjobbFeljegyez() {
    // A tie writes nothing: with a best of 500, only 501 or more goes on. The score is read from
    // j1, so this must run before JatekVege frees it.
    if (!j1 || Legjobb(akt_palya) >= j1->Pont()) return;
    legjobb_pontok[akt_palya] = j1->Pont();
    if (legjobb_memoriaban) return;
    // A best that cannot be saved stays for the session; the game goes on.
    // One held back by another copy's lock goes with the next best.
    std::map<int, int> p = legjobb_pontok;
    const haladas::allapot a = legjobb::Ment(legjobb::Fajl(SysHaladasFajl()).c_str(), p);
    if (a == haladas::allapot::rendben)
        legjobb_pontok.swap(p);
    else if (a == haladas::allapot::olvashatatlan)
        legjobb_memoriaban = true;
}
