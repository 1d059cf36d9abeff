#!/usr/bin/env python3
"""Draws the five how-to animations of the help pane as animated GIF files.

Run it from this folder after changing a drawing; the GIF files it writes are
kept beside it so that the build needs no image tools.
"""

import struct

WIDTH, HEIGHT = 200, 140
PALETTE = [
    (33, 33, 33),     # 0 background
    (245, 160, 60),   # 1 accent orange
    (235, 235, 235),  # 2 light grey
    (120, 120, 120),  # 3 mid grey
    (30, 144, 255),   # 4 blue
    (60, 200, 90),    # 5 green
    (250, 230, 80),   # 6 yellow
    (200, 60, 60),    # 7 red
]


def blank():
    return [bytearray(WIDTH) for _ in range(HEIGHT)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(HEIGHT, y1)):
        row = img[y]
        for x in range(max(0, x0), min(WIDTH, x1)):
            row[x] = colour


def frame_rect(img, x0, y0, x1, y1, colour, width=2):
    rect(img, x0, y0, x1, y0 + width, colour)
    rect(img, x0, y1 - width, x1, y1, colour)
    rect(img, x0, y0, x0 + width, y1, colour)
    rect(img, x1 - width, y0, x1, y1, colour)


def disc(img, cx, cy, r, colour):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if 0 <= x < WIDTH and 0 <= y < HEIGHT and (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


def line(img, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i // steps
        y = y0 + (y1 - y0) * i // steps
        rect(img, x, y, x + 2, y + 2, colour)


def measure_target(t):
    img = blank()
    colours = [4, 5, 6, 7, 2, 3]
    for row in range(3):
        for col in range(6):
            rect(img, 20 + col * 27, 30 + row * 27, 42 + col * 27, 52 + row * 27, colours[(row + col) % 6])
    x = 14 + t * 20
    frame_rect(img, x, 26 + 27, x + 34, 84, 1, 3)
    return img


def tavik_bag(t):
    img = blank()
    frame_rect(img, 30, 15, 170, 105, 2, 3)
    rect(img, 90, 105, 110, 120, 3)
    rect(img, 70, 120, 130, 125, 3)
    y = 10 + min(t, 5) * 8
    disc(img, 100, y + 20, 14, 1)
    disc(img, 100, y + 20, 6, 0)
    return img


def calibrate_device(t):
    img = blank()
    rect(img, 60, 70, 140, 90, 3)
    disc(img, 100, 55, 18, 1)
    disc(img, 100, 55, 7, 0)
    frame_rect(img, 40, 110, 160, 122, 2, 2)
    rect(img, 43, 113, 43 + t * 15, 119, 5)
    return img


def projector(t):
    img = blank()
    rect(img, 15, 90, 55, 115, 3)
    disc(img, 55, 102, 6, 6)
    frame_rect(img, 120, 15, 190, 80, 2, 2)
    reach = 55 + (t + 1) * 9
    line(img, 58, 100, min(reach, 120), 100 - (min(reach, 120) - 58) * 80 // 62, 6)
    line(img, 58, 104, min(reach, 120), 104 - (min(reach, 120) - 58) * 24 // 62, 6)
    return img


def ambient_light(t):
    img = blank()
    disc(img, 60, 40, 14, 6)
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
        length = 20 + (t % 3) * 5
        line(img, 60 + dx * 18, 40 + dy * 18, 60 + dx * length, 40 + dy * length, 6)
    rect(img, 110, 95, 170, 110, 3)
    disc(img, 140, 90, 12, 1)
    disc(img, 140, 90, 5, 2)
    return img


def lzw(pixels, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, code_size = end + 1, min_code_size + 1
    out, buffer, bits = bytearray(), 0, 0

    def emit(code):
        nonlocal buffer, bits
        buffer |= code << bits
        bits += code_size
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8

    emit(clear)
    current = b""
    for value in pixels:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code, code_size = end + 1, min_code_size + 1
        current = bytes([value])
    emit(table[current])
    emit(end)
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def write_gif(path, frames, delay_cs=40):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF2, 0, 0)
    for r, g, b in PALETTE:
        data += bytes([r, g, b])
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for img in frames:
        data += b"\x21\xF9\x04\x00" + struct.pack("<H", delay_cs) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        data += bytes([3])
        compressed = lzw(b"".join(bytes(row) for row in img), 3)
        for i in range(0, len(compressed), 255):
            chunk = compressed[i:i + 255]
            data += bytes([len(chunk)]) + chunk
        data += b"\x00"
    data += b"\x3B"
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    for name, draw in (("measureTarget", measure_target), ("tavikBag", tavik_bag),
                       ("calibrateDevice", calibrate_device), ("projector", projector),
                       ("ambientLight", ambient_light)):
        write_gif("Video/%s.gif" % name, [draw(t) for t in range(8)])
