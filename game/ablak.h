// The four message windows of a round: a textured panel with a grey one-pixel
// frame and a few lines of text. ablak draws the panel; each subclass its text.
#pragma once

#include <string>

#include "objects/objektum.h"

class alkalmazas;

class ablak : public terep {
public:
    // x 304, y 261, w 416, h 246, type 29, heading 0 for all four.
    explicit ablak(const float* _t);
    void Rajzol() override;
    virtual void SzovegRajzol();              // slot 11
    virtual void AlkBeallit(alkalmazas* _alk);  // slot 12
    void Iranyit() {}
};

class ablak_1 : public ablak {  // start window
public:
    explicit ablak_1(const float* _t);
    void SzovegRajzol() override;
    void AlkBeallit(alkalmazas* _alk) override;
    // Line i (0 to 4) as drawn, last character included. A key is named as the
    // game always has ("enter", "Left cursor") while it is its default, by its
    // name in the layout in use ("Space", "J") when it has been moved. Lines 3
    // and 4, player 2's keys, show in a two-player round only.
    static std::string Szoveg(int i);

private:
    const alkalmazas* alk_p;  // read only: whether the round has two players
};

class ablak_2 : public ablak {  // failure window
public:
    explicit ablak_2(const float* _t);
    void SzovegRajzol() override;
    void AlkBeallit(alkalmazas* _alk) override;

private:
    const alkalmazas* alk_p;  // read only: the round's score, the level's best
};

class ablak_3 : public ablak {  // success window
public:
    explicit ablak_3(const float* _t);
    void SzovegRajzol() override;
    void AlkBeallit(alkalmazas* _alk) override;

private:
    const alkalmazas* alk_p;  // read only: the round's score, the level's best
};

// The line of a one-player result window: "Score: 12   Best: 40", the
// round's score and the level's best (this round's score included); nothing
// without a round.
std::string PontSzoveg(const alkalmazas* _alk);

// The "Paused" plate over a paused round: a smaller panel of the same kind.
void SzunetRajzol();
// The muted sign in the bottom-right corner: a speaker struck through.
void NemaJelRajzol();

class ablak_4 : public ablak {  // match-result window
public:
    explicit ablak_4(const float* _t);
    void SzovegRajzol() override;
    void AlkBeallit(alkalmazas* _alk) override;

private:
    const alkalmazas* alk_p;  // read only: the scores of the round
};
