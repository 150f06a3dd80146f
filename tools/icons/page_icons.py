#!/usr/bin/env python3
"""Cuts the page's icons out of a portrait picture of the robot (the "Icon" scene drawn by the game):
  page_icons.py PICTURE.png OUT_DIR
writes icon-192.png and icon-512.png (the robot filling the square), icon-maskable-512.png (the robot
inside the middle 80 %, where every launcher's mask keeps it) and favicon.png (48 px).

PNG in and out with the standard library only: 8-bit RGB or RGBA, not interlaced."""

import struct
import sys
import zlib
from pathlib import Path


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"page_icons: {path} is not a PNG file")
    at, idat, header = 8, b"", None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"page_icons: {path} must be 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x : x + 3]) for x in range(0, stride, channels)])
        previous = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def square(rows, centre_x, centre_y, side, size):
    """The square of `side` pixels around the centre, averaged down (or up) to `size` pixels; pixels past
    the picture's edge repeat the edge."""
    height, width = len(rows), len(rows[0])
    left, top = centre_x - side / 2, centre_y - side / 2
    step = side / size
    taps = max(1, round(step))
    out = []
    for j in range(size):
        line = []
        for i in range(size):
            total = [0, 0, 0]
            for dy in range(taps):
                y = min(height - 1, max(0, int(top + (j + (dy + 0.5) / taps) * step)))
                for dx in range(taps):
                    x = min(width - 1, max(0, int(left + (i + (dx + 0.5) / taps) * step)))
                    for c in range(3):
                        total[c] += rows[y][x][c]
            line.append(tuple(round(v / (taps * taps)) for v in total))
        out.append(line)
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: page_icons.py PICTURE.png OUT_DIR")
    rows = read_png(sys.argv[1])
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    width, height = len(rows[0]), len(rows)
    # The scene's camera puts the robot in the middle, its height about 70 % of the picture's width.
    centre_x, centre_y = width / 2, height * 0.42
    tight = width * 0.8
    write_png(out / "icon-512.png", square(rows, centre_x, centre_y, tight, 512))
    write_png(out / "icon-192.png", square(rows, centre_x, centre_y, tight, 192))
    write_png(out / "favicon.png", square(rows, centre_x, centre_y, tight, 48))
    write_png(out / "icon-maskable-512.png", square(rows, centre_x, centre_y, width, 512))


if __name__ == "__main__":
    main()
