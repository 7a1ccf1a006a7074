#include "objects/jatekos.h"

// The craft's collisions with the world and the items come with the rounds work.
void jatekos::TerepUtkozik() {}
void jatekos::TargyHozzaad() {}
