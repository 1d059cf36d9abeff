#!/usr/bin/env python3
"""Writes the proof page's overlay: the 24-patch target (6 x 4) as a dark card with a round, fully
transparent hole in the middle of each patch, on a transparent 1024 x 768 canvas."""
import struct
import sys
import zlib

W, H = 1024, 768
COLS, ROWS = 6, 4
CARD = (32, 64, 992, 704)  # left, top, right, bottom
HOLE = 0.28  # radius as a share of the patch pitch


def pixel(x, y):
    left, top, right, bottom = CARD
    if not (left <= x < right and top <= y < bottom):
        return b"\0\0\0\0"
    pitch_x = (right - left) / COLS
    pitch_y = (bottom - top) / ROWS
    cx = left + (int((x - left) // pitch_x) + 0.5) * pitch_x
    cy = top + (int((y - top) // pitch_y) + 0.5) * pitch_y
    radius = HOLE * min(pitch_x, pitch_y)
    if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2:
        return b"\0\0\0\0"
    return bytes((24, 24, 24, 235))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(W)) for y in range(H))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open(sys.argv[1] if len(sys.argv) > 1 else "Referix_Shadow_holes.png", "wb") as out:
    out.write(png)
