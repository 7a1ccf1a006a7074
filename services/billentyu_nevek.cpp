/*
 * Translates between virtual-key codes and key names. Irregular names come from a fixed table, the
 * regular runs from strings built once, on first use. The search from name to code reuses the
 * lookup from code to name for those runs, so the two directions agree.
 */
#include "services/billentyu_nevek.h"

#include <cctype>
#include <cstdio>

namespace {

struct nev {
    int vk;
    const char* fo;      // written
    const char* masik;   // also read, or null
};

// The keys of the SDL shell's key table (shell/sdl/billentyu_tabla.cpp); letters and
// digits are made below.
const nev nevek[] = {
    {8, "Backspace", nullptr},   {9, "Tab", nullptr},        {13, "Enter", "Return"},
    {16, "Shift", nullptr},      {17, "Ctrl", "Control"},    {18, "Alt", nullptr},
    {19, "Pause", nullptr},      {20, "CapsLock", nullptr},  {27, "Escape", "Esc"},
    {32, "Space", nullptr},      {33, "PageUp", "PgUp"},     {34, "PageDown", "PgDn"},
    {35, "End", nullptr},        {36, "Home", nullptr},      {37, "Left", nullptr},
    {38, "Up", nullptr},         {39, "Right", nullptr},     {40, "Down", nullptr},
    {45, "Insert", "Ins"},       {46, "Delete", "Del"},      {106, "NumpadMultiply", nullptr},
    {107, "NumpadPlus", nullptr}, {109, "NumpadMinus", nullptr}, {110, "NumpadPeriod", nullptr},
    {111, "NumpadDivide", nullptr},
};

// "A".."Z", "0".."9", "Numpad0".."Numpad9", "F1".."F12": one static string each.
struct sorozat {
    // Indexed by key code; an entry left zeroed has no name. Eight bytes just hold "Numpad9" and
    // its terminator.
    char szoveg[256][8] = {};
    sorozat() {
        for (int c = 'A'; c <= 'Z'; ++c) szoveg[c][0] = static_cast<char>(c);
        for (int c = '0'; c <= '9'; ++c) szoveg[c][0] = static_cast<char>(c);
        for (int i = 0; i <= 9; ++i) std::snprintf(szoveg[96 + i], 8, "Numpad%d", i);
        // F1 is code 112, so i = 5 fills entry 116.
        for (int i = 1; i <= 12; ++i) std::snprintf(szoveg[111 + i], 8, "F%d", i);
    }
};

const sorozat& Sorozat() {
    // Static, so the pointers BillentyuNev hands out stay valid after it returns.
    static const sorozat s;
    return s;
}

bool Egyezik(const std::string& a, const char* b) {
    if (!b) return false;
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both must end together: "Esc" against "Escape" stops at i = 3 with 'a' left over, no match.
    return i == a.size() && !b[i];
}

}  // namespace

const char* BillentyuNev(int vk) {
    if (vk <= 0 || vk >= 256) return nullptr;
    for (const nev& n : nevek)
        if (n.vk == vk) return n.fo;
    const char* s = Sorozat().szoveg[vk];
    return *s ? s : nullptr;
}

int BillentyuKod(const std::string& szoveg) {
    if (szoveg.empty()) return 0;
    for (const nev& n : nevek)
        if (Egyezik(szoveg, n.fo) || Egyezik(szoveg, n.masik)) return n.vk;
    // A code without a name yields null here, which Egyezik takes as no match.
    for (int vk = 1; vk < 256; ++vk)
        if (Egyezik(szoveg, BillentyuNev(vk))) return vk;
    return 0;
}
