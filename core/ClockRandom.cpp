// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"

#include <chrono>
#include <stdexcept>

namespace {
std::mt19937::result_type clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Fold the high bits in: the low ones alone repeat every few seconds.
    const auto wide = static_cast<unsigned long long>(ticks);
    return static_cast<std::mt19937::result_type>(wide ^ (wide >> 32));
}
} // namespace

ClockRandom::ClockRandom() : engine_(clockSeed()) {}

int ClockRandom::draw(int n) {
    if (n < 1) {
        throw std::invalid_argument("draw needs at least one value");
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void ClockRandom::reseed() {
    engine_.seed(clockSeed());
}
