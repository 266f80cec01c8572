// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// Conversions between 32-bit integers and plain decimal text.
namespace IntegerText {

// Leading blanks and one sign are accepted, then ASCII digits up to the
// end of the text; anything else, or a value outside the 32-bit range,
// throws ConversionError.
std::int32_t parse(const std::string& text);

// Decimal text without leading zeros, blanks or plus sign.
std::string format(std::int32_t value);

} // namespace IntegerText
