// Loudness as ITU-R BS.1770 / EBU R 128 measure it, for the tests: K-weighted
// mean square over both channels, momentary (400 ms), integrated with the
// absolute (-70 LUFS) and relative (-10 LU) gates, and the true peak by 4x
// oversampling. Stereo 16-bit at 44.1 kHz, as the offline mixer writes.
#pragma once

#include <cstdint>
#include <vector>

namespace teszt {

class hangossag {
public:
    explicit hangossag(const std::vector<std::int16_t>& _sztereo, int _mintaveteles = 44100);
    // Loudness of [tol, ig) seconds, ungated, LUFS (-200 for silence).
    double Szakasz(double _tol, double _ig) const;
    // Momentary loudness of the 400 ms from t.
    double Pillanatnyi(double _t) const { return Szakasz(_t, _t + 0.4); }
    // Integrated loudness over the stretches given (seconds), gated.
    double Integralt(const std::vector<std::pair<double, double>>& _szakaszok) const;
    // The true peak of the whole, dBTP.
    double ValodiCsucs() const;

private:
    double Negyzet(std::size_t _tol, std::size_t _ig) const;  // summed over both channels, mean

    int ms;
    std::vector<std::int16_t> minta;
    std::vector<double> osszeg;  // running sum of the K-weighted squares (both channels)
};

}  // namespace teszt
