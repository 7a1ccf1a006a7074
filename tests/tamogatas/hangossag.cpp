/*
 * Measures the loudness and true peak of 16-bit stereo sound in the manner of ITU-R BS.1770. The
 * constructor filters all samples once and keeps running sums of their squares, from which Negyzet
 * gets the mean of any span by one subtraction; Szakasz and Integralt turn such means into LUFS.
 * ValodiCsucs works on the unfiltered samples instead. A result of -200 stands for silence or
 * nothing to measure.
 */
#include "tamogatas/hangossag.h"

#include <algorithm>
#include <cmath>

namespace teszt {

namespace {

constexpr double PI = 3.14159265358979323846;

// Coefficients are already divided by a0. The object remembers the last two inputs and outputs, so
// each channel needs its own and samples must come in order.
struct biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K filter, from their analogue prototypes at any rate.
biquad Polc(double fs) {
    // A high shelf, raising the treble by about 4 dB. The tangent makes up for the bilinear
    // transform's bending of frequencies, so fc stays in place at any rate.
    const double G = 3.99984385397, Q = 0.7071752369554193, fc = 1681.9744509555319;
    const double K = std::tan(PI * fc / fs), Vh = std::pow(10.0, G / 20.0), Vb = std::pow(Vh, 0.499666774155);
    const double a0 = 1.0 + K / Q + K * K;
    return {(Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
            2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0};
}

// A high-pass: b0 + b1 + b2 = 0, so a constant offset fades out of the measurement.
biquad Felul(double fs) {
    const double Q = 0.5003270373253953, fc = 38.13547087613982;
    const double K = std::tan(PI * fc / fs);
    const double a0 = 1.0 + K / Q + K * K;
    return {1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0};
}

// The floor keeps log10 from zero. A mean square of 0.01 gives -0.691 - 20 = -20.691.
double Lufs(double negyzet) { return negyzet > 1e-20 ? -0.691 + 10.0 * std::log10(negyzet) : -200.0; }

}  // namespace

hangossag::hangossag(const std::vector<std::int16_t>& _sztereo, int _mintaveteles)
    : ms(_mintaveteles), minta(_sztereo) {
    const std::size_t n = minta.size() / 2;
    // osszeg[i] is the sum over the first i frames, hence one entry more than frames and a zero at
    // the front.
    osszeg.assign(n + 1, 0.0);
    biquad p[2] = {Polc(ms), Polc(ms)}, f[2] = {Felul(ms), Felul(ms)};
    for (std::size_t i = 0; i < n; ++i) {
        double e = 0;
        for (int c = 0; c < 2; ++c) {
            const double y = f[c](p[c](minta[2 * i + static_cast<std::size_t>(c)] / 32768.0));
            e += y * y;
        }
        osszeg[i + 1] = osszeg[i] + e;
    }
}

double hangossag::Negyzet(std::size_t tol, std::size_t ig) const {
    ig = std::min(ig, osszeg.size() - 1);
    // An empty or reversed span gives 0; past this line the unsigned difference cannot wrap or be
    // zero.
    if (tol >= ig) return 0.0;
    return (osszeg[ig] - osszeg[tol]) / static_cast<double>(ig - tol);
}

double hangossag::Szakasz(double _tol, double _ig) const {
    // Seconds to frames. Negative times become 0 first, as casting a negative double to an
    // unsigned type is undefined.
    const auto K = [&](double t) { return static_cast<std::size_t>(std::max(0.0, std::round(t * ms))); };
    return Lufs(Negyzet(K(_tol), K(_ig)));
}

double hangossag::Integralt(const std::vector<std::pair<double, double>>& _szakaszok) const {
    // Blocks of 400 ms every 100 ms within each stretch.
    std::vector<double> blokkok;
    // The 1e-9 forgives the rounding of repeated 0.1 steps: a stretch from 0 to 1 s gives seven
    // blocks, starting at 0 to 0.6. One shorter than 0.4 s gives none.
    for (const auto& sz : _szakaszok)
        for (double t = sz.first; t + 0.4 <= sz.second + 1e-9; t += 0.1) {
            const double e = Negyzet(static_cast<std::size_t>(std::round(t * ms)),
                                     static_cast<std::size_t>(std::round((t + 0.4) * ms)));
            if (Lufs(e) > -70.0) blokkok.push_back(e);
        }
    if (blokkok.empty()) return -200.0;
    double atlag = 0;
    for (const double e : blokkok) atlag += e;
    atlag /= static_cast<double>(blokkok.size());
    // The mean is of energies, not decibels. Blocks at -20 and -40 average about -23, so the gate
    // is -33, the quiet block drops out and the result is -20.
    const double kuszob = Lufs(atlag) - 10.0;
    double o = 0;
    int db = 0;
    for (const double e : blokkok)
        if (Lufs(e) > kuszob) {
            o += e;
            ++db;
        }
    return db ? Lufs(o / db) : -200.0;
}

double hangossag::ValodiCsucs() const {
    // Between each two samples three more, by a Hann-windowed sinc of 32 taps.
    constexpr int T = 16;
    double tap[3][2 * T];
    for (int f = 0; f < 3; ++f)
        for (int k = -T + 1; k <= T; ++k) {
            const double x = k - (f + 1) / 4.0;  // distance from the point between
            // |x| reaches 15.75 at most, so with T + 0.5 = 16.5 the window stays above zero at
            // every tap.
            const double w = 0.5 + 0.5 * std::cos(PI * x / (T + 0.5));
            tap[f][k + T - 1] = (std::fabs(x) < 1e-12 ? 1.0 : std::sin(PI * x) / (PI * x)) * w;
        }
    const long n = static_cast<long>(minta.size() / 2);
    double csucs = 0;
    for (int c = 0; c < 2; ++c)
        for (long i = 0; i < n; ++i) {
            const double v = minta[2 * static_cast<std::size_t>(i) + static_cast<std::size_t>(c)] / 32768.0;
            csucs = std::max(csucs, std::fabs(v));
            for (int f = 0; f < 3; ++f) {
                double s = 0;
                for (int k = -T + 1; k <= T; ++k) {
                    const long j = i + k;
                    // Beyond either end the sound counts as silence.
                    if (j < 0 || j >= n) continue;
                    s += tap[f][k + T - 1] * minta[2 * static_cast<std::size_t>(j) + static_cast<std::size_t>(c)];
                }
                csucs = std::max(csucs, std::fabs(s / 32768.0));
            }
        }
    // A sample of -32768 gives 0 dB; the points between samples can go above that.
    return csucs > 0 ? 20.0 * std::log10(csucs) : -200.0;
}

}  // namespace teszt
