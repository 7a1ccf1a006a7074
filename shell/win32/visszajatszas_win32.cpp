#include "shell/win32/visszajatszas_win32.h"

#include "shell/visszajatszas.h"

namespace {

bool kilepes = false;
WPARAM kilepes_kod = 0;

// Keys, characters, the pointer and its buttons inside the client area: what
// the script stands in for. The frame's buttons (the non-client messages) are
// not input of the game; the close box still closes the window.
bool Bemenet(UINT m) {
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
}

}  // namespace

void VjRendszerBemenet() {
    MSG msg;
    while (!kilepes && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            kilepes = true;
            kilepes_kod = msg.wParam;
        } else if (!Bemenet(msg.message)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

bool VjKilepesUzenet(MSG& msg) {
    VjRendszerBemenet();
    if (!kilepes) return false;
    kilepes = false;
    msg = MSG{};
    msg.message = WM_QUIT;
    msg.wParam = kilepes_kod;
    return true;
}
