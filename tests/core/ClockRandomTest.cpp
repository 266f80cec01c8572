// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Checks ClockRandom by its draws alone: values stay from 0 to n - 1, a range of 0 throws, and
// reseeding changes the series.
TEST(ClockRandom, DrawsEveryValueOfTheRangeAndNothingElse) {
    ClockRandom random;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.draw(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.draw(1), 0);
    EXPECT_THROW(random.draw(0), std::invalid_argument);
}

TEST(ClockRandom, EachReseedStartsAnotherSeries) {
    ClockRandom random;
    const auto series = [&random] {
        random.reseed();
        std::vector<int> drawn;
        for (int i = 0; i < 16; ++i) {
            drawn.push_back(random.draw(1000));
        }
        return drawn;
    };
    // Two series of 16 evenly drawn values out of 1000 would match by chance once in 10^48 runs.
    EXPECT_NE(series(), series());
}

} // namespace
