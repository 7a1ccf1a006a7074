// Which picture serves which object: indices into `textura`, counted from 0;
// index i is the file "textura/t<i+1>.tga". Drawing code takes its indices from
// here or from an object's type code minus one, which agrees with this table.
#pragma once

enum textura_index {
    TX_NEM_HASZNALT_1 = 0,   // loaded, never drawn
    TX_CSILLAG = 1,          // projectiles, background stars, trail segments
    TX_METEOR = 2,
    TX_KOD = 3,              // nebulae
    TX_LOGO_1 = 4,
    TX_LOGO_2 = 5,
    TX_LOGO_3 = 6,
    TX_BETU = 7,             // the font
    TX_ENERGIA = 8,
    TX_NEM_HASZNALT_10 = 9,  // loaded, never drawn
    TX_KIJELZO_KERET = 10,   // gauge background, full length
    TX_KIJELZO_TOLTES = 11,  // gauge fill
    TX_ROBBANAS = 12,
    TX_ROBBANAS_METEOR = 13,
    TX_PAJZS = 14,           // shield glow
    TX_NAGY_ENERGIA = 15,
    TX_LASSABB = 16,         // special items 17..21 -> 16..20
    TX_ELET = 17,
    TX_GYORSABB = 18,
    TX_SZELESEBB = 19,
    TX_SZUKEBB = 20,
    TX_NEM_HASZNALT_22 = 21, // loaded, never drawn
    TX_BOLYGO_KULSO = 22,    // planets' enlarged outer layer
    TX_BOLYGO = 23,          // planets' main picture
    TX_KIS_HATTER = 24,      // menu backdrop frame
    TX_KURZOR = 25,
    TX_CSIK = 26,
    TX_CIM = 27,
    TX_ABLAK = 28,           // message window panel
    TX_FEL_NYIL = 29,
    TX_LE_NYIL = 30,
    TX_SAV = 31,
    TX_X_KEP = 32,
    TX_PIPA = 33,
    TX_REPULO = 34,
    TX_FEKETELYUK = 35,
    TEXTURA_SZAM = 36        // a complete set
};
