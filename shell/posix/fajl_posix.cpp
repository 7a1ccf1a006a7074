// The POSIX files (state/fajl_felulet.h): regular files only for
// reading, temporary files of our own, flock for the lock (tried for a
// second at most), the owner kept on a rewrite, fsync and rename
// for a whole-file rewrite.
#include "shell/posix/posix_rendszer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

struct sys_zar {
    int fd;
};

namespace {

class posix_fajlok : public fajl_felulet {
public:
    std::FILE* OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const override;
    std::FILE* UjFajl(const char* ut, std::string& nev, bool szoveg) override;
    sys_zar* Zarol(const char* ut, bool& foglalt) override;
    void ZarFelold(sys_zar* z) override;
    bool Lemezre(std::FILE* f) override;
    bool Csere(const char* regi, const char* uj) override;
    bool TulajAtvesz(const char* regi, const char* uj) override;
    bool FolyamatEl(unsigned long azonosito) const override;
    bool Mappa(const char* ut) override;
};

}  // namespace

fajl_felulet& PosixFajlok() {
    static posix_fajlok f;
    return f;
}

std::FILE* posix_fajlok::OlvasMegnyit(const char* ut, bool& nincs, std::uint64_t& meret) const {
    nincs = false;
    meret = 0;
    struct stat elotte;
    if (stat(ut, &elotte) != 0) {
        nincs = errno == ENOENT;
        return nullptr;
    }
    // Opening a FIFO waits for a writer, and a device may never end: such a
    // file is not looked into at all.
    if (!S_ISREG(elotte.st_mode)) return nullptr;
    const int fd = open(ut, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        nincs = errno == ENOENT;
        return nullptr;
    }
    struct stat st;
    // What was opened must still be a regular file (the name may have changed hands).
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return nullptr;
    }
    meret = static_cast<std::uint64_t>(st.st_size);
    return f;
}

std::FILE* posix_fajlok::UjFajl(const char* ut, std::string& nev, bool) {
    static unsigned sorszam = 0;
    for (int proba = 0; proba < 100; ++proba) {
        nev = std::string(ut) + ".tmp." + std::to_string(getpid()) + "." + std::to_string(sorszam++);
        const int fd = open(nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;  // left by a process that had our number
            return nullptr;
        }
        std::FILE* f = fdopen(fd, "wb");
        if (!f) {
            close(fd);
            unlink(nev.c_str());
        }
        return f;
    }
    return nullptr;
}

sys_zar* posix_fajlok::Zarol(const char* ut, bool& foglalt) {
    foglalt = false;
    int fd = open(ut, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fd = open(ut, O_RDONLY | O_CLOEXEC);  // a lock needs no write access
    if (fd < 0) return nullptr;
    timespec kezdet{};
    clock_gettime(CLOCK_MONOTONIC, &kezdet);
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return new sys_zar{fd};
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;
        timespec most{};
        clock_gettime(CLOCK_MONOTONIC, &most);
        const double eltelt =
            static_cast<double>(most.tv_sec - kezdet.tv_sec) + static_cast<double>(most.tv_nsec - kezdet.tv_nsec) / 1e9;
        if (eltelt >= 1.0) {
            foglalt = true;
            break;
        }
        const timespec szunet{0, 20 * 1000 * 1000};
        nanosleep(&szunet, nullptr);
    }
    close(fd);
    return nullptr;
}

void posix_fajlok::ZarFelold(sys_zar* z) {
    if (!z) return;
    close(z->fd);  // releases the lock
    delete z;
}

bool posix_fajlok::TulajAtvesz(const char* regi, const char* uj) {
    struct stat r, u;
    if (stat(regi, &r) != 0 || stat(uj, &u) != 0) return false;
    if (r.st_uid == u.st_uid && r.st_gid == u.st_gid) return true;
    return chown(uj, r.st_uid, r.st_gid) == 0;
}

bool posix_fajlok::FolyamatEl(unsigned long azonosito) const {
    const pid_t pid = static_cast<pid_t>(azonosito);
    if (pid <= 0 || static_cast<unsigned long>(pid) != azonosito) return false;
    // EPERM: it runs, as another user.
    return kill(pid, 0) == 0 || errno == EPERM;
}

bool posix_fajlok::Lemezre(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

bool posix_fajlok::Mappa(const char* ut) { return mkdir(ut, 0700) == 0 || errno == EEXIST; }

bool posix_fajlok::Csere(const char* regi, const char* uj) { return std::rename(regi, uj) == 0; }

void PosixBeallit() {
    FajlokBeallit(&PosixFajlok());
    FoglalatokBeallit(&PosixFoglalatok());
    AdatHelyBeallit(&PosixAdatHely());
}
