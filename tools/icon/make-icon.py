#!/usr/bin/env python3
"""Draw Totepon's face and write the application icons.

    python3 tools/icon/make-icon.py [OUTPUT_DIR]

OUTPUT_DIR defaults to assets/icon next to this script's repository root.

Writes:
    totepon.ico       32x32, 8 bpp with a 256-colour palette and a 1-bit mask
                      (the Windows executable icon)
    totepon-16.png    \
    totepon-22.png     | the smooth face, with eyes and beak fitted to whole
    totepon-24.png    /  pixels so that it stays legible at these small sizes
    totepon-32.png    the same pixel art as the .ico, as RGBA PNG
    totepon-48.png    \
    totepon-64.png     | smooth versions of the same face for Linux
    totepon-96.png     | desktop launchers (hicolor theme sizes)
    totepon-128.png    |
    totepon-256.png    |
    totepon-512.png   /
    totepon.svg       the smooth face as a scalable image
    totepon-windows.ico  every size the Windows shell asks for (16, 20, 24,
                      32, 40, 48, 64 as 32-bit images with a mask, 256 as
                      PNG), for the installer, its shortcuts and Apps &
                      features; 32 is the pixel art, the others the faces
                      of the PNGs

Only the Python standard library is used, and the output is byte-for-byte the
same on every run, so the files can be regenerated and committed safely.
After writing, the script reads the files back and checks them.
"""

import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------
# Colours
# ---------------------------------------------------------------------------
# Palette letter -> (palette index, RGB).  Index 0 is kept for transparent
# pixels (black in the colour image, masked out by the AND mask).
PALETTE = {
    ".": (0, (0, 0, 0)),         # transparent
    "K": (1, (0, 0, 0)),         # eyes
    "W": (2, (255, 255, 255)),   # eye highlight
    "Y": (3, (255, 255, 63)),    # face
    "O": (4, (255, 191, 63)),    # face outline
    "R": (5, (255, 95, 63)),     # beak outline
    "r": (6, (255, 127, 63)),    # beak inner lines
    "P": (7, (255, 127, 127)),   # ribbon
    "p": (8, (255, 191, 159)),   # ribbon shine
    "L": (9, (255, 0, 0)),       # loop on top of the head
    "l": (10, (255, 159, 191)),  # loop shine
}
TRANSPARENT = "."

# ---------------------------------------------------------------------------
# The 32x32 pixel art, top row first.
# ---------------------------------------------------------------------------
FACE_32 = [
    "..............LlLL..............",
    ".............Ll..LL.............",
    ".............LL..LL.............",
    "..............LLLL..............",
    "..........OOOOYYYYOOOO..........",
    "........OOYYYPPPPPPYYYOO........",
    ".......OYYPpPPPPPPPPpPYYO.......",
    "......OYPPPPYYYYYYYYPPPPYO......",
    ".....OYPPPYYYYYYYYYYYYPPPYO.....",
    "....OYPPPYYYYYYYYYYYYYYPPPYO....",
    "...OYPPPYYYYYYYYYYYYYYYYPPPYO...",
    "...OYPPPYYYYYYYYYYYYYYYYPPPYO...",
    "..OYPPPYYYYYYYYYYYYYYYYYYPPPYO..",
    "..OYYYYYYYYYYYYYYYYYYYYYYYYYYO..",
    "..OYYYYKKYYYYYYYYYYYYYYKKYYYYO..",
    "..OYYYKWKKYYYYYYYYYYYYKWKKYYYO..",
    ".OYYYYKKKKYYYYYYYYYYYYKKKKYYYYO.",
    ".OYYYYKKKKYRRRRRRRRRRYKKKKYYYYO.",
    ".OYYYYYKKYRrrrrrrrrrrRYKKYYYYYO.",
    ".OYYYYYYYYRRRRRRRRRRRRYYYYYYYYO.",
    "..OYYYYYYYRrrrrrrrrrrRYYYYYYYO..",
    "..OYYYYYYYYRRRRRRRRRRYYYYYYYYO..",
    "..OYYYYYYYYYYYYYYYYYYYYYYYYYYO..",
    "..OYYYYYYYYYYYYYYYYYYYYYYYYYYO..",
    "...OYYYYYYYYYYYYYYYYYYYYYYYYO...",
    "...OYYYYYYYYYYYYYYYYYYYYYYYYO...",
    "....OYYYYYYYYYYYYYYYYYYYYYYO....",
    ".....OYYYYYYYYYYYYYYYYYYYYO.....",
    "......OYYYYYYYYYYYYYYYYYYO......",
    ".......OYYYYYYYYYYYYYYYYO.......",
    "........OOYYYYYYYYYYYYOO........",
    "..........OOOOOOOOOOOO..........",
]

ICON_SIZE = 32


def rgb(letter):
    return PALETTE[letter][1]


# ---------------------------------------------------------------------------
# The smooth face, in the same 32x32 coordinate space as the pixel art
# (x to the right, y downwards, pixel (c, r) covers [c, c+1) x [r, r+1)).
# Shapes are painted in order; later shapes cover earlier ones.
# ---------------------------------------------------------------------------
class Ellipse:
    def __init__(self, colour, cx, cy, rx, ry):
        self.colour, self.cx, self.cy, self.rx, self.ry = colour, cx, cy, rx, ry
        self.bbox = (cx - rx, cy - ry, cx + rx, cy + ry)

    def contains(self, x, y):
        dx = (x - self.cx) / self.rx
        dy = (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0

    def svg(self):
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
            num(self.cx), num(self.cy), num(self.rx), num(self.ry), hexcol(self.colour))


class Ring(Ellipse):
    """An ellipse with an elliptical hole in the middle."""

    def __init__(self, colour, cx, cy, rx, ry, hole_rx, hole_ry):
        Ellipse.__init__(self, colour, cx, cy, rx, ry)
        self.hole = Ellipse(colour, cx, cy, hole_rx, hole_ry)

    def contains(self, x, y):
        return Ellipse.contains(self, x, y) and not self.hole.contains(x, y)

    def svg(self):
        def loop(rx, ry):
            return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0z" % (
                num(self.cx - rx), num(self.cy), num(rx), num(ry), num(2 * rx),
                num(rx), num(ry), num(-2 * rx))
        return '<path d="%s%s" fill="%s" fill-rule="evenodd"/>' % (
            loop(self.rx, self.ry), loop(self.hole.rx, self.hole.ry), hexcol(self.colour))


class RoundRect:
    def __init__(self, colour, x0, y0, x1, y1, radius):
        self.colour = colour
        self.x0, self.y0, self.x1, self.y1, self.radius = x0, y0, x1, y1, radius
        self.bbox = (x0, y0, x1, y1)

    def contains(self, x, y):
        if x < self.x0 or x > self.x1 or y < self.y0 or y > self.y1:
            return False
        r = self.radius
        qx = min(max(x, self.x0 + r), self.x1 - r)
        qy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - qx) ** 2 + (y - qy) ** 2 <= r * r

    def svg(self):
        return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
            num(self.x0), num(self.y0), num(self.x1 - self.x0), num(self.y1 - self.y0),
            num(self.radius), hexcol(self.colour))


class ArcBand:
    """A thick circular arc with rounded ends (the ribbon over the head).

    Angles are in degrees, measured clockwise from the +x axis on screen
    (y points down), so -90 is straight up.
    """

    def __init__(self, colour, cx, cy, radius, width, start, end):
        self.colour, self.cx, self.cy = colour, cx, cy
        self.radius, self.half = radius, width / 2.0
        self.start, self.end = start, end
        self.ends = [(cx + radius * math.cos(math.radians(a)),
                      cy + radius * math.sin(math.radians(a))) for a in (start, end)]
        outer = radius + self.half
        self.bbox = (cx - outer, cy - outer, cx + outer, cy + outer)

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        if abs(math.hypot(dx, dy) - self.radius) <= self.half:
            if self.start <= math.degrees(math.atan2(dy, dx)) <= self.end:
                return True
        h2 = self.half * self.half
        return any((x - ex) ** 2 + (y - ey) ** 2 <= h2 for ex, ey in self.ends)

    def svg(self):
        (x0, y0), (x1, y1) = self.ends
        large = 1 if self.end - self.start > 180 else 0
        return ('<path d="M%s %sA%s %s 0 %d 1 %s %s" fill="none" stroke="%s" '
                'stroke-width="%s" stroke-linecap="round"/>' % (
                    num(x0), num(y0), num(self.radius), num(self.radius), large,
                    num(x1), num(y1), hexcol(self.colour), num(2 * self.half)))


def face_shapes():
    cx = 16.0                       # the face is symmetric about x = 16
    face_cy, face_rx, face_ry = 17.6, 14.85, 14.35
    outline = 1.15
    ribbon_r, ribbon_w = 11.4, 2.6
    shapes = [
        # Loop standing on the head; its foot is tucked behind the face.
        Ring(rgb("L"), cx, 2.25, 3.0, 2.15, 1.3, 1.0),
        Ellipse(rgb("l"), 14.45, 1.1, 0.42, 0.36),
        Ellipse(rgb("l"), 15.7, 0.65, 0.42, 0.3),
        # Face.
        Ellipse(rgb("O"), cx, face_cy, face_rx, face_ry),
        Ellipse(rgb("Y"), cx, face_cy, face_rx - outline, face_ry - outline),
        # Ribbon arching over the head, with a shine on each side.
        ArcBand(rgb("P"), cx, face_cy, ribbon_r, ribbon_w, -157.0, -23.0),
        Ellipse(rgb("p"), 11.6, 6.6, 0.8, 0.5),
        Ellipse(rgb("p"), 32.0 - 11.6, 6.6, 0.8, 0.5),
        # Eyes with a highlight up and to the left.
        Ellipse(rgb("K"), 8.0, 16.5, 2.05, 2.55),
        Ellipse(rgb("K"), 24.0, 16.5, 2.05, 2.55),
        Ellipse(rgb("W"), 7.45, 15.45, 0.7, 0.7),
        Ellipse(rgb("W"), 23.45, 15.45, 0.7, 0.7),
        # Beak: a wide bar with a mouth line through the middle.
        RoundRect(rgb("R"), 10.0, 17.0, 22.0, 22.0, 1.8),
        RoundRect(rgb("r"), 11.0, 18.0, 21.0, 21.0, 0.8),
        RoundRect(rgb("R"), 10.5, 19.0, 21.5, 20.0, 0.5),
    ]
    return shapes


# Small smooth icons: at 16 to 24 pixels the eyes, eye highlights and beak
# of face_shapes() would fall across pixel edges and blur into grey and
# orange smudges.  There they are drawn as boxes on whole pixels instead.
# Boxes are (first column, first row, end column, end row) in pixels of
# that size, end exclusive; the right eye mirrors the left one.  "shine"
# is the eye pixel (column, row within the eye) that gets the highlight.
SMALL_FACES = {
    16: dict(eye=(3, 7, 5, 10), beak=(5, 9, 11, 11), shine=None),
    20: dict(eye=(4, 8, 6, 12), beak=(6, 11, 14, 13), shine=None),
    22: dict(eye=(4, 9, 7, 13), beak=(7, 12, 15, 15), shine=(1, 1)),
    24: dict(eye=(4, 10, 7, 14), beak=(7, 13, 17, 17), shine=(1, 1)),
}


def small_face_shapes(size):
    """The smooth face for a size in SMALL_FACES, in the 32x32 coordinates.

    Besides the pixel-fitted eyes and beak, the face outline and the ribbon
    are made at least about one pixel wide, and the shines on the ribbon
    and loop (smaller than a pixel) are left out.
    """
    hint = SMALL_FACES[size]
    u = ICON_SIZE / float(size)     # face units per pixel

    def box(colour, c0, r0, c1, r1, radius):
        return RoundRect(colour, c0 * u, r0 * u, c1 * u, r1 * u, radius * u)

    cx = 16.0
    face_cy, face_rx, face_ry = 17.6, 14.85, 14.35
    outline = max(1.15, 0.9 * u)
    ribbon_r, ribbon_w = 11.4, max(2.6, 1.4 * u)
    shapes = [
        Ring(rgb("L"), cx, 2.25, 3.0, 2.15, 1.3, 1.0),
        Ellipse(rgb("O"), cx, face_cy, face_rx, face_ry),
        Ellipse(rgb("Y"), cx, face_cy, face_rx - outline, face_ry - outline),
        ArcBand(rgb("P"), cx, face_cy, ribbon_r, ribbon_w, -157.0, -23.0),
    ]
    c0, r0, c1, r1 = hint["eye"]
    for left, right in ((c0, c1), (size - c1, size - c0)):
        shapes.append(box(rgb("K"), left, r0, right, r1, 0.6))
        if hint["shine"]:
            sx, sy = hint["shine"]
            shapes.append(Ellipse(rgb("W"), (left + sx + 0.5) * u, (r0 + sy + 0.5) * u,
                                  0.45 * u, 0.45 * u))
    c0, r0, c1, r1 = hint["beak"]
    shapes.append(box(rgb("R"), c0, r0, c1, r1, 0.5))
    if r1 - r0 >= 3:
        # Room for the lighter inside of the beak.
        shapes.append(box(rgb("r"), c0 + 1, r0 + 1, c1 - 1, r1 - 1, 0.2))
    return shapes


def render_smooth(size, shapes, samples=4):
    """Rasterise the shapes at size x size with samples x samples per pixel.

    Returns rows of (r, g, b, a) tuples.  All shapes are opaque, so a pixel's
    alpha is its coverage and its colour is the average of covered samples.
    """
    scale = ICON_SIZE / float(size)
    offsets = [(i + 0.5) / samples for i in range(samples)]
    total = samples * samples
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            # Shapes whose box touches this pixel, topmost first.
            x0, y0 = px * scale, py * scale
            x1, y1 = x0 + scale, y0 + scale
            here = [s for s in reversed(shapes)
                    if s.bbox[0] <= x1 and s.bbox[2] >= x0
                    and s.bbox[1] <= y1 and s.bbox[3] >= y0]
            if not here:
                row.append((0, 0, 0, 0))
                continue
            sr = sg = sb = n = 0
            for oy in offsets:
                y = (py + oy) * scale
                for ox in offsets:
                    x = (px + ox) * scale
                    for s in here:
                        if s.contains(x, y):
                            c = s.colour
                            sr += c[0]
                            sg += c[1]
                            sb += c[2]
                            n += 1
                            break
            if n == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(((sr + n // 2) // n, (sg + n // 2) // n, (sb + n // 2) // n,
                            (255 * n + total // 2) // total))
        rows.append(row)
    return rows


def pixel_art_rgba():
    return [[(0, 0, 0, 0) if ch == TRANSPARENT else rgb(ch) + (255,) for ch in line]
            for line in FACE_32]


# ---------------------------------------------------------------------------
# File writers
# ---------------------------------------------------------------------------
def png_bytes(rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for px in row:
            raw.extend(px)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data
                + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_bytes():
    n = ICON_SIZE
    palette = bytearray(256 * 4)
    for index, (r, g, b) in PALETTE.values():
        palette[index * 4:index * 4 + 4] = bytes((b, g, r, 0))

    xor = bytearray()   # bottom-up, one byte per pixel, rows already 4-aligned
    mask = bytearray()  # bottom-up, one bit per pixel, 1 = transparent
    for line in reversed(FACE_32):
        xor.extend(PALETTE[ch][0] for ch in line)
        bits = 0
        for ch in line:
            bits = (bits << 1) | (1 if ch == TRANSPARENT else 0)
        mask.extend(struct.pack(">I", bits))

    header = struct.pack("<IiiHHIIiiII",
                         40,            # biSize
                         n, n * 2,      # width, height (colour + mask)
                         1, 8,          # planes, bits per pixel
                         0,             # BI_RGB
                         len(xor) + len(mask),
                         0, 0,          # resolution
                         256, 0)        # colours used, important
    image = header + bytes(palette) + bytes(xor) + bytes(mask)

    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII",
                        n, n,           # width, height
                        0, 0,           # 0 = 256 colours, reserved
                        1, 8,           # planes, bits per pixel
                        len(image), 6 + 16)
    return icondir + entry + image


# The sizes the Windows shell asks for, from the small list view to the
# extra-large icons; 256 is kept as PNG, as Windows expects.
WINDOWS_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def dib_bytes(rows):
    """A 32-bit icon image: BGRA bottom-up, then a 1-bit mask (1 = transparent)."""
    size = len(rows)
    colour = bytearray()
    mask = bytearray()
    stride = ((size + 31) // 32) * 4
    for row in reversed(rows):
        for r, g, b, a in row:
            colour.extend((b, g, r, a))
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask.extend(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def multi_ico_bytes(images):
    """An icon file of several images: {size: rows}; 256 stored as PNG."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for size in sorted(images):
        blob = png_bytes(images[size]) if size >= 256 else dib_bytes(images[size])
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def check_multi_ico(data, images):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(images))
    for i, size in enumerate(sorted(images)):
        w, h, _, _, planes, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        assert (w or 256, h or 256, planes, bpp) == (size, size, 1, 32)
        blob = data[offset:offset + length]
        if size >= 256:
            assert read_png(blob) == images[size]
        else:
            assert struct.unpack_from("<Iii", blob, 0) == (40, size, size * 2)
            b, g, r, a = blob[40:44]  # the bottom-left pixel
            assert (r, g, b, a) == images[size][size - 1][0]
    assert offset + length == len(data)


def svg_text(shapes):
    body = "\n".join("  " + s.svg() for s in shapes)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 32 32">\n%s\n</svg>\n' % body)


def num(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def hexcol(c):
    return "#%02x%02x%02x" % c


# ---------------------------------------------------------------------------
# Self-check: read everything back.
# ---------------------------------------------------------------------------
def check_ico(data):
    assert len(data) == 2238, "icon file is %d bytes" % len(data)
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, 1)
    w, h, colours, res, planes, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    assert (w, h, colours, res, planes, bpp) == (32, 32, 0, 0, 1, 8)
    assert size == 2216 and offset == 22 and offset + size == len(data)
    (bi_size, bi_w, bi_h, bi_planes, bi_bpp, bi_comp, _img, _xr, _yr,
     clr_used, _imp) = struct.unpack_from("<IiiHHIIiiII", data, 22)
    assert (bi_size, bi_w, bi_h, bi_planes, bi_bpp, bi_comp) == (40, 32, 64, 1, 8, 0)
    assert clr_used in (0, 256)
    pal_at = 22 + 40
    xor_at = pal_at + 1024
    mask_at = xor_at + 1024
    assert mask_at + 32 * 4 == len(data)
    palette = [struct.unpack_from("<BBBB", data, pal_at + 4 * i) for i in range(256)]
    assert all(entry[3] == 0 for entry in palette)

    wanted = {c for _, c in PALETTE.values()}
    used = set()
    for row in range(32):
        line = FACE_32[31 - row]
        mask_bits = struct.unpack_from(">I", data, mask_at + 4 * row)[0]
        for col in range(32):
            index = data[xor_at + 32 * row + col]
            transparent = (mask_bits >> (31 - col)) & 1
            assert index == PALETTE[line[col]][0]
            assert transparent == (line[col] == TRANSPARENT)
            if transparent:
                assert index == 0
            b, g, r, _ = palette[index]
            used.add((r, g, b))
    assert used == wanted, "colours in use: %r" % sorted(used)


def read_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, ihdr = 8, b"", None
    while pos < len(data):
        length, tag = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack_from(">I", data, pos + 8 + length)[0]
        assert crc == zlib.crc32(tag + body) & 0xFFFFFFFF
        if tag == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    width, height = ihdr[0], ihdr[1]
    assert ihdr[2:] == (8, 6, 0, 0, 0)
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    assert len(raw) == stride * height
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return rows


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "icon")
    out_dir = os.path.normpath(out_dir)
    os.makedirs(out_dir, exist_ok=True)

    assert len(FACE_32) == ICON_SIZE
    assert all(len(line) == ICON_SIZE for line in FACE_32)
    assert all(ch in PALETTE for line in FACE_32 for ch in line)

    def write(name, data):
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (path, len(data)))
        return path

    ico = ico_bytes()
    write("totepon.ico", ico)
    check_ico(ico)

    art = pixel_art_rgba()
    png32 = png_bytes(art)
    write("totepon-32.png", png32)
    assert read_png(png32) == art

    shapes = face_shapes()
    windows = {32: art}
    for size in WINDOWS_SIZES:
        if size not in (32,):
            windows[size] = render_smooth(size, small_face_shapes(size) if size in SMALL_FACES else shapes)
    windows_ico = multi_ico_bytes(windows)
    write("totepon-windows.ico", windows_ico)
    check_multi_ico(windows_ico, windows)

    for size in (16, 22, 24, 48, 64, 96, 128, 256, 512):
        small = size in SMALL_FACES
        rows = render_smooth(size, small_face_shapes(size) if small else shapes)
        data = png_bytes(rows)
        write("totepon-%d.png" % size, data)
        back = read_png(data)
        assert back == rows
        if small:
            # The eyes must come out black in the middle (legible).
            c0, r0, _, _ = SMALL_FACES[size]["eye"]
            assert back[r0 + 1][c0][:3] == rgb("K"), back[r0 + 1][c0]

    write("totepon.svg", svg_text(shapes).encode("ascii"))
    print("all icon files checked")


if __name__ == "__main__":
    main(sys.argv)
