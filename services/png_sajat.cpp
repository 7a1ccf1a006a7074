// Screenshots written by our own PNG writer, where no libpng is at hand (the
// Windows build: Debian has none for the cross compiler).
#include "services/kepernyokep.h"
#include "services/png_iro.h"

bool KepPngMent(const char* fajl, int szel, int mag, const unsigned char* kep, std::string& hiba) {
    return PngIr(fajl, szel, mag, kep, true, hiba);
}
