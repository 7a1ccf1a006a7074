/*
 * Turns the network game's messages into frames and back. A writer gathers a message's fields in
 * an iro, most significant byte first, and Keret appends the finished frame to the caller's
 * buffer. The matching reader checks the frame's type, takes the fields in the same order through
 * an olvaso, then checks the ranges and that nothing is left over. A reader that fails returns
 * false with a reason in hiba. The field order is the protocol itself, so a writer and its reader
 * must change together.
 */
#include "net/halo_uzenet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "services/valtozat.h"
#include "state/billentyu_kod.h"

namespace {

// Bounds as a script's lines have them.
constexpr long long max_ora = 4000000000000LL;
constexpr double max_dt = 1e6;
constexpr int max_eltolas = 30000;
// The start's options: the count of the progress entries follows the clock.
constexpr std::uint8_t kezdet_bejegyzesek = 1;
// The greeting's identity: the data's hash follows the version and commit.
constexpr std::uint8_t azonossag_adat = 1;
constexpr std::size_t elutasitas_max_szoveg = 100;

class iro {
public:
    void U8(std::uint8_t v) { b.push_back(v); }
    // The highest byte goes first whatever the machine's own order: 0x01020304 is written as 01 02
    // 03 04.
    void U32(std::uint32_t v) {
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 7; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
    void I64(long long v) { U64(static_cast<std::uint64_t>(v)); }
    // The double's bits are copied as they are, so the other machine computes with the same frame
    // time and not a rounded one.
    void F64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        U64(u);
    }
    // A length byte, then the bytes (at most max of them).
    void Szoveg(const std::string& v, std::size_t max) {
        // A longer text is cut without an error; max must not exceed 255 or the length byte would
        // wrap.
        const std::size_t n = std::min(v.size(), max);
        U8(static_cast<std::uint8_t>(n));
        b.insert(b.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    }
    void Keret(std::vector<std::uint8_t>& ki, keret_tipus t) const { KeretIr(ki, t, b.data(), b.size()); }

private:
    std::vector<std::uint8_t> b;
};

// Takes fields from the front of one frame. A number is read only when all its bytes are there;
// otherwise the call returns false and the position does not move. The frame is held by reference
// and must outlive the reader.
class olvaso {
public:
    explicit olvaso(const keret& _k) : k(_k) {}
    bool U8(std::uint8_t& v) {
        if (poz + 1 > k.hossz) return false;
        v = k.adat[poz++];
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (poz + 4 > k.hossz) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | k.adat[poz++];
        return true;
    }
    bool U64(std::uint64_t& v) {
        if (poz + 8 > k.hossz) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | k.adat[poz++];
        return true;
    }
    bool I32(int& v) {
        std::uint32_t u;
        if (!U32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool I64(long long& v) {
        std::uint64_t u;
        if (!U64(u)) return false;
        v = static_cast<long long>(u);
        return true;
    }
    // Any bit pattern is accepted, NaN and infinities too; the range check is left to the caller,
    // as in MenetOlvas.
    bool F64(double& v) {
        std::uint64_t u;
        if (!U64(u)) return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    // Printable ASCII only: it is shown on standard error.
    bool Szoveg(std::string& v, std::size_t max) {
        std::uint8_t n = 0;
        // Too long is an error here, not cut as in iro. A text that fails midway leaves v partly
        // filled, so callers read into a local.
        if (!U8(n) || n > max || poz + n > k.hossz) return false;
        v.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t c = k.adat[poz++];
            if (c < 0x20 || c > 0x7E) return false;
            v += static_cast<char>(c);
        }
        return true;
    }
    bool Vege() const { return poz == k.hossz; }

private:
    const keret& k;
    std::size_t poz = 0;
};

bool Fajta(const keret& k, keret_tipus t, const char* nev, std::string& hiba) {
    if (k.tipus == t) return true;
    hiba = std::string("a frame where ") + nev + " belongs";
    return false;
}

bool Rossz(const char* mi, std::string& hiba) {
    hiba = mi;
    return false;
}

}  // namespace

const char* ElutasitasSzoveg(halo_elutasitas o) {
    switch (o) {
    case halo_elutasitas::foglalt: return "the host has a player 2 already";
    case halo_elutasitas::tele: return "the host takes no more machines";
    case halo_elutasitas::keso: return "the host's session is too long to be caught up with";
    case halo_elutasitas::masik_protokoll:
        return "the host speaks another protocol version (another version of the game)";
    case halo_elutasitas::masik_valtozat: return "the host plays another version of the game";
    case halo_elutasitas::mas_adat:
        return "the host's data (level maps, menu) differs from this machine's: both must play the same data";
    }
    return "the host refused";
}

// The host's text is used for a version mismatch alone; for another reason, or when it is empty,
// the fixed sentence is given.
std::string ElutasitasSzoveg(halo_elutasitas o, const std::string& gazda_szoveg, const std::string& sajat_szoveg) {
    if (o == halo_elutasitas::masik_valtozat && !gazda_szoveg.empty())
        return "the host plays version " + gazda_szoveg + " of the game, this machine " + sajat_szoveg;
    return ElutasitasSzoveg(o);
}

// Cut to the length the greeting can carry. An uncut text here would differ from the cut one a
// newcomer sends, and equal builds would refuse each other.
halo_azonossag SajatAzonossag() {
    halo_azonossag a;
    a.valtozat = std::string(ValtozatSzam()).substr(0, azonossag_max_szoveg);
    a.commit = std::string(ValtozatCommit()).substr(0, azonossag_max_szoveg);
    return a;
}

std::string AzonossagSzoveg(const halo_azonossag& a) {
    return a.commit.empty() ? a.valtozat : a.valtozat + " (commit " + a.commit + ")";
}

// The version must be equal, while commit and data hash count only when both sides have one:
// commit abc against an empty commit passes, against abd it does not. The version is tested first,
// so it is the reason given when the data differs too. ok is written on a mismatch only.
bool AzonossagEgyezik(const halo_azonossag& gazda, const halo_azonossag& uj, halo_elutasitas& ok) {
    if (gazda.valtozat != uj.valtozat || (!gazda.commit.empty() && !uj.commit.empty() && gazda.commit != uj.commit)) {
        ok = halo_elutasitas::masik_valtozat;
        return false;
    }
    if (gazda.van_adat && uj.van_adat && gazda.adat != uj.adat) {
        ok = halo_elutasitas::mas_adat;
        return false;
    }
    return true;
}

void KoszonesIr(std::vector<std::uint8_t>& ki, halo_szerep sz) { KoszonesIr(ki, sz, SajatAzonossag()); }

void KoszonesIr(std::vector<std::uint8_t>& ki, halo_szerep sz, const halo_azonossag& a) {
    iro i;
    i.U8(static_cast<std::uint8_t>(sz));
    i.U8(a.van_adat ? azonossag_adat : 0);
    i.Szoveg(a.valtozat, azonossag_max_szoveg);
    i.Szoveg(a.commit, azonossag_max_szoveg);
    if (a.van_adat) i.U64(a.adat);
    i.Keret(ki, keret_tipus::koszones);
}

// Long lists are split over several frames, the last taking the rest. An empty list writes no
// frame at all, as HaladasOlvas refuses a count of 0.
void HaladasIr(std::vector<std::uint8_t>& ki, const std::vector<int>& palyak) {
    for (std::size_t i = 0; i < palyak.size(); i += haladas_keretben) {
        const std::size_t n = std::min(palyak.size() - i, static_cast<std::size_t>(haladas_keretben));
        iro w;
        w.U8(static_cast<std::uint8_t>(n));
        for (std::size_t j = 0; j < n; ++j) w.I32(palyak[i + j]);
        w.Keret(ki, keret_tipus::haladas);
    }
}

// A negative bejegyzesek means there is no count: the option bit stays clear and the frame ends
// after the clock, 9 bytes instead of 13.
void KezdetIr(std::vector<std::uint8_t>& ki, long long ora, long long bejegyzesek) {
    iro i;
    i.U8(bejegyzesek >= 0 ? kezdet_bejegyzesek : 0);
    i.I64(ora);
    if (bejegyzesek >= 0) i.U32(static_cast<std::uint32_t>(bejegyzesek));
    i.Keret(ki, keret_tipus::kezdet);
}

// The payload is 25 bytes, or 38 with a message: 8 + 8 + 8 + 1, then 1 + 12.
void MenetIr(std::vector<std::uint8_t>& ki, const halo_menet& m) {
    iro i;
    i.I64(m.sorszam);
    i.F64(m.idotartam);
    i.I64(m.ora);
    i.U8(m.van_uzenet ? 1 : 0);
    if (m.van_uzenet) {
        i.U8(static_cast<std::uint8_t>(m.u.tipus));
        i.I32(m.u.kod);
        i.I32(m.u.dx);
        i.I32(m.u.dy);
    }
    i.Keret(ki, keret_tipus::menet);
}

void HashIr(std::vector<std::uint8_t>& ki, const halo_hashek& h) {
    iro i;
    i.I64(h.elso);
    i.U8(static_cast<std::uint8_t>(h.h.size()));
    for (const std::uint32_t x : h.h) i.U32(x);
    i.Keret(ki, keret_tipus::hash);
}

void VegeIr(std::vector<std::uint8_t>& ki) { KeretIr(ki, keret_tipus::vege, nullptr, 0); }

void GombIr(std::vector<std::uint8_t>& ki, bool le, int kod) {
    iro i;
    i.U8(le ? 1 : 0);
    i.U8(static_cast<std::uint8_t>(kod));
    i.Keret(ki, keret_tipus::gomb);
}

void ElutasitIr(std::vector<std::uint8_t>& ki, halo_elutasitas o) {
    iro i;
    i.U8(static_cast<std::uint8_t>(o));
    i.Keret(ki, keret_tipus::elutasit);
}

void ElutasitIr(std::vector<std::uint8_t>& ki, halo_elutasitas o, const std::string& szoveg) {
    iro i;
    i.U8(static_cast<std::uint8_t>(o));
    i.Szoveg(szoveg, elutasitas_max_szoveg);
    i.Keret(ki, keret_tipus::elutasit);
}

bool KoszonesOlvas(const keret& k, halo_szerep& sz, std::string& hiba) {
    halo_koszones ko;
    if (!KoszonesOlvas(k, ko, hiba)) return false;
    sz = ko.szerep;
    return true;
}

// Fills a local and copies it to ko at the end, so ko is untouched when the greeting is refused. A
// role on its own is accepted here with van_azonossag not set; halo_gazda::Azonos decides what
// becomes of it.
bool KoszonesOlvas(const keret& k, halo_koszones& ko, std::string& hiba) {
    if (!Fajta(k, keret_tipus::koszones, "a greeting", hiba)) return false;
    olvaso o(k);
    std::uint8_t v = 0;
    if (!o.U8(v)) return Rossz("a greeting of the wrong length", hiba);
    if (v != 1 && v != 2) return Rossz("a greeting of neither a player nor a watcher", hiba);
    halo_koszones uj;
    uj.szerep = static_cast<halo_szerep>(v);
    // A game older than the identity greets with its role alone.
    if (!o.Vege()) {
        std::uint8_t opciok = 0;
        if (!o.U8(opciok) || !o.Szoveg(uj.a.valtozat, azonossag_max_szoveg) ||
            !o.Szoveg(uj.a.commit, azonossag_max_szoveg))
            return Rossz("a greeting whose game is cut short or not text", hiba);
        // An unknown bit may stand for fields this reader cannot skip, so it refuses rather than
        // misread what follows.
        if (opciok & ~azonossag_adat) return Rossz("a greeting with options this game does not know", hiba);
        uj.a.van_adat = (opciok & azonossag_adat) != 0;
        std::uint64_t h = 0;
        if (uj.a.van_adat && !o.U64(h)) return Rossz("a greeting of the wrong length", hiba);
        uj.a.adat = h;
        if (!o.Vege()) return Rossz("a greeting of the wrong length", hiba);
        uj.van_azonossag = true;
    }
    ko = uj;
    return true;
}

// bejegyzesek becomes -1 when the frame has no count, which differs from a count of 0. Both
// outputs are written after the last check.
bool KezdetOlvas(const keret& k, long long& ora, long long& bejegyzesek, std::string& hiba) {
    if (!Fajta(k, keret_tipus::kezdet, "the start", hiba)) return false;
    olvaso o(k);
    std::uint8_t opciok = 0;
    long long t = 0;
    if (!o.U8(opciok) || !o.I64(t)) return Rossz("a start of the wrong length", hiba);
    if (opciok & ~kezdet_bejegyzesek) return Rossz("a start with options this game does not know", hiba);
    std::uint32_t db = 0;
    if ((opciok & kezdet_bejegyzesek) && !o.U32(db)) return Rossz("a start of the wrong length", hiba);
    if (!o.Vege()) return Rossz("a start of the wrong length", hiba);
    if (t < 0 || t > max_ora) return Rossz("a start clock out of bounds", hiba);
    if (db > halo_max_bejegyzes) return Rossz("more progress than any game holds", hiba);
    ora = t;
    bejegyzesek = (opciok & kezdet_bejegyzesek) ? static_cast<long long>(db) : -1;
    return true;
}

// Appends to palyak, so a list split over several frames is gathered by calling this for each. A
// frame cut short leaves the values read before the cut in palyak.
bool HaladasOlvas(const keret& k, std::vector<int>& palyak, std::string& hiba) {
    if (!Fajta(k, keret_tipus::haladas, "progress", hiba)) return false;
    olvaso o(k);
    std::uint8_t n = 0;
    if (!o.U8(n) || n < 1 || n > haladas_keretben) return Rossz("progress with a count out of bounds", hiba);
    if (palyak.size() + n > halo_max_haladas) return Rossz("more progress than any game holds", hiba);
    for (int i = 0; i < n; ++i) {
        int p = 0;
        if (!o.I32(p)) return Rossz("progress cut short", hiba);
        palyak.push_back(p);
    }
    if (!o.Vege()) return Rossz("progress of the wrong length", hiba);
    return true;
}

bool MenetOlvas(const keret& k, halo_menet& m, std::string& hiba) {
    if (!Fajta(k, keret_tipus::menet, "a pass", hiba)) return false;
    olvaso o(k);
    std::uint8_t van = 0;
    halo_menet uj;
    if (!o.I64(uj.sorszam) || !o.F64(uj.idotartam) || !o.I64(uj.ora) || !o.U8(van))
        return Rossz("a pass cut short", hiba);
    if (uj.sorszam < 1) return Rossz("a pass numbered below 1", hiba);
    // isfinite is needed beside the bounds: NaN compares false with both and would pass them.
    if (!std::isfinite(uj.idotartam) || uj.idotartam < 0 || uj.idotartam > max_dt)
        return Rossz("a pass whose frame time is out of bounds", hiba);
    if (uj.ora < 0 || uj.ora > max_ora) return Rossz("a pass whose clock is out of bounds", hiba);
    if (van > 1) return Rossz("a pass with a bad message flag", hiba);
    uj.van_uzenet = van == 1;
    if (uj.van_uzenet) {
        std::uint8_t t = 0;
        if (!o.U8(t) || !o.I32(uj.u.kod) || !o.I32(uj.u.dx) || !o.I32(uj.u.dy))
            return Rossz("a pass's message cut short", hiba);
        if (t > skript_uzenet::fokusz_el) return Rossz("a pass's message of unknown kind", hiba);
        uj.u.tipus = static_cast<skript_uzenet::tipus_t>(t);
        const bool gomb = uj.u.tipus == skript_uzenet::gomb_le || uj.u.tipus == skript_uzenet::gomb_fel;
        const bool mozgas = uj.u.tipus == skript_uzenet::mozgas;
        // A key message may carry 0 to 255; for the other kinds the code must be 0. A key with
        // code 256 and a motion with code 1 are both refused.
        if (gomb ? (uj.u.kod < 0 || uj.u.kod > 255) : uj.u.kod != 0)
            return Rossz("a pass's key code out of bounds", hiba);
        // Only a motion may have offsets, each from -30000 to 30000; in another kind a dx of 1 is
        // refused.
        if (mozgas ? (uj.u.dx < -max_eltolas || uj.u.dx > max_eltolas || uj.u.dy < -max_eltolas ||
                      uj.u.dy > max_eltolas)
                   : (uj.u.dx != 0 || uj.u.dy != 0))
            return Rossz("a pass's pointer offset out of bounds", hiba);
    }
    if (!o.Vege()) return Rossz("a pass of the wrong length", hiba);
    m = uj;
    return true;
}

bool HashOlvas(const keret& k, halo_hashek& h, std::string& hiba) {
    if (!Fajta(k, keret_tipus::hash, "hashes", hiba)) return false;
    olvaso o(k);
    std::uint8_t n = 0;
    halo_hashek uj;
    if (!o.I64(uj.elso) || !o.U8(n)) return Rossz("hashes cut short", hiba);
    if (uj.elso < 1) return Rossz("hashes of a pass below 1", hiba);
    if (n < 1 || n > hash_ablak) return Rossz("a count of hashes out of bounds", hiba);
    uj.h.resize(n);
    for (auto& x : uj.h)
        if (!o.U32(x)) return Rossz("hashes cut short", hiba);
    if (!o.Vege()) return Rossz("hashes of the wrong length", hiba);
    h = std::move(uj);
    return true;
}

bool GombOlvas(const keret& k, bool& le, int& kod, std::string& hiba) {
    if (!Fajta(k, keret_tipus::gomb, "a key", hiba)) return false;
    olvaso o(k);
    std::uint8_t l = 0, g = 0;
    if (!o.U8(l) || !o.U8(g) || !o.Vege()) return Rossz("a key of the wrong length", hiba);
    if (l > 1) return Rossz("a key neither down nor up", hiba);
    if (g != BILL_A && g != BILL_D) return Rossz("a key that is not one of player 2's", hiba);
    le = l == 1;
    kod = g;
    return true;
}

bool ElutasitOlvas(const keret& k, halo_elutasitas& ok, std::string& hiba) {
    std::string szoveg;
    return ElutasitOlvas(k, ok, szoveg, hiba);
}

bool ElutasitOlvas(const keret& k, halo_elutasitas& ok, std::string& szoveg, std::string& hiba) {
    if (!Fajta(k, keret_tipus::elutasit, "a refusal", hiba)) return false;
    olvaso o(k);
    std::uint8_t v = 0;
    std::string sz;
    if (!o.U8(v)) return Rossz("a refusal of the wrong length", hiba);
    // The text is optional: a frame that ends after the reason gives an empty szoveg, and one with
    // a text must end with it.
    if (!o.Vege() && (!o.Szoveg(sz, elutasitas_max_szoveg) || !o.Vege()))
        return Rossz("a refusal of the wrong length", hiba);
    if (v < 1 || v > 6) return Rossz("a refusal for an unknown reason", hiba);
    ok = static_cast<halo_elutasitas>(v);
    szoveg = sz;
    return true;
}

// Two keys map to each of player 2's codes, the ones GombOlvas accepts; -1 says the key is none of
// them.
int Jatekos2Gomb(int kod) {
    switch (kod) {
    case BILL_BAL:
    case BILL_A: return BILL_A;
    case BILL_JOBB:
    case BILL_D: return BILL_D;
    default: return -1;
    }
}

std::uint64_t AllapotBajtHash(const std::vector<std::uint8_t>& b) {
    // FNV-1a.
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint8_t c : b) {
        // The xor must come before the multiplication, and the bytes in order, or the result would
        // differ from the other machine's.
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The header announces length and hash, then the bytes follow in pieces of at most keret_max; the
// last may be shorter. An empty state is the header alone.
void AllapotIr(std::vector<std::uint8_t>& ki, long long pass, const std::vector<std::uint8_t>& allapot) {
    iro i;
    i.I64(pass);
    i.U32(static_cast<std::uint32_t>(allapot.size()));
    i.U64(AllapotBajtHash(allapot));
    i.Keret(ki, keret_tipus::allapot_fej);
    // Room for the pieces and their headers in one allocation. For 2.5 times keret_max bytes the
    // division gives 2, and the 1 added covers the last half piece.
    ki.reserve(ki.size() + allapot.size() + (allapot.size() / keret_max + 1) * keret_fej);
    for (std::size_t p = 0; p < allapot.size(); p += keret_max)
        KeretIr(ki, keret_tipus::allapot, allapot.data() + p, std::min(keret_max, allapot.size() - p));
}

// Takes the 20 bytes AllapotIr writes first: 8 of pass, 4 of length, 8 of hash. The state's own
// bytes are not checked here.
bool AllapotFejOlvas(const keret& k, long long& pass, std::size_t& hossz, std::uint64_t& hash,
                     std::string& hiba) {
    if (!Fajta(k, keret_tipus::allapot_fej, "the state's header", hiba)) return false;
    olvaso o(k);
    long long p = 0;
    std::uint32_t n = 0;
    std::uint64_t h = 0;
    if (!o.I64(p) || !o.U32(n) || !o.U64(h) || !o.Vege()) return Rossz("a state's header of the wrong length", hiba);
    // Pass 0 is valid, unlike in MenetOlvas: a host that has written no pass yet sends its state
    // with 0.
    if (p < 0) return Rossz("a state of a pass below 0", hiba);
    if (n > halo_max_allapot) return Rossz("a state longer than any game's", hiba);
    pass = p;
    hossz = n;
    hash = h;
    return true;
}
