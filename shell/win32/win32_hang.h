// The Win32 platform's sound: XAudio2, a source voice for each effect playing
// (the oldest giving way when all are busy) and one looping voice for the
// bed. The library is looked up when the device opens, so that a system
// without it plays silently instead of failing to start.
#pragma once

#include <memory>
#include <string>

class win32_hang {
public:
    win32_hang();
    ~win32_hang();
    bool Nyit(int frekvencia, int puffer, int hangok, std::string& hiba);
    int HangBetolt(const char* ut);
    int ZeneBetolt(const char* ut);
    void HangSzol(int n, float bal, float jobb);
    void Csend();
    void ZeneSzol(int n);
    void ZeneHangero(float g);
    void Zar();

private:
    struct belso;
    std::unique_ptr<belso> b;
};
