// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PadChoice.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// The program's own arguments, read before the application object so that
// --help and --version answer without a display. Qt never sees them: its
// own options (-reverse, -qwindowgeometry, -style, …) would change the
// laid-out window, so they are refused like any other unknown option.
namespace CommandLine {

inline constexpr int kUsageError = 2;

// What the arguments ask of the window; nothing where they leave it open.
struct Options {
    std::optional<PadChoice> pad;
    // After a wrong answer, the split into the ten shown for the task.
    std::optional<bool> split;
    // The question, the tasks and the feedback said aloud.
    std::optional<bool> speech;
};

// Reads the arguments after the program's name into `options`. Returns the
// exit status when the program is to end at once (after --help, --version,
// or an argument it does not take), nothing when it is to open its window.
std::optional<int> handle(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                          Options& options);

// A pad's choice as a teacher writes it: immer, nie or auto.
std::optional<PadChoice> padChoice(std::string_view value);

// The pad's choice for this start: the command line's, else the one the
// school made for the machine (`machine`, its text), else auto. A machine's
// choice that is none of the three is said on `err`, and auto taken.
PadChoice padFor(const Options& options, const std::optional<std::string>& machine, std::FILE* err);

// Whether the split is shown after a wrong answer: the command line's
// word, else the school's for the machine (1 or an, 0 or aus), else not.
// A machine's choice that is none of those is said on `err`.
bool splitFor(const Options& options, const std::optional<std::string>& machine, std::FILE* err);

// Whether the program speaks: the command line's word, else the school's
// for the machine (1 or an, 0 or aus), else not. A machine's choice that is
// none of those is said on `err`.
bool speechFor(const Options& options, const std::optional<std::string>& machine, std::FILE* err);

} // namespace CommandLine
