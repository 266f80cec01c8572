// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePaths.h"

#include "Exercise.h"

#include <stdexcept>

namespace {
// '/' works on every desktop system; a backslash would be part of the file
// name on most of them.
const std::string kFolder = "./bilder/";

std::string twoDigits(int n) {
    std::string digits = std::to_string(n);
    if (n < 10) {
        digits.insert(0, 1, '0');
    }
    return digits;
}
} // namespace

PicturePaths::QuantityTable PicturePaths::quantityPictures() {
    QuantityTable table;
    for (int i = 0; i < kQuantityCount; ++i) {
        table[static_cast<std::size_t>(i)] = kFolder + twoDigits(i) + ".bmp";
    }
    return table;
}

std::string PicturePaths::startPicture() {
    return kFolder + "bild_start.bmp";
}

std::string PicturePaths::rewardPicture(int count) {
    if (count < Exercise::kStageLength || count > Exercise::kSeriesLength ||
        count % Exercise::kStageLength != 0) {
        throw std::out_of_range("Kein Belohnungsbild für " + std::to_string(count));
    }
    return kFolder + "bilder_richtige_" + twoDigits(count) + ".bmp";
}
