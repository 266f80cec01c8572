// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerText.h"
#include "ConversionError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Pins down which texts IntegerText::parse turns into a 32-bit number and which it refuses, and
// checks that format writes numbers parse can read back. Each row of the two tables runs as a test
// of its own, so one failing text does not hide the others. The accepted rows allow leading
// blanks, one sign and leading zeros; the refused rows must raise ConversionError with the exact
// German message.
struct Accepted {
    std::string text;
    std::int32_t value;
};

// Shown in test names and failures instead of the structure's raw bytes.
void PrintTo(const Accepted& a, std::ostream* out) {
    *out << '"' << a.text << "\" gives " << a.value;
}

class AcceptedText : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, GivesItsNumber) {
    EXPECT_EQ(IntegerText::parse(GetParam().text), GetParam().value);
}

// The last row has thirteen digits but still the largest value, so a parser that limits the count
// of digits instead of the number itself fails here.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedText,
    ::testing::Values(Accepted{"12", 12}, Accepted{" 12", 12}, Accepted{"   12", 12},
                      Accepted{"+12", 12}, Accepted{"-3", -3}, Accepted{" -3", -3},
                      Accepted{"007", 7}, Accepted{"0", 0}, Accepted{"-0", 0},
                      Accepted{"2147483647", std::numeric_limits<std::int32_t>::max()},
                      Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      Accepted{"+0002147483647", std::numeric_limits<std::int32_t>::max()}));

class RejectedText : public ::testing::TestWithParam<std::string> {};

TEST_P(RejectedText, RaisesTheConversionErrorNamingTheText) {
    const std::string text = GetParam();
    try {
        IntegerText::parse(text);
        // Reached only when parse returns; without it a text wrongly taken as a number would pass
        // the test in silence.
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

// A hex escape swallows every hex digit that follows it. The literals are therefore split: written
// in one piece, "1\x012" would hold a single character after the 1 instead of two.
INSTANTIATE_TEST_SUITE_P(Table, RejectedText,
                         ::testing::Values("12 ", "?", "", " ", "-", "+", "1x", "x1", "1 2", "+-1",
                                           "--1", "- 1", "\t12", "12\n", "1.0", "1,0", "0x10",
                                           "2147483648", "-2147483649", "99999999999999999999",
                                           "\xEF\xBC\x91\xEF\xBC\x92", "\xD9\xA1\xD9\xA2",
                                           "1\x01"
                                           "2",
                                           "\x7f"
                                           "12"));

TEST(IntegerText, FormatsPlainDecimalThatParsesBack) {
    for (std::int32_t v : {0, 7, 12, 25, -3, std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::min()}) {
        const std::string text = IntegerText::format(v);
        EXPECT_EQ(IntegerText::parse(text), v);
        // parse also takes "+12" and " 12", so the round trip alone would not notice a sign or
        // blank that format put in front.
        EXPECT_NE(text.front(), '+');
        EXPECT_NE(text.front(), ' ');
    }
    EXPECT_EQ(IntegerText::format(5), "5");
    EXPECT_EQ(IntegerText::format(10), "10");
}

} // namespace
