#!/usr/bin/env python3
"""Build horlo's icon and cursors from pixel-art text files.

The art lives in res/art/*.txt so it can be edited in any text editor.
Each file looks like this:

    # free comments start with '#'
    kind    cursor          # 'icon' -> res/NAME.ico, 'cursor' -> res/NAME.cur
    hotspot 16 9            # cursors only: x y, counted from the top-left pixel
    legend
      .  transparent
      k  000000  black      # one character, an RGB hex value, an optional name
      w  FFFFFF  white
    pixels
    ................................    <- exactly 32 lines of 32 characters
    ...

Every colour in the legend must be one of the 16 classic VGA colours, because
the files are written as 4-bit images with that fixed palette. Legend lines are
indented; a legend key is any one character except '#' and space.

An icon also becomes the web page's icons in web/icons/: NAME-192.png and NAME-512.png
(transparent where the art is) and NAME-maskable-512.png (on an opaque white square, the
art inside the middle 80% that every mask shape keeps).

Usage:
    pixelart.py                  regenerate every res/art/*.txt into res/ (and web/icons/)
    pixelart.py --check          regenerate in memory; exit 1 if a file in res/ or web/icons/ differs
    pixelart.py --preview DIR    also write DIR/NAME.png, each image scaled up 8 times
    pixelart.py ART.txt ...      work on the named art files only

Output is byte-for-byte reproducible: nothing depends on time or the machine.
"""

import argparse
import re
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
ROOT = Path(__file__).resolve().parent.parent
ART_DIR = ROOT / "res" / "art"
OUT_DIR = ROOT / "res"
WEB_ICON_DIR = ROOT / "web" / "icons"

# The classic 16-colour palette, in its usual index order.
VGA = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]

TRANSPARENT = None  # pixel value for see-through pixels


class ArtError(Exception):
    pass


class Art:
    def __init__(self, name, kind, hotspot, pixels):
        self.name = name  # file stem, e.g. "te1"
        self.kind = kind  # "icon" or "cursor"
        self.hotspot = hotspot  # (x, y) for cursors, None for icons
        self.pixels = pixels  # SIZE rows of SIZE palette indexes or TRANSPARENT

    @property
    def out_name(self):
        return self.name + (".ico" if self.kind == "icon" else ".cur")


def parse_colour(text, where):
    if len(text) != 6:
        raise ArtError(f"{where}: colour must be six hex digits, got {text!r}")
    try:
        rgb = tuple(int(text[i : i + 2], 16) for i in (0, 2, 4))
    except ValueError:
        raise ArtError(f"{where}: colour must be six hex digits, got {text!r}") from None
    if rgb not in VGA:
        raise ArtError(f"{where}: {text} is not one of the 16 classic palette colours")
    return VGA.index(rgb)


def parse_art(text, name):
    kind = None
    hotspot = None
    legend = {}
    section = "header"
    rows = []
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{name}:{number}"
        if section == "pixels":
            line = raw.rstrip()
            if not line:
                continue
            rows.append((where, line))
            continue
        # '#' starts a comment at the start of a line or after a space.
        line = re.sub(r"(^|\s)#.*", "", raw).strip()
        if section == "legend" and raw[:1] in " \t" and line:
            # Indented legend line: "  k  000000  black".
            parts = line.split()
            char = parts[0]
            if len(char) != 1:
                raise ArtError(f"{where}: legend key must be one character, got {char!r}")
            if char in legend:
                raise ArtError(f"{where}: legend key {char!r} given twice")
            if len(parts) < 2:
                raise ArtError(f"{where}: legend key {char!r} has no colour")
            if parts[1].lower() == "transparent":
                legend[char] = TRANSPARENT
            else:
                legend[char] = parse_colour(parts[1], where)
            continue
        if not line:
            continue
        words = line.split()
        key = words[0].lower()
        if key == "kind":
            if len(words) != 2 or words[1] not in ("icon", "cursor"):
                raise ArtError(f"{where}: expected 'kind icon' or 'kind cursor'")
            kind = words[1]
            section = "header"
        elif key == "hotspot":
            try:
                x, y = (int(w) for w in words[1:])
            except ValueError:
                raise ArtError(f"{where}: expected 'hotspot X Y'") from None
            if not (0 <= x < SIZE and 0 <= y < SIZE):
                raise ArtError(f"{where}: hot spot ({x}, {y}) is outside the {SIZE}x{SIZE} image")
            hotspot = (x, y)
            section = "header"
        elif key == "legend" and len(words) == 1:
            section = "legend"
        elif key == "pixels" and len(words) == 1:
            section = "pixels"
        elif section == "legend":
            raise ArtError(f"{where}: legend lines must be indented, got {raw.strip()!r}")
        else:
            raise ArtError(f"{where}: unexpected line {raw.strip()!r}")

    if kind is None:
        raise ArtError(f"{name}: missing 'kind icon' or 'kind cursor'")
    if kind == "cursor" and hotspot is None:
        raise ArtError(f"{name}: a cursor needs a 'hotspot X Y' line")
    if kind == "icon" and hotspot is not None:
        raise ArtError(f"{name}: an icon has no hot spot")
    if section != "pixels":
        raise ArtError(f"{name}: missing 'pixels' line")
    if len(rows) != SIZE:
        raise ArtError(f"{name}: expected {SIZE} pixel rows, found {len(rows)}")

    pixels = []
    for where, line in rows:
        if len(line) != SIZE:
            raise ArtError(f"{where}: pixel row has {len(line)} characters, expected {SIZE}")
        row = []
        for ch in line:
            if ch not in legend:
                raise ArtError(f"{where}: character {ch!r} is not in the legend")
            row.append(legend[ch])
        pixels.append(row)
    return Art(name, kind, hotspot, pixels)


def load_art(path):
    path = Path(path)
    return parse_art(path.read_text(encoding="utf-8"), path.stem)


def encode(art):
    """Return the .ico or .cur file for one 32x32 16-colour image."""
    xor_row_bytes = (SIZE * 4 + 31) // 32 * 4
    and_row_bytes = (SIZE + 31) // 32 * 4

    xor = bytearray()
    mask = bytearray()
    for row in reversed(art.pixels):  # DIBs are stored bottom-up
        line = bytearray(xor_row_bytes)
        bits = bytearray(and_row_bytes)
        for x, p in enumerate(row):
            if p is TRANSPARENT:
                bits[x // 8] |= 0x80 >> (x % 8)  # AND bit 1 keeps the screen
                p = 0  # and XOR colour 0 leaves it untouched
            line[x // 2] |= p << 4 if x % 2 == 0 else p
        xor += line
        mask += bits

    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # biSize
        SIZE,  # biWidth
        SIZE * 2,  # biHeight: colour bitmap plus mask
        1,  # biPlanes
        4,  # biBitCount
        0,  # biCompression = BI_RGB
        len(xor) + len(mask),  # biSizeImage
        0,
        0,  # no resolution
        0,
        0,  # all 16 colours used and important
    )
    image = header + palette + bytes(xor) + bytes(mask)

    if art.kind == "icon":
        file_type, field1, field2 = 1, 1, 4  # planes, bits per pixel
    else:
        file_type, (field1, field2) = 2, art.hotspot  # hot spot x, y
    directory = struct.pack("<HHH", 0, file_type, 1)
    entry = struct.pack(
        "<BBBBHHII", SIZE, SIZE, 16, 0, field1, field2, len(image), 6 + 16
    )
    return directory + entry + image


# ---- PNG preview -------------------------------------------------------------


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def preview_png(art, scale=8):
    """An RGB PNG of the image scaled up; transparent pixels show as a checkerboard."""
    width = SIZE * scale
    raw = bytearray()
    for y in range(width):
        raw.append(0)  # filter: none
        py = y // scale
        for x in range(width):
            p = art.pixels[py][x // scale]
            if p is TRANSPARENT:
                light = ((x // (scale // 2)) + (y // (scale // 2))) % 2 == 0
                raw += b"\xe8\xe8\xe8" if light else b"\xc8\xc8\xc8"
            else:
                raw += bytes(VGA[p])
    if art.hotspot is not None:
        # A small magenta cross around the hot spot pixel's centre.
        hx, hy = art.hotspot
        cx, cy = hx * scale + scale // 2, hy * scale + scale // 2
        stride = 1 + width * 3
        for d in range(-scale, scale + 1):
            for x, y in ((cx + d, cy), (cx, cy + d)):
                if 0 <= x < width and 0 <= y < width:
                    i = y * stride + 1 + x * 3
                    raw[i : i + 3] = b"\xff\x00\xff"
    ihdr = struct.pack(">IIBBBBB", width, width, 8, 2, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", ihdr)
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )


# ---- web icons -----------------------------------------------------------------

# (file name suffix, image side, art scale, background) for each web icon. 192 and 512 are whole
# multiples of 32. A maskable icon may be cut to any shape that keeps the centred circle of
# 80% of its side: 384 = 12 x 32 leaves 64 pixels (12.5%) of background on every side.
WEB_ICONS = [
    ("-192", 192, 6, None),
    ("-512", 512, 16, None),
    ("-maskable-512", 512, 12, (0xFF, 0xFF, 0xFF)),
]


def web_icon_png(art, side, scale, background):
    """An RGBA PNG of the art scaled up by whole pixels and centred on a side x side square,
    transparent around it and where the art is, unless a background colour is given."""
    pad = (side - SIZE * scale) // 2
    clear = bytes(background) + b"\xff" if background else b"\x00\x00\x00\x00"
    raw = bytearray()
    for y in range(side):
        raw.append(0)  # filter: none
        ay = (y - pad) // scale
        for x in range(side):
            ax = (x - pad) // scale
            inside = 0 <= ax < SIZE and 0 <= ay < SIZE
            p = art.pixels[ay][ax] if inside else TRANSPARENT
            raw += clear if p is TRANSPARENT else bytes(VGA[p]) + b"\xff"
    ihdr = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", ihdr)
        + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + png_chunk(b"IEND", b"")
    )


def outputs(art, out_dir, web_dir):
    """Every file made from one art file, as (path, bytes)."""
    files = [(out_dir / art.out_name, encode(art))]
    if art.kind == "icon":
        for suffix, side, scale, background in WEB_ICONS:
            files.append((web_dir / (art.name + suffix + ".png"), web_icon_png(art, side, scale, background)))
    return files


# ---- command line ------------------------------------------------------------


def main(argv=None):
    parser = argparse.ArgumentParser(description="Build horlo's icon and cursors from pixel art.")
    parser.add_argument("art", nargs="*", help="art files (default: res/art/*.txt)")
    parser.add_argument(
        "--check", action="store_true", help="only compare with the files in res/; exit 1 on a difference"
    )
    parser.add_argument("--preview", metavar="DIR", help="write an 8x PNG preview of each image into DIR")
    parser.add_argument("--out", metavar="DIR", default=str(OUT_DIR), help="output folder (default: res/)")
    parser.add_argument(
        "--web-out", metavar="DIR", default=str(WEB_ICON_DIR), help="web icon folder (default: web/icons/)"
    )
    args = parser.parse_args(argv)

    paths = [Path(p) for p in args.art] or sorted(ART_DIR.glob("*.txt"))
    if not paths:
        print(f"pixelart: no art files in {ART_DIR}", file=sys.stderr)
        return 2
    out_dir = Path(args.out)
    web_dir = Path(args.web_out)

    stale = []
    for path in paths:
        try:
            art = load_art(path)
        except (ArtError, OSError) as e:
            print(f"pixelart: {e}", file=sys.stderr)
            return 2
        for target, data in outputs(art, out_dir, web_dir):
            if args.check:
                if not target.is_file() or target.read_bytes() != data:
                    stale.append(target)
            else:
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(data)
        if args.preview:
            Path(args.preview).mkdir(parents=True, exist_ok=True)
            (Path(args.preview) / (art.name + ".png")).write_bytes(preview_png(art))

    if stale:
        for target in stale:
            print(f"pixelart: {target} is out of date; run tools/pixelart.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
