#!/usr/bin/env python3
"""Writes content/sprites/Iris.png: a black 16:9 frame with a round transparent
hole in its middle, the prologue's map reveal. The frame covers the screen at
scale 1 and the hole (radius 24 of 1080) covers it at scale 50."""
import math
import struct
import sys
import zlib

W, H, R = 1920, 1080, 24.0


def main(path):
    cx, cy = W / 2, H / 2
    rows = bytearray()
    for y in range(H):
        rows.append(0)  # filter: none
        dy = y + 0.5 - cy
        for x in range(W):
            d = math.hypot(x + 0.5 - cx, dy)
            a = min(1.0, max(0.0, d - R + 0.5))  # one pixel of smooth edge
            rows += bytes((0, 0, 0, round(a * 255)))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/sprites/Iris.png")
