// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Qt ends the process with an abort (and a core file) on a fatal message,
// after an English text that, for a missing display, tells the user to
// reinstall. These end it with a German message on stderr and exit code 1.
namespace FatalMessages {

inline constexpr int kExitCode = 1;

// Before the application object: its start-up is what meets a missing display.
void install();
// Once the window system answered; what is fatal now is no display problem.
void guiStarted();
// Qt's styles cannot paint on a screen of palette colours (8 bits and
// less) and crash at the first paint: such a screen ends the start here.
void checkScreen();
inline constexpr int kLeastDepth = 15;

// The message for a window system that could not be reached, from
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY as they were set, and the
// modules of Qt for a window system (wayland, xcb) that it looked for in
// `folder` and did not find.
QString noDisplay(const QString& platform, const QString& display, const QString& wayland,
                  const QStringList& missing = {}, const QString& folder = {});
// The modules Qt says it could not find, in its own words as it starts.
QStringList missingModules(const QStringList& startupWords);
// The message for a window system that went away while the program ran.
QString displayLost(const QString& display, const QString& wayland, bool isWayland);
QString fatal(const QString& detail);
QString tooFewColours(int depth);

} // namespace FatalMessages
