/*
 * Passes the frame read back by KepOlvas to the PNG writer.
 */
#include "services/kepernyokep.h"

#include "services/kep_olvasas.h"

bool KepernyokepMent(const char* fajl, std::string& hiba) {
    return KepPngMent(fajl, 1024, 768, KepOlvas().data(), hiba);
}
