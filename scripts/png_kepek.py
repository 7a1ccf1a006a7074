#!/usr/bin/env python3
"""Prints the size and a digest of the pixels of each RGB PNG given, so that
pictures written by different encoders can be compared; checks every chunk's
CRC on the way. Exit status 1 for a file that is not such a PNG."""
import hashlib
import struct
import sys
import zlib


def kepek(ut):
    b = open(ut, 'rb').read()
    if b[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    i, idat, w, h = 8, b'', 0, 0
    while i < len(b):
        n, t = struct.unpack('>I4s', b[i:i + 8])
        d = b[i + 8:i + 8 + n]
        if zlib.crc32(t + d) != struct.unpack('>I', b[i + 8 + n:i + 12 + n])[0]:
            raise ValueError('bad CRC in ' + t.decode('latin-1'))
        if t == b'IHDR':
            w, h, bitek, szin = struct.unpack('>IIBB', d[:10])
            if (bitek, szin, d[12]) != (8, 2, 0):
                raise ValueError('not 8-bit RGB without interlace')
        elif t == b'IDAT':
            idat += d
        i += 12 + n
    nyers = zlib.decompress(idat)
    s = w * 3
    ki = bytearray()
    elozo = bytearray(s)
    for y in range(h):
        f = nyers[y * (s + 1)]
        sor = bytearray(nyers[y * (s + 1) + 1:(y + 1) * (s + 1)])
        for x in range(s):
            a = sor[x - 3] if x >= 3 else 0
            c = elozo[x - 3] if x >= 3 else 0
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
        ki += sor
        elozo = sor
    return '%dx%d %s' % (w, h, hashlib.sha256(ki).hexdigest())


status = 0
for ut in sys.argv[1:]:
    try:
        print(kepek(ut))
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print('%s: %s' % (ut, e), file=sys.stderr)
        status = 1
sys.exit(status)
