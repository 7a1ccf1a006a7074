// The per-pass trace: one line of the application's state after every pass, so
// that two runs can be compared line by line and end-to-end tests can check
// what a script did to the screens, the lists and the players.
#pragma once

#include <cstdio>
#include <string>

class alkalmazas;

struct nyom_jatekos {
    bool van;
    double x, y, irany, sebesseg, elet, energia;
    int pont;
};

struct nyom_allapot {
    long long pass;
    const char* kepernyo;  // logo menu selector game
    int logo;
    const char* ablak;     // none start failure success match
    int mod;               // 1 or 2 players
    int palya;
    bool van_kurzor;
    double kx, ky;
    int vilag, targy, hatter, robbanas;
    int teljesitett;
    nyom_jatekos j1, j2;
};

// Reads the state.
nyom_allapot NyomGyujt(long long _pass, const alkalmazas& _a);
// The line without a newline.
std::string NyomSzoveg(const nyom_allapot& _n);

class nyomkoveto {
public:
    nyomkoveto() = default;
    ~nyomkoveto();
    nyomkoveto(const nyomkoveto&) = delete;
    nyomkoveto& operator=(const nyomkoveto&) = delete;

    bool Megnyit(const char* fajl, std::string& hiba);
    void Sor(long long _pass, const alkalmazas& _a);
    bool Lezar(std::string& hiba);
    bool Nyitva() const { return f != nullptr; }

private:
    std::FILE* f = nullptr;
    std::string nev;
    bool hibas = false;
};
