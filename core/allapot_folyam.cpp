/*
 * Turns fields into bytes and back through two primitives: Ir appends a value's low bytes to ki or
 * folds them into hash, and Olvas takes them from be at poz. The overloads only convert to and
 * from an unsigned word of 1, 4 or 8 bytes. Nothing in the bytes names a field, so a restore must
 * make the same calls in the same order as the save did.
 */
#include "core/allapot_folyam.h"

#include <cstring>

void allapot_folyam::Ir(std::uint64_t v, int bajt) {
    if (hashel) {
        // FNV-1a, as BajtHash.
        for (int i = 0; i < bajt; ++i) {
            // Lowest byte first whatever the machine's own order: 0x0102 in 4 bytes goes as 02 01
            // 00 00.
            hash ^= static_cast<std::uint8_t>(v >> (8 * i));
            hash *= 1099511628211ull;
        }
        return;
    }
    for (int i = 0; i < bajt; ++i) ki.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t allapot_folyam::Olvas(int bajt) {
    if (hibas || be_hossz - poz < static_cast<std::size_t>(bajt)) {
        hibas = true;
        return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < bajt; ++i) v |= static_cast<std::uint64_t>(be[poz + i]) << (8 * i);
    poz += static_cast<std::size_t>(bajt);
    return v;
}

void allapot_folyam::operator()(bool& v) {
    if (ment)
        Ir(v ? 1 : 0, 1);
    else
        v = Olvas(1) != 0;
}

void allapot_folyam::operator()(int& v) {
    if (ment)
        Ir(static_cast<std::uint32_t>(v), 4);
    else
        v = static_cast<int>(static_cast<std::uint32_t>(Olvas(4)));
}

void allapot_folyam::operator()(std::uint32_t& v) {
    if (ment)
        Ir(v, 4);
    else
        v = static_cast<std::uint32_t>(Olvas(4));
}

void allapot_folyam::operator()(long long& v) {
    if (ment)
        Ir(static_cast<std::uint64_t>(v), 8);
    else
        v = static_cast<long long>(Olvas(8));
}

void allapot_folyam::Ido(std::time_t& v) {
    long long l = static_cast<long long>(v);
    (*this)(l);
    v = static_cast<std::time_t>(l);
}

void allapot_folyam::operator()(float& v) {
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    (*this)(b);
    std::memcpy(&v, &b, sizeof b);
}

void allapot_folyam::operator()(double& v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    if (ment) {
        Ir(b, 8);
        return;
    }
    b = Olvas(8);
    std::memcpy(&v, &b, sizeof b);
}

void allapot_folyam::Bajtok(void* p, std::size_t n) {
    auto* b = static_cast<std::uint8_t*>(p);
    if (ment) {
        if (hashel)
            for (std::size_t i = 0; i < n; ++i) Ir(b[i], 1);
        else
            ki.insert(ki.end(), b, b + n);
        return;
    }
    // Testing poz + n instead could wrap for a huge n; poz never passes be_hossz, so the
    // subtraction cannot.
    if (hibas || be_hossz - poz < n) {
        hibas = true;
        std::memset(p, 0, n);
        return;
    }
    std::memcpy(p, be + poz, n);
    poz += n;
}

void allapot_folyam::Darab(int& n, int max) {
    (*this)(n);
    // Only a restore is checked: a save writes a count above max as it is, and that state then
    // breaks on restoring.
    if (!ment && (n < 0 || n > max)) {
        hibas = true;
        n = 0;
    }
}

std::uint64_t BajtHash(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
