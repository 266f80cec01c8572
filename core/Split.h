// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The way over ten for a task, as children learn it: first up to ten, then
// the rest ("7 + 5 = 7 + 3 + 2"). Never the sum itself: the child finds it.
struct Split {
    int first; // the first addend, the quantity in the ten-frame
    int toTen; // the part of the second addend that fills the ten
    int rest;  // what is left of the second addend beyond the ten

    // The split of `first` + `second`, whose sum crosses ten; a task that
    // does not cross it has none (std::invalid_argument).
    static Split of(int first, int second);

    // The two steps in digits: "7 + 3 = 10" and "10 + 2 = ?".
    std::string firstStep() const;
    std::string secondStep() const;
    // In words, for a screen reader: "7 und 3 sind 10, und dann noch 2".
    std::string inWords() const;
};
