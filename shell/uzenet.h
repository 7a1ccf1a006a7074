// uzenet: one window message as the loop hands it to WinProc, with the
// Windows message codes and parameter packing, so that the window procedure
// reads input exactly as it would on Windows.
#pragma once

#include <cstdint>

#ifdef _WIN32
// The Win32 shell takes the codes and the packing macros from the system.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>
#else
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

// Button state in the first parameter of pointer messages.
constexpr std::uintptr_t MK_LBUTTON = 0x0001;
constexpr std::uintptr_t MK_RBUTTON = 0x0002;

// Virtual-key codes the shell itself tests.
enum : int { VK_MENU = 18, VK_F4 = 115, VK_F10 = 121 };
#endif

struct uzenet {
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

#ifndef _WIN32
// Two 16-bit halves in one parameter, as WM_SIZE and the pointer messages carry them.
inline std::intptr_t MAKELPARAM(int lo, int hi) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(lo & 0xFFFF));
}
inline int LOWORD(std::intptr_t l) { return static_cast<int>(l & 0xFFFF); }
inline int HIWORD(std::intptr_t l) { return static_cast<int>((l >> 16) & 0xFFFF); }
// Pointer coordinates are signed.
inline int GET_X_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(LOWORD(l)); }
inline int GET_Y_LPARAM(std::intptr_t l) { return static_cast<std::int16_t>(HIWORD(l)); }
#endif
