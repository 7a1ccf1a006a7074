// The system's files, sockets and data location passed through, for a test
// that breaks one step: it derives, overrides that step, and puts the result
// in force (fajlok_helyett, or as a null platform's own).
#pragma once

#include <string>

#include "services/adat_helye.h"
#include "shell/posix/posix_rendszer.h"

namespace teszt {

// Holds no state: each call asks PosixFajlok() anew and hands arguments and result through as they
// are. An override that wants the real effect too can call the version here.
class atado_fajlok : public fajl_felulet {
public:
    std::FILE* OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const override {
        return PosixFajlok().OlvasMegnyit(ut, nincs, meret);
    }
    std::FILE* UjFajl(const char* ut, std::string& nev, bool szoveg) override {
        return PosixFajlok().UjFajl(ut, nev, szoveg);
    }
    sys_zar* Zarol(const char* ut, bool& foglalt) override { return PosixFajlok().Zarol(ut, foglalt); }
    // Zarol's pointer is the platform's own, so a test whose Zarol returns a lock of its own
    // making has to override this as well, or the platform gets a pointer it never gave out.
    void ZarFelold(sys_zar* z) override { PosixFajlok().ZarFelold(z); }
    bool Lemezre(std::FILE* f) override { return PosixFajlok().Lemezre(f); }
    bool Csere(const char* regi, const char* uj) override { return PosixFajlok().Csere(regi, uj); }
    bool TulajAtvesz(const char* regi, const char* uj) override { return PosixFajlok().TulajAtvesz(regi, uj); }
    bool FolyamatEl(unsigned long azonosito) const override { return PosixFajlok().FolyamatEl(azonosito); }
    bool Mappa(const char* ut) override { return PosixFajlok().Mappa(ut); }
};

// The handles are the platform's, passed on unchanged. A derived class that makes up a foglalat
// must override every method that will be given it, Bezar included.
class atado_foglalatok : public foglalat_felulet {
public:
    bool HaloIndit(std::string& hiba) override { return PosixFoglalatok().HaloIndit(hiba); }
    foglalat Hallgat(const char* cim, int port, std::string& hiba) override {
        return PosixFoglalatok().Hallgat(cim, port, hiba);
    }
    int HelyiPort(foglalat f) const override { return PosixFoglalatok().HelyiPort(f); }
    foglalat Elfogad(foglalat hallgato, std::string& partner) override {
        return PosixFoglalatok().Elfogad(hallgato, partner);
    }
    foglalat Kapcsol(const char* gep, int port, int ms, std::string& hiba) override {
        return PosixFoglalatok().Kapcsol(gep, port, ms, hiba);
    }
    long Kuld(foglalat f, const void* p, std::size_t n) override { return PosixFoglalatok().Kuld(f, p, n); }
    long Fogad(foglalat f, void* p, std::size_t n) override { return PosixFoglalatok().Fogad(f, p, n); }
    bool Var(foglalat f, int ms, bool irni) const override { return PosixFoglalatok().Var(f, ms, irni); }
    void Bezar(foglalat f) override { PosixFoglalatok().Bezar(f); }
};

// Stateless like the two above; a test that moves one location leaves the others where the
// platform puts them.
class atado_adat_hely : public adat_hely_felulet {
public:
    std::string ProgramMappa() const override { return PosixAdatHely().ProgramMappa(); }
    std::string TelepitettAdat() const override { return PosixAdatHely().TelepitettAdat(); }
    bool MappabaLep(const std::string& mappa, std::string& hiba) override {
        return PosixAdatHely().MappabaLep(mappa, hiba);
    }
    std::string HaladasFajlHelye(const adat_talalat& adat) override { return PosixAdatHely().HaladasFajlHelye(adat); }
    std::string BeallitasFajlHelye() const override { return PosixAdatHely().BeallitasFajlHelye(); }
};

// f in force for the scope, the files in force before it afterwards.
class fajlok_helyett {
public:
    // elozo is read in the initialiser, before the body puts f in force; the other way round it
    // would hold f itself. Only f's address is kept, so f must outlive this object.
    explicit fajlok_helyett(fajl_felulet& f) : elozo(FajlokHelye()) { FajlokBeallit(&f); }
    // Runs also when a failed ASSERT leaves the test early. Nested guards must end in reverse
    // order, as scopes do, for each to put back the one before it.
    ~fajlok_helyett() { FajlokBeallit(elozo); }
    // A copy would put elozo back a second time, at a moment of its own.
    fajlok_helyett(const fajlok_helyett&) = delete;
    fajlok_helyett& operator=(const fajlok_helyett&) = delete;

private:
    // Borrowed, not owned: handed back at the end and never deleted.
    fajl_felulet* elozo;
};

}  // namespace teszt
