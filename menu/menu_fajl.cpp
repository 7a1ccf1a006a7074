// Reading "menu.txt" into the menu tree.
#include <climits>
#include <vector>

#include "files.h"
#include "menu/menu.h"
#include "state/rendszer.h"

namespace {

const char* const menu_fajl = "menu.txt";
// Characters of text a line may hold; its line feed makes 99, its terminator 100.
const int sor_szoveg = 98;

// The next line into sor (100 bytes), line feed included when there is one. A
// carriage return before the line feed is dropped; text past 98 characters is
// dropped up to the line feed, which is kept. False at end of file.
bool SorOlvas(const std::vector<unsigned char>& f, std::size_t& poz, char* sor) {
    int n = 0;
    bool olvasott = false;
    while (poz < f.size()) {
        int c = f[poz++];
        olvasott = true;
        if (c == '\r' && poz < f.size() && f[poz] == '\n') {
            c = '\n';
            ++poz;
        }
        if (c == '\n') {
            sor[n++] = '\n';
            break;
        }
        if (n < sor_szoveg) sor[n++] = static_cast<char>(c);
    }
    sor[n] = '\0';
    return olvasott;
}

// The leading decimal integer, 0 when the line does not start with one.
int SorErteke(const char* sor) {
    const long v = std::strtol(sor, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

void menu::MenuOlvas() {
    m_irany = 0;
    elozo_szint = 0;
    kovetkezo_szint = false;
    elso_futas = true;

    // Through the one reader of data files: a FIFO or a device is refused, not waited on.
    std::vector<unsigned char> f;
    if (SysBeolvas(menu_fajl, ADAT_SZOVEG_HATAR, f) != sys_olvasas::jo)
        return OlvasasiHiba("Failed to read the menu file menu.txt");

    char sor[100];
    std::size_t poz = 0;
    while (SorOlvas(f, poz, sor)) {
        m_irany = SorErteke(sor);
        // Before the first item there is no current item for a directive.
        if (m_irany != 0 && !menu_start) continue;
        if (m_irany == 0)
            ElemHozzaad(sor);
        else
            Utasitas(m_irany);
        elso_futas = false;
    }
    if (!menu_start) return OlvasasiHiba("The menu file menu.txt holds no menu item");

    menu_akt = menu_start;
}

void menu::ElemHozzaad(const char* sor) {
    menu_uj = new menu_str;
    std::strcpy(menu_uj->nev, sor);
    menu_uj->fuggveny_index = -1;
    menu_uj->elozo_mp = nullptr;
    menu_uj->kovetkezo_mp = nullptr;
    menu_uj->elozo_szint = nullptr;
    menu_uj->kovetkezo_szint = nullptr;
    elemek.Beszur(menu_uj);

    if (elso_futas) {
        menu_akt = menu_start = menu_uj;
        menu_uj->elozo_szint = menu_uj;
    }
    if (elozo_szint == 0 && !kovetkezo_szint && !elso_futas) SzintVegereFuz();
    if (kovetkezo_szint) {
        menu_akt->kovetkezo_szint = menu_uj;
        menu_uj->elozo_szint = menu_akt;
        menu_akt = menu_uj;
        kovetkezo_szint = false;
    }
    if (elozo_szint > 0) {
        for (int i = 0; i < elozo_szint; ++i) menu_akt = Szulo(menu_akt);
        SzintVegereFuz();
        elozo_szint = 0;
    }
}

void menu::SzintVegereFuz() {
    // In a well-formed file menu_akt is already the last of its level; surplus
    // 2s land on the top level's first item, and linking there would cut off
    // the items after it.
    while (menu_akt->kovetkezo_mp) menu_akt = menu_akt->kovetkezo_mp;
    menu_akt->kovetkezo_mp = menu_uj;
    menu_uj->elozo_mp = menu_akt;
    menu_akt = menu_uj;
}

void menu::Utasitas(int ertek) {
    if (ertek == 1)
        kovetkezo_szint = true;
    else if (ertek == 2)
        ++elozo_szint;
    else if (ertek == 3)
        menu_akt->fuggveny_index = -2;
    else if (ertek >= 4)
        menu_akt->fuggveny_index = ertek;
}

void menu::OlvasasiHiba(const char* szoveg) {
    SysUzenet(szoveg, "Menu Error");
    SysKilep(1);
}
