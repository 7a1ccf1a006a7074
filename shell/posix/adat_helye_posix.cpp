// The POSIX half of the data lookup: the executable's folder, the installed
// copy, the home, the writability probe, the progress file in the user's
// data directory, and where the settings file lives.
#include "services/adat_helye.h"
#include "services/beallitasok.h"
#include "shell/posix/posix_rendszer.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class posix_adat_hely : public adat_hely_felulet {
public:
    std::string ProgramMappa() const override;
    std::string TelepitettAdat() const override;
    bool MappabaLep(const std::string& mappa, std::string& hiba) override;
    std::string HaladasFajlHelye(const adat_talalat& adat) override;
    std::string BeallitasFajlHelye() const override;
};

}  // namespace

adat_hely_felulet& PosixAdatHely() {
    static posix_adat_hely a;
    return a;
}

bool MappaIrhato(const std::string& mappa) {
    // mkstemp replaces the six X's in place, hence the writable, terminated copy made below;
    // afterwards b holds the name really created, and that is the one unlink needs.
    std::string minta = mappa + "/.zorvanta_iras_XXXXXX";
    std::vector<char> b(minta.begin(), minta.end());
    b.push_back('\0');
    const int fd = mkstemp(b.data());
    if (fd < 0) return false;
    close(fd);
    unlink(b.data());
    return true;
}

std::string posix_adat_hely::ProgramMappa() const {
    std::vector<char> b(4096);
    const ssize_t n = readlink("/proc/self/exe", b.data(), b.size() - 1);
    // readlink neither terminates the buffer nor reports a cut: a result filling all 4095 bytes
    // offered may be truncated, so it counts as a failure and gives an empty string.
    if (n <= 0 || static_cast<std::size_t>(n) >= b.size() - 1) return "";
    std::string ut(b.data(), static_cast<std::size_t>(n));
    const std::size_t per = ut.rfind('/');
    if (per == std::string::npos) return "";
    // "/opt/jatek/prog" gives "/opt/jatek"; "/prog" gives "/", because the empty string stands for
    // failure here.
    return per == 0 ? "/" : ut.substr(0, per);
}

std::string Otthon() {
    const char* h = std::getenv("HOME");
    if (h && *h) return h;
    struct passwd pw;
    struct passwd* talalt = nullptr;
    std::vector<char> b(16384);
    // A user without an entry also returns 0, but with talalt left null. pw_dir points into b, so
    // it is copied into the returned string before b goes.
    if (getpwuid_r(getuid(), &pw, b.data(), b.size(), &talalt) == 0 && talalt && pw.pw_dir)
        return pw.pw_dir;
    return "";
}

std::string posix_adat_hely::TelepitettAdat() const { return ZV_TELEPITETT_ADAT; }

bool posix_adat_hely::MappabaLep(const std::string& mappa, std::string& hiba) {
    if (chdir(mappa.c_str()) == 0) return true;
    hiba = "cannot use the data directory '" + mappa + "': " + std::strerror(errno);
    return false;
}

std::string posix_adat_hely::HaladasFajlHelye(const adat_talalat& adat) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The probe looks at the working directory, which MappabaLep changes, so the order of the two
    // calls matters. For an installed copy the first test already decides, and no probe file is
    // made.
    return HaladasHelye(adat.forras, adat.forras != adat_forras::telepitett && MappaIrhato("."),
                        xdg ? xdg : "", Otthon());
}

std::string posix_adat_hely::BeallitasFajlHelye() const {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    return beallitas::FajlHelye(xdg ? xdg : "", Otthon());
}
