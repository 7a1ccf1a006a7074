#include "services/nyomkovetes.h"

#include "game/alkalmazas.h"
#include "objects/jatekos.h"
#include "objects/kijelzo.h"

namespace {

nyom_jatekos Jatekos(const jatekos* j) {
    nyom_jatekos n{};
    if (!j) return n;
    n.van = true;
    n.x = j->X();
    n.y = j->Y();
    n.irany = j->Irany();
    n.sebesseg = j->Sebesseg();
    n.elet = j->EletKijelzo() ? j->EletKijelzo()->Szazalek() : 0;
    n.energia = j->EnergiaKijelzo() ? j->EnergiaKijelzo()->Szazalek() : 0;
    n.pont = j->Pont();
    return n;
}

std::string JatekosSzoveg(const nyom_jatekos& j) {
    if (!j.van) return "-";
    char b[256];
    std::snprintf(b, sizeof b, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%d", j.x, j.y, j.irany, j.sebesseg,
                  j.elet, j.energia, j.pont);
    return b;
}

}  // namespace

nyom_allapot NyomGyujt(long long _pass, const alkalmazas& _a) {
    nyom_allapot n{};
    n.pass = _pass;
    const bool jatek = !_a.Start() && !_a.MenuFut() && !_a.PalyaValasztoFut();
    n.kepernyo = _a.Start()               ? "logo"
                 : _a.MenuFut()           ? "menu"
                 : _a.PalyaValasztoFut()  ? "selector"
                                          : "game";
    n.logo = _a.AktLogo();
    n.ablak = !jatek               ? "none"
              : _a.KezdoAblak()    ? "start"
              : _a.VesztesAblak()  ? "failure"
              : _a.NyertesAblak()  ? "success"
              : _a.MultiAblak()    ? "match"
                                   : "none";
    n.mod = _a.Multiplayer() ? 2 : 1;
    n.palya = _a.AktPalya();
    if (const terep* k = _a.Kurzor()) {
        n.van_kurzor = true;
        n.kx = k->X();
        n.ky = k->Y();
    }
    n.vilag = _a.TerepLista().Darab();
    n.targy = _a.FvTargyLista().Darab();
    n.hatter = _a.HatterLista().Darab();
    n.robbanas = _a.RobbanasLista().Darab();
    n.teljesitett = _a.TpDb();
    n.j1 = Jatekos(_a.Jatekos1());
    n.j2 = Jatekos(_a.Jatekos2());
    return n;
}

std::string NyomSzoveg(const nyom_allapot& n) {
    char kurzor[96] = "-";
    if (n.van_kurzor) std::snprintf(kurzor, sizeof kurzor, "%.2f,%.2f", n.kx, n.ky);
    char b[512];
    std::snprintf(b, sizeof b,
                  "pass=%lld screen=%s logo=%d window=%s mode=%d level=%d cursor=%s world=%d "
                  "items=%d background=%d explosions=%d completed=%d p1=%s p2=%s",
                  n.pass, n.kepernyo, n.logo, n.ablak, n.mod, n.palya, kurzor, n.vilag, n.targy,
                  n.hatter, n.robbanas, n.teljesitett, JatekosSzoveg(n.j1).c_str(),
                  JatekosSzoveg(n.j2).c_str());
    return b;
}

nyomkoveto::~nyomkoveto() {
    if (f) std::fclose(f);
}

bool nyomkoveto::Megnyit(const char* fajl, std::string& hiba) {
    f = std::fopen(fajl, "w");
    if (!f) {
        hiba = std::string(fajl) + ": cannot be written";
        return false;
    }
    nev = fajl;
    return true;
}

void nyomkoveto::Sor(long long _pass, const alkalmazas& _a) {
    if (!f) return;
    if (std::fprintf(f, "%s\n", NyomSzoveg(NyomGyujt(_pass, _a)).c_str()) < 0) hibas = true;
}

bool nyomkoveto::Lezar(std::string& hiba) {
    if (!f) return true;
    const bool jo = !hibas && std::fflush(f) == 0 && !std::ferror(f);
    const bool zarva = std::fclose(f) == 0;
    f = nullptr;
    if (jo && zarva) return true;
    hiba = nev + ": could not be written completely";
    return false;
}
