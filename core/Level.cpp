// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Level.h"

#include <stdexcept>
#include <string>

namespace {
// Each mixed choice covers every value its label lists, 9 included.
constexpr std::array<Level, Level::kCount> kLevels{{
    {"5", 5, 1},
    {"6", 6, 1},
    {"7", 7, 1},
    {"8", 8, 1},
    {"9", 9, 1},
    {"8, 9", 8, 2},
    {"7, 8, 9", 7, 3},
    {"6, 7, 8, 9", 6, 4},
    {"5, 6, 7, 8, 9", 5, 5},
}};
} // namespace

const std::array<Level, Level::kCount>& Level::all() {
    return kLevels;
}

const Level& Level::at(int index) {
    if (index < 0 || index >= kCount) {
        throw std::out_of_range("Ausgangsmenge " + std::to_string(index) + " gibt es nicht");
    }
    return kLevels[static_cast<std::size_t>(index)];
}
