#include "shell/halo_naplo.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/haladas.h"
#include "game/jatek.h"
#include "net/gazda.h"
#include "net/vendeg.h"
#include "services/nyomkovetes.h"
#include "state/rendszer.h"

namespace {

// How long a joining machine waits for the host to answer, and the slices in
// which the next pass is waited for.
constexpr int kapcsolodas_ms = 10000;
constexpr int szelet_ms = 20;
// How long the end of the stream is given to reach the watchers, and how
// long one whose game has ended with the host's waits for that end.
constexpr int vege_ms = 2000;
constexpr int vege_var_ms = 3000;

class gazda_figyelo : public naplo_figyelo {
public:
    bool Indit(const halo_cim& c, std::time_t _ora, const halo_azonossag& a, std::string& hiba) {
        ora = _ora;
        g.AzonossagBeallit(a);
        if (!g.Indit(c, hiba)) return false;
        // A newcomer starts from the game as it stands, at whatever pass.
        g.PillanatForras([] { return halo_pillanat{JatekHaladas(), JatekAllapotMent()}; });
        std::fprintf(stderr, "zorvanta: hosting on %s port %d\n",
                     c.gep.empty() ? "every address" : c.gep.c_str(), g.Port());
        return true;
    }
    void Kezdet(const menet& m) override {
        if (m.sorszam == 1) {
            // The progress the game has just read: the others start from it.
            std::vector<int> palyak;
            haladas::Olvas(SysHaladasFajl(), palyak);
            g.Kezd(static_cast<long long>(ora), palyak);
        }
        g.Fogad();
    }
    bool Uzenet(skript_uzenet& u) override { return g.Gomb(u); }
    void Bemenet(const menet& m) override {
        g.Menet({m.sorszam, m.idotartam, static_cast<long long>(m.ora), m.van_uzenet, m.u});
    }
    // A newcomer checks the passes from its own on: with nobody reading, the
    // whole state need not be hashed.
    void Vege(const menet& m) override { g.Hash(m.sorszam, g.Olvassak() ? AllapotHash(m.sorszam) : 0); }
    bool Lezar(const menet& m, std::string&) override {
        g.Vege(vege_ms);
        std::fprintf(stderr, "zorvanta: hosted %lld passes, a stream of %zu bytes\n", m.sorszam, g.Irt());
        return true;
    }

private:
    halo_gazda g;
    std::time_t ora = 0;
};

class vendeg_forras : public naplo_forras {
public:
    // A run that ends before its journal is closed (a start that failed after
    // the connection) leaves no folder behind either.
    ~vendeg_forras() override { MappaTorol(); }
    bool Indit(const halo_cim& c, bool _jatekos, std::vector<skript_parancs>* s, int _csend_ms,
               const halo_azonossag& a, std::string& hiba) {
        jatekos = _jatekos;
        v.AzonossagBeallit(a);
        // Presented at the host's pace, not as the network brings them.
        v.EgyenletesBe();
        csend_ms = _csend_ms;
        kapcsolodas = std::chrono::steady_clock::now();
        if (s) skript = std::make_unique<skript_forras>(std::move(*s));
        if (!v.Kapcsol(c, jatekos ? halo_szerep::jatekos : halo_szerep::nezo, kapcsolodas_ms, hiba)) {
            hiba = c.gep + " port " + std::to_string(c.port) + ": " + hiba;
            return false;
        }
        return HaladasKeszit(hiba);
    }
    const char* HaladasFajl() const override { return haladas_fajl.c_str(); }
    std::time_t KezdoOra() override { return static_cast<std::time_t>(v.KezdoOra()); }
    pass_kezdes PassKezd() override {
        // The player's script runs pass by pass beside the host's: once a
        // pass, however long the host's is waited for.
        if (!sajat_futott && skript && skript->PassKezd()) {
            skript_uzenet u;
            if (skript->UzenetKivesz(u)) SajatUzenet(u);
        }
        sajat_futott = true;
        std::string hiba;
        switch (v.Kovetkezo(m, szelet_ms, csend_ms, hiba)) {
        case halo_vendeg::menet:
            kivett = false;
            sajat_futott = false;
            futo = true;
            if (!lepesben && !Lepesbe(hiba)) break;
            return pass_kezdes::van;
        case halo_vendeg::var: return pass_kezdes::var;
        case halo_vendeg::vege: break;
        }
        vege_jott = true;
        if (hiba.empty()) {
            std::fprintf(stderr, "zorvanta: the host's game is over\n");
        } else {
            std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
            hibas = true;
        }
        return pass_kezdes::vege;
    }
    bool Uzenet(skript_uzenet& u) override {
        if (!m.van_uzenet || kivett) return false;
        u = m.u;
        kivett = true;
        if (u.tipus == skript_uzenet::bezar) gazda_zart = true;
        return true;
    }
    long long Sorszam() override { return m.sorszam; }
    double Idotartam() override { return m.idotartam; }
    std::time_t Ora() override { return static_cast<std::time_t>(m.ora); }
    bool SajatBemenet() const override { return jatekos; }
    void SajatUzenet(const skript_uzenet& u) override {
        if (!jatekos) return;
        // Until this machine runs the host's passes its keys wait: they steer
        // from the pass it is in step at, not the passes it has not seen.
        if (!lepesben) {
            fuggo.push_back(u);
            if (fuggo.size() > max_fuggo) fuggo.erase(fuggo.begin());
            return;
        }
        if (u.tipus == skript_uzenet::gomb_le || u.tipus == skript_uzenet::gomb_fel) {
            v.Gomb(u.tipus == skript_uzenet::gomb_le, u.kod);
        } else if (u.tipus == skript_uzenet::fokusz_el) {
            // The keys held when the focus left never come up here.
            v.Gomb(false, 'A');
            v.Gomb(false, 'D');
        }
    }
    void Vege(const menet& a) override {
        futo = false;
        v.SajatHash(a.sorszam, AllapotHash(a.sorszam));
    }
    bool Lezar() override {
        // This machine's game ended itself in a pass of the host's (its quit
        // entry, a fatal error) or after the host's close: the host's game
        // ended there too, and its end is on the way.
        if (!vege_jott && (futo || gazda_zart)) GazdaVegeVar();
        v.Bezar();
        MappaTorol();
        return !hibas;
    }

private:
    // The rest of the stream up to the host's end, for the hashes still to
    // check; passes beyond this machine's last are not run.
    void GazdaVegeVar() {
        std::string hiba;
        halo_menet x;
        if (v.Kovetkezo(x, vege_var_ms, vege_var_ms, hiba) == halo_vendeg::vege && !hiba.empty()) {
            std::fprintf(stderr, "zorvanta: %s\n", hiba.c_str());
            hibas = true;
            return;
        }
        std::fprintf(stderr, "zorvanta: the host's game is over\n");
    }

    // The first pass has come: the game takes the host's state (when it sent
    // one) and from now on runs in step with it; the keys held meanwhile go.
    bool Lepesbe(std::string& hiba) {
        if (v.VanAllapot()) {
            if (!JatekAllapotBetolt(v.Allapot(), hiba)) {
                hiba = "the host's state cannot be taken: " + hiba;
                v.Bezar();
                return false;
            }
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - kapcsolodas)
                                .count();
            std::fprintf(stderr, "zorvanta: joined at pass %lld from a state of %zu bytes, %lld ms after connecting\n",
                         v.AllapotPass() + 1, v.Allapot().size(), static_cast<long long>(ms));
            v.AllapotElenged();
        }
        lepesben = true;
        std::vector<skript_uzenet> f;
        f.swap(fuggo);
        for (const skript_uzenet& u : f) SajatUzenet(u);
        return true;
    }

    void MappaTorol() {
        if (mappa.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(mappa, ec);
        mappa.clear();
    }

    // The host's progress in a folder of this run's own: the game plays from
    // it and writes to it, and the player's own progress is never touched.
    bool HaladasKeszit(std::string& hiba) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        const auto most = std::chrono::steady_clock::now().time_since_epoch().count();
        // create_directory returns false without an error if the folder exists already, and the
        // next number is tried. A real error ends the loop with mappa empty.
        for (int i = 0; !ec && i < 100 && mappa.empty(); ++i) {
            const fs::path p = tmp / ("zorvanta-halo-" + std::to_string(most) + "-" + std::to_string(i));
            if (fs::create_directory(p, ec)) mappa = p;
        }
        if (mappa.empty()) {
            hiba = "no folder for the host's progress in the temporary folder";
            return false;
        }
        haladas_fajl = (mappa / "kod.dat").string();
        std::vector<int> palyak = v.Haladas();
        // If the host has no progress, no file is written, though haladas_fajl still names the
        // place for one.
        if (!palyak.empty() && haladas::Ment(haladas_fajl.c_str(), palyak) != haladas::allapot::rendben) {
            hiba = "cannot write the host's progress to " + haladas_fajl;
            return false;
        }
        return true;
    }

    std::filesystem::path mappa;
    std::string haladas_fajl;
    halo_vendeg v;
    std::unique_ptr<skript_forras> skript;
    halo_menet m;
    int csend_ms = 30000;
    bool kivett = false;
    bool sajat_futott = false;  // the player's script has run the pass waited for
    bool jatekos = false;
    bool hibas = false;
    bool futo = false;        // a pass of the host's is being run
    bool gazda_zart = false;  // the host's window was closed in a pass run here
    bool vege_jott = false;   // the stream has ended (the host's end, or a fault)
    bool lepesben = false;  // the first pass has come (and the host's state is the game's)
    // The player's input before that, the latest kept.
    static constexpr std::size_t max_fuggo = 256;
    std::vector<skript_uzenet> fuggo;
    std::chrono::steady_clock::time_point kapcsolodas = std::chrono::steady_clock::now();
};

}  // namespace

halo_azonossag HaloAzonossag(const visszajatszas_beallitas& b) {
    halo_azonossag a = SajatAzonossag();
    a.van_adat = b.van_halo_adat;
    a.adat = b.halo_adat;
    return a;
}

std::unique_ptr<naplo_figyelo> GazdaFigyelo(const halo_cim& c, std::time_t ora, const halo_azonossag& a,
                                            std::string& hiba) {
    auto g = std::make_unique<gazda_figyelo>();
    if (!g->Indit(c, ora, a, hiba)) return nullptr;
    return g;
}

std::unique_ptr<naplo_forras> VendegForras(const halo_cim& c, bool jatekos,
                                           std::vector<skript_parancs>* sajat_skript, int csend_ms,
                                           const halo_azonossag& a, std::string& hiba) {
    auto v = std::make_unique<vendeg_forras>();
    if (!v->Indit(c, jatekos, sajat_skript, csend_ms, a, hiba)) return nullptr;
    return v;
}

std::uint32_t AllapotHash(long long pass) {
    // The whole state, and the pass it is of.
    const std::uint64_t h = JatekAllapotHash() ^ (static_cast<std::uint64_t>(pass) * 0x9E3779B97F4A7C15ull);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}
