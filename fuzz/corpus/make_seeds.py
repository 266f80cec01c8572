#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the small seed corpus of the fuzz targets: a few answers, and
bitmaps of each header kind and pixel depth the reader knows."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


def bmp(width, height, bits, compression=0, palette=b"", rows=None, info=40):
    stride = (width * bits + 31) // 32 * 4
    pixels = rows if rows is not None else bytes(range(256)) * (stride * abs(height) // 256 + 1)
    pixels = pixels[: stride * abs(height)] if rows is None else pixels
    if info == 12:
        header = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                             len(pixels), 2835, 2835, len(palette) // 4, 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + palette + pixels


for name, text in {"plain": "12", "blank": " 12", "sign": "-3", "plus": "+17",
                   "max": "2147483647", "past": "2147483648", "question": "?",
                   "trailing": "12 "}.items():
    write("answer", name, text.encode())

grey16 = b"".join(struct.pack("<BBBB", v, v, v, 0) for v in range(0, 256, 17))
grey256 = b"".join(struct.pack("<BBBB", v, v, v, 0) for v in range(256))
write("picture", "rgb24.bmp", bmp(4, 3, 24))
write("picture", "top_down.bmp", bmp(4, -3, 24))
write("picture", "rgb32.bmp", bmp(3, 2, 32))
write("picture", "indexed8.bmp", bmp(5, 2, 8, palette=grey256))
write("picture", "indexed4.bmp", bmp(5, 2, 4, palette=grey16))
write("picture", "mono.bmp", bmp(9, 2, 1, palette=b"\0\0\0\0\xff\xff\xff\0"))
write("picture", "os2.bmp", bmp(4, 3, 24, info=12))
rle8 = bytes([2, 1, 2, 2, 0, 0, 4, 3, 0, 1])  # two runs a row, end of bitmap
write("picture", "rle8.bmp", bmp(4, 2, 8, compression=1, palette=grey256, rows=rle8))
