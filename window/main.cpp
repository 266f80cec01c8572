// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSetup.h"
#include "ExerciseWindow.h"
#include "FatalMessages.h"
#include "StandardStreams.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    StandardStreams::secure();
    FatalMessages::install();
    QApplication app(argc, argv);
    FatalMessages::guiStarted();
    FatalMessages::checkScreen();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    AppSetup::apply();
    ExerciseWindow window;
    window.show();
    return QApplication::exec();
}
