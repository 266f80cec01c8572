// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <random>

// A pseudo-random generator seeded from the high-resolution clock, so two
// series started within the same second still differ.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    int draw(int n) override;
    void reseed() override;

private:
    std::mt19937 engine_;
};
