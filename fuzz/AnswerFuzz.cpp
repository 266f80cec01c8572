// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of reading a typed answer, for any text:
// - an accepted text gives exactly the number it spells, inside 32 bits;
// - a rejected one raises the conversion error with the exact message;
// - the decimal text of any 32-bit value reads back to that value.
#include "ConversionError.h"
#include "IntegerText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {
// The rule spelled out separately: blanks, one sign, then only digits.
std::optional<std::int64_t> spelled(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) {
        return std::nullopt;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    std::string digits = text.substr(i);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 10) {
        return std::nullopt;
    }
    const std::int64_t value = (negative ? -1 : 1) * std::stoll(digits);
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> expected = spelled(text);
    try {
        const std::int32_t value = IntegerText::parse(text);
        if (!expected || *expected != value) {
            std::abort();
        }
    } catch (const ConversionError& e) {
        // Compared as the message box shows it: as far as a NUL.
        const std::string message = "'" + text + "' ist kein gültiger Integerwert";
        if (expected || std::strcmp(e.what(), message.c_str()) != 0) {
            std::abort();
        }
    }
    if (size >= sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        if (IntegerText::parse(IntegerText::format(value)) != value) {
            std::abort();
        }
    }
    return 0;
}
