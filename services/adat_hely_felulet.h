// adat_hely_felulet: where this system has the game's data, progress and
// settings: the executable's folder, the installed copy, changing into the
// data folder, the progress file's and the settings file's places.
// Implemented by shell/posix and shell/win32; the platform in force brings its
// own (shell/platform.h), a test may give another.
#pragma once

#include <string>

struct adat_talalat;

class adat_hely_felulet {
public:
    virtual ~adat_hely_felulet() = default;

    // The running executable's folder (/proc/self/exe, or the module's file
    // name on Windows), empty when unknown.
    virtual std::string ProgramMappa() const = 0;
    // The installed data folder relative to the executable's, empty where
    // there is no installed copy (Windows).
    virtual std::string TelepitettAdat() const = 0;
    // Makes the data folder the working directory; false with the one-line reason.
    virtual bool MappabaLep(const std::string& mappa, std::string& hiba) = 0;
    // Where this system keeps the progress file for the data folder found
    // (Windows merges an older copy's progress into it on the way).
    virtual std::string HaladasFajlHelye(const adat_talalat& adat) = 0;
    // Where this system keeps the settings file (services/beallitasok.h:
    // FajlHelye from XDG_CONFIG_HOME and the home, FajlHelyeWindows from
    // APPDATA). Empty when there is no such place.
    virtual std::string BeallitasFajlHelye() const = 0;
};

// The data location in force: the platform's while one is (PlatformBeallit),
// else the program's own (the tests', a tool's); null before either.
inline adat_hely_felulet*& AdatHelyHelye() {
    static adat_hely_felulet* a = nullptr;
    return a;
}
inline adat_hely_felulet& AdatHely() { return *AdatHelyHelye(); }
inline void AdatHelyBeallit(adat_hely_felulet* a) { AdatHelyHelye() = a; }
