// TGAImg: one TGA picture (types 1, 2, 9, 10) decoded into top-row-first
// RGB(A) pixels, with the extent of its content (alpha <= 249) measured from the
// top-left corner, and for textures the OpenGL texture made from it.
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
    int SorSzelesseg(int _sor) const;
    int OszlopMagassag(int _oszlop) const;
    int Olvas(const char* szFilename, bool textura);
    int Feldolgoz(bool maszk);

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
};
