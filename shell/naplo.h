// naplo: the replay journal. Every run is decided by what each pass of the
// loop takes from outside: at most one message, the frame time, the calendar
// clock. The journal holds that record for the pass under way; a producer may
// supply it instead of the live system (a script: --play, --timedemo), and
// consumers see it at fixed points of the pass (the recorder, the trace, the
// screenshots, the timedemo's clock). A network game is one more consumer on
// the host (it streams the passes) and a producer on the machines that join or
// watch (shell/halo_naplo.h).
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "services/skript.h"
#include "services/visszajatszas.h"
#include "shell/uzenet.h"

// One pass as the journal holds it.
struct menet {
    long long sorszam = 0;     // from 1
    bool van_uzenet = false;   // the pass took a message a script can hold
    skript_uzenet u{};         // that message
    double idotartam = 0;      // the frame time the pass runs with
    std::time_t ora = 0;       // the calendar clock of the pass
};

// How the next pass stands: it begins; there is none (the run ends); it has
// not come yet (a network game's host is late), and the loop goes on taking
// the system's messages until it comes.
enum class pass_kezdes { van, vege, var };

// Supplies the passes instead of the live system.
class naplo_forras {
public:
    virtual ~naplo_forras() = default;
    // The clock of the start-up, before the first pass.
    virtual std::time_t KezdoOra() = 0;
    // The next pass (var: asked again until it is van or vege).
    virtual pass_kezdes PassKezd() = 0;
    // The pass's message, at most one.
    virtual bool Uzenet(skript_uzenet& u) = 0;
    virtual double Idotartam() = 0;
    virtual std::time_t Ora() = 0;
    // The number of the pass that begins, where the producer says it (a
    // machine that joined a session under way goes on with the host's); 0:
    // the journal counts from 1.
    virtual long long Sorszam() { return 0; }
    // Whether this machine's own input goes to the producer rather than being
    // dropped (a joined player's keys go to the host), and that input.
    virtual bool SajatBemenet() const { return false; }
    virtual void SajatUzenet(const skript_uzenet&) {}
    // The pass is over (the game's state is that of its trace line).
    virtual void Vege(const menet&) {}
    // The progress file the game is to use instead of the player's own (a
    // joined machine plays from the host's), or null.
    virtual const char* HaladasFajl() const { return nullptr; }
    // The run is over; false when the producer ended it for a fault (it has
    // said which).
    virtual bool Lezar() { return true; }
};

// Sees the passes. Each point is optional.
class naplo_figyelo {
public:
    virtual ~naplo_figyelo() = default;
    // The pass begins (its clock is known).
    virtual void Kezdet(const menet&) {}
    // The pass's inputs are complete: message, frame time, clock.
    virtual void Bemenet(const menet&) {}
    // The frame is drawn and not yet shown.
    virtual void Kepkocka(const menet&) {}
    // The pass is over.
    virtual void Vege(const menet&) {}
    // A message of the consumer's own for the pass, taken before the system's
    // or the script's (the host: player 2's keys from the network).
    virtual bool Uzenet(skript_uzenet&) { return false; }
    // The run is over; false with the reason when an output failed.
    virtual bool Lezar(const menet& utolso, std::string& hiba) = 0;
};

// The journal of the run.
class naplo {
public:
    // From the options (before the window exists): the script, the outputs;
    // the clock of core/naptar.h becomes the journal's. False with the
    // reason: the run stops before the first pass (status 2). Empty options
    // give a live run that records nothing.
    bool Indit(const visszajatszas_beallitas& b, std::string& hiba);

    bool Visszajatszas() const { return forras != nullptr; }
    const char* HaladasFajl() const { return forras ? forras->HaladasFajl() : nullptr; }
    std::time_t Ora() const { return akt.ora; }
    const menet& Aktualis() const { return akt; }

    // The loop's points, in the order of a pass.
    // vege: the producer is over, the run ends here; var: no pass yet (the
    // journal has not begun one).
    pass_kezdes PassKezd();
    // The message the pass took (or, in a live run, one the system sent the
    // window meanwhile); messages a script cannot hold are left out.
    void Uzenet(const uzenet& u);
    // The producer's message of the pass, if any (a replay).
    bool ForrasUzenet(uzenet& u);
    // A consumer's message of the pass, if any.
    bool FigyeloUzenet(uzenet& u);
    // This machine's own input in a replay, where the producer takes it.
    bool SajatBemenet() const { return forras && forras->SajatBemenet(); }
    void SajatUzenet(const uzenet& u);
    void Idotartam(double& mert);       // a replay puts its own
    void Kepkocka();
    void MenetVege();
    // Closes every output (once); 0, or 1 when one failed.
    int Lezar();

private:
    std::unique_ptr<naplo_forras> forras;
    std::vector<std::unique_ptr<naplo_figyelo>> figyelok;
    menet akt;
    bool lezarva = false;
    bool hibas = false;
};

// The journal of this run, which the loop and the clock use.
naplo& Naplo();

// The script's form of a loop message, for the journal; false for messages a
// script cannot hold (size, quit, system keys other than Alt+F4).
bool SkriptUzenetbol(const uzenet& u, skript_uzenet& s);
// The loop message a script line stands for.
uzenet UzenetSkriptbol(const skript_uzenet& s);
