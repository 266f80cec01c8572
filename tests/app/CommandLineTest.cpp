// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line asks of the window: the pad's choice, and when the
// program ends at once instead.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs the command line handler on one argument list per row and compares what it returns. Each
// Case pairs the arguments with the expected status and pad choice; the table at the end feeds the
// cases to the single parameterised test, which builds an argv, calls CommandLine::handle and
// checks the result.
struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status; // none: the window opens
    PadChoice pad;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; a
// failing row is then printed as the command typed.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "addition10";
    for (const std::string& argument : c.arguments) {
        *os << ' ' << argument;
    }
}

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, readsWhatTheTeacherAsks) {
    const Case& c = GetParam();
    std::vector<const char*> argv{"addition10"};
    for (const std::string& argument : c.arguments) {
        // The pointers borrow from the strings of c, which outlive the call; the row without
        // arguments gives a count of 1.
        argv.push_back(argument.c_str());
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), std::fclose);
    ASSERT_TRUE(out && err);
    CommandLine::Options options;
    const std::optional<int> status = CommandLine::handle(
        static_cast<int>(argv.size()), argv.data(), out.get(), err.get(), options);
    EXPECT_EQ(status, c.status);
    // The pad counts only where the window opens: the row "--zahlenfeld=nie", "-V" expects status
    // 0, and its Auto is never compared.
    if (!status) {
        EXPECT_EQ(options.pad, c.pad);
    }
}

constexpr int kRefused = CommandLine::kUsageError;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(Case{{}, std::nullopt, PadChoice::Auto},
                    Case{{"--zahlenfeld"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld=immer"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
                    Case{{"--zahlenfeld=auto"}, std::nullopt, PadChoice::Auto},
                    // The last word of the teacher's counts.
                    Case{{"--zahlenfeld=nie", "--zahlenfeld"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld", "--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
                    Case{{"--"}, std::nullopt, PadChoice::Auto},
                    Case{{"--zahlenfeld=nie", "--"}, std::nullopt, PadChoice::Never},
                    Case{{"--help"}, 0, PadChoice::Auto},
                    Case{{"--zahlenfeld=nie", "-V"}, 0, PadChoice::Auto},
                    Case{{"--", "-h"}, kRefused, PadChoice::Auto},
                    Case{{"--", "--zahlenfeld"}, kRefused, PadChoice::Auto},
                    Case{{"--zahlenfeld=ja"}, kRefused, PadChoice::Auto},
                    Case{{"-reverse"}, kRefused, PadChoice::Auto}));

} // namespace
