#include "shell/kontroller.h"

#include "state/muvelet.h"

void KontrollerBillentyuk(int i, const kontroller_allapot& a, bool (&tartott)[256]) {
    if (!a.van) return;
    const bool ketto = i == 1;
    if (a.bal || a.kar_x < -KAR_HOLTTER) tartott[JatekKod(ketto ? muvelet::j2_bal : muvelet::j1_bal)] = true;
    if (a.jobb || a.kar_x > KAR_HOLTTER) tartott[JatekKod(ketto ? muvelet::j2_jobb : muvelet::j1_jobb)] = true;
    if (a.fel) tartott[JatekKod(muvelet::fel)] = true;
    if (a.le) tartott[JatekKod(muvelet::le)] = true;
    if (a.a || a.start) tartott[JatekKod(muvelet::belep)] = true;
    if (a.start) tartott[BILL_P] = true;  // Start pauses a round too
    if (a.b || a.vissza) tartott[JatekKod(muvelet::vissza)] = true;
    if (a.y) tartott[JatekKod(muvelet::ujra)] = true;
}

void kontroller_forditas::Allapot(const kontroller_allapot (&a)[KONTROLLER_DB]) {
    bool most[256] = {};
    for (int i = 0; i < KONTROLLER_DB; ++i) KontrollerBillentyuk(i, a[i], most);
    // P goes first: Start's P then reaches a start window before its Enter
    // closes it (a window ignores P), and in play pauses before Enter comes.
    for (int n = 0; n < 256; ++n) {
        const int k = n == 0 ? BILL_P : n == BILL_P ? 0 : n;
        if (k == 0) continue;
        if (most[k] == lenyomva[k]) continue;
        lenyomva[k] = most[k];
        // The second parameter as Windows fills a key's: one press, and on
        // release the key was down and goes up.
        const std::intptr_t l = most[k] ? 1 : static_cast<std::intptr_t>(1u | (3u << 30));
        sor.push_back({most[k] ? WM_KEYDOWN : WM_KEYUP, static_cast<std::uintptr_t>(k), l});
    }
}

bool kontroller_forditas::Kovetkezo(uzenet& u) {
    if (sor.empty()) return false;
    u = sor.front();
    sor.pop_front();
    return true;
}

void kontroller_forditas::Torol() {
    // Forgets held keys without queuing releases; a button still down counts as a new press at the
    // next reading.
    for (bool& b : lenyomva) b = false;
    sor.clear();
}

kontroller_forditas& Kontrollerek() {
    static kontroller_forditas k;
    return k;
}

bool KontrollerUzenet(uzenet& u) {
    kontroller_forditas& k = Kontrollerek();
    // One reading that changes three keys is spread over three calls, and the pads are not read
    // again before the third is handed out.
    if (k.Kovetkezo(u)) return true;
    platform* p = AktivPlatform();
    if (!p) return false;
    kontroller_allapot a[KONTROLLER_DB];
    for (int i = 0; i < KONTROLLER_DB; ++i) p->Kontroller(i, a[i]);
    k.Allapot(a);
    return k.Kovetkezo(u);
}
