// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "CommandLine.h"
#include "ExerciseWindow.h"
#include "FatalMessages.h"
#include "GermanTexts.h"
#include "Look.h"
#include "PictureBox.h"
#include "PictureSet.h"
#include "Screen.h"
#include "Speech.h"
#include "System.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace {
// A screen reader announces the picture box as a picture, not as an empty panel.
QAccessibleInterface* pictureRole(const QString&, QObject* object) {
    if (auto* box = qobject_cast<PictureBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    return nullptr;
}
} // namespace

void Startup::prepareApplication() {
    Look::apply();
    GermanTexts::install();
    static const bool roleKnown = (QAccessible::installFactory(pictureRole), true);
    Q_UNUSED(roleKnown);
}

int Startup::run(int argc, char* argv[]) {
    System::secureStandardStreams();
    CommandLine::Options options;
    if (const auto status = CommandLine::handle(argc, argv, stdout, stderr, options)) {
        return *status;
    }
    FatalMessages::install();
    // Qt is given the program's name alone: its own options would change
    // the laid-out window, and the command line has been read above.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    FatalMessages::guiStarted();
    FatalMessages::checkScreen();
    // Lets the desktop match the window to its menu entry and icon: by the
    // entry's name on Wayland, by the window's class (the entry's
    // StartupWMClass) on X11, whatever name the program was started by.
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral("addition10"));
    prepareApplication();
    // A choice the command line leaves open is the one the school made for
    // the machine (group policy, or the installer told so).
    ExerciseWindow window(
        nullptr, CommandLine::padFor(options, System::machineChoice("Zahlenfeld"), stderr));
    if (CommandLine::splitFor(options, System::machineChoice("Zerlegen"), stderr)) {
        window.showSplitAfterMistakes(PictureSet::drawSplit);
    }
    // Without speech, nothing of the voice is loaded or started.
    if (CommandLine::speechFor(options, System::machineChoice("Vorlesen"), stderr)) {
        window.readAloud(Speech::germanVoice(window, [&window] { window.voiceMissing(); }));
    }
    Screen::showWindow(window);
    return QApplication::exec();
}
