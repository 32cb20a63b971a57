#!/usr/bin/env python3
"""Draws the application icons from the game itself.

Renders the jungle map with the game's own renderer under Xvfb, crops the square around the lion
and scales it down (area average) to the icon sizes. The PNGs under packaging/icons/ were made
this way; run it again when the lion's looks change:

    packaging/make_icons.py build/release/maneholt
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SIZES = (48, 128, 256)
# The frame and the square that holds the lion in it, at the spawn camera of the jungle's first level.
FRAME = (1280, 720)
CROP = (385, 240, 350)  # left, top, side: above the HUD panel at the bottom


def read_png(path):
    """8-bit RGB or RGBA, not interlaced: what the game writes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB(A) without interlacing is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def scaled(rows, left, top, side, size):
    """Area average of the crop square down to size x size."""
    out = []
    for oy in range(size):
        y0, y1 = top + oy * side // size, top + (oy + 1) * side // size
        line = []
        for ox in range(size):
            x0, x1 = left + ox * side // size, left + (ox + 1) * side // size
            acc, n = [0, 0, 0], 0
            for y in range(y0, max(y1, y0 + 1)):
                for x in range(x0, max(x1, x0 + 1)):
                    px = rows[y][x]
                    acc[0] += px[0]
                    acc[1] += px[1]
                    acc[2] += px[2]
                    n += 1
            line.append(tuple(round(v / n) for v in acc))
        out.append(line)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("maneholt", help="the game binary")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons"))
    parser.add_argument("--frame", help="use this screenshot instead of rendering one")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        frame = args.frame
        if not frame:
            frame = os.path.join(work, "frame.png")
            env = dict(os.environ, XDG_STATE_HOME=work, SDL_AUDIODRIVER="dummy")
            subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {FRAME[0]}x{FRAME[1]}x24", args.maneholt,
                            "--screenshot", frame, "--frames", "120", "--scene", "Jungle", "--quiet",
                            "--window", f"{FRAME[0]}x{FRAME[1]}", "--prefs", os.path.join(work, "prefs.db")],
                           check=True, env=env)
        rows = read_png(frame)
        os.makedirs(args.out, exist_ok=True)
        for size in SIZES:
            path = os.path.join(args.out, f"maneholt-{size}.png")
            write_png(path, scaled(rows, *CROP, size))
            print(path)


if __name__ == "__main__":
    main()
