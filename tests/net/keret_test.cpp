// The frames of the network game: what is written reads back, byte by byte
// as it may come off a connection, and every malformed frame is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "net/halo_uzenet.h"
#include "net/keret.h"

namespace {

// Cuts b into slices of darab bytes, hands each to one keret_olvaso and collects the frames that
// come out, in order. darab must be above 0, or i never advances. Reading ends at the first
// refused frame: hibas is then true, hiba holds the reader's text, and the frames read before it
// are still returned.
std::vector<keret> Kiolvas(const std::vector<std::uint8_t>& b, std::size_t darab, std::string& hiba,
                           bool& hibas) {
    keret_olvaso o;
    std::vector<keret> ki;
    hibas = false;
    for (std::size_t i = 0; i < b.size() && !hibas; i += darab) {
        // The last slice may be shorter: 10 bytes in slices of 7 go in as 7 and then 3.
        o.Betesz(b.data() + i, std::min(darab, b.size() - i));
        keret k;
        // One slice can finish several frames or none, so the reader is drained until it answers
        // nincs before more bytes go in.
        for (;;) {
            const auto e = o.Kovetkezo(k, hiba);
            if (e == keret_olvaso::nincs) break;
            if (e == keret_olvaso::hibas) {
                hibas = true;
                break;
            }
            ki.push_back(k);
        }
    }
    return ki;
}

// For bytes that should hold exactly one well-framed message, so that a refusal seen by the caller
// comes from the field reader and not from the framing. The checks here don't stop the test; an
// empty keret stands in when nothing was read, which keeps k[0] from being touched on an empty
// vector.
keret Egy(const std::vector<std::uint8_t>& b) {
    std::string hiba;
    bool hibas = false;
    const auto k = Kiolvas(b, b.size(), hiba, hibas);
    EXPECT_FALSE(hibas) << hiba;
    EXPECT_EQ(k.size(), 1u);
    return k.empty() ? keret{} : k[0];
}

}  // namespace

TEST(Keret, MindenFajtaVisszaolvashatoBarhogyDarabolva) {
    std::vector<std::uint8_t> b;
    KoszonesIr(b, halo_szerep::nezo);
    KezdetIr(b, 1000000000);
    halo_menet m{7, 0.0117, 1000000003, true, {skript_uzenet::mozgas, 0, -362, 25}};
    MenetIr(b, m);
    MenetIr(b, {8, 0.5, 4000000000000LL, false, {}});
    halo_hashek h{1, {}};
    for (int i = 0; i < hash_ablak; ++i) h.h.push_back(0xDEADBEEFu + static_cast<unsigned>(i));
    HashIr(b, h);
    GombIr(b, true, 'D');
    ElutasitIr(b, halo_elutasitas::foglalt);
    VegeIr(b);
    for (const std::size_t darab : {std::size_t{1}, std::size_t{3}, std::size_t{7}, b.size()}) {
        std::string hiba;
        bool hibas = false;
        const auto k = Kiolvas(b, darab, hiba, hibas);
        ASSERT_FALSE(hibas) << hiba;
        ASSERT_EQ(k.size(), 8u) << darab;
        halo_szerep sz{};
        ASSERT_TRUE(KoszonesOlvas(k[0], sz, hiba)) << hiba;
        EXPECT_EQ(sz, halo_szerep::nezo);
        long long ora = 0, bejegyzesek = 0;
        ASSERT_TRUE(KezdetOlvas(k[1], ora, bejegyzesek, hiba)) << hiba;
        EXPECT_EQ(ora, 1000000000);
        EXPECT_EQ(bejegyzesek, -1);
        halo_menet v;
        ASSERT_TRUE(MenetOlvas(k[2], v, hiba)) << hiba;
        EXPECT_EQ(v.sorszam, 7);
        EXPECT_EQ(v.idotartam, 0.0117);  // the very same double
        EXPECT_EQ(v.ora, 1000000003);
        EXPECT_TRUE(v.van_uzenet);
        EXPECT_TRUE(v.u == m.u);
        ASSERT_TRUE(MenetOlvas(k[3], v, hiba)) << hiba;
        EXPECT_FALSE(v.van_uzenet);
        EXPECT_EQ(v.ora, 4000000000000LL);
        halo_hashek vh;
        ASSERT_TRUE(HashOlvas(k[4], vh, hiba)) << hiba;
        EXPECT_EQ(vh.elso, 1);
        EXPECT_EQ(vh.h, h.h);
        bool le = false;
        int kod = 0;
        ASSERT_TRUE(GombOlvas(k[5], le, kod, hiba)) << hiba;
        EXPECT_TRUE(le);
        EXPECT_EQ(kod, 'D');
        halo_elutasitas ok{};
        ASSERT_TRUE(ElutasitOlvas(k[6], ok, hiba)) << hiba;
        EXPECT_EQ(ok, halo_elutasitas::foglalt);
        EXPECT_EQ(k[7].tipus, keret_tipus::vege);
    }
}

// The header alone decides: another version, an unknown kind or a length
// beyond the kind's longest is refused before the body arrives.
TEST(Keret, RosszFejetAzonnalElutasit) {
    struct eset {
        std::vector<std::uint8_t> b;
        const char* hiba;
    } esetek[] = {
        {{9, 3, 0, 25}, "protocol version 9"},
        {{0, 3, 0, 25}, "protocol version 0"},
        {{halo_verzio, 99, 0, 0}, "unknown kind 99"},
        {{halo_verzio, 0, 0, 0}, "unknown kind 0"},
        {{halo_verzio, 3, 0, 39}, "39 bytes where at most 38"},
        {{halo_verzio, 3, 0xFF, 0xFF}, "65535 bytes"},
        {{halo_verzio, 5, 0, 1}, "1 bytes where at most 0"},
        {{halo_verzio, 6, 0, 3}, "at most 2"},
    };
    for (const auto& e : esetek) {
        keret_olvaso o;
        o.Betesz(e.b.data(), e.b.size());
        keret k;
        std::string hiba;
        ASSERT_EQ(o.Kovetkezo(k, hiba), keret_olvaso::hibas) << e.hiba;
        EXPECT_NE(hiba.find(e.hiba), std::string::npos) << hiba;
        // Nothing after a broken frame is read as a frame.
        const std::uint8_t vege[] = {halo_verzio, 5, 0, 0};
        o.Betesz(vege, sizeof vege);
        EXPECT_EQ(o.Kovetkezo(k, hiba), keret_olvaso::hibas);
    }
}

// Whole frames of the right kind whose fields are out of bounds.
TEST(Keret, MezokHatarokonKivulElutasitva) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct eset {
        halo_menet m;
        const char* hiba;
    } menetek[] = {
        {{0, 0.0117, 0, false, {}}, "below 1"},
        {{1, nan, 0, false, {}}, "frame time"},
        {{1, inf, 0, false, {}}, "frame time"},
        {{1, -0.1, 0, false, {}}, "frame time"},
        {{1, 2e6, 0, false, {}}, "frame time"},
        {{1, 0.01, -1, false, {}}, "clock"},
        {{1, 0.01, 4000000000001LL, false, {}}, "clock"},
        {{1, 0.01, 0, true, {skript_uzenet::gomb_le, 256, 0, 0}}, "key code"},
        {{1, 0.01, 0, true, {skript_uzenet::gomb_le, -1, 0, 0}}, "key code"},
        {{1, 0.01, 0, true, {skript_uzenet::bal_le, 5, 0, 0}}, "key code"},
        {{1, 0.01, 0, true, {skript_uzenet::mozgas, 0, 30001, 0}}, "pointer"},
        {{1, 0.01, 0, true, {skript_uzenet::bezar, 0, 0, 1}}, "pointer"},
    };
    for (const auto& e : menetek) {
        std::vector<std::uint8_t> b;
        MenetIr(b, e.m);
        halo_menet v;
        std::string hiba;
        EXPECT_FALSE(MenetOlvas(Egy(b), v, hiba)) << e.hiba;
        EXPECT_NE(hiba.find(e.hiba), std::string::npos) << hiba;
    }
    // Hand-made bodies: a message kind beyond the last, a flag of 2, a frame cut short.
    std::vector<std::uint8_t> b;
    MenetIr(b, {1, 0.01, 0, true, {skript_uzenet::fokusz_el, 0, 0, 0}});
    std::string hiba;
    halo_menet v;
    b[keret_fej + 25] = 9;
    EXPECT_FALSE(MenetOlvas(Egy(b), v, hiba));
    b[keret_fej + 24] = 2;
    EXPECT_FALSE(MenetOlvas(Egy(b), v, hiba));
    const std::uint8_t rovid[] = {halo_verzio, 3, 0, 5, 0, 0, 0, 0, 1};
    EXPECT_FALSE(MenetOlvas(Egy({rovid, rovid + sizeof rovid}), v, hiba));
    EXPECT_NE(hiba.find("cut short"), std::string::npos) << hiba;

    // Player 2 has two keys; a watcher's or player's greeting, nothing else.
    std::vector<std::uint8_t> g;
    GombIr(g, true, 'W');
    bool le;
    int kod;
    EXPECT_FALSE(GombOlvas(Egy(g), le, kod, hiba));
    const std::uint8_t koszon[] = {halo_verzio, 1, 0, 1, 3};
    halo_szerep sz;
    EXPECT_FALSE(KoszonesOlvas(Egy({koszon, koszon + sizeof koszon}), sz, hiba));
    // Hashes: none, or more than a window.
    const std::uint8_t nulla[] = {halo_verzio, 4, 0, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    halo_hashek h;
    EXPECT_FALSE(HashOlvas(Egy({nulla, nulla + sizeof nulla}), h, hiba));
    std::vector<std::uint8_t> sok = {halo_verzio, 4, 0, 9 + 4, 0, 0, 0, 0, 0, 0, 0, 1, 61, 1, 2, 3, 4};
    EXPECT_FALSE(HashOlvas(Egy(sok), h, hiba));
    // A frame of one kind read as another.
    EXPECT_FALSE(KezdetOlvas(Egy(g), *std::make_unique<long long>(), *std::make_unique<long long>(), hiba));
}

// The host's progress goes in frames of 60 levels; a joining machine takes
// no more than a bound in all.
TEST(Keret, HaladasKeretekben) {
    std::vector<int> palyak;
    // Values run from -1 to 11, so a negative level has to survive as well.
    for (int i = 0; i < 130; ++i) palyak.push_back(i % 13 - 1);
    std::vector<std::uint8_t> b;
    HaladasIr(b, palyak);
    std::string hiba;
    bool hibas = false;
    const auto k = Kiolvas(b, 5, hiba, hibas);
    ASSERT_FALSE(hibas) << hiba;
    // 130 levels make frames of 60, 60 and 10.
    ASSERT_EQ(k.size(), 3u);
    std::vector<int> vissza;
    // HaladasOlvas appends to vissza, so the frames must be read in order.
    for (const auto& x : k) ASSERT_TRUE(HaladasOlvas(x, vissza, hiba)) << hiba;
    EXPECT_EQ(vissza, palyak);
    b.clear();
    HaladasIr(b, {});
    EXPECT_TRUE(b.empty());
    // One below the bound: the 60 levels of k[0] would go past it.
    std::vector<int> tele(halo_max_haladas - 1, 1);
    EXPECT_FALSE(HaladasOlvas(k[0], tele, hiba));
    EXPECT_NE(hiba.find("more progress"), std::string::npos) << hiba;
}

// The start carries the count of the host's progress entries only when its
// levels repeat: without it the frame is as it always was.
TEST(Keret, KezdetBejegyzesekkel) {
    std::vector<std::uint8_t> regi, uj, sok, ismeretlen;
    KezdetIr(regi, 1000000000);
    KezdetIr(uj, 1000000000, 5001);
    KezdetIr(sok, 1000000000, halo_max_bejegyzes + 1);
    EXPECT_EQ(regi.size(), keret_fej + 9);
    EXPECT_EQ(uj.size(), keret_fej + 13);
    std::string hiba;
    long long ora = 0, db = 0;
    ASSERT_TRUE(KezdetOlvas(Egy(regi), ora, db, hiba)) << hiba;
    EXPECT_EQ(db, -1);
    ASSERT_TRUE(KezdetOlvas(Egy(uj), ora, db, hiba)) << hiba;
    EXPECT_EQ(ora, 1000000000);
    EXPECT_EQ(db, 5001);
    EXPECT_FALSE(KezdetOlvas(Egy(sok), ora, db, hiba));
    EXPECT_EQ(hiba, "more progress than any game holds");
    ismeretlen = uj;
    ismeretlen[keret_fej] = 3;
    EXPECT_FALSE(KezdetOlvas(Egy(ismeretlen), ora, db, hiba));
    EXPECT_EQ(hiba, "a start with options this game does not know");
    // The count said, and not there.
    std::vector<std::uint8_t> rovid = regi;
    rovid[keret_fej] = 1;
    EXPECT_FALSE(KezdetOlvas(Egy(rovid), ora, db, hiba));
    EXPECT_EQ(hiba, "a start of the wrong length");
}

TEST(Keret, Jatekos2Gombjai) {
    EXPECT_EQ(Jatekos2Gomb(37), 'A');  // Left
    EXPECT_EQ(Jatekos2Gomb('A'), 'A');
    EXPECT_EQ(Jatekos2Gomb(39), 'D');  // Right
    EXPECT_EQ(Jatekos2Gomb('D'), 'D');
    // 38 lies between the two accepted arrow codes, so a range test in place of exact codes would
    // fail here.
    for (const int k : {13, 27, 38, 40, int{'R'}, int{'W'}}) EXPECT_EQ(Jatekos2Gomb(k), -1) << k;
}

// The greeting carries the game: version, commit, the data's hash when there
// is one; a greeting of the role alone (an older game) reads as one without.
// Its texts are printable, and a refusal carries the host's version back.
TEST(Keret, KoszonesAJatekkal) {
    const halo_azonossag a{"1.1", "0123456789ab-dirty", true, 0xFEDCBA9876543210ull};
    for (const bool adat : {true, false}) {
        halo_azonossag x = a;
        x.van_adat = adat;
        std::vector<std::uint8_t> b;
        KoszonesIr(b, halo_szerep::jatekos, x);
        halo_koszones ko;
        std::string hiba;
        ASSERT_TRUE(KoszonesOlvas(Egy(b), ko, hiba)) << hiba;
        EXPECT_EQ(ko.szerep, halo_szerep::jatekos);
        ASSERT_TRUE(ko.van_azonossag);
        EXPECT_EQ(ko.a.valtozat, "1.1");
        EXPECT_EQ(ko.a.commit, "0123456789ab-dirty");
        EXPECT_EQ(ko.a.van_adat, adat);
        EXPECT_EQ(ko.a.adat, adat ? a.adat : 0u);
    }
    // The longest texts fit a frame.
    std::vector<std::uint8_t> hosszu;
    KoszonesIr(hosszu, halo_szerep::nezo, {std::string(60, 'v'), std::string(60, 'c'), true, 1});
    halo_koszones ko;
    std::string hiba;
    ASSERT_TRUE(KoszonesOlvas(Egy(hosszu), ko, hiba)) << hiba;
    EXPECT_EQ(ko.a.valtozat, std::string(azonossag_max_szoveg, 'v'));
    const std::uint8_t regi[] = {halo_verzio, 1, 0, 1, 2};
    ASSERT_TRUE(KoszonesOlvas(Egy({regi, regi + sizeof regi}), ko, hiba)) << hiba;
    EXPECT_FALSE(ko.van_azonossag);
    // A control character in the version, an option unknown, a hash cut short.
    std::vector<std::uint8_t> rossz;
    KoszonesIr(rossz, halo_szerep::nezo, {"1.1", "", true, 1});
    const std::size_t v = keret_fej + 3;  // the version's first byte
    for (const auto& [i, ertek] : {std::pair<std::size_t, std::uint8_t>{v, 0x1B}, {keret_fej + 1, 3}}) {
        auto b = rossz;
        b[i] = ertek;
        EXPECT_FALSE(KoszonesOlvas(Egy(b), ko, hiba)) << i;
    }
    auto rovid = rossz;
    rovid.pop_back();
    rovid[3] = static_cast<std::uint8_t>(rovid.size() - keret_fej);
    EXPECT_FALSE(KoszonesOlvas(Egy(rovid), ko, hiba));

    std::vector<std::uint8_t> e;
    ElutasitIr(e, halo_elutasitas::masik_valtozat, "1.1 (commit 0123456789ab)");
    halo_elutasitas ok{};
    std::string szoveg;
    ASSERT_TRUE(ElutasitOlvas(Egy(e), ok, szoveg, hiba)) << hiba;
    EXPECT_EQ(ok, halo_elutasitas::masik_valtozat);
    EXPECT_EQ(szoveg, "1.1 (commit 0123456789ab)");
    EXPECT_EQ(ElutasitasSzoveg(ok, szoveg, "1.2"),
              "the host plays version 1.1 (commit 0123456789ab) of the game, this machine 1.2");
}
