// uzenet: one window message as the loop and the message core handle it, with
// the Windows message codes and parameter packing, so that every system's
// native message is translated into the same record. No system header: where
// <windows.h> came first (the Win32 platform), its own definitions stand, with
// the same values.
#pragma once

#include <cstdint>

#ifndef WM_CREATE
enum : unsigned {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_KILLFOCUS = 0x0008,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSKEYDOWN = 0x0104,  // Alt combinations and F10: never reach keys
    WM_SYSKEYUP = 0x0105,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
};
#endif

#ifndef MK_LBUTTON
// Button state in the first parameter of pointer messages.
constexpr std::uintptr_t MK_LBUTTON = 0x0001;
constexpr std::uintptr_t MK_RBUTTON = 0x0002;
#endif

struct uzenet {
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

#ifndef MAKELPARAM
// Two 16-bit halves in one parameter, as WM_SIZE and the pointer messages carry them.
inline std::intptr_t MAKELPARAM(int lo, int hi) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(lo & 0xFFFF));
}
#endif
#ifndef LOWORD
inline int LOWORD(std::intptr_t l) { return static_cast<int>(l & 0xFFFF); }
inline int HIWORD(std::intptr_t l) { return static_cast<int>((l >> 16) & 0xFFFF); }
#endif
#ifndef GET_X_LPARAM
// Pointer coordinates are signed.
inline int GET_X_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(LOWORD(l)); }
inline int GET_Y_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(HIWORD(l)); }
#endif

// Alt was held: bit 29 of a key message's second parameter.
inline bool AltLenyomva(std::intptr_t l) { return (l & (1 << 29)) != 0; }
