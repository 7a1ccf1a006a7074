// allapot_folyam: the game's state as bytes. One walk of the fields does both
// directions: saving reads each field into the buffer, restoring writes each
// field from it, so a class lists its fields once (its Allapot method). Every
// number goes in by its bits, little-endian, so a state saved on one system
// restores on another. A restore that runs past the end, or a count beyond its
// bound, marks the stream broken; the fields read after it are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "core/generikuslista.h"

class allapot_folyam {
public:
    // Saving into a fresh buffer.
    allapot_folyam() = default;
    // Saving into nothing but the hash of the bytes (Hash), as BajtHash would
    // give it of the saved bytes less what a walk leaves out when CsakHash.
    struct csak_hash {};
    explicit allapot_folyam(csak_hash) : hashel(true) {}
    // Restoring from n bytes (kept by the caller while the walk lasts).
    allapot_folyam(const std::uint8_t* p, std::size_t n) : be(p), be_hossz(n), ment(false) {}

    bool Ment() const { return ment; }
    // A walk that only hashes: what is this machine's own and no other's (its
    // settings file's view) is left out of it, as the other machines lack it.
    bool CsakHash() const { return hashel; }
    bool Rendben() const { return !hibas; }
    // Restoring: every byte was taken.
    bool Vegig() const { return !hibas && poz == be_hossz; }
    const std::vector<std::uint8_t>& Bajtok() const { return ki; }
    std::uint64_t Hash() const { return hash; }

    void operator()(bool& v);
    void operator()(int& v);
    void operator()(float& v);
    void operator()(double& v);
    void operator()(std::uint32_t& v);
    void operator()(long long& v);
    void Ido(std::time_t& v);
    void Bajtok(void* p, std::size_t n);
    // A count of at most max: saving writes n, restoring reads it (a larger
    // one breaks the stream and gives 0).
    void Darab(int& n, int max);
    // Marks the stream broken (a restore that found what cannot be).
    void Hibas() { hibas = true; }

private:
    void Ir(std::uint64_t v, int bajt);
    std::uint64_t Olvas(int bajt);

    std::vector<std::uint8_t> ki;
    const std::uint8_t* be = nullptr;
    std::size_t be_hossz = 0;
    std::size_t poz = 0;
    bool ment = true;
    bool hibas = false;
    bool hashel = false;
    std::uint64_t hash = 14695981039346656037ull;
};

// A 64-bit FNV-1a hash of bytes.
std::uint64_t BajtHash(const std::uint8_t* p, std::size_t n);

// A list walked as its objects: their number, then each one's kind (fajta)
// and fields. Restoring empties the list and makes each object anew (uj gives
// an empty one of a kind, or null for one that cannot be) before its fields.
// fajta: T* -> int; uj: int -> T*.
template <class T, class Fajta, class Uj>
void ListaAllapot(allapot_folyam& f, lista<T>& l, int max, Fajta fajta, Uj uj) {
    int n = l.Darab();
    f.Darab(n, max);
    if (f.Ment()) {
        while (lista_elem<T>* e = l.KovElem()) {
            int k = fajta(e->Adat());
            f(k);
            e->Adat()->Allapot(f);
        }
        return;
    }
    l.Torol(nullptr, true);
    for (int i = 0; i < n && f.Rendben(); ++i) {
        int k = 0;
        f(k);
        T* o = uj(k);
        if (!o) {
            f.Hibas();
            return;
        }
        o->Allapot(f);
        l.Beszur(o);
    }
}
