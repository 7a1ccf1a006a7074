// The progress file: which one-player levels have been completed, oldest first.
// Little-endian int32 count, then one little-endian int32 level number per entry,
// whatever the byte order of the host.
#pragma once

namespace haladas {

// The level numbers in the file, as far as its whole entries go: a count that
// is negative or larger than the entries present yields the entries present,
// a file too short for its count yields none. Never allocates beyond what the
// file holds. A missing file means nothing completed (db 0, palyak empty).
// palyak is a new[] array of db ints (empty when db is 0); the caller frees it.
void Olvas(const char* fajl, int& db, int*& palyak);

// Rewrites the file whole, making the folders leading to it when missing:
// into "<fajl>.tmp", flushed to the disk, then renamed over the file, so a
// failure at any point leaves the old file as it was.
// False when anything failed (the temporary file is removed then).
bool Ir(const char* fajl, int db, const int* palyak);

}  // namespace haladas
