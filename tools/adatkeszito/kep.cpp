/*
 * Pictures are held here as float colour and coverage per pixel, painted into, and turned into
 * file bytes. Painters mix into the float buffer through Fest, Feny or Allit; Rgba then converts
 * it to 8 bits with an alpha that suits the blend, and Tga or the PNG writers store such rows.
 * Colour is kept straight, not multiplied by coverage, so mixing has to weight, add and divide
 * again. Reads outside the picture give empty pixels and writes there do nothing, so callers may
 * paint across the edges without clipping first.
 */
#include "tools/adatkeszito/kep.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace adat {

szin Szin(float r, float g, float b) {
    szin c;
    c.r = r;
    c.g = g;
    c.b = b;
    return c;
}

// t is not limited to 0..1: 0 gives a, 1 gives b, and values beyond that run past the two colours,
// so callers clamp t where it may stray.
szin Kever(const szin& a, const szin& b, float t) {
    return Szin(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
}

szin Szoroz(const szin& a, float k) { return Szin(a.r * k, a.g * k, a.b * k); }

namespace {

float Korlat(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

std::uint8_t Bajt(float v) { return static_cast<std::uint8_t>(std::lround(Korlat(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Starts black with no coverage. The width is widened to size_t before multiplying, so the product
// is not computed in int.
kep::kep(int _w, int _h) : w(_w), h(_h), p(static_cast<std::size_t>(_w) * _h * 4, 0.0f) {}

void kep::Fest(int x, int y, const szin& c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    a = Korlat(a, 0.0f, 1.0f);
    // Leaving at zero coverage also keeps uj above zero, so the divisions below are defined.
    if (a <= 0.0f) return;
    float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
    // The old paint keeps only the share that the new coat lets through. With 0.5 already there
    // and a = 0.5, regi is 0.25 and uj is 0.75, so the new colour weighs two thirds and the old
    // one third.
    const float regi = q[3] * (1.0f - a);
    const float uj = a + regi;
    q[0] = (c.r * a + q[0] * regi) / uj;
    q[1] = (c.g * a + q[1] * regi) / uj;
    q[2] = (c.b * a + q[2] * regi) / uj;
    q[3] = uj;
}

void kep::Feny(int x, int y, const szin& c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    if (a <= 0.0f) return;
    float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
    // Straight colour is turned into actual light (colour times coverage) before adding, since
    // only light sums correctly.
    float l[3] = {q[0] * q[3] + c.r * a, q[1] * q[3] + c.g * a, q[2] * q[3] + c.b * a};
    const float m = std::max(l[0], std::max(l[1], l[2]));
    if (m <= 0.0f) return;
    // The brightest channel becomes the coverage and the colour is scaled up to match. Light of
    // (0.5, 0.25, 0) is stored as colour (1, 0.5, 0) with coverage 0.5. Above 1 the coverage stops
    // at 1 and the channels clip.
    const float uj = std::min(1.0f, m);
    for (int i = 0; i < 3; ++i) q[i] = Korlat(l[i] / uj, 0.0f, 1.0f);
    q[3] = uj;
}

// Replaces the pixel instead of mixing. The colour is stored even at coverage 0, where Szine still
// returns it and Rgba may still write it out.
void kep::Allit(int x, int y, const szin& c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
    q[0] = c.r;
    q[1] = c.g;
    q[2] = c.b;
    q[3] = Korlat(a, 0.0f, 1.0f);
}

szin kep::Szine(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return szin();
    const float* q = &p[(static_cast<std::size_t>(y) * w + x) * 4];
    return Szin(q[0], q[1], q[2]);
}

float kep::Fedes(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
    return p[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
}

void kep::FedesSzoroz(int x, int y, float k) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    float& a = p[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    a = Korlat(a * k, 0.0f, 1.0f);
}

void kep::Mintaz(float fx, float fy, szin& c, float& a) const {
    // Pixel centres lie at half units, so (0.5, 0.5) has to land exactly on pixel (0, 0) with both
    // fractions 0.
    fx -= 0.5f;
    fy -= 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0;
    const float ty = fy - y0;
    float s[4] = {0, 0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const float suly = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            // Each neighbour counts by its coverage as well as its distance, so the colour of an
            // empty pixel never tints the result.
            const float f = Fedes(x0 + i, y0 + j) * suly;
            const szin k = Szine(x0 + i, y0 + j);
            s[0] += k.r * f;
            s[1] += k.g * f;
            s[2] += k.b * f;
            s[3] += f;
        }
    }
    a = s[3];
    c = a > 0.0f ? Szin(s[0] / a, s[1] / a, s[2] / a) : szin();
}

std::vector<std::uint8_t> kep::Rgba(keveres k, int ew, int eh, bool sotet_szegely) const {
    // An extent of zero, below zero or beyond the picture means the full side.
    if (ew <= 0 || ew > w) ew = w;
    if (eh <= 0 || eh > h) eh = h;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Colours spread outwards into the empty pixels, a ring per pass.
    std::vector<float> c(n * 3);
    std::vector<char> van(n);
    double ossz[3] = {0, 0, 0};
    double db = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (int j = 0; j < 3; ++j) c[i * 3 + j] = p[i * 4 + j];
        // Pixels with coverage of 0.02 or less count as empty: their own colour is replaced by
        // that of their neighbours, though their alpha still comes from their real coverage.
        van[i] = p[i * 4 + 3] > 0.02f;
        if (van[i]) {
            for (int j = 0; j < 3; ++j) ossz[j] += p[i * 4 + j];
            db += 1;
        }
    }
    // Six passes carry colour six pixels out from the picture. With sotet_szegely no pass runs and
    // each pixel keeps its stored colour, black where nothing was painted.
    for (int kor = 0; kor < (sotet_szegely ? 0 : 6); ++kor) {
        // Newly filled pixels are marked in a copy, so they become sources only in the next pass;
        // otherwise colour would run along the scan direction within a single pass.
        std::vector<char> uj = van;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (van[i]) continue;
                float s[3] = {0, 0, 0};
                int m = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                        const std::size_t t = static_cast<std::size_t>(yy) * w + xx;
                        if (!van[t]) continue;
                        for (int j = 0; j < 3; ++j) s[j] += c[t * 3 + j];
                        ++m;
                    }
                }
                if (m) {
                    for (int j = 0; j < 3; ++j) c[i * 3 + j] = s[j] / m;
                    uj[i] = 1;
                }
            }
        }
        van.swap(uj);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Pixels the rings did not reach take the average colour of the covered ones. If nothing
        // is covered, db is 0 and the stored colours stay.
        if (!van[i] && db > 0 && !sotet_szegely) {
            for (int j = 0; j < 3; ++j) c[i * 3 + j] = static_cast<float>(ossz[j] / db);
        }
    }
    std::vector<std::uint8_t> ki(n * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            for (int j = 0; j < 3; ++j) ki[i * 4 + j] = Bajt(c[i * 3 + j]);
            const float a = p[i * 4 + 3];
            std::uint8_t alfa = 0;
            switch (k) {
                case keveres::inverz:
                    // Full coverage gives alpha 0 and none gives 255, the reverse of the additive
                    // case. Whatever was painted outside the extent is forced clear here.
                    alfa = static_cast<std::uint8_t>(255 - Bajt(a));
                    if (x >= ew || y >= eh) alfa = 255;
                    break;
                case keveres::additiv:
                    alfa = Bajt(a);
                    break;
                case keveres::nincs:
                    alfa = 0;
                    break;
            }
            ki[i * 4 + 3] = alfa;
        }
    }
    // The extent is measured from the content pixels: its far corner must be one.
    std::uint8_t& sarok = ki[(static_cast<std::size_t>(eh - 1) * w + (ew - 1)) * 4 + 3];
    // Applies to each blend, but only lowers values above 249: a clear corner in the inverted
    // blend drops from 255 to 249, while a corner already lower is untouched.
    if (sarok > 249) sarok = 249;
    return ki;
}

std::vector<std::uint8_t> Tga(int w, int h, const std::vector<std::uint8_t>& rgba, bool rle, bool felulrol) {
    std::vector<std::uint8_t> f(18, 0);
    f[2] = rle ? 10 : 2;
    // Sizes are stored low byte first in two bytes each, so neither side may exceed 65535.
    f[12] = static_cast<std::uint8_t>(w & 0xFF);
    f[13] = static_cast<std::uint8_t>(w >> 8);
    f[14] = static_cast<std::uint8_t>(h & 0xFF);
    f[15] = static_cast<std::uint8_t>(h >> 8);
    f[16] = 32;
    // The reader takes 0x20 (top-down) and 0x08 (bottom-up, 8 alpha bits) but not both bits together.
    f[17] = felulrol ? 0x20 : 0x08;
    for (int i = 0; i < h; ++i) {
        const int sor = felulrol ? i : h - 1 - i;
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w));
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* q = &rgba[(static_cast<std::size_t>(sor) * w + x) * 4];
            // The pixel is packed so that writing it low byte first gives blue, green, red, alpha,
            // the order TGA expects. Whole pixels can then be compared as one number when looking
            // for runs.
            px[x] = static_cast<std::uint32_t>(q[2]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                    (static_cast<std::uint32_t>(q[0]) << 16) | (static_cast<std::uint32_t>(q[3]) << 24);
        }
        auto tesz = [&f](std::uint32_t v) {
            for (int b = 0; b < 4; ++b) f.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
        };
        if (!rle) {
            for (std::uint32_t v : px) tesz(v);
            continue;
        }
        // Packets never cross a row, which some readers require.
        int x = 0;
        while (x < w) {
            int ism = 1;
            while (x + ism < w && ism < 128 && px[x + ism] == px[x]) ++ism;
            if (ism >= 2) {
                // The top bit marks a run and the low seven bits hold its length less one: five
                // equal pixels give 0x84 followed by one pixel. That is why a run stops at 128.
                f.push_back(static_cast<std::uint8_t>(0x80 | (ism - 1)));
                tesz(px[x]);
                x += ism;
                continue;
            }
            // A literal packet starts with a pixel already known to differ from the next one. It
            // grows until two equal pixels follow, leaving them for a run: A B B becomes a literal
            // A, then a run of two B.
            int n = 1;
            while (x + n < w && n < 128 && !(x + n + 1 < w && px[x + n] == px[x + n + 1])) ++n;
            f.push_back(static_cast<std::uint8_t>(n - 1));
            for (int i2 = 0; i2 < n; ++i2) tesz(px[x + i2]);
            x += n;
        }
    }
    return f;
}

bool FajlIr(const std::string& ut, const std::vector<std::uint8_t>& bajtok) {
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bajtok.data(), 1, bajtok.size(), f) == bajtok.size();
    // fclose comes first in the test so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may fail only when they are flushed.
    return std::fclose(f) == 0 && ok;
}

namespace {

bool PngKiir(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& px, bool alfa) {
    const int csat = alfa ? 4 : 3;
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so it must be set before the first
    // call that writes. A failure in any later libpng call lands in this branch, which frees both
    // structures, closes the file and returns false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // Rows are packed without padding, so px must hold w * h * csat bytes.
        png_write_row(png, const_cast<png_bytep>(&px[static_cast<std::size_t>(y) * w * csat]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace

bool PngIr(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgb) {
    return PngKiir(ut, w, h, rgb, false);
}

bool PngIrRgba(const std::string& ut, int w, int h, const std::vector<std::uint8_t>& rgba) {
    return PngKiir(ut, w, h, rgba, true);
}

}  // namespace adat
