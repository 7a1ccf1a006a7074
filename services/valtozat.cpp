/*
 * Builds the version line from string macros, leaving the commit out when it is empty.
 */
#include "services/valtozat.h"

#include "zv_valtozat.h"

std::string Valtozat() {
    std::string s = "zorvanta " ZV_VALTOZAT;
    if (*ZV_COMMIT) s += " (commit " ZV_COMMIT ")";
    return s + "\n";
}

const char* ValtozatSzam() { return ZV_VALTOZAT; }
const char* ValtozatCommit() { return ZV_COMMIT; }
