// palya_valaszto: the level selector, a grid of level thumbnails three to a row
// with two rows on show, scrolled by whole rows with two arrows; a click starts
// a level. palya_kep: one thumbnail; x_kep: the marker frame.
#pragma once

#include <memory>

#include "core/generikuslista.h"
#include "objects/objektum.h"

class alkalmazas;
class allapot_folyam;

// tipus holds the thumbnail's index k in its list: level k + 1.
class palya_kep : public terep {
public:
    explicit palya_kep(const float* _t);
    // The caller has bound the thumbnail's texture.
    void Rajzol() override;
    void Kivalasztott(bool _kivalasztott) { kivalasztott = _kivalasztott; }
    bool Kivalasztott() const { return kivalasztott; }

protected:
    bool kivalasztott;
};

class x_kep : public terep {
public:
    using terep::terep;
    void Rajzol() override;
};

class palya_valaszto {
public:
    // Needs the thumbnail counts, so it is built after the textures are loaded.
    explicit palya_valaszto(alkalmazas* alk);
    ~palya_valaszto();
    palya_valaszto(const palya_valaszto&) = delete;
    palya_valaszto& operator=(const palya_valaszto&) = delete;

    void Iranyit();
    void Rajzol();
    void AktSorNull() { akt_sor = 0; }
    // Level palya (from 1) is among the completed ones of the progress file.
    bool TPalya(int palya) const;
    // The row in view, the marked thumbnails and the frames, as part of the game's state.
    void Allapot(allapot_folyam& f);

    int AktSor() const { return akt_sor; }
    // Thumbnail k of the one- or two-player list, or none.
    palya_kep* PalyaKep(bool multi, int k);

    // The scroll step and the grid, shared by the control step and the drawing.
    static constexpr double sor_magassag = 232.5;

private:
    lista<palya_kep>& AktLista();
    // The thumbnail on show under the cursor: the hit test of the control step.
    bool Talal(const palya_kep* k, double cx, double cy) const;
    // The arrow keys and Enter: the cursor goes onto the thumbnail they pick,
    // scrolling as the arrow buttons do. True when Enter starts the level.
    bool Billentyuk();
    // One row up or down, as a click on the arrow buttons.
    void SorFel();
    void SorLe();
    int AktDb() const;
    bool Lathato(const palya_kep* k) const;
    // "Best 40" on a one-player thumbnail whose level has a best score.
    void LegjobbRajzol(const palya_kep* _k) const;

    alkalmazas* alk_p;
    [[maybe_unused]] terep* kis_hatter;  // the selector has no backdrop frame
    std::unique_ptr<terep> csik;
    std::unique_ptr<terep> cim;
    std::unique_ptr<terep> fel_nyil;
    std::unique_ptr<terep> le_nyil;
    std::unique_ptr<terep> sav;
    std::unique_ptr<terep> pipa;
    lista<palya_kep> palya_kep_lista;
    lista<palya_kep> mpalya_kep_lista;
    std::unique_ptr<x_kep> x;
    int akt_sor;
};
