/*
 * Turns the bytes of a TGA file into a top-row-first picture in memory and, as a separate step,
 * into an OpenGL texture. Dekodol takes a copy of the bytes and Feldolgoz reads the header, picks
 * a decoder by image type, puts the rows in order and, if asked, measures the content. Failures
 * once decoding has begun leave through Hiba, so a picture is either complete or empty. Feltolt
 * works on the decoded pixels, so it comes after Dekodol and needs a current GL context.
 */
#include "render/tga.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "render/rajzolo.h"

namespace {

constexpr std::size_t FEJLEC = 18;
constexpr std::size_t PALETTA = 768;  // 256 entries of blue, green, red
constexpr int TARTALOM_ALFA = 249;    // alpha at most this counts as content

// Low byte first, whatever the machine's own order: the bytes 0x00, 0x04 give 1024.
unsigned Szo(const unsigned char* p) { return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8); }

bool IgazSzinMelyseg(int bpp) { return bpp == 24 || bpp == 32; }

}  // namespace

TGAImg::TGAImg()
    : iWidth(0), iHeight(0), iBPP(0), lImageSize(0), bEnc(0), pImage(nullptr),
      pPalette(nullptr), pData(nullptr), lDataSize(0), texID(0), maszk_w(0), maszk_h(0),
      bIdHossz(0), bSzinTerkep(0), bLeiro(0) {}

// Frees the memory buffers only; the GL texture named by texID is not deleted here.
TGAImg::~TGAImg() {
    delete[] pImage;
    delete[] pPalette;
    delete[] pData;
}

// Whatever was decoded before is dropped first, even if the new data then fails. Null or empty
// input leaves pData null, which ReadHeader reports as NINCS_FAJL.
int TGAImg::Dekodol(const unsigned char* adat, std::size_t meret, bool maszk) {
    delete[] pImage;
    pImage = nullptr;
    delete[] pPalette;
    pPalette = nullptr;
    delete[] pData;
    pData = nullptr;
    lDataSize = 0;
    if (adat && meret > 0) {
        pData = new (std::nothrow) unsigned char[meret];
        if (!pData) return Hiba(NINCS_MEMORIA);
        std::memcpy(pData, adat, meret);
        lDataSize = meret;
    }
    return Feldolgoz(maszk);
}

// Empties the picture and hands the code back, so a caller can fail in one return statement. A
// half-filled pImage from a decoder is freed here too.
int TGAImg::Hiba(int kod) {
    delete[] pImage;
    pImage = nullptr;
    delete[] pPalette;
    pPalette = nullptr;
    delete[] pData;
    pData = nullptr;
    lDataSize = 0;
    iWidth = iHeight = iBPP = 0;
    lImageSize = 0;
    return kod;
}

bool TGAImg::FejlecMeret(const unsigned char* fejlec, std::size_t meret, int& w, int& h) {
    if (!fejlec || meret < FEJLEC) return false;
    const unsigned x1 = Szo(fejlec + 8), y1 = Szo(fejlec + 10);
    const unsigned x2 = Szo(fejlec + 12), y2 = Szo(fejlec + 14);
    // The difference wraps at 16 bits and is then read as signed: 40000 becomes -25536, which
    // ReadHeader refuses as not positive.
    w = static_cast<std::int16_t>(static_cast<std::uint16_t>(x2 - x1));
    h = static_cast<std::int16_t>(static_cast<std::uint16_t>(y2 - y1));
    return true;
}

// Pixels follow the header, the id text and the palette if there is one: with a 10-byte id and a
// palette they start at 18 + 10 + 768 = 796.
std::size_t TGAImg::AdatKezdet() const { return FEJLEC + bIdHossz + (bSzinTerkep == 1 ? PALETTA : 0); }

int TGAImg::Feldolgoz(bool maszk) {
    int kod = ReadHeader();
    if (kod != OK) return Hiba(kod);

    // The length checks below are made in 64 bits, so a large picture size cannot wrap round and
    // pass.
    const std::uint64_t meret = lDataSize;
    const std::uint64_t kep = lImageSize;
    switch (static_cast<unsigned char>(bEnc)) {
    case 2:
        if (bSzinTerkep != 0) return Hiba(HIBAS_ADAT);
        if (!IgazSzinMelyseg(iBPP)) return Hiba(NEM_TAMOGATOTT);
        if (meret < bIdHossz + kep + FEJLEC) return Hiba(HIBAS_ADAT);
        // The pixels are the file's own bytes: moved to the front of the file's
        // buffer, which becomes the picture, rather than copied into another.
        std::memmove(pData, pData + AdatKezdet(), lImageSize);
        delete[] pImage;
        pImage = pData;
        // The buffer has one owner: left set, pData would be deleted at the end of this method
        // while pImage still pointed to it.
        pData = nullptr;
        lDataSize = 0;
        BGRtoRGB();
        break;
    case 1:
        if (bSzinTerkep != 1) return Hiba(HIBAS_ADAT);
        if (iBPP != 8) return Hiba(NEM_TAMOGATOTT);
        if (meret < bIdHossz + kep + FEJLEC + PALETTA) return Hiba(HIBAS_ADAT);
        if ((kod = LoadRawData()) != OK) return Hiba(kod);
        if ((kod = LoadTgaPalette()) != OK) return Hiba(kod);
        break;
    case 9:
        if (bSzinTerkep != 1) return Hiba(HIBAS_ADAT);
        if (iBPP != 8) return Hiba(NEM_TAMOGATOTT);
        // The packed length is not in the header, so only the palette is checked for here;
        // LoadTgaRLEData checks each packet as it reads.
        if (meret < bIdHossz + FEJLEC + PALETTA) return Hiba(HIBAS_ADAT);
        if ((kod = LoadTgaRLEData()) != OK) return Hiba(kod);
        if ((kod = LoadTgaPalette()) != OK) return Hiba(kod);
        break;
    case 10:
        if (bSzinTerkep != 0) return Hiba(HIBAS_ADAT);
        if (!IgazSzinMelyseg(iBPP)) return Hiba(NEM_TAMOGATOTT);
        if ((kod = LoadTgaRLEData()) != OK) return Hiba(kod);
        BGRtoRGB();
        break;
    default:
        return Hiba(NEM_TAMOGATOTT);
    }

    // Bit 0x20 means the top row is stored first. The flip has to precede MaszkMeret, which
    // measures from the top.
    if (!(bLeiro & 0x20)) FlipImg();
    if (maszk) MaszkMeret();
    delete[] pData;
    pData = nullptr;
    lDataSize = 0;
    return OK;
}

int TGAImg::ReadHeader() {
    if (!pData) return NINCS_FAJL;
    if (lDataSize < FEJLEC) return HIBAS_ADAT;
    bIdHossz = pData[0];
    bSzinTerkep = pData[1];
    bLeiro = pData[17];
    if (bSzinTerkep > 1) return NEM_TAMOGATOTT;

    // Read as signed, types from 128 up turn negative and pass the next test; the dispatch casts
    // back to unsigned and refuses them.
    bEnc = static_cast<signed char>(pData[2]);
    if (bEnc > 11) return NEM_TAMOGATOTT;

    const unsigned elso = Szo(pData + 3);
    const unsigned hossz = Szo(pData + 5);
    // Only a full palette of 256 three-byte entries passes, so PALETTA is its exact size and no
    // 8-bit pixel can index beyond it.
    if (bSzinTerkep == 1 && !(elso == 0 && hossz == 256 && pData[7] == 24)) return NEM_TAMOGATOTT;

    int w = 0, h = 0;
    FejlecMeret(pData, lDataSize, w, h);
    iWidth = static_cast<std::int16_t>(w);
    iHeight = static_cast<std::int16_t>(h);
    if (iWidth <= 0 || iHeight <= 0) return HIBAS_ADAT;

    iBPP = pData[16];
    if (bLeiro > 32) return NEM_TAMOGATOTT;

    // Only depths the dispatch refuses can exceed 32 bits here.
    const std::uint64_t meret = static_cast<std::uint64_t>(iBPP / 8) * iWidth * iHeight;
    // The largest 32-bit picture, 32767 x 32767 x 4 = 4294705156 bytes, still fits below
    // UINT32_MAX.
    lImageSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(meret, UINT32_MAX));
    return OK;
}

int TGAImg::LoadRawData() {
    delete[] pImage;
    pImage = new (std::nothrow) unsigned char[lImageSize];
    if (!pImage) return NINCS_MEMORIA;
    std::memcpy(pImage, pData + AdatKezdet(), lImageSize);
    return OK;
}

int TGAImg::LoadTgaRLEData() {
    // The dispatch has let through only 8, 24 and 32 bits, so this is 1, 3 or 4, and dividing by
    // it is valid.
    const std::size_t pixel = static_cast<std::size_t>(iBPP / 8);
    std::size_t hely = AdatKezdet();
    const std::size_t vege = lDataSize;
    const std::size_t marad = vege > hely ? vege - hely : 0;
    // One run packet, the densest form, gives 128 pixels for 1 + pixel bytes.
    const std::uint64_t legtobb = static_cast<std::uint64_t>(marad / (pixel + 1)) * 128;
    // Refused before allocating: 1000 bytes left at 8 bits can give at most 500 * 128 = 64000
    // pixels, so a short file cannot claim a huge buffer.
    if (lImageSize / pixel > legtobb) return HIBAS_ADAT;

    delete[] pImage;
    pImage = new (std::nothrow) unsigned char[lImageSize];
    if (!pImage) return NINCS_MEMORIA;

    std::size_t ki = 0;
    while (ki < lImageSize) {
        if (hely >= vege) return HIBAS_ADAT;
        const unsigned char h = pData[hely++];
        // The low seven bits hold the count less one, the top bit the kind: 0x83 repeats one pixel
        // 4 times, 0x03 is followed by 4 separate pixels.
        const std::size_t db = static_cast<std::size_t>(h & 0x7F) + 1;
        // A packet may cross rows but not the picture's end, so ki stops exactly at lImageSize.
        if (db * pixel > lImageSize - ki) return HIBAS_ADAT;
        if (h & 0x80) {
            if (vege - hely < pixel) return HIBAS_ADAT;
            for (std::size_t i = 0; i < db; ++i, ki += pixel) std::memcpy(pImage + ki, pData + hely, pixel);
            hely += pixel;
        } else {
            if (vege - hely < db * pixel) return HIBAS_ADAT;
            std::memcpy(pImage + ki, pData + hely, db * pixel);
            ki += db * pixel;
            hely += db * pixel;
        }
    }
    return OK;
}

int TGAImg::LoadTgaPalette() {
    const std::size_t kezdet = FEJLEC + bIdHossz;
    if (lDataSize < kezdet + PALETTA) return HIBAS_ADAT;
    delete[] pPalette;
    pPalette = new (std::nothrow) unsigned char[PALETTA];
    if (!pPalette) return NINCS_MEMORIA;
    std::memcpy(pPalette, pData + kezdet, PALETTA);
    // Stored as red, green, blue, so that Feltolt can copy entries straight into GL_RGB data.
    for (std::size_t i = 0; i < PALETTA; i += 3) std::swap(pPalette[i], pPalette[i + 2]);
    return OK;
}

void TGAImg::BGRtoRGB() {
    const std::size_t pixel = static_cast<std::size_t>(iBPP / 8);
    // 8-bit pixels are palette indices and have no channels to swap. In 32-bit pixels the fourth
    // byte, alpha, stays in place.
    if (!pImage || pixel < 3) return;
    for (std::size_t i = 0; i + pixel <= lImageSize; i += pixel) std::swap(pImage[i], pImage[i + 2]);
}

void TGAImg::FlipImg() {
    if (!pImage) return;
    const std::size_t sor = static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iBPP / 8);
    // Rows are swapped in pairs from both ends: of 5 rows, 0 goes with 4 and 1 with 3, while row 2
    // stays.
    for (int fent = 0, lent = iHeight - 1; fent < lent; ++fent, --lent)
        std::swap_ranges(pImage + fent * sor, pImage + (fent + 1) * sor, pImage + lent * sor);
}

// The extent runs from the top left corner, so empty margins on the left and top count towards it.
// It is merged by maximum into what the fields already hold.
void TGAImg::MaszkMeret() {
    if (iBPP != 32) {
        // Nothing marks content without alpha, so all of it is content.
        maszk_w = std::max<std::int32_t>(maszk_w, iWidth);
        maszk_h = std::max<std::int32_t>(maszk_h, iHeight);
        return;
    }
    if (!pImage) return;
    // One pass in memory order: the widest row's last content pixel, and the
    // last row holding any content.
    const unsigned char* p = pImage + 3;
    // If row 7 has content in columns 3 and 10, w ends at 11 and the height becomes at least 8. A
    // row without content changes neither.
    for (int r = 0; r < iHeight; ++r) {
        int w = 0;
        for (int c = 0; c < iWidth; ++c, p += 4)
            if (*p <= TARTALOM_ALFA) w = c + 1;
        if (w == 0) continue;
        maszk_w = std::max<std::int32_t>(maszk_w, w);
        maszk_h = std::max<std::int32_t>(maszk_h, r + 1);
    }
}

int TGAImg::Feltolt() {
    const unsigned char* adat = pImage;
    unsigned char* kiterjesztett = nullptr;
    GLenum formatum = iBPP == 24 ? GL_RGB : GL_RGBA;
    // Palette indices are expanded to three bytes each in a temporary buffer; pImage keeps the
    // indices. Running out of memory here empties the picture before a texture is made.
    if (iBPP == 8) {
        kiterjesztett = new (std::nothrow) unsigned char[static_cast<std::size_t>(lImageSize) * 3];
        if (!kiterjesztett) return Hiba(NINCS_MEMORIA);
        for (std::size_t i = 0; i < lImageSize; ++i)
            std::memcpy(kiterjesztett + i * 3, pPalette + pImage[i] * 3, 3);
        adat = kiterjesztett;
        formatum = GL_RGB;
    }

    glGenTextures(1, &texID);
    // Bound through the drawing layer, so that waiting quads are drawn with their own texture
    // first and the layer's record of the bound texture stays true.
    RajzTextura(texID);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and would not be applied.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows are packed; the default alignment of 4 would read past the end of
    // a 24-bit picture whose row is not a multiple of 4 bytes.
    GLint igazitas = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &igazitas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(formatum), iWidth, iHeight, 0, formatum, GL_UNSIGNED_BYTE,
                 adat);
    glPixelStorei(GL_UNPACK_ALIGNMENT, igazitas);
    // glTexImage2D has taken its copy of the pixels by the time it returns, so the buffer can go.
    delete[] kiterjesztett;
    return OK;
}
