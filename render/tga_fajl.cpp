// Reading a TGA file by name, apart from the decoder: it goes through the
// platform's file services, which the decoder's fuzzer does not link.
#include <vector>

#include "render/tga.h"
#include "state/rendszer.h"

int TGAImg::Load(const char* szFilename) { return Olvas(szFilename, true); }

int TGAImg::PalyaBetolt(const char* szFilename) { return Olvas(szFilename, false); }

int TGAImg::Olvas(const char* szFilename, bool textura) {
    // Through the one reader of data files: a FIFO or a device is refused, not waited on.
    std::vector<unsigned char> adat;
    if (!szFilename || SysBeolvas(szFilename, ADAT_KEP_HATAR, adat) != sys_olvasas::jo) return Hiba(NINCS_FAJL);
    const int kod = Dekodol(adat.data(), adat.size(), textura);
    if (kod != OK || !textura) return kod;
    return Feltolt();
}
