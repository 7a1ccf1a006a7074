// The progress file: which one-player levels have been completed, oldest first.
// Little-endian int32 count, then one little-endian int32 level number per entry,
// whatever the byte order of the host.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace haladas {

enum class allapot {
    rendben,        // read, or written, as asked
    nincs,          // nothing by that name: no level completed yet
    olvashatatlan,  // something is there that cannot be read (no permission, an
                    // I/O error, not a regular file): it must never be replaced
    irhatatlan,     // the new file could not be written; the old one is as it was
    foglalt,        // another copy of the game held the lock for longer than a second
};

// The level numbers in the file, as far as its whole entries go: a count that
// is negative or larger than the entries present yields the entries present,
// a file too short for its count yields none. Only a regular file is read, and
// no further than its size, so nothing is allocated beyond what it holds.
// palyak is empty unless the result is rendben.
allapot Olvas(const char* fajl, std::vector<int>& palyak);

// Records palyak together with what the file holds at this moment, for several
// copies of the game may share it: the file's entries in their order, then
// those of palyak that the file lacks (counted, so a level completed twice
// here and once there is recorded twice). On rendben palyak becomes that union.
// The file is rewritten whole under an advisory lock ("<fajl>.lock"): into a
// temporary file of this process, flushed to the disk, then renamed over it,
// so a failure at any point leaves the old file as it was; the folders leading
// to it are made when missing. A file that cannot be read is left alone
// (olvashatatlan) and palyak is not changed. While another copy holds the lock
// for more than about a second nothing is written (foglalt) and palyak is not
// changed: the caller keeps it and tries again later.
allapot Ment(const char* fajl, std::vector<int>& palyak);

// The pieces of that safe write, for the other files kept beside this one
// (game/legjobb.h): Mappak makes the folders leading to fajl; Csere writes
// bajtok to a temporary file of this process, flushed to the disk, and
// renames it over fajl (the caller holds the lock).
bool Mappak(const char* fajl);
bool Csere(const char* fajl, const std::vector<unsigned char>& bajtok);
// Little-endian int32 into the bytes of a file.
void Ir32(std::vector<unsigned char>& ki, std::int32_t ertek);
bool Olvas32(std::FILE* f, std::int32_t& ertek);
// Removes the temporary files a rewrite of fajl left when its process was
// killed ("<fajl>.tmp.<process>.<n>" of a process that no longer runs).
void RegiIdeiglenesekTorol(const char* fajl);

}  // namespace haladas
