// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Meets a fatal Qt message after a clean start, as the program would.
#include "FatalMessages.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    FatalMessages::install();
    QApplication app(argc, argv);
    FatalMessages::guiStarted();
    qWarning("a warning after the start still reaches stderr");
    qFatal("probe of a fatal message");
    return 0;
}
