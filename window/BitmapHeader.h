// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// What the head of a Windows bitmap promises. Qt's reader shows a cut-off
// file as a picture with a black remainder; a bitmap whose pixel rows are
// not all in the file is no valid bitmap.
namespace BitmapHeader {

inline constexpr int kBytesNeeded = 34;

// True when `head` (the first bytes of the file) is a bitmap header whose
// uncompressed pixel rows fit in a file of `fileSize` bytes. Compressed
// pixel data cannot be measured from the header and is left to the reader.
bool complete(const QByteArray& head, qint64 fileSize);

} // namespace BitmapHeader
