// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerText.h"

#include "ConversionError.h"

#include <limits>

// Converts between text and 32-bit integers: parse() moves one index over blanks, a sign and the
// digits, and throws ConversionError at the first breach.
std::int32_t IntegerText::parse(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        throw ConversionError(text);
    }
    // Accumulate as a negative number: its range holds the one value more.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            throw ConversionError(text);
        }
        value = value * 10 - (c - '0');
        // Checked after each digit, so even a very long text cannot overflow the 64 bits.
        if (value < lowest) {
            throw ConversionError(text);
        }
    }
    // "2147483648" ends exactly at `lowest`, which has no positive counterpart in 32 bits; only
    // with a minus is it accepted.
    if (!negative && value == lowest) {
        throw ConversionError(text);
    }
    return static_cast<std::int32_t>(negative ? value : -value);
}

std::string IntegerText::format(std::int32_t value) {
    return std::to_string(value);
}
