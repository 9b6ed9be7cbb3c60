#!/usr/bin/env python3
"""Makes the neutral placeholder that stands where the CCFS forms print the
authority's logo: a 174 x 148 pixel RGB picture (8 bits a channel) with the
chunks IHDR, sRGB, one IDAT and IEND, exactly 10,801 bytes long, as the forms'
picture frame expects. It shows a framed panel with a cross, no mark of any
body.

The file is made once and kept beside this script: the build only turns its
bytes into hexadecimal, so the document's bytes do not depend on the zlib the
program is built with. Run: python3 makeccfslogo.py ccfslogo.png
"""
import struct
import sys
import zlib

WIDTH, HEIGHT, SIZE = 174, 148, 10801


def pixel(x, y):
    frame = x < 6 or y < 6 or x >= WIDTH - 6 or y >= HEIGHT - 6
    if frame:
        return (47, 84, 150)
    # A light panel, crossed corner to corner, with a fine check so the
    # picture is not one flat colour.
    d1 = abs(x * (HEIGHT - 1) - y * (WIDTH - 1)) <= 2 * WIDTH
    d2 = abs((WIDTH - 1 - x) * (HEIGHT - 1) - y * (WIDTH - 1)) <= 2 * WIDTH
    if d1 or d2:
        return (150, 170, 205)
    shade = 235 if (x // 6 + y // 6) % 2 else 245
    return (shade, shade, shade)


def raw_rows():
    out = bytearray()
    for y in range(HEIGHT):
        out.append(0)  # no filter
        for x in range(WIDTH):
            out.extend(pixel(x, y))
    return bytes(out)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def zlib_stream(raw, length):
    """A zlib stream of raw of exactly length bytes: the first k bytes
    deflated and flushed to a byte boundary, the rest in one stored block."""
    for k in range(len(raw), -1, -1):
        c = zlib.compressobj(9, zlib.DEFLATED, -15)
        head = c.compress(raw[:k]) + c.flush(zlib.Z_FULL_FLUSH)
        rest = raw[k:]
        if len(rest) > 0xFFFF:
            break
        size = 2 + len(head) + 5 + len(rest) + 4
        if size == length:
            stored = b"\x01" + struct.pack("<HH", len(rest), len(rest) ^ 0xFFFF) + rest
            return b"\x78\xda" + head + stored + struct.pack(">I", zlib.adler32(raw) & 0xFFFFFFFF)
    raise SystemExit("no split gives the wanted size")


def main():
    raw = raw_rows()
    ihdr = chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
    srgb = chunk(b"sRGB", b"\x00")
    iend = chunk(b"IEND", b"")
    idat_len = SIZE - 8 - len(ihdr) - len(srgb) - len(iend) - 12
    idat = chunk(b"IDAT", zlib_stream(raw, idat_len))
    png = b"\x89PNG\r\n\x1a\n" + ihdr + srgb + idat + iend
    assert len(png) == SIZE and zlib.decompress(idat[8:-4]) == raw
    with open(sys.argv[1], "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
