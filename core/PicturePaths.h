// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// Where the pictures are: always relative to the current directory at the
// moment a picture is loaded, never to the program's own folder.
namespace PicturePaths {

inline constexpr int kQuantityCount = 11;
using QuantityTable = std::array<std::string, kQuantityCount>;

// Entry i is ./bilder/ii.bmp, two digits, for i = 0..10.
QuantityTable quantityPictures();
std::string startPicture();
// The picture for a stage end or the series end: count 5, 10, 15, 20 or 25.
std::string rewardPicture(int count);

} // namespace PicturePaths
