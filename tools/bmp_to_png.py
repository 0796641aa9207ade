#!/usr/bin/env python3
"""Converts an uncompressed bottom-up BMP (1, 4, 8, 24 or 32 bits) into a PNG,
optionally enlarged by a whole factor, for the pictures shown in the README.
After make demo, they were made with the scale 2 from
build/demo/vaultplan-pc/u5.Doom.L8.bmp (docs/demo-level-map.png),
build/demo/vaultcell-item-enemy-west/u5.Deceit.R04.West.bmp
(docs/demo-room-west.png) and
build/demo/vaultcell-trick/u5.Deceit.R04.Trick-3.bmp (docs/demo-room-trick.png).

usage: bmp_to_png.py INPUT.bmp OUTPUT.png [SCALE]
"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if compression != 0 or height <= 0 or bits not in (1, 4, 8, 24, 32):
        raise ValueError(f"{path}: unsupported BMP")
    palette = []
    if bits <= 8:
        for i in range(1 << bits):
            b, g, r = data[54 + 4 * i: 57 + 4 * i]
            palette.append((r, g, b))
    row_size = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * row_size
        row = data[start:start + row_size]
        pixels = []
        for x in range(width):
            if bits == 24 or bits == 32:
                step = bits // 8
                b, g, r = row[x * step: x * step + 3]
                pixels.append((r, g, b))
            else:
                bit = x * bits
                value = row[bit // 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1)
                pixels.append(palette[value])
        rows.append(pixels)
    return rows


def write_png(path, rows, scale):
    height = len(rows) * scale
    width = len(rows[0]) * scale
    raw = bytearray()
    for row in rows:
        line = bytearray([0])
        for r, g, b in row:
            line += bytes((r, g, b)) * scale
        raw += bytes(line) * scale

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    open(path, "wb").write(png)


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-1])
        return 1
    scale = int(sys.argv[3]) if len(sys.argv) == 4 else 1
    write_png(sys.argv[2], read_bmp(sys.argv[1]), scale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
