// libFuzzer entry: any bytes as the network game's stream, cut into pieces as
// a connection may deliver them, through the frame reader and the reader of
// each frame's kind. Beyond the sanitizers it checks that a frame read whole
// is within its bounds, and that one that reads as its kind writes back to the
// very same bytes (nothing is read that the writer could not have meant).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/halo_uzenet.h"
#include "net/keret.h"

namespace {

void Ellenoriz(bool feltetel) {
    if (!feltetel) __builtin_trap();
}

void Vissza(const keret& k, const std::vector<std::uint8_t>& uj) {
    Ellenoriz(uj.size() == keret_fej + k.hossz);
    for (std::size_t i = 0; i < k.hossz; ++i) Ellenoriz(uj[keret_fej + i] == k.adat[i]);
}

void Keret(const keret& k) {
    Ellenoriz(k.hossz <= keret_max);
    std::string hiba;
    std::vector<std::uint8_t> uj;
    long long ora, bejegyzesek;
    halo_menet m;
    halo_hashek h;
    bool le;
    int kod;
    halo_elutasitas ok;
    std::vector<int> palyak;
    halo_koszones ko;
    std::string szoveg;
    std::size_t allapot_hossz;
    std::uint64_t allapot_hash;
    if (KoszonesOlvas(k, ko, hiba)) {
        // A greeting names its game, or (an older one) its role alone.
        if (ko.van_azonossag) KoszonesIr(uj, ko.szerep, ko.a);
        else {
            Ellenoriz(k.hossz == 1);
            uj = {halo_verzio, static_cast<std::uint8_t>(keret_tipus::koszones), 0, 1,
                  static_cast<std::uint8_t>(ko.szerep)};
        }
    } else if (AllapotFejOlvas(k, ora, allapot_hossz, allapot_hash, hiba)) {
        // Its bytes follow in frames of their own: only the bounds to check.
        Ellenoriz(ora >= 0 && allapot_hossz <= halo_max_allapot);
        return;
    } else if (HaladasOlvas(k, palyak, hiba)) {
        Ellenoriz(!palyak.empty() && palyak.size() <= static_cast<std::size_t>(haladas_keretben));
        HaladasIr(uj, palyak);
    }
    else if (KezdetOlvas(k, ora, bejegyzesek, hiba)) {
        Ellenoriz(bejegyzesek >= -1 && bejegyzesek <= halo_max_bejegyzes);
        KezdetIr(uj, ora, bejegyzesek);
    }
    else if (MenetOlvas(k, m, hiba)) {
        Ellenoriz(m.sorszam >= 1 && m.idotartam >= 0 && m.idotartam <= 1e6);
        MenetIr(uj, m);
    } else if (HashOlvas(k, h, hiba)) {
        Ellenoriz(!h.h.empty() && h.h.size() <= static_cast<std::size_t>(hash_ablak));
        HashIr(uj, h);
    } else if (GombOlvas(k, le, kod, hiba)) {
        Ellenoriz(kod == 'A' || kod == 'D');
        GombIr(uj, le, kod);
    } else if (ElutasitOlvas(k, ok, szoveg, hiba)) {
        // The host's words, when it sent any.
        if (k.hossz == 1) ElutasitIr(uj, ok);
        else ElutasitIr(uj, ok, szoveg);
    } else if (k.tipus == keret_tipus::vege) {
        Ellenoriz(k.hossz == 0);
        VegeIr(uj);
    } else {
        Ellenoriz(!hiba.empty());
        return;
    }
    Vissza(k, uj);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    if (meret == 0) return 0;
    // The first byte: the size of the pieces the stream arrives in.
    const std::size_t darab = 1 + adat[0] % 64;
    keret_olvaso o;
    bool vege = false;
    for (std::size_t i = 1; i < meret && !vege; i += darab) {
        o.Betesz(adat + i, std::min(darab, meret - i));
        keret k;
        std::string hiba;
        for (;;) {
            const auto e = o.Kovetkezo(k, hiba);
            if (e == keret_olvaso::nincs) break;
            if (e == keret_olvaso::hibas) {
                Ellenoriz(!hiba.empty());
                vege = true;
                break;
            }
            Keret(k);
        }
    }
    return 0;
}
