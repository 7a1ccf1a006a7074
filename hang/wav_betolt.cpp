// Reading a WAV file by name, apart from the rest of wav.cpp: it goes through
// the platform's file services, which the data maker does not link.
#include "hang/wav.h"
#include "state/rendszer.h"

bool WavBetolt(const std::string& _ut, wav_hang& _h, std::string& _hiba) {
    // Through the one reader of data files: a FIFO or a device is refused, not waited on.
    std::vector<std::uint8_t> b;
    const sys_olvasas o = SysBeolvas(_ut.c_str(), ADAT_HANG_HATAR, b);
    if (o != sys_olvasas::jo) {
        _hiba = _ut + " " + SysOlvasasOka(o);
        return false;
    }
    if (!WavOlvas(b, _h, _hiba)) {
        _hiba = _ut + ": " + _hiba;
        return false;
    }
    return true;
}
