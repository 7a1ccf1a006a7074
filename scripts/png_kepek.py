#!/usr/bin/env python3
"""Prints the size and a digest of the pixels of each RGB PNG given, so that
pictures written by different encoders can be compared; checks every chunk's
CRC on the way. Exit status 1 for a file that is not such a PNG."""
import hashlib
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_olvas import png_olvas  # noqa: E402


def kepek(ut):
    w, h, csat, sorok = png_olvas(ut)
    if csat != 3:
        raise ValueError('not 8-bit RGB')
    return '%dx%d %s' % (w, h, hashlib.sha256(b''.join(sorok)).hexdigest())


status = 0
for ut in sys.argv[1:]:
    try:
        print(kepek(ut))
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print('%s: %s' % (ut, e), file=sys.stderr)
        status = 1
sys.exit(status)
