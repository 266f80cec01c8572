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

struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;    // none: the window opens
    std::optional<PadChoice> pad; // none: left to the machine's choice
};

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
        argv.push_back(argument.c_str());
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), std::fclose);
    ASSERT_TRUE(out && err);
    CommandLine::Options options;
    const std::optional<int> status = CommandLine::handle(
        static_cast<int>(argv.size()), argv.data(), out.get(), err.get(), options);
    EXPECT_EQ(status, c.status);
    if (!status) {
        EXPECT_EQ(options.pad, c.pad);
    }
}

constexpr int kRefused = CommandLine::kUsageError;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(Case{{}, std::nullopt, std::nullopt},
                    Case{{"--zahlenfeld"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld=immer"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
                    Case{{"--zahlenfeld=auto"}, std::nullopt, PadChoice::Auto},
                    // The last word of the teacher's counts.
                    Case{{"--zahlenfeld=nie", "--zahlenfeld"}, std::nullopt, PadChoice::Always},
                    Case{{"--zahlenfeld", "--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
                    Case{{"--"}, std::nullopt, std::nullopt},
                    Case{{"--zahlenfeld=nie", "--"}, std::nullopt, PadChoice::Never},
                    Case{{"--help"}, 0, PadChoice::Auto},
                    Case{{"--zahlenfeld=nie", "-V"}, 0, PadChoice::Auto},
                    Case{{"--", "-h"}, kRefused, PadChoice::Auto},
                    Case{{"--", "--zahlenfeld"}, kRefused, PadChoice::Auto},
                    Case{{"--zahlenfeld=ja"}, kRefused, PadChoice::Auto},
                    Case{{"-reverse"}, kRefused, PadChoice::Auto}));

// The pad's choice for a start: the command line's, then the one the
// school made for the machine (read as an admin types it), then auto; a
// machine's value the program does not know is said, and auto taken.
struct Choice {
    std::optional<PadChoice> commandLine;
    std::optional<std::string> machine;
    PadChoice expected;
    bool said;
};

class PadForTest : public testing::TestWithParam<Choice> {};

TEST_P(PadForTest, takesTheCommandLineThenTheMachine) {
    const Choice& c = GetParam();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), std::fclose);
    ASSERT_TRUE(err);
    CommandLine::Options options;
    options.pad = c.commandLine;
    EXPECT_EQ(CommandLine::padFor(options, c.machine, err.get()), c.expected);
    std::rewind(err.get());
    char said[512] = {};
    const std::size_t length = std::fread(said, 1, sizeof said - 1, err.get());
    EXPECT_EQ(length > 0, c.said) << said;
    if (c.said) {
        EXPECT_NE(std::string(said).find("unbekannter Wert „" + *c.machine + "“ für Zahlenfeld"),
                  std::string::npos)
            << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, PadForTest,
                         testing::Values(Choice{std::nullopt, std::nullopt, PadChoice::Auto, false},
                                         Choice{std::nullopt, "immer", PadChoice::Always, false},
                                         Choice{std::nullopt, "nie", PadChoice::Never, false},
                                         Choice{PadChoice::Never, "immer", PadChoice::Never, false},
                                         Choice{PadChoice::Auto, "nie", PadChoice::Auto, false},
                                         Choice{std::nullopt, " Immer ", PadChoice::Always, false},
                                         Choice{std::nullopt, "ja", PadChoice::Auto, true},
                                         Choice{std::nullopt, "", PadChoice::Auto, true}));

} // namespace
