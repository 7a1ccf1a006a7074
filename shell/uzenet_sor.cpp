/*
 * Keeps the shell's posted messages first in, first out, and beside them a record of the game's
 * end that outlasts the taking of its quit message.
 */
#include "shell/uzenet_sor.h"

#include <deque>

namespace {

std::deque<uzenet> sor;
bool jatek_vege = false;
int jatek_vege_kod = 0;

}  // namespace

void PostaUzenet(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    sor.push_back({message, wParam, lParam});
}

void PostaKilepes(int kod) { PostaUzenet(WM_QUIT, static_cast<std::uintptr_t>(kod), 0); }

void PostaJatekVege(int kod) {
    PostaKilepes(kod);
    // A second call still queues its own WM_QUIT, but JatekVegeKert keeps reporting the first
    // status.
    if (jatek_vege) return;
    jatek_vege = true;
    jatek_vege_kod = kod;
}

bool JatekVegeKert(int& kod) {
    if (!jatek_vege) return false;
    kod = jatek_vege_kod;
    return true;
}

bool PostaKivesz(uzenet& u) {
    if (sor.empty()) return false;
    u = sor.front();
    sor.pop_front();
    return true;
}

bool PostaVar() { return !sor.empty(); }

void UzenetSorTorol() {
    sor.clear();
    jatek_vege = false;
}
