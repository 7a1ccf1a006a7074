/*
 * Turns the game's sound announcements into calls on the platform's device, after the shared rules
 * have judged each one. Effects start at once when announced, while a requested bed is only noted
 * and takes over in the frame-end step, which also moves the fade. Before a successful start and
 * after the stop, nothing reaches the device.
 */
#include "shell/hang_lejatszo.h"

#include <algorithm>

#include "hang/wav.h"
#include "services/kimeneti_fajl.h"
#include "shell/hang_felulet.h"
#include "shell/naplo.h"

namespace {

hang_lejatszo* aktiv = nullptr;

}  // namespace

hang_lejatszo* HangLejatszo() { return aktiv; }
void HangLejatszoBeallit(hang_lejatszo* _l) { aktiv = _l; }

hang_lejatszo::~hang_lejatszo() { Leallit(); }

bool hang_lejatszo::Indit(const hang_beallitas& _b, std::string& _hiba) {
    b = _b;
    b.hatas_hangero = std::clamp(b.hatas_hangero, 0.0f, 1.0f);
    b.zene_hangero = std::clamp(b.zene_hangero, 0.0f, 1.0f);
    if (!p.HangNyit(FREKVENCIA, PUFFER, HANGOK, _hiba)) return false;
    nyitva = true;
    std::string hianyzik;
    auto Hiany = [&](const char* fajl) { hianyzik += hianyzik.empty() ? fajl : std::string(", ") + fajl; };
    rend = hang_rend();
    for (std::size_t i = 0; i < HATAS_DB; ++i) {
        const hatas h = static_cast<hatas>(i);
        for (int v = 0; v < HatasValtozatok(h); ++v) {
            const char* f = HatasFajl(h, v);
            // A failed load leaves its -1 in the table, which is how Szol later knows to skip that
            // take.
            int& n = hatasok[i][v];
            n = p.HangBetolt(f);
            if (n < 0) {
                Hiany(f);
                continue;
            }
            // How long it sounds, for the rules' count of what is in flight.
            wav_hang w;
            std::string e;
            // A zero sample rate would divide by zero; 22050 frames at 44100 Hz give 0.5 s.
            if (WavBetolt(f, w, e) && w.mintaveteles > 0)
                rend.HosszBeallit(h, v, static_cast<double>(w.Keretek()) / w.mintaveteles);
        }
    }
    // ZeneSzol takes -1 as no bed, so slot 0 loads no file.
    zenek[0] = -1;
    for (std::size_t i = 1; i < ZENE_DB; ++i) {
        const char* f = ZeneFajl(static_cast<zene>(i));
        zenek[i] = p.ZeneBetolt(f);
        if (zenek[i] < 0) Hiany(f);
    }
    _hiba = hianyzik.empty() ? "" : "cannot read " + hianyzik + ": those stay silent";
    return true;
}

void hang_lejatszo::Leallit() {
    // The flag makes a second call harmless, as when the destructor follows an explicit stop.
    if (!nyitva) return;
    nyitva = false;
    p.HangZar();
}

void hang_lejatszo::Szol(const hang_esemeny& _e) {
    const std::size_t i = static_cast<std::size_t>(_e.h);
    if (!nyitva || i >= HATAS_DB) return;
    // The rules hear everything, muted or not (a round's end, the bed's dip);
    // only what is heard is in flight.
    const hang_rend::dontes d = rend.Szol(_e, !b.nema);
    // HangCsend cuts every voice, this frame's included, so those in kocka are started again from
    // their beginning.
    if (d.elhalkit && !b.nema) {
        p.HangCsend();
        for (const indul& v : kocka) p.HangSzol(v.n, v.bal, v.jobb);
    }
    if (!d.szol || b.nema) return;
    const int n = hatasok[i][d.valtozat];
    if (n < 0) return;
    float bal = 0, jobb = 0;
    HangPan(_e.x, bal, jobb);
    const float g = b.hatas_hangero * _e.hangero;
    if (g <= 0) return;
    // The frame the platform started it at: read apart from the start, a
    // buffer mixed between the two would put the line a buffer off.
    const long long keret = p.HangSzol(n, bal * g, jobb * g);
    if (naplo)
        naplo->Ir("%lld %lld %s %.1f %.4f %.4f\n", Naplo().Aktualis().sorszam, keret, HatasNev(_e.h),
                  static_cast<double>(_e.x), static_cast<double>(bal * g), static_cast<double>(jobb * g));
    kocka.push_back({n, bal * g, jobb * g});
}

// Only the wish is stored; asking for the old bed again before its fade ends lets it climb back
// without a restart.
void hang_lejatszo::Zene(zene _z) {
    kert = _z;
    rend.Zene(_z);
}

void hang_lejatszo::KepkockaVege(double _dt) {
    kocka.clear();
    if (!nyitva) return;
    rend.Eltelt(_dt);
    // With _dt 0.1 the step is 0.2, so a full bed fades out in five calls; a negative _dt moves
    // nothing.
    const double lepes = std::max(0.0, _dt) / HALKITAS;
    if (szolo != kert) {
        // The old bed fades out first; the new one starts from silence.
        szint = szolo == zene::nincs ? 0.0 : szint - lepes;
        if (szint <= 1e-9) {
            szint = 0;
            szolo = kert;
            p.ZeneSzol(zenek[static_cast<std::size_t>(szolo)]);
            // No real gain equals -1, so the new bed is sent its level even when that is the same
            // 0 as before.
            kuldott = -1;
        }
    } else if (szolo != zene::nincs) {
        szint = std::min(1.0, szint + lepes);
    }
    ZeneHangeroKuld();
}

void hang_lejatszo::NemaBeallit(bool _nema) {
    if (b.nema == _nema) return;
    b.nema = _nema;
    // Otherwise a cut later in this frame, after unmuting, would revive voices that muting had
    // stopped.
    if (b.nema) kocka.clear();
    if (!nyitva) return;
    if (b.nema) p.HangCsend();
    ZeneHangeroKuld();
}

void hang_lejatszo::HangeroBeallit(float _hatas, float _zene) {
    b.hatas_hangero = std::clamp(_hatas, 0.0f, 1.0f);
    b.zene_hangero = std::clamp(_zene, 0.0f, 1.0f);
    if (nyitva) ZeneHangeroKuld();
}

void hang_lejatszo::ZeneHangeroKuld() {
    // Fade 0.5, dip 1 and volume 0.8 give 0.4; muting leaves szint alone, so unmuting returns to
    // the fade's current level.
    const float g = b.nema ? 0.0f : static_cast<float>(szint * rend.Behuzas()) * b.zene_hangero;
    if (g == kuldott) return;
    kuldott = g;
    p.ZeneHangero(g);
}
