#!/usr/bin/env python3
"""Writes the generated seed files of the fuzz corpora (PNG in every colour type and depth,
region data, wave files, image lists, slider image sets). Run from anywhere; the files are
committed, so fuzzing needs no Python."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    os.makedirs(os.path.join(HERE, target), exist_ok=True)
    with open(os.path.join(HERE, target, name), "wb") as f:
        f.write(data)


# ---- PNG -------------------------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def pack_row(samples, depth):
    if depth >= 8:
        fmt = ">" + ("B" if depth == 8 else "H") * len(samples)
        return struct.pack(fmt, *samples)
    out, bits, acc = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        bits += depth
        if bits == 8:
            out.append(acc)
            bits, acc = 0, 0
    if bits:
        out.append(acc << (8 - bits))
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(width, height, colour, depth, interlace=False, palette=None, trns=None, filt=0):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    top = (1 << depth) - 1

    def sample(x, y, c):
        return ((x * 7 + y * 13 + c * 5) * 37) % (top + 1) if colour != 3 else (x + y * width) % len(palette)

    def image(xs, ys):
        raw = bytearray()
        for y in ys:
            raw.append(filt)
            row = pack_row([sample(x, y, c) for x in xs for c in range(channels)], depth)
            if filt == 1:  # Sub: each byte minus the one a pixel to its left
                bpp = max(1, channels * depth // 8)
                row = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(len(row)))
            raw += row
        return raw

    if interlace:
        raw = bytearray()
        for x0, y0, dx, dy in ADAM7:
            xs, ys = range(x0, width, dx), range(y0, height, dy)
            if len(xs) and len(ys):
                raw += image(xs, ys)
    else:
        raw = image(range(width), range(height))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, int(interlace)))
    if palette:
        out += chunk(b"PLTE", b"".join(bytes(p) for p in palette))
    if trns is not None:
        out += chunk(b"tRNS", trns)
    out += chunk(b"tEXt", b"Comment\x00seed") + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    return out


def png_seeds():
    pal = [(i * 40 % 256, i * 90 % 256, i * 150 % 256) for i in range(6)]
    cases = [("grey1", 0, 1), ("grey2", 0, 2), ("grey4", 0, 4), ("grey8", 0, 8), ("grey16", 0, 16),
             ("rgb8", 2, 8), ("rgb16", 2, 16), ("greyalpha8", 4, 8), ("greyalpha16", 4, 16),
             ("rgba8", 6, 8), ("rgba16", 6, 16)]
    for name, colour, depth in cases:
        put("png", name + ".png", png(7, 5, colour, depth))
        put("png", name + "-interlaced.png", png(9, 9, colour, depth, interlace=True, filt=1))
    for depth in (1, 2, 4, 8):
        p = pal[: min(len(pal), 1 << depth)]
        put("png", "palette%d.png" % depth, png(6, 4, 3, depth, palette=p))
        put("png", "palette%d-trns.png" % depth, png(6, 4, 3, depth, palette=p, trns=bytes([0, 128])))
    put("png", "grey8-trns.png", png(4, 4, 0, 8, trns=struct.pack(">H", 37)))
    put("png", "rgb8-trns.png", png(4, 4, 2, 8, trns=struct.pack(">HHH", 37, 74, 111)))


# ---- region data -----------------------------------------------------------------------------

def region(rects):
    bound = (min(r[0] for r in rects), min(r[1] for r in rects), max(r[2] for r in rects), max(r[3] for r in rects)) \
        if rects else (0, 0, 0, 0)
    head = struct.pack("<IIII4i", 32, 1, len(rects), 16 * len(rects), *bound)
    return head + b"".join(struct.pack("<4i", *r) for r in rects)


def region_seeds():
    shapes = {
        "empty": [],
        "one": [(0, 0, 10, 10)],
        "band": [(0, 0, 4, 2), (6, 0, 9, 2), (0, 2, 9, 5)],
        "ring": [(0, 0, 12, 3), (0, 3, 3, 9), (9, 3, 12, 9), (0, 9, 12, 12)],
        "negative": [(-20, -5, -10, 5), (-20, 5, 30, 8)],
    }
    for name, rects in shapes.items():
        data = region(rects)
        put("region", name + ".rgn", data)
        put("region_property", name + ".bin", struct.pack("<I", len(data)) + data)
    put("region_property", "none.bin", struct.pack("<I", 0))


# ---- wave files ------------------------------------------------------------------------------

def wave(channels, rate, bits, frames, tag=1, extra=b""):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    data = bytes((i * 29) & 0xFF for i in range(frames * block))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wave_seeds():
    put("wave", "mono8.wav", wave(1, 8000, 8, 16))
    put("wave", "stereo16.wav", wave(2, 22050, 16, 12))
    put("wave", "mono16-list.wav", wave(1, 44100, 16, 8, extra=b"LIST" + struct.pack("<I", 4) + b"INFO"))
    put("wave", "odd-chunk.wav", wave(1, 11025, 8, 7, extra=b"junk" + struct.pack("<I", 3) + b"abc\x00"))


# ---- image lists -----------------------------------------------------------------------------

def bmp(width, height, bits, pixel):
    stride = ((width * bits + 31) // 32) * 4
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        if bits == 24:
            for x in range(width):
                row += bytes(pixel(x, y))
        else:
            acc = 0
            for x in range(width):
                acc = (acc << 1) | pixel(x, y)
                if x % 8 == 7:
                    row.append(acc)
                    acc = 0
            if width % 8:
                row.append(acc << (8 - width % 8))
        rows += row + bytes(stride - len(row))
    palette = b"" if bits == 24 else b"\x00\x00\x00\x00\xff\xff\xff\x00"
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(rows), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + info + palette + bytes(rows)


def imagelist_seeds():
    for count, w, h in ((1, 4, 4), (3, 5, 2)):
        images = bmp(w * count, h, 24, lambda x, y: ((x * 40) % 256, (y * 60) % 256, 128))
        masks = bmp(w * count, h, 1, lambda x, y: (x + y) % 2)
        data = b"VXIL" + struct.pack("<HIII", 1, count, w, h)
        data += struct.pack("<I", len(images)) + images + struct.pack("<I", len(masks)) + masks
        put("imagelist", "list%d.bin" % count, data)
    put("imagelist", "empty.bin", b"VXIL" + struct.pack("<HIII", 1, 0, 16, 16))


# ---- bitmap slider's image set ---------------------------------------------------------------

def userimages_seeds():
    # Byte 0 is "UserImages"; the bytes after it are what the target makes of the slider's range.
    for images in (0, 1, 5, 15, 255):
        put("userimages", "set%d.bin" % images, bytes([images, 0, 10, 1, 5, 0]))
    put("userimages", "vertical.bin", bytes([3, 20, 0, 3, 7, 1]))


if __name__ == "__main__":
    png_seeds()
    region_seeds()
    wave_seeds()
    imagelist_seeds()
    userimages_seeds()
