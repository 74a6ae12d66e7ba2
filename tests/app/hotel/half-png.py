#!/usr/bin/env python3
"""Writes a PNG at half its width and height (each pixel the mean of four), as an
opaque RGB picture: the small screenshot kept beside a golden draw list.

usage: half-png.py IN.png OUT.png

Reads the 8-bit RGB or RGBA, non-interlaced PNGs the game saves; anything else is
refused with a message.
"""
import struct
import sys
import zlib


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(path):
    with open(path, "rb") as file:
        data = file.read()
    header = None
    packed = bytearray()
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    if header is None:
        raise ValueError("no image header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    stride = width * channels
    raw = zlib.decompress(bytes(packed))
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                corner = previous[i - channels] if i >= channels else 0
                row[i] = (row[i] + paeth(left, previous[i], corner)) & 255
        elif kind != 0:
            raise ValueError("unknown row filter %d" % kind)
        rows.append(row)
        previous = row
    return width, height, channels, rows


def halve(width, height, channels, rows):
    half_width, half_height = width // 2, height // 2
    out = []
    for y in range(half_height):
        top, bottom = rows[2 * y], rows[2 * y + 1]
        row = bytearray(half_width * 3)
        for x in range(half_width):
            a = 2 * x * channels
            b = a + channels
            for c in range(3):
                row[3 * x + c] = (top[a + c] + top[b + c] + bottom[a + c] + bottom[b + c] + 2) >> 2
        out.append(row)
    return half_width, half_height, out


def write(path, width, height, rows):
    # Each row with the filter (none, left or up) that leaves the smallest sum.
    packed = bytearray()
    previous = bytearray(width * 3)
    for row in rows:
        left = bytearray((row[i] - (row[i - 3] if i >= 3 else 0)) & 255 for i in range(len(row)))
        up = bytearray((row[i] - previous[i]) & 255 for i in range(len(row)))
        candidates = [(0, row), (1, left), (2, up)]

        def cost(candidate):
            return sum(v if v < 128 else 256 - v for v in candidate[1])

        kind, filtered = min(candidates, key=cost)
        packed.append(kind)
        packed += filtered
        previous = row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(bytes(packed), 9)))
        file.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    try:
        width, height, channels, rows = read(sys.argv[1])
    except (OSError, ValueError, zlib.error) as error:
        sys.exit("half-png.py: %s: %s" % (sys.argv[1], error))
    write(sys.argv[2], *halve(width, height, channels, rows))


if __name__ == "__main__":
    main()
