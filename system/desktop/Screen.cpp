// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen of a desktop, Linux's or Windows': the window is one of its
// own, Qt's list of input devices is right, and every file is there from
// the start.
#include "Screen.h"

#include <QWidget>

void Screen::showWindow(QWidget& window) {
    window.show();
}

std::optional<bool> Screen::touchScreenPresent() {
    return std::nullopt;
}

bool Screen::windowMustFitScreen() {
    return true;
}

void Screen::whenFilesArrive(QObject&, std::function<void()>) {
    // Every file the program reads is in its folder from the start.
}
