// doboz_felulet: the message box.
// One of the platform's concerns (shell/platform.h); each system implements it.
#pragma once

class doboz_felulet {
public:
    virtual ~doboz_felulet() = default;

    // The modal box with one OK button, owned by the window being made when
    // foablakhoz (by nobody otherwise). The shell has written the stderr line.
    virtual void Doboz(const char* szoveg, const char* cim, bool foablakhoz) = 0;
};
