// The POSIX half of the data lookup: the executable's folder, the home, the
// writability probe.
#include "shell/adat_helye.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

// Tries it by creating a uniquely named file and deleting it again. mkstemp writes the name over
// the X's, so it needs a modifiable, terminated buffer.
bool MappaIrhato(const std::string& mappa) {
    std::string minta = mappa + "/.zorvanta_iras_XXXXXX";
    std::vector<char> b(minta.begin(), minta.end());
    b.push_back('\0');
    const int fd = mkstemp(b.data());
    if (fd < 0) return false;
    close(fd);
    unlink(b.data());
    return true;
}

std::string ProgramMappa() {
    std::vector<char> b(4096);
    const ssize_t n = readlink("/proc/self/exe", b.data(), b.size() - 1);
    // readlink neither terminates the text nor reports truncation, so a full buffer counts as
    // failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= b.size() - 1) return "";
    std::string ut(b.data(), static_cast<std::size_t>(n));
    const std::size_t per = ut.rfind('/');
    if (per == std::string::npos) return "";
    return per == 0 ? "/" : ut.substr(0, per);
}

std::string Otthon() {
    const char* h = std::getenv("HOME");
    if (h && *h) return h;
    struct passwd pw;
    struct passwd* talalt = nullptr;
    std::vector<char> b(16384);
    // pw_dir points into b; returning it as a string copies it before b goes.
    if (getpwuid_r(getuid(), &pw, b.data(), b.size(), &talalt) == 0 && talalt && pw.pw_dir)
        return pw.pw_dir;
    return "";
}
