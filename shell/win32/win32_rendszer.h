// The Windows system's files, sockets and data location, for the Win32
// platform and the programs without one (the Windows tests).
#pragma once

#include "net/foglalat_felulet.h"
#include "services/adat_hely_felulet.h"
#include "state/fajl_felulet.h"

fajl_felulet& Win32Fajlok();
foglalat_felulet& Win32Foglalatok();
adat_hely_felulet& Win32AdatHely();
// Puts all three in force for the process (the game, the Windows tests).
void Win32Beallit();
