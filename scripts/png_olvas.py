"""Reads an 8-bit RGB or RGBA PNG without interlace into its rows of bytes,
checking every chunk's CRC: enough for our own screenshots, with nothing to
install."""
import struct
import zlib


def png_olvas(ut):
    """-> (w, h, channels, rows): each row the bytes of one line, unfiltered.
    ValueError for a file that is not such a PNG."""
    b = open(ut, 'rb').read()
    if b[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    i, idat, w, h, csat = 8, b'', 0, 0, 3
    while i < len(b):
        n, t = struct.unpack('>I4s', b[i:i + 8])
        d = b[i + 8:i + 8 + n]
        if zlib.crc32(t + d) != struct.unpack('>I', b[i + 8 + n:i + 12 + n])[0]:
            raise ValueError('bad CRC in ' + t.decode('latin-1'))
        if t == b'IHDR':
            w, h, bitek, szin = struct.unpack('>IIBB', d[:10])
            if bitek != 8 or szin not in (2, 6) or d[12] != 0:
                raise ValueError('not an 8-bit RGB(A) PNG without interlace')
            csat = 3 if szin == 2 else 4
        elif t == b'IDAT':
            idat += d
        i += 12 + n
    nyers = zlib.decompress(idat)
    s = w * csat
    elozo = bytearray(s)
    sorok = []
    for y in range(h):
        f = nyers[y * (s + 1)]
        sor = bytearray(nyers[y * (s + 1) + 1:(y + 1) * (s + 1)])
        for x in range(s):
            a = sor[x - csat] if x >= csat else 0
            c = elozo[x - csat] if x >= csat else 0
            u = elozo[x]
            if f == 1:
                sor[x] = (sor[x] + a) & 255
            elif f == 2:
                sor[x] = (sor[x] + u) & 255
            elif f == 3:
                sor[x] = (sor[x] + (a + u) // 2) & 255
            elif f == 4:
                p = a + u - c
                pa, pb, pc = abs(p - a), abs(p - u), abs(p - c)
                sor[x] = (sor[x] + (a if pa <= pb and pa <= pc else u if pb <= pc else c)) & 255
        sorok.append(bytes(sor))
        elozo = sor
    return w, h, csat, sorok
