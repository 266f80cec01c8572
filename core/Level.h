// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// One choice of starting quantity: the first addend is `lowest` plus a
// random offset over `count` values (count 1 means a fixed addend).
struct Level {
    std::string_view label;
    int lowest;
    int count;

    static constexpr int kCount = 9;
    static constexpr int kDefaultIndex = 4; // "9"

    // The choices in the order they are offered; throws std::out_of_range
    // for an index outside 0..8.
    static const Level& at(int index);
    static const std::array<Level, kCount>& all();
};
