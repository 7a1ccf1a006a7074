/*
 * Holds the shared input state; BemenetMasol saves the current keys for comparison and, without
 * egerrel, leaves the earlier mouse state as it was.
 */
#include "files.h"

bool keys[256];
bool keys_be[256];
bool bal_eger;
bool jobb_eger;
bool bal_eger_be;
bool jobb_eger_be;
double idotartam;
alkalmazas* alk;

void BemenetMasol(bool egerrel) {
    std::memcpy(keys_be, keys, sizeof keys);
    if (egerrel) {
        bal_eger_be = bal_eger;
        jobb_eger_be = jobb_eger;
    }
}

void BemenetTorol() {
    std::memset(keys, 0, sizeof keys);
    std::memset(keys_be, 0, sizeof keys_be);
    bal_eger = jobb_eger = bal_eger_be = jobb_eger_be = false;
}
