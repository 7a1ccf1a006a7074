#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk, the shell link format): prints its target
(from the item list, in Unicode; empty when the link has none), its working
folder, its arguments, its icon, and the target as the link information has
it (in the ANSI code page, as Wine writes it), one a line. For the Wine tests (scripts/windows-test.sh), where the
shortcut is checked and its target run.

    python3 scripts/lnk_olvas.py FILE.lnk
"""
import struct
import sys


def items(idlist):
    """The names of the item list's entries: the drive, then each folder's and
    the file's long name."""
    names = []
    pos = 0
    while pos + 2 <= len(idlist):
        size = struct.unpack_from("<H", idlist, pos)[0]
        if size == 0:
            break
        item = idlist[pos:pos + size]
        pos += size
        kind = item[2] if len(item) > 2 else 0
        if kind & 0x70 == 0x20:  # a drive: "C:\"
            names.append(item[3:].split(b"\0", 1)[0].decode("ascii").rstrip("\\"))
        elif kind & 0x70 == 0x30:  # a file or folder: its long name in the extension block
            off = struct.unpack_from("<H", item, size - 2)[0] if size >= 2 else 0
            ext = item[off:size - 2] if 0 < off < size else b""
            # The extension block (0xBEEF0004; Wine leaves the signature 0): time
            # stamps, then the long name in UTF-16, the longest text found at an
            # even offset.
            name = None
            if len(ext) >= 8:
                for start in range(8, len(ext) - 2, 2):
                    text = ""
                    for i in range(start, len(ext) - 1, 2):
                        c = struct.unpack_from("<H", ext, i)[0]
                        if c == 0:
                            break
                        text += chr(c)
                    else:
                        continue
                    if text and all(ch.isprintable() and ord(ch) < 0x3000 for ch in text) and \
                            (name is None or len(text) > len(name)):
                        name = text
            if not name:
                name = item[14:].split(b"\0", 1)[0].decode("latin-1")
            names.append(name)
    return names


def main():
    d = open(sys.argv[1], "rb").read()
    if len(d) < 0x4C or struct.unpack_from("<I", d, 0)[0] != 0x4C:
        sys.exit("not a shell link")
    flags = struct.unpack_from("<I", d, 0x14)[0]
    pos = 0x4C
    target = ""
    if flags & 0x1:  # the item list
        size = struct.unpack_from("<H", d, pos)[0]
        names = items(d[pos + 2:pos + 2 + size])
        pos += 2 + size
        # The first entry is "My Computer", which has no name of its own here.
        names = [n for n in names if n]
        if names:
            target = names[0] + "\\" + "\\".join(names[1:])
    info_path = ""
    if flags & 0x2:  # the link information: the local path, in Unicode where it has one
        size, header, _, _, local, _, suffix = struct.unpack_from("<7I", d, pos)
        info = d[pos:pos + size]
        if header >= 0x24:
            off = struct.unpack_from("<I", info, 0x1C)[0]
            raw = info[off:]
            end = 0
            while end + 1 < len(raw) and raw[end:end + 2] != b"\0\0":
                end += 2
            info_path = raw[:end].decode("utf-16le")
        else:
            info_path = info[local:].split(b"\0", 1)[0].decode("cp1252", "replace")
            info_path += info[suffix:].split(b"\0", 1)[0].decode("cp1252", "replace")
        pos += size
    strings = {}
    unicode = flags & 0x80
    for bit, key in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            n = struct.unpack_from("<H", d, pos)[0]
            pos += 2
            width = 2 if unicode else 1
            raw = d[pos:pos + n * width]
            pos += n * width
            # Wine counts the terminating zero as well.
            strings[key] = raw.decode("utf-16le" if unicode else "latin-1").rstrip("\0")
    print(target)
    print(strings.get("folder", ""))
    print(strings.get("arguments", ""))
    print(strings.get("icon", ""))
    print(info_path)


main()
