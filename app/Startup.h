// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's start, every step of it in order.
namespace Startup {

// The whole run of the program, from the command line to the window's end;
// returns the exit status.
int run(int argc, char* argv[]);

// What the whole process shares, set once after the application object and
// before the first window: the widget style and stand-in fonts, Qt's own
// texts in German, and the picture box's role for screen readers. The
// program, its tests and its benchmark all go through here, so they measure
// and show the same window. Safe to call more than once.
void prepareApplication();

} // namespace Startup
