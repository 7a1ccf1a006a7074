// zv_ablak_kep: what an X screen shows, for the desktop tests
// (tests/e2e/asztal_teszt.sh). Two jobs:
//
//   zv_ablak_kep kep OUT.png [--root] [--resize WxH] [--size WxH] [--icon ICON.png]
//                [--area X,Y,W,H [--reference REFERENCE.png]] [--timeout S]
//       waits for the game's window ("Zorvanta") to show on $DISPLAY, resizes
//       it when asked, and reads the window (--root: the whole screen) back
//       from X until it shows what is asked or S seconds (60) have gone by:
//       --icon the window's icon (_NET_WM_ICON) is the picture ICON.png,
//       --size (or --resize) the window has that size, --area the picture is
//       letterboxed into that area as osszevet checks; saves the last picture.
//   zv_ablak_kep munkaterulet X,Y,W,H
//       says on the root window, as a desktop's panels do, that windows may
//       cover only that part of the screen (_NET_WORKAREA).
//   zv_ablak_kep osszevet SHOT.png X,Y,W,H [REFERENCE.png]
//       checks a read-back picture: black outside the area X,Y,W,H, something
//       drawn inside it, and with a reference (the game's own 1024 x 768
//       frame) the area showing that frame scaled, block by block.
//
// Exit status 0 when it holds; 1 with the reason on standard error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct kep {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top
    const std::uint8_t* Pont(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
};

bool PngIr(const std::string& ut, const kep& k) {
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    p.width = static_cast<png_uint_32>(k.w);
    p.height = static_cast<png_uint_32>(k.h);
    p.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&p, ut.c_str(), 0, k.rgb.data(), 0, nullptr) != 0;
}

bool PngOlvas(const std::string& ut, kep& k, bool rgba = false) {
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&p, ut.c_str())) return false;
    p.format = rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    k.w = static_cast<int>(p.width);
    k.h = static_cast<int>(p.height);
    k.rgb.resize(PNG_IMAGE_SIZE(p));
    return png_image_finish_read(&p, nullptr, k.rgb.data(), 0, nullptr) != 0;
}

// The window's icon against a straight-alpha picture: "" when they agree.
std::string IkonHasonlit(Display* d, Window w, const std::string& ut) {
    kep v;
    if (!PngOlvas(ut, v, true)) return "cannot read " + ut;
    Atom tipus;
    int formatum;
    unsigned long db = 0, maradek = 0;
    unsigned char* adat = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL, &tipus,
                           &formatum, &db, &maradek, &adat) != Success || !adat || db < 2) {
        if (adat) XFree(adat);
        return "the window has no icon";
    }
    // Xlib hands 32-bit items as longs: width, height, then ARGB pixels.
    const long* e = reinterpret_cast<const long*>(adat);
    std::string hiba;
    if (e[0] != v.w || e[1] != v.h || db < 2 + static_cast<unsigned long>(v.w) * v.h) {
        hiba = "the icon is " + std::to_string(e[0]) + "x" + std::to_string(e[1]) + ", the picture " +
               std::to_string(v.w) + "x" + std::to_string(v.h);
    } else {
        int legtobb = 0;
        for (int i = 0; i < v.w * v.h; ++i) {
            const unsigned long p = static_cast<unsigned long>(e[2 + i]);
            const int argb[4] = {static_cast<int>(p >> 24 & 255), static_cast<int>(p >> 16 & 255),
                                 static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)};
            const std::uint8_t* c = &v.rgb[static_cast<std::size_t>(i) * 4];
            legtobb = std::max(legtobb, std::abs(argb[0] - c[3]));
            if (c[3])
                for (int k = 0; k < 3; ++k) legtobb = std::max(legtobb, std::abs(argb[k + 1] - c[k]));
        }
        if (legtobb > 1) hiba = "the icon's pixels differ from the picture's by up to " + std::to_string(legtobb);
        else std::printf("icon %dx%d\n", v.w, v.h);
    }
    XFree(adat);
    return hiba;
}

// The viewable window named nev below w, depth first.
Window Keres(Display* d, Window w, const char* nev) {
    char* n = nullptr;
    if (XFetchName(d, w, &n) && n) {
        const bool ez = std::strcmp(n, nev) == 0;
        XFree(n);
        XWindowAttributes a;
        if (ez && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window gyoker, szulo, *gyerekek = nullptr;
    unsigned db = 0;
    Window talalt = 0;
    if (XQueryTree(d, w, &gyoker, &szulo, &gyerekek, &db)) {
        for (unsigned i = 0; i < db && !talalt; ++i) talalt = Keres(d, gyerekek[i], nev);
        if (gyerekek) XFree(gyerekek);
    }
    return talalt;
}

unsigned Csatorna(unsigned long p, unsigned long maszk) {
    if (!maszk) return 0;
    int tol = 0;
    while (!(maszk & 1)) {
        maszk >>= 1;
        ++tol;
    }
    return static_cast<unsigned>(((p >> tol) & maszk) * 255 / maszk);
}

bool Olvas(Display* d, Window w, kep& k) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return false;
    XImage* x = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                          ZPixmap);
    if (!x) return false;
    k.w = a.width;
    k.h = a.height;
    k.rgb.resize(static_cast<std::size_t>(k.w) * k.h * 3);
    for (int y = 0; y < k.h; ++y)
        for (int i = 0; i < k.w; ++i) {
            const unsigned long p = XGetPixel(x, i, y);
            std::uint8_t* c = &k.rgb[(static_cast<std::size_t>(y) * k.w + i) * 3];
            c[0] = static_cast<std::uint8_t>(Csatorna(p, x->red_mask));
            c[1] = static_cast<std::uint8_t>(Csatorna(p, x->green_mask));
            c[2] = static_cast<std::uint8_t>(Csatorna(p, x->blue_mask));
        }
    XDestroyImage(x);
    return true;
}

int Hiba(const std::string& s) {
    std::fprintf(stderr, "zv_ablak_kep: %s\n", s.c_str());
    return 1;
}

// The picture against what it must show: "" when it holds, else why not.
// Black outside the area x0,y0,w,h, something drawn inside it, and with a
// reference (r.w > 0) the area showing that frame scaled, block by block.
// jelentes gets the numbers.
std::string Megfelel(const kep& k, int x0, int y0, int w, int h, const kep& r, std::string& jelentes) {
    if (x0 < 0 || y0 < 0 || x0 + w > k.w || y0 + h > k.h) return "the area lies outside the picture";
    // Black bars: nothing drawn outside the area.
    long kint = 0, bent = 0;
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x) {
            const std::uint8_t* c = k.Pont(x, y);
            const bool fekete = std::max({c[0], c[1], c[2]}) <= 2;
            const bool terulet = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            if (!terulet && !fekete) ++kint;
            if (terulet && !fekete) ++bent;
        }
    char sor[160];
    std::snprintf(sor, sizeof sor, "outside the area %ld lit pixels, inside %ld", kint, bent);
    jelentes = sor;
    if (kint) return "something is drawn outside the area: the picture is not letterboxed there";
    if (bent < static_cast<long>(w) * h / 200) return "hardly anything is drawn inside the area";
    if (r.w == 0) return "";
    // Block by block, 32 x 32 units of the picture: the mean colour of the
    // reference against that of the area's matching part.
    double ossz = 0, legtobb = 0;
    int db = 0;
    for (int by = 0; by < 768; by += 32)
        for (int bx = 0; bx < 1024; bx += 32) {
            double a[3] = {}, b[3] = {};
            for (int y = by; y < by + 32; ++y)
                for (int x = bx; x < bx + 32; ++x)
                    for (int c = 0; c < 3; ++c) a[c] += r.Pont(x, y)[c];
            const int kx0 = x0 + bx * w / 1024, kx1 = x0 + (bx + 32) * w / 1024;
            const int ky0 = y0 + by * h / 768, ky1 = y0 + (by + 32) * h / 768;
            const int n = std::max(1, (kx1 - kx0) * (ky1 - ky0));
            for (int y = ky0; y < ky1; ++y)
                for (int x = kx0; x < kx1; ++x)
                    for (int c = 0; c < 3; ++c) b[c] += k.Pont(x, y)[c];
            double e = 0;
            for (int c = 0; c < 3; ++c) e += std::fabs(a[c] / (32 * 32) - b[c] / n) / 3;
            ossz += e;
            legtobb = std::max(legtobb, e);
            ++db;
        }
    std::snprintf(sor, sizeof sor, "; against the reference: mean block difference %.2f, largest %.2f", ossz / db,
                  legtobb);
    jelentes += sor;
    if (ossz / db > 3 || legtobb > 24) return "the area does not show the game's picture scaled";
    return "";
}

bool ReferenciaOlvas(const char* ut, kep& r) { return PngOlvas(ut, r) && r.w == 1024 && r.h == 768; }

// Waits, reading the window back every tenth of a second, until it shows
// what was asked (its icon, its size, the picture letterboxed into an area)
// or the time runs out: the game draws in its own time, slower on a busy
// machine. At the end, the last picture read back is saved either way.
int Kep(int argc, char** argv) {
    if (argc < 3) return Hiba("kep needs OUT.png");
    const std::string ki = argv[2];
    bool gyoker = false;
    int uj_w = 0, uj_h = 0, meret_w = 0, meret_h = 0;
    int tx = 0, ty = 0, tw = 0, th = 0;
    bool terulet = false;
    double ido = 60;
    std::string ikon;
    kep r;
    for (int i = 3; i < argc; ++i) {
        const std::string o = argv[i];
        if (o == "--root") gyoker = true;
        else if (o == "--resize" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &uj_w, &uj_h) == 2) continue;
        else if (o == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &meret_w, &meret_h) == 2) continue;
        else if (o == "--area" && i + 1 < argc && std::sscanf(argv[++i], "%d,%d,%d,%d", &tx, &ty, &tw, &th) == 4)
            terulet = true;
        else if (o == "--reference" && i + 1 < argc) {
            if (!ReferenciaOlvas(argv[++i], r)) return Hiba(std::string("cannot read the 1024 x 768 reference ") + argv[i]);
        } else if (o == "--timeout" && i + 1 < argc) ido = std::atof(argv[++i]);
        else if (o == "--icon" && i + 1 < argc) ikon = argv[++i];
        else return Hiba("unknown word " + o);
    }
    if (uj_w > 0 && !meret_w) {
        meret_w = uj_w;
        meret_h = uj_h;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return Hiba("cannot open the display");
    const auto vege = std::chrono::steady_clock::now() + std::chrono::duration<double>(ido);
    const auto lejart = [&] { return std::chrono::steady_clock::now() > vege; };
    const auto pihen = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    const std::string hatar = " (waited " + std::to_string(static_cast<int>(ido)) + " s)";
    Window w = 0;
    while (!(w = Keres(d, DefaultRootWindow(d), "Zorvanta"))) {
        if (lejart()) return Hiba("no window named Zorvanta showed" + hatar);
        pihen();
    }
    if (!ikon.empty()) {
        // The game sets its icon after the window shows.
        std::string h;
        while (!(h = IkonHasonlit(d, w, ikon)).empty()) {
            if (lejart()) return Hiba(h + hatar);
            pihen();
        }
    }
    if (uj_w > 0) {
        XResizeWindow(d, w, static_cast<unsigned>(uj_w), static_cast<unsigned>(uj_h));
        XSync(d, False);
    }
    kep k;
    std::string miert, jelentes;
    for (;;) {
        if (!Olvas(d, gyoker ? DefaultRootWindow(d) : w, k)) {
            miert = "cannot read the window back";
        } else if (meret_w > 0 && !gyoker && (k.w != meret_w || k.h != meret_h)) {
            miert = "the window is " + std::to_string(k.w) + "x" + std::to_string(k.h) + ", not " +
                    std::to_string(meret_w) + "x" + std::to_string(meret_h);
        } else if (terulet) {
            miert = Megfelel(k, tx, ty, tw, th, r, jelentes);
        } else {
            miert.clear();
        }
        if (miert.empty() || lejart()) break;
        pihen();
    }
    XCloseDisplay(d);
    if (k.w > 0 && !PngIr(ki, k)) return Hiba("cannot write " + ki);
    if (!jelentes.empty()) std::printf("%s\n", jelentes.c_str());
    if (!miert.empty()) return Hiba(miert + hatar);
    std::printf("%dx%d\n", k.w, k.h);
    return 0;
}

int Munkaterulet(int argc, char** argv) {
    long t[4];
    if (argc < 3 || std::sscanf(argv[2], "%ld,%ld,%ld,%ld", &t[0], &t[1], &t[2], &t[3]) != 4)
        return Hiba("munkaterulet needs X,Y,W,H");
    Display* d = XOpenDisplay(nullptr);
    if (!d) return Hiba("cannot open the display");
    XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(t), 4);
    XCloseDisplay(d);
    return 0;
}

int Osszevet(int argc, char** argv) {
    kep k, r;
    int x0, y0, w, h;
    if (argc < 4 || !PngOlvas(argv[2], k) || std::sscanf(argv[3], "%d,%d,%d,%d", &x0, &y0, &w, &h) != 4)
        return Hiba("osszevet needs SHOT.png X,Y,W,H [REFERENCE.png]");
    if (argc > 4 && !ReferenciaOlvas(argv[4], r))
        return Hiba(std::string("cannot read the 1024 x 768 reference ") + argv[4]);
    std::string jelentes;
    const std::string miert = Megfelel(k, x0, y0, w, h, r, jelentes);
    std::printf("%s\n", jelentes.c_str());
    return miert.empty() ? 0 : Hiba(miert);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "kep") == 0) return Kep(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "osszevet") == 0) return Osszevet(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "munkaterulet") == 0) return Munkaterulet(argc, argv);
    std::fprintf(stderr, "usage: zv_ablak_kep kep OUT.png [--root] [--resize WxH] [--size WxH] [--icon ICON.png]\n"
                         "                    [--area X,Y,W,H [--reference REF.png]] [--timeout S]\n"
                         "       zv_ablak_kep munkaterulet X,Y,W,H\n"
                         "       zv_ablak_kep osszevet SHOT.png X,Y,W,H [REFERENCE.png]\n");
    return 2;
}
