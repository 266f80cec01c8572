// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measured programs, each run in a process of its own by the driver.
class Children {
public:
    // Shows the real window, or a bare one with one picture and one line
    // edit, prints "shown <peak KiB>" once it is on screen, and ends.
    static int Startup(int argc, char* argv[], bool real);

    // Plays `answers` right answers through the real window and prints the
    // time of each Enter to the next task shown, a bare picture load for
    // each, and the memory after 10 and after all answers.
    static int Answers(int argc, char* argv[], int answers);
};
