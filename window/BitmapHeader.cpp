// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BitmapHeader.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Goes from the last byte to the first because bitmap fields are little-endian: bytes 36 01 give
// 0x0136. The caller makes sure that `at + bytes` stays inside `b`.
std::int64_t unsignedAt(const QByteArray& b, int at, int bytes) {
    std::int64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and overwrite the bytes
        // above it.
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    }
    return v;
}

std::int64_t signedAt(const QByteArray& b, int at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(unsignedAt(b, at, 4)));
}

constexpr std::int64_t kRgb = 0;
constexpr std::int64_t kBitFields = 3;
constexpr std::int64_t kAlphaBitFields = 6;
} // namespace

bool BitmapHeader::complete(const QByteArray& head, qint64 fileSize) {
    // 26 bytes reach just past the last field read for the 12-byte header, two bytes at 24.
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M') {
        return false;
    }
    const std::int64_t pixelsAt = unsignedAt(head, 10, 4);
    const std::int64_t infoSize = unsignedAt(head, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bits = 0;
    std::int64_t compression = kRgb;
    if (infoSize == 12) { // the old OS/2 header: 16-bit sizes
        width = unsignedAt(head, 18, 2);
        height = unsignedAt(head, 20, 2);
        bits = unsignedAt(head, 24, 2);
    } else if (infoSize >= 40 && head.size() >= kBytesNeeded) {
        width = signedAt(head, 18);
        // A negative height only marks rows stored top-down; its absolute value is the row count.
        height = std::llabs(signedAt(head, 22));
        bits = unsignedAt(head, 28, 2);
        compression = unsignedAt(head, 30, 4);
    } else {
        return false;
    }
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
        return true;
    }
    // A height above zero also keeps the division below valid.
    if (width <= 0 || height <= 0 || bits <= 0 || bits > 32) {
        return false;
    }
    // Rows are padded to four bytes: 3 pixels of 24 bits make 72 bits, so 12 bytes.
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    // Negative when the pixel offset lies past the end of the file.
    const std::int64_t room = fileSize - pixelsAt;
    // Divided rather than multiplied: a forged header must not overflow.
    return room >= 0 && rowBytes <= room / height;
}
