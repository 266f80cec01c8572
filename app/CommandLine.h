// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PadChoice.h"

#include <cstdio>
#include <optional>

// The program's own arguments, read before the application object so that
// --help and --version answer without a display. Qt never sees them: its
// own options (-reverse, -qwindowgeometry, -style, …) would change the
// laid-out window, so they are refused like any other unknown option.
namespace CommandLine {

inline constexpr int kUsageError = 2;

// What the arguments ask of the window.
struct Options {
    PadChoice pad = PadChoice::Auto;
};

// Reads the arguments after the program's name into `options`. Returns the
// exit status when the program is to end at once (after --help, --version,
// or an argument it does not take), nothing when it is to open its window.
std::optional<int> handle(int argc, const char* const* argv, std::FILE* out, std::FILE* err,
                          Options& options);

} // namespace CommandLine
