// TGAImg: one TGA picture (types 1, 2, 9, 10) decoded into top-row-first
// RGB(A) pixels, with the extent of its content (alpha <= 249) measured from the
// top-left corner, and for textures the OpenGL texture made from it.
//
// What is read:
// - true colour (types 2, 10) of 24 or 32 bits; any other depth is refused
//   with 64 by every entry point, as the pixel swap and the upload need 3 or 4
//   bytes per pixel;
// - colour-mapped (types 1, 9) of 8 bits with 256 entries of 24 bits; other
//   index depths are refused with 64. GetImg() keeps one index per pixel; Load
//   uploads the picture expanded through the palette (a temporary RGB copy).
// - The mask extent needs an alpha byte: for 24-bit and colour-mapped pictures
//   it is the whole picture.
// Hostile files: the run-length decoder stops with 8 at any packet that would
// read past the file or write past the picture, and a header never makes the
// reader allocate more than the file could fill: uncompressed data must be
// present in full, and run-length data can give at most 128 pixels for every
// (1 + pixel size) bytes after the header and palette (one run packet).
// A failed read leaves null pixel and palette pointers and zero sizes.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

class TGAImg {
public:
    // Result codes of every reading step.
    enum { OK = 1, NINCS_FAJL = 2, NINCS_MEMORIA = 4, HIBAS_ADAT = 8, NEM_TAMOGATOTT = 64 };

    TGAImg();
    ~TGAImg();
    TGAImg(const TGAImg&) = delete;
    TGAImg& operator=(const TGAImg&) = delete;

    // Reads a texture: decode, measure the mask extent, upload (needs a current GL context).
    int Load(const char* szFilename);
    // Reads a level map: decode only; no mask, no texture.
    int PalyaBetolt(const char* szFilename);
    // Decodes a file already in memory, as PalyaBetolt does; `maszk` also measures
    // the mask extent. No GL is touched, so tests and the fuzzer use this.
    int Dekodol(const unsigned char* adat, std::size_t meret, bool maszk);
    // The width and height a header gives (size minus origin, as 16-bit signed
    // numbers), so that a caller can refuse a picture before it is read.
    // False when fewer than the header's 18 bytes are given.
    static bool FejlecMeret(const unsigned char* fejlec, std::size_t meret, int& w, int& h);

    int GetWidth() const { return iWidth; }
    int GetHeight() const { return iHeight; }
    int GetBPP() const { return iBPP; }
    GLuint GetID() const { return texID; }
    unsigned char* GetImg() const { return pImage; }
    unsigned char* GetPalette() const { return pPalette; }
    // Bytes in GetImg() after a successful read.
    std::uint32_t ImageSize() const { return lImageSize; }
    int MaszkW() const { return maszk_w; }
    int MaszkH() const { return maszk_h; }

private:
    int ReadHeader();
    int LoadRawData();
    int LoadTgaRLEData();
    int LoadTgaPalette();
    void BGRtoRGB();
    void FlipImg();
    void MaszkMeret();
    // Reads the whole file into pData, then Feldolgoz; textura also uploads.
    int Olvas(const char* szFilename, bool textura);
    // Header, decoding, colour order, flip and (maszk) the mask extent, on pData.
    int Feldolgoz(bool maszk);
    int Feltolt();
    // A failed read leaves no pixels, no palette and no sizes behind.
    int Hiba(int kod);
    std::size_t AdatKezdet() const;

    std::int16_t iWidth;
    std::int16_t iHeight;
    std::int16_t iBPP;
    std::uint32_t lImageSize;
    signed char bEnc;
    unsigned char* pImage;
    unsigned char* pPalette;
    unsigned char* pData;
    std::size_t lDataSize;  // bytes in pData
    GLuint texID;
    std::int32_t maszk_w;
    std::int32_t maszk_h;
    // From the header of the read in progress.
    unsigned char bIdHossz;
    unsigned char bSzinTerkep;
    unsigned char bLeiro;
};
