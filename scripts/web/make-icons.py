#!/usr/bin/env python3
"""Draws the home-screen icons (a die showing five on the game's green) as PNG files.

usage: make-icons.py OUTPUT_DIR SIZE...
"""
import struct
import sys
import zlib

GREEN = (43, 74, 47)
FACE = (240, 230, 200)
PIP = (60, 40, 30)


def coverage(x, y, inside, samples=4):
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def draw(size):
    s = float(size)
    lo, hi, r = 0.16 * s, 0.84 * s, 0.12 * s
    pips = [(0.33, 0.33), (0.67, 0.33), (0.5, 0.5), (0.33, 0.67), (0.67, 0.67)]
    pr = 0.075 * s

    def in_face(px, py):
        cx = min(max(px, lo + r), hi - r)
        cy = min(max(py, lo + r), hi - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r and lo <= px <= hi and lo <= py <= hi

    def in_pip(px, py):
        return any((px - u * s) ** 2 + (py - v * s) ** 2 <= pr * pr for u, v in pips)

    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            near_face = lo - 1 <= x <= hi + 1 and lo - 1 <= y <= hi + 1
            f = coverage(x, y, in_face) if near_face else 0.0
            p = coverage(x, y, in_pip) if f > 0 else 0.0
            colour = [GREEN[k] * (1 - f) + (FACE[k] * (1 - p) + PIP[k] * p) * f for k in range(3)]
            row += bytes(int(round(c)) for c in colour)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    for size in sys.argv[2:]:
        with open(f"{out}/icon-{int(size)}.png", "wb") as f:
            f.write(draw(int(size)))


if __name__ == "__main__":
    main()
