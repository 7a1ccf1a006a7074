// alkalmazas: the one application object. It owns the menu, the level selector,
// the cursor, the lists and players of the current round and its message
// windows, and each frame runs exactly one screen: logos, menu, selector or game.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/generikuslista.h"
#include "core/idozito.h"
#include "hang/hang.h"
#include "objects/objektum.h"

class ablak;
class allapot_folyam;
class fv_targy;
class hatter;
class jatekos;
class menu;
class palya_valaszto;
class robbanas;

class alkalmazas {
public:
    alkalmazas();
    ~alkalmazas();
    alkalmazas(const alkalmazas&) = delete;
    alkalmazas& operator=(const alkalmazas&) = delete;

    void Init();
    void Fut();
    void logok();
    void Iranyit();
    void Rajzol();
    void Adatok();
    void KurzorMozgat(float _x, float _y);
    // Everything the application's future depends on, saved or restored
    // (game/allapot.cpp): the screens' flags, the round with its lists,
    // players and windows, the menu and the selector, the progress and bests
    // the game holds. Restoring makes the round's objects anew and points them
    // back at this application. The files' own flags (what could not be read
    // or written here) stay this machine's.
    void Allapot(allapot_folyam& f);
    // The window lost the focus: a running round goes to the menu, as Escape
    // takes it, so that nobody dies while away, but at the menu's top level.
    // Other screens stay.
    void FokuszElveszett();
    void AblakBeallit(bool _k_ablak, bool _v_ablak, bool _ny_ablak, bool _m_ablak);
    // P during play: the round stands still (nothing moves, the game's clock
    // stops) until P again; a window or the end of the round ends it.
    bool Szunet() const { return szunet; }
    void SzunetBe(bool _be);

    void UjJatek(int _palya);
    void JatekVege();
    void Robbanas();
    // A ram's explosion at (_x, _y), appended to the running ones: the meteor's
    // embers when the shield took the ram, the plain burst otherwise.
    void RobbanasIndit(float _x, float _y, bool _pajzs);
    void PalyaNovel();
    // A win that could not be written while another copy held the file,
    // written now (the end of the run); one line when it still cannot be.
    void HaladasFuggoMent();
    // A map that is missing, cannot be decoded into cells (not a whole 32-bit
    // TGA picture) or has more than PALYA_CELLAK cells (of any shape) ends the
    // game with "Level Error" naming the file, and status 1.
    void ListaBetolt(int _palya);
    void ListaTorol();
    static constexpr int PALYA_CELLAK = 512 * 512;

    bool Multiplayer() const { return multiplayer; }
    void MultiplayerBe(bool _be) { multiplayer = _be; }
    void MenuBe(bool _be) { menu_be = _be; }
    void PalyaValaszto(bool _be);
    lista<terep>* Terep_lista() { return &terep_lista; }
    lista<hatter>* Hatter_lista() { return &hatter_lista; }
    lista<fv_targy>* FvTargy_lista() { return &fv_targy_lista; }
    lista<robbanas>* Robbanas_lista() { return &robbanas_lista; }
    // The same lists for reading (the trace, the tests).
    const lista<terep>& TerepLista() const { return terep_lista; }
    const lista<hatter>& HatterLista() const { return hatter_lista; }
    const lista<fv_targy>& FvTargyLista() const { return fv_targy_lista; }
    const lista<robbanas>& RobbanasLista() const { return robbanas_lista; }
    idozito* TargyIdozito() const { return targy_idozito.get(); }
    jatekos* Jatekos1() const { return j1.get(); }
    jatekos* Jatekos2() const { return j2.get(); }
    void KurzorLetrehoz(terep* _kurzor);
    terep* Kurzor() const { return kurzor.get(); }
    // The best score of one-player level _palya, -1 while none is kept.
    int Legjobb(int _palya) const;
    int TpDb() const { return static_cast<int>(teljesitett_palya.size()); }
    // Null while none is completed.
    const int* TeljesitettPalya() const { return teljesitett_palya.empty() ? nullptr : teljesitett_palya.data(); }

    // Read-only views of the screen state, for the trace and the tests.
    bool Start() const { return start; }
    bool MenuFut() const { return menu_be; }
    bool PalyaValasztoFut() const { return palya_valaszto_be; }
    bool JatekVegeJelzo() const { return jatek_vege; }
    bool UjraProba() const { return ujra_proba; }
    bool KezdoAblak() const { return kezdo_ablak; }
    bool VesztesAblak() const { return vesztes_ablak; }
    bool NyertesAblak() const { return nyertes_ablak; }
    bool MultiAblak() const { return multi_ablak; }
    int AktLogo() const { return akt_logo; }
    int AktPalya() const { return akt_palya; }
    menu* Menu() const { return m.get(); }
    palya_valaszto* PValaszto() const { return p_valaszto.get(); }
    // The music bed that belongs to what is on screen.
    zene KellZene() const;

    // The progress file's name in the data folder; the file itself is the one
    // SysHaladasFajl() names, which the platform may put elsewhere.
    static const char* const HALADAS_FAJL;

private:
    bool VanAblak() const;
    void HaladasAtvesz(const std::vector<int>& _palyak);
    // The progress file cannot be read: said once, and from then on the
    // session's completions stay in memory and nothing is written over it.
    void HaladasOlvashatatlan();
    // A one-player round has ended with its score: kept when it beats the level's best.
    void LegjobbFeljegyez();

    bool start;
    bool menu_be;
    bool palya_valaszto_be;
    bool jatek_vege;
    bool ujra_proba;
    bool multiplayer;
    bool kezdo_ablak;
    bool nyertes_ablak;
    bool vesztes_ablak;
    bool multi_ablak;
    bool szunet;
    std::unique_ptr<ablak> k_ablak;
    std::unique_ptr<ablak> v_ablak;
    std::unique_ptr<ablak> ny_ablak;
    std::unique_ptr<ablak> m_ablak;
    std::unique_ptr<idozito> logo_idozito;
    std::unique_ptr<idozito> targy_idozito;
    int akt_logo;
    std::unique_ptr<terep> kurzor;
    lista<terep> terep_lista;
    lista<hatter> hatter_lista;
    lista<fv_targy> fv_targy_lista;
    lista<robbanas> robbanas_lista;
    std::unique_ptr<jatekos> j1;
    std::unique_ptr<jatekos> j2;
    std::unique_ptr<menu> m;
    std::unique_ptr<palya_valaszto> p_valaszto;
    int akt_palya;
    std::vector<int> teljesitett_palya;
    bool haladas_memoriaban;
    std::map<int, int> legjobb_pontok;  // level -> best score
    bool legjobb_memoriaban;     // its file cannot be read: never written over
    // A win not yet written: another copy held the file (said once).
    bool haladas_fuggo = false;
    bool haladas_foglalt_mondva = false;
    int logo_hang;  // the logo whose sting has sounded
};

// The one application object; empty until the OpenGL set-up has made it
// (game/jatek.h, the shell's way in).
extern alkalmazas* alk;
