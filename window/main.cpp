// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FatalMessages.h"
#include "StandardStreams.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    StandardStreams::Secure();
    FatalMessages::Install();
    QApplication app(argc, argv);
    FatalMessages::GuiStarted();
    FatalMessages::CheckScreen();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
