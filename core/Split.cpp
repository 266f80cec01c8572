// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Split.h"

#include "IntegerText.h"

#include <stdexcept>

// Breaks an addition that crosses ten into the part that fills the ten and the remainder, then
// puts these numbers into digit texts. The texts do no checks of their own; the bounds are
// enforced here.
Split Split::of(int first, int second) {
    if (first < 1 || first > 9 || second < 1 || first + second <= 10 || first + second > 19) {
        throw std::invalid_argument("no split over ten for " + IntegerText::format(first) + " + " +
                                    IntegerText::format(second));
    }
    // The check keeps both parts within 1 to 9: 7 + 5 gives 3 and 2.
    return {first, 10 - first, first + second - 10};
}

std::string Split::firstStep() const {
    return IntegerText::format(first) + " + " + IntegerText::format(toTen) + " = 10";
}

std::string Split::secondStep() const {
    return "10 + " + IntegerText::format(rest) + " = ?";
}

std::string Split::inWords() const {
    return IntegerText::format(first) + " und " + IntegerText::format(toTen) +
           " sind 10, und dann noch " + IntegerText::format(rest);
}
