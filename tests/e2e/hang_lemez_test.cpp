// The sound as the device plays it: the game on scripts with SDL's disk audio
// driver, which writes the mixed output to a file, and its --sound-log, which
// says where in that output each effect was given. Silence before the first
// event, each effect at the frame it was given (behind the device's lag, the
// same all through), hits on the correct side, no sample at full scale in a
// busy round, the same trace with sound and without, and a run without a
// device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hang/hang_felvevo.h"
#include "hang/hang_rend.h"
#include "hang/hatarolo.h"
#include "hang/wav.h"
#include "tamogatas/e2e_futtato.h"

namespace {

const std::string skriptek = ZV_FORRAS_DIR "/tests/e2e/";
const std::string demo = ZV_FORRAS_DIR "/bench/demo.zvs";
// The device's buffer (shell/hang_lejatszo.h): an effect begins within it.
constexpr long long PUFFER = 512;
// The mix's limiter hands each frame on this much later.
constexpr long long KESES = hatarolo::ELORELATAS - 1;

// One line of --sound-log.
struct hang_sor {
    long long pass, keret;
    std::string nev;
    double x, bal, jobb;
};

struct lemez_futas {
    teszt::futas_eredmeny e;
    std::string dir, nyom;
    std::vector<std::int16_t> ki;  // the output, stereo, interleaved
    std::vector<hang_sor> naplo;
    long long Keretek() const { return static_cast<long long>(ki.size() / 2); }
};

// The game on the script under the disk driver; hangos adds --sound and the log.
lemez_futas Jatszik(const std::string& skript, const std::string& nev, bool hangos,
                    const std::vector<std::string>& tobb = {}) {
    lemez_futas f;
    f.dir = teszt::UjKonyvtar(nev);
    const std::string adat = teszt::AdatMasolat(nev);
    if (adat.empty()) return f;
    teszt::futas_mod m;
    m.kornyezet = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + f.dir + "/ki.raw"};
    std::vector<std::string> a = {"--window", "--no-vsync", "--data", adat, "--play", skript,
                                  "--trace", f.dir + "/nyom.txt"};
    if (hangos) a.insert(a.end(), {"--sound", "--sound-log", f.dir + "/hang.txt"});
    a.insert(a.end(), tobb.begin(), tobb.end());
    f.e = teszt::Futtat(m, a);
    f.nyom = teszt::FajlOlvas(f.dir + "/nyom.txt");
    const std::string nyers = teszt::FajlOlvas(f.dir + "/ki.raw");
    f.ki.resize(nyers.size() / 2);
    for (std::size_t i = 0; i < f.ki.size(); ++i)
        f.ki[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(nyers[2 * i]) |
                                            static_cast<std::uint8_t>(nyers[2 * i + 1]) << 8);
    std::istringstream s(teszt::FajlOlvas(f.dir + "/hang.txt"));
    hang_sor h;
    while (s >> h.pass >> h.keret >> h.nev >> h.x >> h.bal >> h.jobb) f.naplo.push_back(h);
    return f;
}

// The loudest sample of channel cs (0 left, 1 right, -1 both) in [tol, ig).
int Csucs(const lemez_futas& f, long long tol, long long ig, int cs = -1) {
    int c = 0;
    for (long long k = std::max(0LL, tol); k < std::min(ig, f.Keretek()); ++k)
        for (int j = 0; j < 2; ++j)
            if (cs < 0 || cs == j) c = std::max(c, std::abs(static_cast<int>(f.ki[2 * k + j])));
    return c;
}

double Energia(const lemez_futas& f, long long tol, long long ig, int cs) {
    double e = 0;
    for (long long k = std::max(0LL, tol); k < std::min(ig, f.Keretek()); ++k) {
        const double v = f.ki[2 * k + cs];
        e += v * v;
    }
    return e;
}

// Where the effect's own samples (at the gains given) fit the output best,
// as an offset from keret, searched a buffer either way of kozep (normalised,
// so that a louder stretch of output does not win by being louder).
long long Illeszkedes(const lemez_futas& f, const hang_sor& h, const wav_hang& w, long long kozep) {
    const long long n = std::min<long long>(static_cast<long long>(w.Keretek()), 2048);
    long long legjobb = 0;
    double max = -1e300;
    for (long long d = kozep - PUFFER; d <= kozep + PUFFER; ++d) {
        double k = 0, e = 1;
        for (long long i = 0; i < n; ++i) {
            const long long t = h.keret + d + i;
            if (t < 0 || t >= f.Keretek()) continue;
            const double v = h.bal * f.ki[2 * t] + h.jobb * f.ki[2 * t + 1];
            k += w.mintak[static_cast<std::size_t>(i)] * v;
            e += v * v;
        }
        if (k / std::sqrt(e) > max) {
            max = k / std::sqrt(e);
            legjobb = d;
        }
    }
    return legjobb;
}

// No other effect starts near it (those of the same frame start with it).
bool Egyedul(const std::vector<hang_sor>& naplo, const hang_sor& h) {
    for (const hang_sor& m : naplo)
        if (m.keret != h.keret && std::abs(m.keret - h.keret) < 4096) return false;
    return true;
}

bool Talalat(const std::string& nev) {
    return nev == "meteor_utes" || nev == "bolygo_talalat" || nev == "bolygo_pusztul" || nev == "repulo_pusztul" ||
           nev == "lovedek_pajzson" || nev == "lovedek_talalat";
}

// The demo's busy rounds with the music off, so that only effects sound.
TEST(HangLemez, CsendAzElsoEsemenyIgEsMindenTalalatAKovetkezoPufferben) {
#ifdef ZV_SZANITIZALT
    GTEST_SKIP() << "times the real-time audio device: not in the sanitized build, which cannot keep its pace";
#endif
    const lemez_futas f = Jatszik(demo, "lemez_demo", true, {"--music-volume", "0"});
    if (f.e.status == 0 && f.nyom.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(f.e.status, 0) << f.e.hiba;
    ASSERT_GT(f.naplo.size(), 100u);

    // Nothing before the first event. The output file may begin with whole
    // buffers of silence the device wrote while it was still paused at the
    // open (more on a busy machine; one more on newer SDL), which nobody
    // mixed: that lag is taken from the first effect, and every later one
    // is held to it.
    const long long elso = f.naplo[0].keret;
    ASSERT_GE(elso, 0);
    EXPECT_EQ(Csucs(f, 0, elso), 0) << "before frame " << elso;
    long long szol = elso;
    while (szol < f.Keretek() && !f.ki[2 * szol] && !f.ki[2 * szol + 1]) ++szol;
    ASSERT_GE(szol, elso + KESES) << "the first effect, given at " << elso;
    const long long keses = (szol - elso - KESES) / PUFFER * PUFFER;
    std::printf("the device's lag: %lld frames\n", keses);
    // Its first samples are where it begins (not a buffer later).
    EXPECT_LT(szol, elso + keses + KESES + 64) << "the first effect, given at " << elso;

    // Every hit sounds at the frame the log gives, on the side it happened;
    // where nothing else starts near it, its own samples sit right there,
    // behind the limiter (the log's frame is taken as the channel starts).
    int talalatok = 0, egyedul = 0, balra = 0, jobbra = 0;
    for (const hang_sor& h : f.naplo) {
        if (!Talalat(h.nev)) continue;
        ++talalatok;
        SCOPED_TRACE(h.nev + " of pass " + std::to_string(h.pass));
        wav_hang w;
        std::string hiba;
        ASSERT_TRUE(WavBetolt(std::string(ZV_ADAT_DIR) + "/hang/" + h.nev + ".wav", w, hiba)) << hiba;
        const long long ott = h.keret + keses;
        if (Egyedul(f.naplo, h)) {
            ++egyedul;
            const long long d = Illeszkedes(f, h, w, keses + KESES);
            EXPECT_NEAR(d, keses + KESES, 2);
        }
        EXPECT_GT(Csucs(f, ott, ott + PUFFER + KESES), 0);
        const double bal = Energia(f, ott, ott + 2048, 0), jobb = Energia(f, ott, ott + 2048, 1);
        if (h.x < 256) {
            ++balra;
            EXPECT_GT(bal, 2 * jobb) << "a hit at x " << h.x;
        } else if (h.x > 768) {
            ++jobbra;
            EXPECT_GT(jobb, 2 * bal) << "a hit at x " << h.x;
        }
    }
    EXPECT_GT(talalatok, 10);
    EXPECT_GT(egyedul, 0);
    EXPECT_GT(balra, 0);
    EXPECT_GT(jobbra, 0);

    // The device got what the game announced, in the frame it was announced:
    // the recording sink of the offline mixer hears the same script.
    teszt::futas_mod m;
    m.program = ZV_BUILD_DIR "/tools/hangkevero/zv_hangkevero";
    const std::string adat = teszt::AdatMasolat("lemez_demo_felvevo");
    const std::string dir = teszt::UjKonyvtar("lemez_demo_felvevo");
    const teszt::futas_eredmeny r = teszt::Futtat(
        m, {"--wav", dir + "/mix.wav", "--naplo", dir + "/naplo.txt", "--window", "--no-vsync", "--data", adat,
            "--play", demo});
    ASSERT_EQ(r.status, 0) << r.hiba;
    std::vector<hang_naplo_sor> hallott;
    std::string hiba;
    ASSERT_TRUE(hang_felvevo::NaploOlvas(teszt::FajlOlvas(dir + "/naplo.txt"), hallott, hiba)) << hiba;
    // What the rules every player keeps let through, as the offline mixer
    // keeps them: the same lengths, the same order.
    hang_rend rend;
    for (std::size_t i = 0; i < HATAS_DB; ++i)
        for (int v = 0; v < HatasValtozatok(static_cast<hatas>(i)); ++v) {
            wav_hang w;
            ASSERT_TRUE(WavBetolt(adat + "/" + HatasFajl(static_cast<hatas>(i), v), w, hiba)) << hiba;
            rend.HosszBeallit(static_cast<hatas>(i), v, static_cast<double>(w.Keretek()) / 44100);
        }
    std::vector<std::string> vart, kapott;
    for (const hang_naplo_sor& s : hallott) {
        rend.Eltelt(s.ido - rend.Ido());
        if (s.zene_e)
            rend.Zene(s.z);
        else if (rend.Szol(s.e).szol)
            vart.push_back(std::to_string(s.kepkocka) + " " + HatasNev(s.e.h));
    }
    for (const hang_sor& h : f.naplo) kapott.push_back(std::to_string(h.pass) + " " + h.nev);
    EXPECT_EQ(kapott, vart);
}

// The demo with its music, as a player hears it: never at full scale, and the
// same game as without sound.
TEST(HangLemez, ForgalmasKorNemVagEsANyomUgyanaz) {
    const lemez_futas hangos = Jatszik(demo, "lemez_forgalmas", true);
    if (hangos.e.status == 0 && hangos.nyom.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(hangos.e.status, 0) << hangos.e.hiba;
    const lemez_futas csendes = Jatszik(demo, "lemez_forgalmas_csendes", false);
    ASSERT_FALSE(csendes.nyom.empty());
    EXPECT_TRUE(hangos.nyom == csendes.nyom) << "the traces differ";
    EXPECT_TRUE(csendes.ki.empty()) << "a replay without --sound opens no device";

    ASSERT_GT(hangos.Keretek(), 44100 * 25);
    const int csucs = Csucs(hangos, 0, hangos.Keretek());
    double e = Energia(hangos, 0, hangos.Keretek(), 0) + Energia(hangos, 0, hangos.Keretek(), 1);
    const double rms = std::sqrt(e / static_cast<double>(hangos.ki.size()));
    std::printf("busy round as played: %.1f s, peak %.2f dBFS, RMS %.2f dBFS\n",
                static_cast<double>(hangos.Keretek()) / 44100, 20 * std::log10(csucs / 32768.0),
                20 * std::log10(rms / 32768.0));
    EXPECT_LT(csucs, 32767 * 0.9) << "at most -1 dBFS";
    EXPECT_GT(20 * std::log10(rms / 32768.0), -45.0) << "and not near silence";
}

// Every end-to-end script: the same trace with sound on as off.
TEST(HangLemez, MindenSkriptNyomaUgyanazHanggal) {
    for (const std::string s : {"logok", "egy_jatekos_valaszto", "felvetel", "fokusz", "fokusz_vissza", "gyozelem",
                                "ket_jatekos", "kilepes", "mod_gyozelem", "mod_ket_jatekos", "mod_vesztes",
                                "palya1_indul", "rajz_azonos", "vesztes_ujra"}) {
        SCOPED_TRACE(s);
        const lemez_futas csendes = Jatszik(skriptek + s + ".zvs", "lemez_csendes", false);
        if (csendes.e.status == 0 && csendes.nyom.empty()) GTEST_SKIP() << "no built data directory";
        const lemez_futas hangos = Jatszik(skriptek + s + ".zvs", "lemez_hangos", true);
        EXPECT_EQ(hangos.e.status, csendes.e.status) << hangos.e.hiba;
        ASSERT_FALSE(csendes.nyom.empty());
        EXPECT_TRUE(hangos.nyom == csendes.nyom) << "the traces differ";
        EXPECT_FALSE(hangos.naplo.empty());
    }
}

// M in a script is no key of this machine's: mute is taken from the local
// keyboard only, so every logo is heard and the settings file is not written.
TEST(HangLemez, ASkriptMjeNemNemit) {
    const std::string dir = teszt::UjKonyvtar("lemez_m");
    // Each logo's sting has ended before the next logo comes.
    const std::string skript =
        "down 77\nup 77\ndown 13\nup 13\nwait 300\ndown 77\nup 77\ndown 13\nup 13\nwait 300\n";
    teszt::FajlIr(dir + "/m.zvs", skript);
    // The same passes with an unbound key where the Ms stand.
    std::string ures = skript;
    for (std::size_t i; (i = ures.find(" 77")) != std::string::npos;) ures.replace(i, 3, " 88");
    teszt::FajlIr(dir + "/x.zvs", ures);
    const lemez_futas f = Jatszik(dir + "/m.zvs", "lemez_m_futas", true);
    if (f.e.status == 0 && f.nyom.empty()) GTEST_SKIP() << "no built data directory";
    ASSERT_EQ(f.e.status, 0) << f.e.hiba;
    const lemez_futas x = Jatszik(dir + "/x.zvs", "lemez_x_futas", true);
    ASSERT_EQ(x.e.status, 0) << x.e.hiba;
    auto Logok = [](const lemez_futas& l) {
        std::vector<long long> p;
        for (const hang_sor& h : l.naplo)
            if (h.nev == "logo") p.push_back(h.pass);
        return p;
    };
    // Heard as without the Ms, and something is heard.
    EXPECT_EQ(Logok(f), Logok(x));
    EXPECT_FALSE(Logok(f).empty());
    EXPECT_EQ(f.nyom, x.nyom);
}

// The settings file's volumes and mute, and the command line over them.
TEST(HangLemez, ABeallitasokHangerejeEsNemitasa) {
    const std::string skript = skriptek + "gyozelem.zvs";
    struct {
        const char* fajl;
        std::vector<std::string> opciok;
        double szorzo;  // of the full gain; 0: nothing given to the device
    } esetek[] = {
        {"", {}, 1.0},
        {"volume.effects = 50\n", {}, 0.5},
        {"volume.effects = 50\n", {"--effects-volume", "100"}, 1.0},
        {"mute = on\n", {}, 0.0},
        {"", {"--mute"}, 0.0},
    };
    double tele = 0;
    for (auto& e : esetek) {
        SCOPED_TRACE(std::string(e.fajl) + std::to_string(e.opciok.size()));
        const std::string config = teszt::UjKonyvtar("lemez_beallitas");
        std::filesystem::create_directories(config + "/zorvanta");
        teszt::FajlIr(config + "/zorvanta/zorvanta.conf", e.fajl);
        std::vector<std::string> a = {"--sound", "--sound-log", config + "/hang.txt"};
        a.insert(a.end(), e.opciok.begin(), e.opciok.end());
        const std::string adat = teszt::AdatMasolat("lemez_beallitas_adat");
        if (adat.empty()) GTEST_SKIP() << "no built data directory";
        teszt::futas_mod m;
        m.kornyezet = {"XDG_CONFIG_HOME=" + config};
        a.insert(a.begin(), {"--window", "--no-vsync", "--data", adat, "--play", skript});
        const teszt::futas_eredmeny r = teszt::Futtat(m, a);
        ASSERT_EQ(r.status, 0) << r.hiba;
        std::istringstream s(teszt::FajlOlvas(config + "/hang.txt"));
        hang_sor h;
        double osszeg = 0;
        int db = 0;
        while (s >> h.pass >> h.keret >> h.nev >> h.x >> h.bal >> h.jobb) {
            osszeg += h.bal + h.jobb;
            ++db;
        }
        if (e.szorzo == 0) {
            EXPECT_EQ(db, 0);
            continue;
        }
        ASSERT_GT(db, 0);
        if (tele == 0) tele = osszeg;
        EXPECT_NEAR(osszeg, tele * e.szorzo, tele * 0.01);
    }
}

// No device, or one that fails: the game plays silently and says so once.
TEST(HangLemez, EszkozNelkulCsendbenEgySorral) {
    const std::string adat = teszt::AdatMasolat("lemez_nincs");
    if (adat.empty()) GTEST_SKIP() << "no built data directory";
    // A driver SDL lacks; ALSA with a card no machine has (ALSA's own messages
    // about it must not reach the player).
    const std::vector<std::vector<std::string>> kornyezetek = {
        {"SDL_AUDIODRIVER=nosuchdriver"}, {"SDL_AUDIODRIVER=alsa", "ALSA_CARD=zv_nincs_ilyen"}};
    for (const auto& k : kornyezetek) {
        SCOPED_TRACE(k.front());
        teszt::futas_mod m;
        m.kornyezet = k;
        const teszt::futas_eredmeny e = teszt::Futtat(m, {"--window", "--frames", "30", "--data", adat});
        EXPECT_EQ(e.status, 0);
        // A sound server behind ALSA's default opens a device whatever the card.
        if (k.size() > 1 && e.hiba.empty()) continue;
        EXPECT_EQ(e.hiba.rfind("zorvanta: no sound (", 0), 0u) << e.hiba;
        EXPECT_EQ(std::count(e.hiba.begin(), e.hiba.end(), '\n'), 1) << e.hiba;
    }
}

}  // namespace
