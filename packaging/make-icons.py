#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zintabel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program icon and writes it as a Windows .ico, PNGs for the Linux launcher, an SVG and the
XPM the program's window takes.

The icon is a 32 x 32 picture in the 16 colours of the standard palette on a transparent background:
a resistor in one-pixel blue lines (a 20 x 12 body in the middle, a lead on each side at mid-height
reaching to within one pixel of the edge) crossed by four rings, red, lime, black and olive, at equal
spacing from the body's left end. Only Python's standard library is used, and the output is the same
on every run.

Usage: make-icons.py OUTPUT_DIR
"""
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
# The 16 colours of the standard palette; index 0 stands for "transparent" through the AND mask.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, OLIVE, RED, LIME, BLUE = 0, 3, 9, 10, 12

BODY_LEFT, BODY_TOP, BODY_WIDTH, BODY_HEIGHT = 6, 10, 20, 12
BODY_RIGHT, BODY_BOTTOM = BODY_LEFT + BODY_WIDTH - 1, BODY_TOP + BODY_HEIGHT - 1
LEAD_Y = BODY_TOP + BODY_HEIGHT // 2 - 1
RING_SPACING = 4
RINGS = [RED, LIME, BLACK, OLIVE]


def draw():
    """The icon as rows of palette indices, None where it is transparent."""
    pixels = [[None] * SIZE for _ in range(SIZE)]
    for x in range(BODY_LEFT, BODY_RIGHT + 1):
        pixels[BODY_TOP][x] = pixels[BODY_BOTTOM][x] = BLUE
    for y in range(BODY_TOP, BODY_BOTTOM + 1):
        pixels[y][BODY_LEFT] = pixels[y][BODY_RIGHT] = BLUE
    for x in list(range(1, BODY_LEFT)) + list(range(BODY_RIGHT + 1, SIZE - 1)):
        pixels[LEAD_Y][x] = BLUE
    for number, colour in enumerate(RINGS, start=1):
        for y in range(BODY_TOP + 1, BODY_BOTTOM):
            pixels[y][BODY_LEFT + RING_SPACING * number] = colour
    return pixels


def ico(pixels):
    """A 16-colour ICO: BITMAPINFOHEADER of doubled height, 4-bit colour rows and a 1-bit AND mask,
    both bottom-up and padded to whole 32-bit words."""
    colour_rows = b""
    mask_rows = b""
    for row in reversed(pixels):
        nibbles = [index or 0 for index in row]
        colour_rows += bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2))
        bits = "".join("1" if index is None else "0" for index in row)
        mask_rows += int(bits, 2).to_bytes(SIZE // 8, "big")
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(colour_rows) + len(mask_rows), 0, 0, 16, 0)
    image = header + palette + colour_rows + mask_rows
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def png(pixels, scale):
    """An RGBA PNG, each icon pixel a square of scale x scale."""
    rows = b""
    for row in pixels:
        line = b"".join(
            (bytes(PALETTE[index]) + b"\xff" if index is not None else b"\0\0\0\0") * scale for index in row
        )
        rows += (b"\0" + line) * scale

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    side = SIZE * scale
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def svg(pixels):
    """The same picture as squares of one unit, so it scales to any size without blurring."""
    rects = []
    for y, row in enumerate(pixels):
        for x, index in enumerate(row):
            if index is not None:
                rects.append('<rect x="%d" y="%d" width="1" height="1" fill="#%02x%02x%02x"/>' % ((x, y) + PALETTE[index]))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'shape-rendering="crispEdges">\n%s\n</svg>\n' % (SIZE, SIZE, SIZE, SIZE, "\n".join(rects)))


def xpm(pixels):
    """The 32 x 32 picture as an XPM image, which is C source: the program compiles it in and Qt reads it
    without looking for an image format plugin."""
    used = sorted({index for row in pixels for index in row if index is not None})
    symbols = {index: "0123456789abcdef"[index] for index in used}
    lines = ['"%d %d %d 1"' % (SIZE, SIZE, len(used) + 1), '"  c None"']
    lines += ['"%s c #%02x%02x%02x"' % ((symbols[index],) + PALETTE[index]) for index in used]
    lines += ['"%s"' % "".join(" " if index is None else symbols[index] for index in row) for row in pixels]
    return "/* XPM */\nstatic const char* const zintabel_xpm[] = {\n%s};\n" % ",\n".join(lines)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    pixels = draw()
    (out / "zintabel.ico").write_bytes(ico(pixels))
    for scale in (1, 2, 4, 8):
        (out / ("zintabel-%d.png" % (SIZE * scale))).write_bytes(png(pixels, scale))
    (out / "zintabel.svg").write_text(svg(pixels))
    (out / "zintabel.xpm").write_text(xpm(pixels))


if __name__ == "__main__":
    main()
