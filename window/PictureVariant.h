// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <array>

// The sharper sources shipped beside a picture for screens of a higher
// device pixel ratio: "00.bmp" has "00@2x.png" and "00@3x.png", drawn from
// the same strokes at twice and three times the size. Each carries the
// fingerprint of the picture it was drawn with, so a picture replaced by a
// teacher is never shown as the sharper copy of the one it replaced.
namespace PictureVariant {

inline constexpr std::array<int, 2> kScales{2, 3};
inline constexpr const char* kFormat = "png";
// The text key that holds the fingerprint.
inline constexpr const char* kKey = "Quelle";

// The path of the source `scale` times the size of the picture at `picturePath`.
QString path(const QString& picturePath, int scale);

// Names the pixels of a picture, however its file stores them.
QString fingerprint(const QImage& picture);

// Marks `variant` as drawn with `picture`.
void stamp(QImage& variant, const QImage& picture);

} // namespace PictureVariant
