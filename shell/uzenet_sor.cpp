#include "shell/uzenet_sor.h"

#include <deque>

namespace {

std::deque<uzenet> sor;

}  // namespace

void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    sor.push_back({message, wParam, lParam});
}

void PostQuitMessage(int kod) { PostMessage(WM_QUIT, static_cast<std::uintptr_t>(kod), 0); }

// Posted messages go first: a pending quit must not wait behind a stream of
// pointer moves.
bool PeekMessage(uzenet& u, uzenet_forras* forras) {
    if (!sor.empty()) {
        u = sor.front();
        sor.pop_front();
        return true;
    }
    return forras && forras->Kovetkezo(u);
}

void UzenetSorTorol() { sor.clear(); }
