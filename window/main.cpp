// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSetup.h"
#include "CommandLine.h"
#include "ExerciseWindow.h"
#include "FatalMessages.h"
#include "StandardStreams.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    StandardStreams::secure();
    if (const auto status = CommandLine::handle(argc, argv, stdout, stderr)) {
        return *status;
    }
    FatalMessages::install();
    // Qt is given the program's name alone: its own options would change
    // the laid-out window, and the command line has been read above.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    FatalMessages::guiStarted();
    FatalMessages::checkScreen();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    AppSetup::apply();
    ExerciseWindow window;
    window.show();
    return QApplication::exec();
}
