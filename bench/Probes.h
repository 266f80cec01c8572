// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measured runs, each in a process of its own started by the
// benchmark's driver.
namespace Probes {

// Shows the real window, or a bare one with one picture and one line
// edit, prints "shown <peak KiB>" once it is on screen, and ends.
int startup(int argc, char* argv[], bool real);

// Plays `answers` right answers through the real window and prints the
// time of each Enter to the next task shown, a bare picture load for
// each, and the memory after 10 and after all answers.
int answers(int argc, char* argv[], int answers);

} // namespace Probes
