#!/usr/bin/env python3
"""Combines screenshots of the game into one PNG, side by side, with nothing but the standard library.

    scripts/montage.py OUT.png [--scale S] [--crop X,Y,W,H] [--columns N] IN.png...

Each input is cropped (in its own pixels, origin top-left), scaled by S (nearest neighbour) and
placed left to right, wrapping after N pictures, 6 pixels apart on a dark ground. Inputs are the
game's own screenshots: 8-bit RGB or RGBA, not interlaced.
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        # Keep RGB only.
        rows.append(bytes(line) if channels == 3 else bytes(v for j, v in enumerate(line) if j % 4 != 3))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def crop_scale(picture, crop, scale):
    width, height, rows = picture
    x, y, w, h = crop if crop else (0, 0, width, height)
    w, h = min(w, width - x), min(h, height - y)
    out_w, out_h = max(1, int(w * scale)), max(1, int(h * scale))
    out = []
    for oy in range(out_h):
        row = rows[y + min(h - 1, int(oy / scale))]
        line = bytearray()
        for ox in range(out_w):
            sx = (x + min(w - 1, int(ox / scale))) * 3
            line += row[sx:sx + 3]
        out.append(bytes(line))
    return out_w, out_h, out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("inputs", nargs="+")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--crop", type=lambda s: tuple(int(v) for v in s.split(",")))
    parser.add_argument("--columns", type=int, default=0)
    args = parser.parse_args()
    tiles = [crop_scale(read_png(p), args.crop, args.scale) for p in args.inputs]
    columns = args.columns or len(tiles)
    gap, ground = 6, bytes((24, 26, 36))
    tile_w = max(t[0] for t in tiles)
    tile_h = max(t[1] for t in tiles)
    lines = (len(tiles) + columns - 1) // columns
    width = columns * tile_w + (columns + 1) * gap
    height = lines * tile_h + (lines + 1) * gap
    canvas = [bytearray(ground * width) for _ in range(height)]
    for i, (w, h, rows) in enumerate(tiles):
        left = gap + (i % columns) * (tile_w + gap)
        top = gap + (i // columns) * (tile_h + gap)
        for y in range(h):
            canvas[top + y][left * 3:(left + w) * 3] = rows[y]
    write_png(args.out, width, height, [bytes(r) for r in canvas])
    return 0


if __name__ == "__main__":
    sys.exit(main())
