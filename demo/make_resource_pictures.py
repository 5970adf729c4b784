#!/usr/bin/env python3
"""Draws the pictures of the default Resource folder: the program icon, the six price-display pictures and
the start screen with its buttons. Run it after changing a picture; its output is committed."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCE = os.path.join(HERE, "Resource")
START = os.path.join(RESOURCE, "Start")

# A 5 x 7 pixel font for the few letters the pictures need.
GLYPHS = {
    "B": ["1111.", "1...1", "1...1", "1111.", "1...1", "1...1", "1111."],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
    "H": ["1...1", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
    "K": ["1...1", "1..1.", "1.1..", "11...", "1.1..", "1..1.", "1...1"],
    "L": ["1....", "1....", "1....", "1....", "1....", "1....", "11111"],
    "N": ["1...1", "11..1", "1.1.1", "1..11", "1...1", "1...1", "1...1"],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "P": ["1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."],
    "R": ["1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"],
    "T": ["11111", "..1..", "..1..", "..1..", "..1..", "..1..", "..1.."],
    "U": ["1...1", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "V": ["1...1", "1...1", "1...1", "1...1", ".1.1.", ".1.1.", "..1.."],
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame_rect(self, x, y, w, h, colour, thickness=1):
        for t in range(thickness):
            self.fill_rect(x + t, y + t, w - 2 * t, 1, colour)
            self.fill_rect(x + t, y + h - 1 - t, w - 2 * t, 1, colour)
            self.fill_rect(x + t, y + t, 1, h - 2 * t, colour)
            self.fill_rect(x + w - 1 - t, y + t, 1, h - 2 * t, colour)

    def fill_circle(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.fill_rect(x - thickness // 2, y - thickness // 2, thickness, thickness, colour)

    def vertical_gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(self.height - 1, 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill_rect(0, y, self.width, 1, colour)

    def text(self, x, y, letters, colour, scale=1):
        for letter in letters:
            for row, bits in enumerate(GLYPHS[letter]):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        self.fill_rect(x + column * scale, y + row * scale, scale, scale, colour)
            x += 6 * scale

    def shifted(self, dx, dy, background):
        copy = Canvas(self.width, self.height, background)
        for y in range(self.height):
            for x in range(self.width):
                copy.put(x + dx, y + dy, self.pixels[y][x])
        return copy


def write_bmp(path, canvas):
    row_size = (canvas.width * 3 + 3) & ~3
    image = bytearray()
    for y in reversed(range(canvas.height)):
        row = bytearray()
        for r, g, b in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        image += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(image), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


def write_png(path, canvas, transparent=None):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)
        for colour in row:
            raw += bytes(colour) + (b"\0" if colour == transparent else b"\xff")

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


BLUE = (24, 70, 140)
WHITE = (255, 255, 255)
LIGHT = (236, 240, 244)
GRAY = (150, 158, 168)
DARK = (40, 44, 52)
RED = (200, 30, 30)
NONE = (255, 0, 255)


def program_icon(size):
    """A light switch in its frame on a blue tile."""
    icon = Canvas(size, size, NONE)
    s = size / 32
    icon.fill_rect(round(1 * s), round(1 * s), size - round(2 * s), size - round(2 * s), BLUE)
    icon.fill_rect(round(6 * s), round(6 * s), round(20 * s), round(20 * s), WHITE)
    icon.frame_rect(round(6 * s), round(6 * s), round(20 * s), round(20 * s), GRAY)
    icon.fill_rect(round(11 * s), round(9 * s), round(10 * s), round(14 * s), LIGHT)
    icon.frame_rect(round(11 * s), round(9 * s), round(10 * s), round(14 * s), GRAY)
    icon.fill_rect(round(12 * s), round(10 * s), round(8 * s), round(5 * s), GRAY)
    return icon


def label_picture(letters, crossed=False):
    """A 40 x 24 price-display picture with a short label."""
    picture = Canvas(40, 24, LIGHT)
    picture.frame_rect(0, 0, 40, 24, GRAY)
    width = 6 * len(letters) - 1
    picture.text((40 - width) // 2, 8, letters, DARK)
    if crossed:
        picture.line(4, 20, 35, 3, RED, 2)
    return picture


def button_pictures(draw_symbol):
    """The normal, focused and pushed picture of a 48 x 48 start-screen button."""
    face = (246, 248, 250)
    normal = Canvas(48, 48, face)
    normal.frame_rect(0, 0, 48, 48, (120, 130, 145))
    draw_symbol(normal)
    focus = Canvas(48, 48, face)
    draw_symbol(focus)
    focus.frame_rect(0, 0, 48, 48, (255, 190, 40), 3)
    pushed = normal.shifted(1, 1, (220, 226, 232))
    pushed.frame_rect(0, 0, 48, 48, (60, 66, 80), 2)
    return normal, focus, pushed


def symbol_new(c):
    c.fill_rect(14, 9, 20, 28, WHITE)
    c.frame_rect(14, 9, 20, 28, DARK)
    c.fill_rect(28, 28, 12, 4, (30, 140, 60))
    c.fill_rect(32, 24, 4, 12, (30, 140, 60))


def symbol_open(c):
    c.fill_rect(9, 14, 14, 5, (214, 160, 40))
    c.fill_rect(9, 17, 30, 19, (240, 190, 70))
    c.frame_rect(9, 17, 30, 19, (150, 100, 20))


def symbol_quit(c):
    c.fill_circle(24, 24, 13, RED)
    c.line(18, 18, 30, 30, WHITE, 3)
    c.line(30, 18, 18, 30, WHITE, 3)


def start_screen():
    """The background: a blue gradient with a socket and a switch on the right and a light band below."""
    screen = Canvas(560, 340, BLUE)
    screen.vertical_gradient((18, 52, 110), (40, 110, 170))
    screen.fill_rect(0, 300, 560, 40, (226, 232, 240))
    screen.fill_rect(0, 298, 560, 2, (255, 190, 40))
    # A socket.
    screen.fill_rect(370, 120, 150, 150, (240, 242, 245))
    screen.frame_rect(370, 120, 150, 150, (170, 176, 186), 2)
    screen.fill_circle(445, 195, 55, (214, 218, 224))
    screen.fill_circle(445, 195, 47, (232, 235, 240))
    screen.fill_circle(427, 195, 7, DARK)
    screen.fill_circle(463, 195, 7, DARK)
    screen.fill_rect(441, 146, 8, 12, (170, 176, 186))
    screen.fill_rect(441, 232, 8, 12, (170, 176, 186))
    return screen


def main():
    os.makedirs(START, exist_ok=True)
    write_png(os.path.join(RESOURCE, "program_icon_32.png"), program_icon(32), NONE)
    write_png(os.path.join(RESOURCE, "program_icon_16.png"), program_icon(16), NONE)

    write_bmp(os.path.join(RESOURCE, "icon_vat.bmp"), label_picture("BRUTTO"))
    write_bmp(os.path.join(RESOURCE, "icon_vat_none.bmp"), label_picture("NETTO"))
    write_bmp(os.path.join(RESOURCE, "icon_price_purchase.bmp"), label_picture("EK"))
    write_bmp(os.path.join(RESOURCE, "icon_price_selling.bmp"), label_picture("VK"))
    write_bmp(os.path.join(RESOURCE, "icon_price_list.bmp"), label_picture("LP"))
    write_bmp(os.path.join(RESOURCE, "icon_price_none.bmp"), label_picture("EK", crossed=True))

    write_bmp(os.path.join(START, "startscreen.bmp"), start_screen())
    for name, symbol in (("new", symbol_new), ("open", symbol_open), ("quit", symbol_quit)):
        for state, picture in zip(("n", "s", "p"), button_pictures(symbol)):
            write_bmp(os.path.join(START, f"button_{name}_{state}.bmp"), picture)


if __name__ == "__main__":
    main()
