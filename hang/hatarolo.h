// hatarolo: the gentle limiter over the whole mix, the same on every system
// and in the offline mixer. Below its ceiling it only delays the sound by its
// look-ahead; above it the gain glides down over the look-ahead before the
// loud sample arrives (no clipping, no click) and back up over a tenth of a
// second. The levels are set so that it works only when effects pile up.
#pragma once

#include <cstddef>
#include <vector>

class hatarolo {
public:
    // The mix's own gain, into the limiter: the sound files leave room for
    // everything a frame can hold at unity (a 16-bit mixer adds them without
    // clipping), and the whole is brought up to a player's level here.
    static constexpr double EROSITES_DB = 11.0;

    // 32 frames (0.73 ms at 44.1 kHz) of look-ahead: the delay it adds.
    static constexpr int ELORELATAS = 32;
    // -2 dBFS: a sample peak there leaves room for the peaks between samples
    // (the true peak stays under -1 dBTP).
    static constexpr double PLAFON = 0.7943282347242815;
    static constexpr double ELENGEDES = 0.1;  // seconds back to unity

    // _erosites_db: the gain into it (EROSITES_DB for the game's mix).
    explicit hatarolo(int _mintaveteles = 44100, double _erosites_db = EROSITES_DB);
    // Brings n stereo frames, interleaved left-right, up by the gain and
    // limits them, in place; the output is the input ELORELATAS - 1 frames
    // late (the first ones silence).
    void Feldolgoz(float* _mintak, std::size_t _keretek);
    void Feldolgoz(double* _mintak, std::size_t _keretek);
    // Forgets what it has heard (a new stream).
    void Torol();
    // The lowest gain so far, for measurements (1: never worked).
    double LegkisebbErosites() const { return legkisebb; }

private:
    template <typename T>
    void Fut(T* m, std::size_t n);

    double erosites;
    double elengedes;               // the release's step per frame, as a factor toward 1
    std::vector<double> kesleltet;  // ELORELATAS stereo frames
    std::vector<double> kert;       // the gain each frame in the line asks for
    std::vector<double> simitott;   // the released gains the average runs over
    std::size_t hely = 0;
    double tartott = 1.0;           // the release's state
    double osszeg = ELORELATAS;     // sum of simitott
    double legkisebb = 1.0;
};
