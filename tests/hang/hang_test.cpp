// The sound interface on its own: what reaches a sink and when, the panning
// law, the sound files, the recorder's log and the offline mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/hang_felvevo.h"
#include "hang/hang_rend.h"
#include "hang/kevero.h"
#include "hang/wav.h"

namespace {

// The sound interface is global state shared by the tests, so the fixture clears it before and
// after each one and puts a recorder in as the sink.
class HangFelulet : public testing::Test {
protected:
    void SetUp() override {
        HangTorol();
        HangKimenetBeallit(&f);
        // Installing a sink reports the current bed to it at once; the recorder is emptied so that
        // a test sees only its own rows.
        f.Torol();
    }
    // The interface holds a pointer to f, so the null sink is put back while f still exists.
    void TearDown() override {
        HangKimenetBeallit(nullptr);
        HangTorol();
    }
    hang_felvevo f;
};

// One effect announced several times in a frame becomes one event: x is the mean, (100 + 300 +
// 200) / 3 = 200, the volume is the loudest, 0.8, and db counts the calls, 3.
TEST_F(HangFelulet, EgyKepkockaAzonosHatasaiEgyszerErkeznekSzammal) {
    Hang(hatas::energia, 100, 0.5f);
    Hang(hatas::robbanas, 900);
    Hang(hatas::energia, 300, 0.8f);
    Hang(hatas::energia, 200, 0.2f);
    EXPECT_TRUE(f.Hatasok().empty()) << "nothing before the frame is over";
    HangKepkockaVege(0.0117);
    const std::vector<hang_esemeny> h = f.Hatasok();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].h, hatas::energia);  // in the order first announced
    EXPECT_EQ(h[0].db, 3);
    EXPECT_FLOAT_EQ(h[0].x, 200);
    EXPECT_FLOAT_EQ(h[0].hangero, 0.8f);
    EXPECT_EQ(h[1].h, hatas::robbanas);
    EXPECT_EQ(h[1].db, 1);
    // The next frame starts empty.
    HangKepkockaVege(0.0117);
    // The recorder keeps earlier frames, so an unchanged 2 means that the second frame added
    // nothing.
    EXPECT_EQ(f.Hatasok().size(), 2u);
    EXPECT_EQ(f.Kepkockak(), 2);
    EXPECT_NEAR(f.Ido(), 0.0234, 1e-12);
}

// ZeneKer may be called every frame with the same bed; a sink hears of it only when the bed
// differs from the last one.
TEST_F(HangFelulet, AZeneCsakValtozaskorEsBeallitaskorSzol) {
    ZeneKer(zene::menu);
    HangKepkockaVege(0.01);
    ZeneKer(zene::menu);
    HangKepkockaVege(0.01);
    ZeneKer(zene::kor);
    HangKepkockaVege(0.01);
    std::vector<zene> kapott;
    for (const hang_naplo_sor& s : f.Sorok())
        if (s.zene_e) kapott.push_back(s.z);
    // nincs from the installation in SetUp, then the two changes.
    EXPECT_EQ(kapott, (std::vector<zene>{zene::menu, zene::kor}));
    // A sink installed in the middle starts with what is playing.
    hang_felvevo masik;
    HangKimenetBeallit(&masik);
    ASSERT_EQ(masik.Sorok().size(), 1u);
    EXPECT_TRUE(masik.Sorok()[0].zene_e);
    EXPECT_EQ(masik.Sorok()[0].z, zene::kor);
}

// A null pointer selects a silent sink, so HangKimenet still returns an object. What was played
// into it must not turn up in a sink installed later.
TEST_F(HangFelulet, CsendesKimenetAlapbolEsSemmitSemTart) {
    HangKimenetBeallit(nullptr);
    ASSERT_NE(HangKimenet(), nullptr);
    Hang(hatas::logo, HANG_KOZEP);
    HangKepkockaVege(0.01);
    HangKimenetBeallit(&f);
    HangKepkockaVege(0.01);
    EXPECT_TRUE(f.Hatasok().empty()) << "what the null sink was given is gone";
}

// Walks the whole enum by number, so a new effect without a name of its own that reads back, or
// with a file not named after it, fails here.
TEST(HangNevek, MindenHatasNakVanNeveEsFajlja) {
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        const hatas h = static_cast<hatas>(i);
        hatas vissza{};
        ASSERT_TRUE(HatasNevbol(HatasNev(h), vissza)) << i;
        EXPECT_EQ(vissza, h);
        EXPECT_EQ(std::string(HatasFajl(h)), std::string("hang/") + HatasNev(h) + ".wav");
    }
    zene z{};
    EXPECT_TRUE(ZeneNevbol("kor", z));
    EXPECT_EQ(z, zene::kor);
    EXPECT_EQ(std::string(ZeneFajl(zene::menu)), "zene/menu.wav");
    hatas h{};
    EXPECT_FALSE(HatasNevbol("nincs_ilyen", h));
    EXPECT_FALSE(ZeneNevbol("", z));
}

// Equal power everywhere, the middle in the middle, the edges not hard.
TEST(HangPanoralas, AzonosTeljesitmenyKozepenKozepen) {
    // Both flags false means that the two sides are equally loud.
    struct eset {
        float x;
        bool bal_hangosabb, jobb_hangosabb;
    } esetek[] = {{0, true, false}, {100, true, false}, {512, false, false}, {900, false, true},
                  {1024, false, true}, {-50, true, false}, {2000, false, true}};
    for (const eset& e : esetek) {
        float b, j;
        HangPan(e.x, b, j);
        EXPECT_NEAR(b * b + j * j, 1.0, 1e-6) << e.x;
        // The quieter side at an edge is about sin(0.2 * pi / 4) = 0.156, just over this limit.
        EXPECT_GT(std::min(b, j), 0.15f) << e.x << ": no hard pan";
        // The margin of 1e-6 keeps rounding in the middle from counting as a louder side.
        EXPECT_EQ(b > j + 1e-6f, e.bal_hangosabb) << e.x;
        EXPECT_EQ(j > b + 1e-6f, e.jobb_hangosabb) << e.x;
    }
    float b1, j1, b2, j2;
    HangPan(0, b1, j1);
    HangPan(-500, b2, j2);
    EXPECT_FLOAT_EQ(b1, b2) << "beyond the edge is the edge";
}

// The size is a 44-byte header and six samples of two bytes. Six samples in two channels are three
// frames, and the samples include both ends of the 16-bit range.
TEST(Wav, OdaVissza) {
    wav_hang h;
    h.csatornak = 2;
    h.mintak = {0, 1, -1, 32767, -32768, 1234};
    const std::vector<std::uint8_t> b = WavBajtok(h);
    ASSERT_EQ(b.size(), 44u + 12u);
    wav_hang v;
    std::string hiba;
    ASSERT_TRUE(WavOlvas(b, v, hiba)) << hiba;
    EXPECT_EQ(v.csatornak, 2);
    EXPECT_EQ(v.mintaveteles, 44100);
    EXPECT_EQ(v.mintak, h.mintak);
    EXPECT_EQ(v.Keretek(), 3u);
}

// A broken file is refused with a reason, never read past its end.
TEST(Wav, HibasFajlokatElutasit) {
    wav_hang h;
    h.mintak = {1, 2, 3, 4};
    const std::vector<std::uint8_t> jo = WavBajtok(h);
    // Changes one byte of a good file, so that a case has a single fault. Byte 20 is the format
    // tag, 22 the channel count and 34 the bits per sample. Byte 41 is the second of the
    // little-endian data size: 0x7f there turns 8 into 0x7f08 = 32520 bytes, far more than the
    // file holds.
    const auto Valtoztat = [&jo](std::size_t poz, std::uint8_t ertek) {
        std::vector<std::uint8_t> b = jo;
        b[poz] = ertek;
        return b;
    };
    const struct {
        const char* miert;
        std::vector<std::uint8_t> b;
    } esetek[] = {
        {"empty", {}},
        {"not RIFF", Valtoztat(0, 'X')},
        {"8 bits", Valtoztat(34, 8)},
        {"not PCM", Valtoztat(20, 3)},
        {"three channels", Valtoztat(22, 3)},
        {"data chunk longer than the file", Valtoztat(41, 0x7f)},
        {"cut before the data chunk", std::vector<std::uint8_t>(jo.begin(), jo.begin() + 36)},
    };
    for (const auto& e : esetek) {
        wav_hang v;
        std::string hiba;
        EXPECT_FALSE(WavOlvas(e.b, v, hiba)) << e.miert;
        EXPECT_FALSE(hiba.empty()) << e.miert;
    }
}

TEST(HangNaplo, SzovegbolUgyanazVisszaEsHibasSortMegnevez) {
    hang_felvevo f;
    f.Zene(zene::kor);
    f.Szol({hatas::pajzs_le, 250.5f, 0.75f, 2});
    f.KepkockaVege(0.0117);
    f.Zene(zene::nincs);
    f.KepkockaVege(0.0117);
    std::vector<hang_naplo_sor> v;
    std::string hiba;
    ASSERT_TRUE(hang_felvevo::NaploOlvas(f.Naplo(), v, hiba)) << hiba;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[0].zene_e);
    EXPECT_EQ(v[0].z, zene::kor);
    EXPECT_EQ(v[1].e.h, hatas::pajzs_le);
    EXPECT_FLOAT_EQ(v[1].e.x, 250.5f);
    EXPECT_EQ(v[1].e.db, 2);
    // The effect came before the first KepkockaVege and is stamped with that frame's end, not with
    // 0; the bed change after it belongs to frame 2.
    EXPECT_NEAR(v[1].ido, 0.0117, 1e-6);
    EXPECT_EQ(v[2].kepkocka, 2);
    EXPECT_EQ(v[2].z, zene::nincs);
    // In turn: an unknown effect, an unknown bed, missing fields, no fields and an unknown kind of
    // row. The message must say which line is wrong.
    for (const char* rossz : {"0.1 1 effect nincs_ilyen 1 1 1\n", "0.1 1 bed zaj\n", "0.1 1 effect logo\n", "x\n",
                              "0.1 1 hang logo 1 1 1\n"}) {
        std::vector<hang_naplo_sor> w;
        EXPECT_FALSE(hang_felvevo::NaploOlvas(rossz, w, hiba)) << rossz;
        EXPECT_NE(hiba.find("line 1"), std::string::npos) << hiba;
    }
}

// ---- the offline mixer ----------------------------------------------------------

wav_hang Szinusz(double mp, double szint, int csatornak = 1) {
    wav_hang w;
    w.csatornak = csatornak;
    const std::size_t n = static_cast<std::size_t>(mp * 44100);
    // A step of 0.0628 is about 100 frames a period, so even a window of 0.01 s, 441 frames, holds
    // whole periods and shows the true peak.
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < csatornak; ++c)
            w.mintak.push_back(static_cast<std::int16_t>(std::lround(szint * 32767 * std::sin(i * 0.0628))));
    return w;
}

hang_naplo_sor Hatas(double ido, hatas h, float x) { return {ido, 0, false, {h, x, 1.0f, 1}, zene::nincs}; }
// zene_e marks the row as a bed change; the effect in it is only a filler.
hang_naplo_sor Zene(double ido, zene z) { return {ido, 0, true, {hatas::logo, 0, 0, 0}, z}; }

// Peak of one channel over [tol, ig) seconds.
double Csucs(const wav_hang& w, int c, double tol, double ig) {
    double m = 0;
    // The mix is interleaved stereo, hence 2 * i + c. A window past the end is cut there, and an
    // empty one gives 0.
    for (std::size_t i = static_cast<std::size_t>(tol * 44100); i < static_cast<std::size_t>(ig * 44100) && i < w.Keretek(); ++i)
        m = std::max(m, std::fabs(w.mintak[2 * i + static_cast<std::size_t>(c)] / 32768.0));
    return m;
}

TEST(Kevero, HelyeSzerintPanoralEsAKelloIdobenSzolal) {
    hang_bank bank;
    bank.HatasBeallit(hatas::meteor_utes, Szinusz(0.1, 0.5));
    kevero_beallitas b;
    b.hatarolo = false;  // the plain sum
    const keveres k =
        Kever({Hatas(0.2, hatas::meteor_utes, 100), Hatas(0.5, hatas::meteor_utes, 950)}, bank, 1.0, b);
    EXPECT_EQ(k.hangok, 2);
    EXPECT_EQ(k.vagott, 0);
    EXPECT_EQ(Csucs(k.hang, 0, 0, 0.2), 0.0) << "silence before the first event";
    EXPECT_GT(Csucs(k.hang, 0, 0.2, 0.3), 2 * Csucs(k.hang, 1, 0.2, 0.3)) << "on the left";
    EXPECT_GT(Csucs(k.hang, 1, 0.5, 0.6), 2 * Csucs(k.hang, 0, 0.5, 0.6)) << "on the right";
    EXPECT_EQ(Csucs(k.hang, 0, 0.31, 0.49), 0.0);
    // At x = 100 the angle is (0.156 - 0.8 + 1) * pi / 4 = 0.28, so the left peak is 0.5 *
    // cos(0.28) = 0.481. The effect at 950 lies a little further out and peaks near 0.485 on the
    // right, within the 0.1 dB allowed.
    EXPECT_NEAR(Decibel(k.csucs), Decibel(0.5 * std::cos((100 / 1024.0 * 1.6 - 0.8 + 1) * 0.25 * 3.14159265)), 0.1);
}

// Voices of one second start 0.1 s apart with room for three. The fourth, at 0.3, takes the place
// of the first and the fifth, at 0.4, that of the second, so two are taken away and the sum stays
// at three.
TEST(Kevero, ATeleCsatornakonALegregebbiHangAdHelyet) {
    // A constant level, so that the voices sounding can be counted from the sum.
    wav_hang allando;
    allando.mintak.assign(44100, static_cast<std::int16_t>(3277));
    hang_bank bank;
    // Five effects, so that no rule of how many of one may sound has a say.
    const hatas otfele[] = {hatas::energia, hatas::nagy_energia, hatas::lassitas, hatas::elet, hatas::gyorsitas};
    std::vector<hang_naplo_sor> n;
    for (int i = 0; i < 5; ++i) {
        bank.HatasBeallit(otfele[i], allando);
        n.push_back(Hatas(0.1 * i, otfele[i], 512));
    }
    kevero_beallitas b;
    b.csatornak = 3;
    b.hatarolo = false;
    const keveres k = Kever(n, bank, 2.0, b);
    EXPECT_EQ(k.hangok, 5);
    EXPECT_EQ(k.elvett, 2);
    // One voice in the middle: 0.1 * 0.707 = 0.071 in each channel.
    const double egy = 3277 / 32768.0 * std::sqrt(0.5);
    EXPECT_NEAR(Csucs(k.hang, 0, 0.25, 0.29), 3 * egy, 1e-3);
    EXPECT_NEAR(Csucs(k.hang, 0, 0.33, 0.39), 3 * egy, 1e-3) << "the first voice gave way to the fourth";
    EXPECT_NEAR(Csucs(k.hang, 0, 0.43, 0.99), 3 * egy, 1e-3);
    // The third voice ends at 1.2 and the fourth at 1.3, which leaves the fifth alone until 1.4.
    EXPECT_NEAR(Csucs(k.hang, 0, 1.31, 1.39), 1 * egy, 1e-3) << "the last one plays to its end";
}

// The bed is 0.25 s long, so sound at 0.6 can only come from a repeat. The change at 1.0 with a
// fade of 0.1 s must leave silence from 1.1 on.
TEST(Kevero, AZeneIsmetlodikEsAValtasokonAtusztatva) {
    hang_bank bank;
    bank.ZeneBeallit(zene::menu, Szinusz(0.25, 0.2, 2));
    kevero_beallitas b;
    b.attunes = 0.1;
    b.hatarolo = false;
    const keveres k = Kever({Zene(0, zene::menu), Zene(1.0, zene::nincs)}, bank, 1.5, b);
    EXPECT_LT(Csucs(k.hang, 0, 0, 0.01), 0.05) << "fades in";
    EXPECT_NEAR(Csucs(k.hang, 0, 0.6, 0.9), 0.2, 0.01) << "still playing after its own length: looped";
    EXPECT_EQ(Csucs(k.hang, 0, 1.11, 1.5), 0.0) << "faded out after the change";
}

// The rules in the mix: a result fades what sounds (the hit of its own frame
// plays on), a shot's takes take turns, the bed dips under the sting.
TEST(Kevero, AzEredmenyElhalkitjaAKorHangjaitEsBehuzzaAzAgyat) {
    wav_hang allando;
    allando.mintak.assign(44100, static_cast<std::int16_t>(3277));
    hang_bank bank;
    bank.HatasBeallit(hatas::robbanas, allando);
    bank.HatasBeallit(hatas::meteor_utes, allando);
    // The sting is faint and over by 0.55, so it adds nothing to the window measured from 0.6.
    bank.HatasBeallit(hatas::vesztes, Szinusz(0.05, 0.01));
    bank.ZeneBeallit(zene::kor, Szinusz(0.25, 0.2, 2));
    kevero_beallitas b;
    b.hatarolo = false;
    b.attunes = 0.01;
    const keveres k = Kever({Zene(0, zene::kor), Hatas(0.1, hatas::robbanas, 512), Hatas(0.5, hatas::meteor_utes, 512),
                             Hatas(0.5, hatas::vesztes, 512)},
                            bank, 1.2, b);
    const double egy = 3277 / 32768.0 * std::sqrt(0.5);
    // Before: the bed and the explosion; 0.1 s after the result only the
    // meteor (the bed dipped by 10 dB, the explosion gone).
    EXPECT_GT(Csucs(k.hang, 0, 0.3, 0.45), 0.2 + egy * 0.9);
    // The meteor gives 0.071 and the dipped bed 0.2 * 0.316 = 0.063, together about 0.134. The
    // explosion would last until 1.1 by itself; still sounding, it would add another 0.071.
    EXPECT_NEAR(Csucs(k.hang, 0, 0.6, 0.7), egy + 0.2 * std::pow(10.0, hang_rend::BEHUZAS_DB / 20), 0.01);
}

}  // namespace
