// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <deque>
#include <stdexcept>
#include <vector>

// Hands out the draws a test scripts, and records the range of each request
// so a test can see that every draw is over the right number of values.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> script;
    std::vector<int> ranges;
    int reseeds = 0;

    int draw(int n) override {
        ranges.push_back(n);
        if (script.empty()) {
            throw std::logic_error("script ran out");
        }
        const int value = script.front();
        script.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("scripted draw out of range");
        }
        return value;
    }
    void reseed() override { ++reseeds; }
};
