// The moving backdrop of the menu screen: a demo craft, meteors and items that
// fly straight on and bounce inside the box of the backdrop frame.
#pragma once

#include "objects/jatekos.h"
#include "objects/objektum.h"
#include "objects/vilag.h"

// The backdrop box, the frame kis_hatter's rectangle.
namespace menu_doboz {
constexpr float bal = 458;
constexpr float fent = 254;
constexpr float jobb = 897;
constexpr float lent = 662;
}  // namespace menu_doboz

class menu_jatekos : public jatekos {
public:
    using jatekos::jatekos;
    // The trail only: the craft's body and gauges are not shown on the menu.
    void Rajzol() override;
    // Straight on, bouncing in the box, with the trail; no collisions.
    void Mozgat() override;
};

class menu_terep : public terep {
public:
    using terep::terep;
    void Mozgat() override;
};

class menu_fv_targy : public fv_targy {
public:
    using fv_targy::fv_targy;
    void Mozgat() override;
};
