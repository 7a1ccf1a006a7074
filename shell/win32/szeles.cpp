/*
 * Converts text between UTF-8 and UTF-16 and reads the environment, command line and error texts
 * through the wide API. Szeles and Utf8 each call the system twice, first to measure and then to
 * fill; the other functions build on them. An empty string returned by either may mean empty input
 * or a failed conversion.
 */
#include "shell/win32/szeles.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

std::wstring Szeles(const std::string& utf8) {
    if (utf8.empty()) return {};
    // With an explicit length the count includes no terminating zero, so the string is exactly n
    // long.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring s(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &s[0], n);
    return s;
}

std::string Utf8(const std::wstring& szeles) {
    if (szeles.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, szeles.data(), static_cast<int>(szeles.size()), nullptr, 0,
                                      nullptr, nullptr);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, szeles.data(), static_cast<int>(szeles.size()), &s[0], n, nullptr, nullptr);
    return s;
}

bool KornyezetUtf8(const char* nev, std::string& ertek) {
    const std::wstring wnev = Szeles(nev);
    std::wstring s(256, L'\0');
    for (;;) {
        // A return of 0 means either unset or empty, and only the last error tells them apart, so
        // a stale one is cleared first.
        SetLastError(ERROR_SUCCESS);
        const DWORD n = GetEnvironmentVariableW(wnev.c_str(), &s[0], static_cast<DWORD>(s.size()));
        if (n == 0) {
            // Set and empty is still set.
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
            ertek.clear();
            return true;
        }
        if (n < s.size()) {
            s.resize(n);
            ertek = Utf8(s);
            return true;
        }
        // A value of 300 characters returns 301 here, and the next pass returns 300. It loops
        // because the value may grow between calls.
        s.resize(n);  // n counts the terminating zero when the buffer was short
    }
}

std::vector<std::string> ParancssorUtf8() {
    std::vector<std::string> ki;
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!w) return ki;
    for (int i = 0; i < n; ++i) ki.push_back(Utf8(w[i]));
    // The array and its strings are one block, freed once.
    LocalFree(w);
    return ki;
}

std::string RendszerHiba(unsigned long kod) {
    LPWSTR szoveg = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and writes its address into szoveg, hence
    // the cast; LocalFree releases it.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, kod, 0, reinterpret_cast<LPWSTR>(&szoveg), 0, nullptr);
    std::wstring s = n && szoveg ? std::wstring(szoveg, n) : std::wstring();
    if (szoveg) LocalFree(szoveg);
    while (!s.empty() && (s.back() == L'\n' || s.back() == L'\r' || s.back() == L' ' || s.back() == L'.'))
        s.pop_back();
    if (s.empty()) return "system error " + std::to_string(kod);
    return Utf8(s);
}
