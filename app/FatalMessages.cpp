// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FatalMessages.h"

#include "System.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
// The handler that was in place before install(); messages that do not end the program are passed
// on to it.
QtMessageHandler previous = nullptr;
// True from install() to guiStarted(). It decides whether a fatal message is blamed on the display
// and whether other messages are held back.
bool starting = false;
// Qt's own warnings while it looks for a display are English and, when no
// display is found, say nothing the German message does not; they are
// passed on only once the window system has answered.
QList<std::pair<QtMsgType, QString>> held;
// Stands in for the context of held messages, which is not stored with them, so they are passed on
// without file, line or category.
QMessageLogContext noContext;

// A variable that is unset and one that is set but empty both give an empty string, so noDisplay()
// treats them alike.
QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// std::_Exit ends the process at once, with no abort, no core file, and no static destructors or
// atexit handlers run. Nothing that relies on such cleanup may be pending here.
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

// Installed as Qt's message handler. The order of the tests matters: a lost display first, then
// other fatal messages, then holding back during the start, and only then passing on.
void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Tested before the type, so the German message appears whatever type Qt gives its words.
    // During the start the test is off, and a fatal message then leads to noDisplay().
    if (!starting && isDisplayLost(text)) {
        end(FatalMessages::displayLost(environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
                                       text.startsWith(QLatin1String("The Wayland"))));
    }
    if (type == QtFatalMsg) {
        if (!starting) {
            end(FatalMessages::fatal(text));
        }
        // The warnings held so far are searched for modules Qt could not find. They are not
        // printed themselves, since end() does not return.
        QStringList words;
        for (const auto& [heldType, heldText] : held) {
            words << heldText;
        }
        end(FatalMessages::noDisplay(
            environment("QT_QPA_PLATFORM"), environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
            FatalMessages::missingModules(words),
            QDir::toNativeSeparators(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                     QStringLiteral("/platforms"))));
    }
    if (starting) {
        held.append({type, text});
        return;
    }
    previous(type, context, text);
}
} // namespace

void FatalMessages::install() {
    // Set before the handler goes in: a message arriving before `previous` is assigned is then
    // held, not sent through a null pointer.
    starting = true;
    previous = qInstallMessageHandler(handle);
}

void FatalMessages::guiStarted() {
    starting = false;
    // The exchange empties `held` before the first message is passed on, so a second call repeats
    // nothing. The messages keep their order.
    for (const auto& [type, text] : std::exchange(held, {})) {
        previous(type, noContext, text);
    }
}

// Needs the application object, since the screen comes from it. With no primary screen there is
// nothing to judge and the start goes on.
void FatalMessages::checkScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < kLeastDepth) {
        end(tooFewColours(screen->depth()));
    }
}

QStringList FatalMessages::missingModules(const QStringList& startupWords) {
    // Qt names each module of a window system it tried and did not find.
    static const QRegularExpression notFound(
        QStringLiteral("^Could not find the Qt platform plugin \"([^\"]+)\""));
    QStringList missing;
    for (const QString& text : startupWords) {
        const QRegularExpressionMatch match = notFound.match(text);
        // Each module is listed once, in the order Qt first named it. A text starting with 'Could
        // not find the Qt platform plugin "wayland"' gives wayland.
        if (match.hasMatch() && !missing.contains(match.captured(1))) {
            missing << match.captured(1);
        }
    }
    return missing;
}

// Goes from the most certain cause to the least: one the system itself knows, a platform chosen by
// name, no display set at all, a display that does not answer, and last a missing module.
QString FatalMessages::noDisplay(const QString& platform, const QString& display,
                                 const QString& wayland, const QStringList& missing,
                                 const QString& folder) {
    const QString start = QStringLiteral("Addition 10-er Übergang kann nicht starten: ");
    if (const std::optional<QString> known = System::displayFailure()) {
        return start + *known;
    }
    // QT_QPA_PLATFORM may carry options after a colon: "offscreen:x" gives "offscreen", which is
    // neither xcb nor wayland and is therefore named as the cause. Values starting with xcb or
    // wayland go on to the display checks.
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
    const QString x11 = QStringLiteral("DISPLAY=„%1“").arg(display);
    const QString waylandDisplay = QStringLiteral("WAYLAND_DISPLAY=„%1“").arg(wayland);
    // Compares beginnings, so a module such as "wayland-egl" also counts as wayland.
    const auto isMissing = [&missing](const char* module) {
        return std::any_of(missing.begin(), missing.end(), [module](const QString& m) {
            return m.startsWith(QLatin1String(module));
        });
    };
    if (missing.isEmpty()) {
        // At least one variable is set here, or the test above would have returned, so `tried` is
        // not empty. With both set, they are joined by "und".
        QStringList tried;
        if (!display.isEmpty()) {
            tried << x11;
        }
        if (!wayland.isEmpty()) {
            tried << waylandDisplay;
        }
        return start +
               QStringLiteral("Es wurde keine grafische Anzeige gefunden, %1 antwortet nicht.")
                   .arg(tried.join(QStringLiteral(" und ")));
    }
    // A display is there, but Qt lacks what speaks to it: the message names
    // the module and where it was looked for, and what else was tried.
    QStringList said;
    for (const QString& module : missing) {
        QString sentence = QStringLiteral("Das Anzeige-Modul „%1“ von Qt fehlt (gesucht in „%2“)")
                               .arg(module, folder);
        // The display is mentioned only when its variable is set; otherwise the sentence ends
        // after the folder.
        if (module.startsWith(QLatin1String("wayland")) && !wayland.isEmpty()) {
            sentence += QStringLiteral(", das die Wayland-Anzeige %1 bräuchte; bei Debian und "
                                       "Ubuntu bringt es das Paket qt6-wayland")
                            .arg(waylandDisplay);
        } else if (module.startsWith(QLatin1String("xcb")) && !display.isEmpty()) {
            sentence += QStringLiteral(", das die X11-Anzeige %1 bräuchte").arg(x11);
        }
        said << sentence + u'.';
    }
    // With xcb present, X11 failed for another reason: DISPLAY is unset, or its server did not
    // answer. A missing xcb already has its sentence from the loop.
    if (!isMissing("xcb")) {
        said << (display.isEmpty()
                     ? QStringLiteral("Über X11 geht es auch nicht, denn DISPLAY ist nicht gesetzt "
                                      "(kein XWayland).")
                     : QStringLiteral("Über X11 geht es auch nicht: %1 antwortet nicht.").arg(x11));
    }
    // Wayland is set and its module was found, so what is left is a display that does not answer.
    if (!wayland.isEmpty() && !isMissing("wayland")) {
        said << QStringLiteral("%1 antwortet nicht.").arg(waylandDisplay);
    }
    return start + said.join(u' ');
}

// Only the variable of the connection that broke is named, even if both are set.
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
    // A depth of 8 gives 1 << 8 = 256 colours. The three numbers go into one arg() call and fill
    // %1, %2 and %3 in that order.
    return QStringLiteral("Addition 10-er Übergang kann nicht starten: Der Bildschirm zeigt nur "
                          "%1 Farben (%2 Bit Farbtiefe). Nötig sind mindestens %3 Bit; bitte "
                          "die Farbtiefe in den Anzeige-Einstellungen erhöhen.")
        .arg(QString::number(1LL << depth), QString::number(depth), QString::number(kLeastDepth));
}
