// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the whole process shares, set once after the application object and
// before the first window: the widget style and stand-in fonts, Qt's own
// texts in German, and the picture box's role for screen readers. The
// program, its tests and its benchmark all start through here, so they
// measure and show the same window.
class AppSetup {
public:
    // Safe to call more than once.
    static void apply();
};
