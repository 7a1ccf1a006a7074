// zv_doboz_olvaso: reads a message box another program shows, for the Wine
// tests (scripts/windows-test.sh), and presses its OK.
//
//   zv_doboz_olvaso TITLE SECONDS
//       waits up to SECONDS for a box (a dialog of class #32770) titled TITLE,
//       prints its text in UTF-8 and closes it with OK. Status 1 with the
//       reason on standard error when none came.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const wchar_t* s) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return "";
    std::string ki(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, &ki[0], n, nullptr, nullptr);
    ki.resize(static_cast<std::size_t>(n) - 1);
    return ki;
}

std::wstring Szeles(const char* s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    if (n <= 1) return L"";
    std::wstring ki(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, &ki[0], n);
    ki.resize(static_cast<std::size_t>(n) - 1);
    return ki;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zv_doboz_olvaso TITLE SECONDS\n");
        return 2;
    }
    const std::wstring cim = Szeles(argv[1]);
    const DWORD hatar = static_cast<DWORD>(std::atoi(argv[2])) * 1000;
    const DWORD kezdet = GetTickCount();
    HWND doboz = nullptr;
    while (!(doboz = FindWindowW(L"#32770", cim.c_str()))) {
        if (GetTickCount() - kezdet > hatar) {
            std::fprintf(stderr, "zv_doboz_olvaso: no box titled %s came in %s s\n", argv[1], argv[2]);
            return 1;
        }
        Sleep(50);
    }
    // The text is the static control 0xFFFF of a message box; it may still be
    // being filled in just after the box appears.
    wchar_t szoveg[4096] = L"";
    for (int i = 0; i < 100 && !GetDlgItemTextW(doboz, 0xFFFF, szoveg, 4096); ++i) Sleep(50);
    std::printf("%s\n", Utf8(szoveg).c_str());
    std::fflush(stdout);
    PostMessageW(doboz, WM_COMMAND, IDOK, 0);
    return 0;
}
