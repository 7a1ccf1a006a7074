#include "shell/uzenet_sor.h"

#include <deque>

namespace {

std::deque<uzenet> sor;

}  // namespace

void PostaUzenet(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    sor.push_back({message, wParam, lParam});
}

void PostaKilepes(int kod) { PostaUzenet(WM_QUIT, static_cast<std::uintptr_t>(kod), 0); }

bool PostaKivesz(uzenet& u) {
    if (sor.empty()) return false;
    u = sor.front();
    sor.pop_front();
    return true;
}

bool PostaVar() { return !sor.empty(); }

void UzenetSorTorol() { sor.clear(); }
