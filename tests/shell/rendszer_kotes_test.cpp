// The files, sockets and data location the platform in force brings: bound
// with it and put back after it, and a fault of a test's own reaching the
// player's error path through them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files.h"
#include "net/foglalat.h"
#include "services/adat_helye.h"
#include "shell/naplo.h"
#include "shell/winmain.h"
#include "tamogatas/atado_rendszer.h"
#include "tamogatas/null_platform.h"

namespace {

// The program's own files (here a test's) give way to a platform's while it is
// in force and come back when none is, whichever platforms came between.
TEST(RendszerKotes, APlatformSajatjaitKotiEsAzElozoketAdjaVissza) {
    teszt::atado_fajlok elotte;
    const teszt::fajlok_helyett k(elotte);
    foglalat_felulet* const sajat_foglalatok = &Foglalatok();
    adat_hely_felulet* const sajat_adat_hely = &AdatHely();
    teszt::atado_fajlok fajlok;
    teszt::atado_foglalatok foglalatok;
    teszt::atado_adat_hely adat_hely;
    {
        teszt::null_platform p;
        EXPECT_EQ(&Fajlok(), &PosixFajlok());
        p.fajlok = &fajlok;
        p.foglalatok = &foglalatok;
        p.adat_hely = &adat_hely;
        PlatformBeallit(&p);
        EXPECT_EQ(&Fajlok(), &fajlok);
        EXPECT_EQ(&Foglalatok(), &foglalatok);
        EXPECT_EQ(&AdatHely(), &adat_hely);
        // Another platform in its place brings its own.
        teszt::null_platform masik;
        EXPECT_EQ(&Fajlok(), &PosixFajlok());
        PlatformBeallit(&p);
        EXPECT_EQ(&Fajlok(), &fajlok);
    }
    EXPECT_EQ(AktivPlatform(), nullptr);
    EXPECT_EQ(&Fajlok(), &elotte);
    EXPECT_EQ(&Foglalatok(), sajat_foglalatok);
    EXPECT_EQ(&AdatHely(), sajat_adat_hely);
}

// Sockets that fail at one step: the start-up's network error names the
// machine and the step, and nothing further is asked of them.
struct halo_hiba : teszt::atado_foglalatok {
    char hibas = 'k';  // 'i' the system's side, 'h' listening, 'k' connecting
    std::vector<std::string> kert;
    bool HaloIndit(std::string& hiba) override {
        kert.push_back("indit");
        if (hibas != 'i') return true;
        hiba = "Winsock did not start: the test's";
        return false;
    }
    foglalat Hallgat(const char* cim, int port, std::string& hiba) override {
        kert.push_back("hallgat " + std::string(cim ? cim : "*") + ":" + std::to_string(port));
        if (hibas != 'h') return atado_foglalatok::Hallgat(cim, port, hiba);
        hiba = "cannot listen on port " + std::to_string(port) + ": the test's";
        return nincs_foglalat;
    }
    foglalat Kapcsol(const char* gep, int port, int ms, std::string& hiba) override {
        kert.push_back("kapcsol " + std::string(gep) + ":" + std::to_string(port));
        if (hibas != 'k') return atado_foglalatok::Kapcsol(gep, port, ms, hiba);
        hiba = "cannot connect: refused by the test";
        return nincs_foglalat;
    }
};

TEST(RendszerKotes, HibasFoglalatokAHalozatiHibat) {
    struct eset {
        halo_mod mod;
        char hibas;
        const char* gep;
        std::vector<std::string> kert;
        std::string hiba;
    };
    const eset esetek[] = {
        {halo_mod::jatekos, 'k', "gep.example", {"indit", "kapcsol gep.example:5000"},
         "gep.example port 5000: cannot connect: refused by the test"},
        {halo_mod::nezo, 'i', "gep.example", {"indit"}, "gep.example port 5000: Winsock did not start: the test's"},
        {halo_mod::gazda, 'h', "", {"indit", "hallgat *:5000"}, "cannot listen on port 5000: the test's"},
    };
    for (const eset& e : esetek) {
        teszt::ShellAlapra();
        halo_hiba f;
        f.hibas = e.hibas;
        teszt::null_platform p;
        p.foglalatok = &f;
        PlatformBeallit(&p);
        visszajatszas_beallitas b;
        b.halo = e.mod;
        b.cim = {e.gep, 5000};
        std::string hiba;
        EXPECT_FALSE(Naplo().Indit(b, hiba)) << e.hiba;
        EXPECT_EQ(hiba, e.hiba);
        EXPECT_EQ(f.kert, e.kert) << e.hiba;
    }
    teszt::ShellAlapra();
}

// A data folder the system will not change into: the start-up stops with
// status 2 and the reason, before any window.
TEST(RendszerKotes, BelephetetlenAdatmappaKettesStatusszal) {
    struct belepes_nelkul : teszt::atado_adat_hely {
        std::vector<std::string> kert;
        bool MappabaLep(const std::string& mappa, std::string& hiba) override {
            kert.push_back(mappa);
            hiba = "cannot use the data directory '" + mappa + "': refused by the test";
            return false;
        }
    } a;
    teszt::ShellAlapra();
    const std::filesystem::path elozo = std::filesystem::current_path();
    teszt::null_platform p;
    p.adat_hely = &a;
    std::string adat = ZV_ADAT_DIR;
    std::vector<char*> argv = {const_cast<char*>("zorvanta"), const_cast<char*>("--data"), adat.data(), nullptr};
    testing::internal::CaptureStderr();
    const int kod = Indul(p, 3, argv.data());
    const std::string hiba = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kod, 2);
    EXPECT_EQ(a.kert, std::vector<std::string>{adat});
    EXPECT_EQ(hiba, "zorvanta: cannot use the data directory '" + adat + "': refused by the test\n");
    EXPECT_EQ(p.letrehozasok, 0);
    EXPECT_EQ(std::filesystem::current_path(), elozo);
    teszt::ShellAlapra();
}

}  // namespace
