// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FatalMessages.h"

#include "System.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cstdlib>
#include <optional>

namespace {
// Steps in front of Qt's message handler so that a fatal message ends the process with a German
// text. install() keeps the handler it replaces in `previous` and sets `starting`; until
// guiStarted() clears that flag, handle() stores messages that are not fatal in `held`, and
// afterwards it passes them on. The order is install(), the application object, guiStarted(), then
// checkScreen(), which needs the screen Qt has found. The functions that return a QString word the
// messages, and end() reports them and leaves.
QtMessageHandler previous = nullptr;
// True from install() to guiStarted(). It decides whether a fatal message is explained as a
// missing display or shown in Qt's own words.
bool starting = false;
// Qt's own warnings while it looks for a display are English and, when no
// display is found, say nothing the German message does not; they are
// passed on only once the window system has answered.
QList<std::pair<QtMsgType, QString>> held;
// A QMessageLogContext cannot be copied, so `held` keeps type and text alone and the replay passes
// this empty one.
QMessageLogContext noContext;

// An unset variable and an empty one both give an empty string, which noDisplay() takes as not
// set.
QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// Must not return: handle() relies on it to keep Qt from going on to its abort. _Exit() runs no
// destructors and no exit handlers, as the application object may be half built at this point.
[[noreturn]] void end(const QString& message) {
    System::reportFatal(message);
    std::_Exit(FatalMessages::kExitCode);
}

// Qt's own words when the window system goes away under a running program,
// just before it ends the program.
bool isDisplayLost(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke"));
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Tested before the type, so a lost connection ends the program even when Qt reports it as a
    // mere warning. During the start the same text is no special case.
    if (!starting && isDisplayLost(text)) {
        end(FatalMessages::displayLost(environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
                                       text.startsWith(QLatin1String("The Wayland"))));
    }
    if (type == QtFatalMsg) {
        end(starting
                ? FatalMessages::noDisplay(environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                           environment("WAYLAND_DISPLAY"))
                : FatalMessages::fatal(text));
    }
    if (starting) {
        held.append({type, text});
        return;
    }
    previous(type, context, text);
}
} // namespace

// The flag is set before the handler goes in, so the first message handle() gets already counts as
// part of the start.
void FatalMessages::install() {
    starting = true;
    previous = qInstallMessageHandler(handle);
}

void FatalMessages::guiStarted() {
    starting = false;
    // The list is emptied before the replay and the flag is already down, so a message that
    // arrives meanwhile goes straight to `previous` and is not added to the list being walked. The
    // messages come out in the order they were held.
    for (const auto& [type, text] : std::exchange(held, {})) {
        previous(type, noContext, text);
    }
}

void FatalMessages::checkScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no depth to judge and the start goes on. A depth of 8 ends
    // it, 15 or 16 passes.
    if (screen != nullptr && screen->depth() < kLeastDepth) {
        end(tooFewColours(screen->depth()));
    }
}

// Goes from the most exact cause to the most general: a failure System can name, a platform other
// than xcb or wayland, neither variable set, and last a display that is set but does not answer.
QString FatalMessages::noDisplay(const QString& platform, const QString& display,
                                 const QString& wayland) {
    const QString start = QStringLiteral("Addition 10-er Übergang kann nicht starten: ");
    if (const std::optional<QString> known = System::displayFailure()) {
        return start + *known;
    }
    // The platform may carry options after a colon; "offscreen:x" is judged and shown as
    // "offscreen". An empty name leaves the choice to Qt, so the variables are looked at instead.
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (!name.isEmpty() && !name.startsWith(QLatin1String("xcb")) &&
        !name.startsWith(QLatin1String("wayland"))) {
        return start + QStringLiteral("Die Anzeige-Schnittstelle „%1“ aus QT_QPA_PLATFORM "
                                      "ist nicht verfügbar.")
                           .arg(name);
    }
    if (display.isEmpty() && wayland.isEmpty()) {
        return start + QStringLiteral("Es wurde keine grafische Anzeige gefunden, weder DISPLAY "
                                      "noch WAYLAND_DISPLAY ist gesetzt. Bitte in einer "
                                      "grafischen Sitzung starten.");
    }
    // Both may be set, and then both are named: DISPLAY=„:0“ und WAYLAND_DISPLAY=„wayland-0“.
    QStringList tried;
    if (!display.isEmpty()) {
        tried << QStringLiteral("DISPLAY=„%1“").arg(display);
    }
    if (!wayland.isEmpty()) {
        tried << QStringLiteral("WAYLAND_DISPLAY=„%1“").arg(wayland);
    }
    return start + QStringLiteral("Es wurde keine grafische Anzeige gefunden, %1 antwortet nicht.")
                       .arg(tried.join(QStringLiteral(" und ")));
}

QString FatalMessages::displayLost(const QString& display, const QString& wayland, bool isWayland) {
    const QString name = isWayland ? QStringLiteral("WAYLAND_DISPLAY=„%1“").arg(wayland)
                                   : QStringLiteral("DISPLAY=„%1“").arg(display);
    return QStringLiteral("Addition 10-er Übergang wurde beendet: Die Verbindung zur grafischen "
                          "Anzeige (%1) ist abgebrochen.")
        .arg(name);
}

QString FatalMessages::fatal(const QString& detail) {
    return QStringLiteral("Addition 10-er Übergang wurde wegen eines schweren Fehlers beendet: %1")
        .arg(detail);
}

QString FatalMessages::tooFewColours(int depth) {
    // The number of colours is two to the power of the depth: 8 bits give 256. All three values go
    // into one arg() call, which fills the places in a single pass.
    return QStringLiteral("Addition 10-er Übergang kann nicht starten: Der Bildschirm zeigt nur "
                          "%1 Farben (%2 Bit Farbtiefe). Nötig sind mindestens %3 Bit; bitte "
                          "die Farbtiefe in den Anzeige-Einstellungen erhöhen.")
        .arg(QString::number(1LL << depth), QString::number(depth), QString::number(kLeastDepth));
}
