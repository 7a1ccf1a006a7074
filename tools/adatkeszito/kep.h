// A picture being painted: straight colour plus coverage per pixel, in floats,
// rows from the top. How coverage becomes the file's alpha depends on how the
// game blends the picture, so that choice is made only when it is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace adat {

struct szin {
    float r = 0, g = 0, b = 0;
};

szin Szin(float r, float g, float b);
szin Kever(const szin& a, const szin& b, float t);
szin Szoroz(const szin& a, float k);

// How the game draws a texture, which decides what its alpha means.
enum class keveres {
    inverz,   // (1 - a) covers: the picture lies where alpha is low
    additiv,  // added in proportion to alpha: the picture lies where alpha is high
    nincs     // drawn without blending: alpha only feeds the mask extent
};

class kep {
public:
    kep() = default;
    kep(int w, int h);

    int W() const { return w; }
    int H() const { return h; }

    // Paints colour c over pixel (x, y) with coverage a (0..1), like paint over paint.
    void Fest(int x, int y, const szin& c, float a);
    // Adds light: for additive pictures, brightness goes into coverage.
    void Feny(int x, int y, const szin& c, float a);
    void Allit(int x, int y, const szin& c, float a);
    szin Szine(int x, int y) const;
    float Fedes(int x, int y) const;
    // Multiplies the coverage of every pixel (used for soft cut-outs).
    void FedesSzoroz(int x, int y, float k);

    // Bilinear sample with zero outside (colour and coverage premultiplied while sampling).
    void Mintaz(float x, float y, szin& c, float& a) const;

    // 8-bit RGBA, rows from the top, alpha following the blend. Transparent
    // pixels take the colour of the nearby picture so that filtering leaves no dark fringe.
    // For pictures drawn with the inverted blend, pixels outside the extent
    // (ew x eh from the top-left corner) are left clear, and the extent's corner
    // pixel is made faintly visible so that the measured extent is exactly ew x eh.
    // sotet_szegely: empty pixels stay black instead (for a picture whose empty part
    // the game can turn opaque, as the fading-in meteor debris does).
    std::vector<std::uint8_t> Rgba(keveres k, int ew = 0, int eh = 0, bool sotet_szegely = false) const;

private:
    int w = 0;
    int h = 0;
    std::vector<float> p;  // r, g, b, coverage
};

// TGA file bytes from 8-bit RGBA rows from the top. rle: type 10, else type 2;
// felulrol: rows stored top-down (descriptor bit 5), else bottom-up.
std::vector<std::uint8_t> Tga(int w, int h, const std::vector<std::uint8_t>& rgba, bool rle, bool felulrol);

bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok);
bool PngIr(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgb);
// The same with straight (not premultiplied) alpha, 8-bit RGBA rows from the top.
bool PngIrRgba(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgba);

}  // namespace adat
