// hang_lejatszo: the sink that plays the game's announcements on the platform's
// sound: every effect panned where it happened at the effects' volume, the
// bed the screen asks for looped at the music's volume with half-second fades,
// and mute, under the rules every player of the sound keeps (hang_rend: which
// take, how many at once, a round's end, the bed's dip). Written once for every
// system; a platform only opens the device, loads, plays and stops buffers, and
// puts its mix through the limiter (hang/hatarolo.h).
#pragma once

#include <string>
#include <vector>

#include "hang/hang.h"
#include "hang/hang_rend.h"

class hang_felulet;
class kimeneti_fajl;

struct hang_beallitas {
    float hatas_hangero = 1.0f;  // effects, 0..1
    float zene_hangero = 1.0f;   // music, 0..1
    bool nema = false;           // muted (M turns it either way)
};

class hang_lejatszo : public hang_kimenet {
public:
    // The device's shape: 44.1 kHz like every sound file, a buffer short
    // enough that an effect starts within it (11.6 ms), 16 effects at once.
    static constexpr int FREKVENCIA = 44100;
    static constexpr int PUFFER = 512;
    static constexpr int HANGOK = 16;
    // How long a bed takes to fade out, and the next one in.
    static constexpr double HALKITAS = 0.5;

    explicit hang_lejatszo(hang_felulet& _p) : p(_p) {}
    ~hang_lejatszo() override;

    // Opens the device and loads every effect and bed from the data folder
    // (the working directory). False with the reason when there is no device;
    // a file that cannot be read only silences its own sound (named in hiba,
    // the result still true).
    bool Indit(const hang_beallitas& _b, std::string& _hiba);
    // Stops the sound and closes the device; the sink stays harmless.
    void Leallit();

    void Szol(const hang_esemeny& _e) override;
    void Zene(zene _z) override;
    void KepkockaVege(double _dt) override;

    // Each effect given to the device from now on gets a line in f (not owned).
    void NaploBeallit(kimeneti_fajl* _f) { naplo = _f; }

    bool Nema() const { return b.nema; }
    void NemaBeallit(bool _nema);
    // The volumes (0..1) from now on: the next effect at the new level, the
    // bed's gain at once.
    void HangeroBeallit(float _hatas, float _zene);
    const hang_beallitas& Beallitas() const { return b; }

private:
    void ZeneHangeroKuld();

    hang_felulet& p;
    hang_beallitas b;
    bool nyitva = false;
    int hatasok[HATAS_DB][HATAS_VALTOZAT_MAX] = {};
    hang_rend rend;
    // The voices this frame started: a result's fade takes them too, and they
    // start again after it, so that the hit that decided the round is heard.
    struct indul {
        int n;
        float bal, jobb;
    };
    std::vector<indul> kocka;
    int zenek[ZENE_DB] = {};
    zene kert = zene::nincs;   // what the screen asks for
    zene szolo = zene::nincs;  // what the platform loops
    double szint = 0;          // the fade's level, 0..1
    float kuldott = -1;        // the bed's gain last given to the platform
    kimeneti_fajl* naplo = nullptr;
};

// The sink of this run (null when the run is silent), for M and the settings.
hang_lejatszo* HangLejatszo();
void HangLejatszoBeallit(hang_lejatszo* _l);
