#!/usr/bin/env python3
"""Draw the program icon of Zubrix, from one 32 x 32 pixel drawing, in every form the game uses.

Usage (from the project root):

    python3 tools/make_icon.py

The drawing: a small monitor with a green "Z" on its screen, standing on a keyboard, with a gold
dollar coin beside it, in 16 colours. Writes
  assets/zubrix.png             the about box's icon: 32 x 32, an indexed PNG of bit depth 4;
  assets/zubrix@2x.png          the same at 64 x 64 for screens of two device pixels a pixel,
                                enlarged by the Scale2x rule (RGBA);
  assets/icons/zubrix.svg       the scalable icon of the desktop's icon theme: one square a pixel;
  assets/icons/NxN.png          the theme's bitmaps, N from 16 to 256 (RGBA; each pixel of the
                                result is the area average of the drawing's pixels it covers).
Only the Python standard library is used (zlib, struct), and every run writes byte-identical
files. The pictures are committed; the game build does not need Python.
"""

import os
import struct
import zlib

SIZE = 32
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)
BACKGROUND = 1

# The 16 colours of the picture, index: (red, green, blue).
PALETTE = [
    (0, 0, 0),        # 0 black (outlines)
    (255, 0, 255),    # 1 background (transparent)
    (192, 192, 192),  # 2 light grey (case)
    (128, 128, 128),  # 3 dark grey (shadow)
    (0, 0, 128),      # 4 navy (screen)
    (0, 255, 0),      # 5 green (letter)
    (255, 215, 0),    # 6 gold (coin)
    (160, 120, 0),    # 7 dark gold (coin rim)
    (255, 255, 255),  # 8 white (highlights)
    (0, 128, 0),      # 9 dark green (letter shadow)
    (64, 64, 64),     # 10 charcoal (keys)
    (255, 0, 0),      # 11 red (power light)
    (0, 128, 128),    # 12 teal (screen glow)
    (128, 0, 0),      # 13 maroon
    (0, 0, 255),      # 14 blue
    (255, 255, 0),    # 15 yellow
]


def rect(px, x0, y0, x1, y1, c):
    """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = c


def frame(px, x0, y0, x1, y1, c):
    rect(px, x0, y0, x1, y0, c)
    rect(px, x0, y1, x1, y1, c)
    rect(px, x0, y0, x0, y1, c)
    rect(px, x1, y0, x1, y1, c)


def disc(px, cx, cy, r, c):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = c


def draw():
    px = [[1] * SIZE for _ in range(SIZE)]
    # Monitor: case, shadow, screen.
    rect(px, 3, 2, 24, 19, 2)
    rect(px, 25, 3, 25, 20, 3)
    rect(px, 4, 20, 25, 20, 3)
    frame(px, 3, 2, 24, 19, 0)
    rect(px, 6, 4, 21, 15, 4)
    frame(px, 5, 3, 22, 16, 3)
    rect(px, 7, 5, 8, 5, 12)
    # The letter Z, with a shadow one pixel down and right.
    for dx, dy, c in ((1, 1, 9), (0, 0, 5)):
        rect(px, 9 + dx, 6 + dy, 17 + dx, 6 + dy, c)
        rect(px, 9 + dx, 13 + dy, 17 + dx, 13 + dy, c)
        for i in range(6):
            x = 16 - round(i * 6 / 5) + dx
            rect(px, x, 7 + i + dy, x + 1, 7 + i + dy, c)
    # Power light and stand.
    px[18][21] = 11
    rect(px, 11, 21, 16, 22, 3)
    # Keyboard with two rows of keys.
    rect(px, 1, 24, 23, 29, 2)
    frame(px, 1, 24, 23, 29, 0)
    for row in (25, 27):
        for x in range(3, 22, 3):
            rect(px, x, row, x + 1, row + 1 - (row == 27), 10)
    rect(px, 6, 28, 18, 28, 10)
    # A gold coin with a dollar sign.
    disc(px, 27, 25, 4, 7)
    disc(px, 27, 25, 3, 6)
    dollar = ["..#..",
              ".###.",
              "#.#..",
              ".###.",
              "..#.#",
              ".###.",
              "..#.."]
    for y, line in enumerate(dollar):
        for x, dot in enumerate(line):
            if dot == "#":
                px[22 + y][25 + x] = 7
    return px


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def indexed_png(px):
    raw = bytearray()
    for row in px:
        raw.append(0)  # no filter
        for x in range(0, SIZE, 2):
            raw.append((row[x] << 4) | row[x + 1])
    palette = b"".join(bytes(c) for c in PALETTE)
    transparency = bytes([255, 0])  # index 1 is the background
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette)
            + chunk(b"tRNS", transparency)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def svg(px):
    """One rectangle per run of equal pixels in a row; the background is left out."""
    rects = []
    for y, row in enumerate(px):
        x = 0
        while x < SIZE:
            end = x
            while end < SIZE and row[end] == row[x]:
                end += 1
            if row[x] != BACKGROUND:
                r, g, b = PALETTE[row[x]]
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n'
            + "\n".join(rects) + "\n</svg>\n").encode()


def resampled(px, n):
    """RGBA rows of an n x n picture: each pixel averages the drawing's area under it."""
    rows = []
    for ty in range(n):
        row = bytearray()
        for tx in range(n):
            acc = [0, 0, 0, 0]
            # The target pixel covers [t * SIZE / n, (t + 1) * SIZE / n) of the drawing; sums are
            # kept in units of 1 / n so that everything stays an integer.
            for sy in range(ty * SIZE // n, ((ty + 1) * SIZE - 1) // n + 1):
                wy = min((sy + 1) * n, (ty + 1) * SIZE) - max(sy * n, ty * SIZE)
                for sx in range(tx * SIZE // n, ((tx + 1) * SIZE - 1) // n + 1):
                    wx = min((sx + 1) * n, (tx + 1) * SIZE) - max(sx * n, tx * SIZE)
                    c = px[sy][sx]
                    if c == BACKGROUND:
                        continue
                    w = wx * wy
                    for i, v in enumerate(PALETTE[c]):
                        acc[i] += v * w
                    acc[3] += 255 * w
            area = SIZE * SIZE
            alpha = (acc[3] + area // 2) // area
            if alpha == 0:
                row += bytes(4)
            else:
                # The colours are weighted by coverage: divide by the covered area, not the whole.
                covered = acc[3] // 255
                row += bytes((acc[i] + covered // 2) // covered for i in range(3)) + bytes([alpha])
        rows.append(bytes(row))
    return rows


def scale2x(px):
    """The drawing at twice its size by the Scale2x rule: each pixel becomes four, and a corner
    takes the colour of its two neighbours where they agree, so that slopes stay sharp steps of
    half a pixel instead of whole blocks."""
    out = [[0] * (2 * SIZE) for _ in range(2 * SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            e = px[y][x]
            b = px[y - 1][x] if y > 0 else e
            h = px[y + 1][x] if y < SIZE - 1 else e
            d = px[y][x - 1] if x > 0 else e
            f = px[y][x + 1] if x < SIZE - 1 else e
            corners = [e, e, e, e]
            if b != h and d != f:
                corners = [d if d == b else e, f if b == f else e,
                           d if d == h else e, f if h == f else e]
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = corners[0], corners[1]
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = corners[2], corners[3]
    return out


def rgba_rows(px):
    return [b"".join(bytes(4) if c == BACKGROUND else bytes(PALETTE[c]) + b"\xff" for c in row)
            for row in px]


def rgba_png(rows):
    n = len(rows)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def write(root, name, data):
    path = os.path.join(root, "assets", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)
    print("wrote", os.path.normpath(path))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
    px = draw()
    write(root, "zubrix.png", indexed_png(px))
    write(root, "zubrix@2x.png", rgba_png(rgba_rows(scale2x(px))))
    write(root, os.path.join("icons", "zubrix.svg"), svg(px))
    for n in THEME_SIZES:
        write(root, os.path.join("icons", f"{n}x{n}.png"), rgba_png(resampled(px, n)))


if __name__ == "__main__":
    main()
